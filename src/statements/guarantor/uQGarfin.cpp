/*
 * Builds the quarterly guarantor item by completing the record from GuarantorSlotRecord() with a
 * window, a check and the fields Report.xml skips, then hands it with the quarterly wording to
 * GarfinSection, which does the work.
 */
#include "statements/guarantor/uQGarfin.h"

#include "framework/rules/GuarantorSlot.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

// Kept at namespace scope because GarfinSection holds its texts by reference, so they must outlive
// every section.
const GarfinTexts QuarterTexts{.statements = u"Проміжна фінансова звітність поручителя (страховика/гаранта)"_s,
                        .printStart = u"\\sect\\sectd"_s};

} // namespace

const section::SectionSpec& TfQGarfin::record()
{
    // The item's identity is the contents' own; the section adds its window and rules.
    static const section::SectionSpec s = [] {
        section::SectionSpec r = GuarantorSlotRecord();
        // first() needs the slot's record to declare a table already; the window below names the
        // same data set.
        r.tables.first().dataSet = u"adodsGarfin"_s;
        r.builtIn = true;
        // The statements files stay the user's: nothing comes over and the item ends unticked.
        r.carry = section::CarryOver::None;
        r.grid = true;
        r.window = {
            .dataSet = u"adodsGarfin"_s,
            .controls = GarfinControls({u"Вкажить шляхи до файлів report.xml, які містять проміжну фінансову звітність "
                                        u"поручителя (страховика/гаранта), що здійснює забезпечення випуску боргових "
                                        u"цінних паперів. Шляхи до файлів у report.xml не зберігаються: зберігається "
                                        u"фінансова звітність з них."_s},
                                       u"Ідентифікаційний код юридичної особи"_s),
            .helpButton = u"btnHelp"_s,
            .minimumSize = QSize(760, 420),
        };
        r.xmlSkip = GarfinXmlSkip();
        r.check = GarfinCheck();
        // Set after GarfinCheck() is assigned, which replaces the whole check and would discard an
        // earlier header.
        r.check.header = r.caption;
        return r;
    }();
    return s;
}

TfQGarfin::TfQGarfin(QWidget* parent) : GarfinSection(record(), QuarterTexts, parent)
{
    setObjectName(u"TfQGarfin"_s);
}

} // namespace vz::garfin
