#include "statements/guarantor/uAGarfin.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

const QString Statements = u"Річна фінансова звітність поручителя (страховика/гаранта)"_s;
const QString Subject = u" фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення випуску "
                        u"боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s;

// The annual printout follows the contents' part before it in its own section.
const GarfinTexts Texts{.statements = Statements, .printStart = u"\\sectd"_s};

} // namespace

const section::SectionSpec& TfAGarfin::record()
{
    static const section::SectionSpec s = [] {
        section::SectionSpec r = section::annualSection({
            .className = u"TfAGarfin"_s,
            .slot = 115,
            .caption = u"31. Річна"_s + Subject,
            // The older edition's contents flag: the current edition's contents table has no such field.
            .flag = u"INF_58"_s,
            .itemCode = u"GARFIN"_s,
            .tables = {{.table = u"garfin"_s, .dataSet = u"adodsGarfin"_s}},
            // The statements files stay the user's: nothing comes over and the item ends unticked.
            .carry = section::CarryOver::None,
            .grid = true,
            .window =
                {
                    .heading = u"Річна"_s + Subject,
                    .dataSet = u"adodsGarfin"_s,
                    .controls = GarfinControls(
                        {u"Вкажить шляхи до файлів report.xml, які містять фінансову звітність поручителя "
                         u"(страховика/гаранта), що здійснює забезпечення випуску боргових цінних паперів."_s,
                         u"Увага! Схема файлу report.xml не дозволяє зберігати шляхи до файлів. У випадку, якщо "
                         u"річна інформація буде відкриватись виключно з файлу report.xml, потрібно буде повторно "
                         u"зазначити шляхи до файлів report.xml, які містять фінансову звітність поручителя "
                         u"(страховика/гаранта)."_s},
                        u"Ідентифікаційний код"_s),
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(760, 460),
                },
            .xmlSkip = GarfinXmlSkip(),
        });
        r.check = GarfinCheck();
        // The block follows the list's line before it after an empty line.
        r.check.leadingEmptyLine = true;
        r.check.olderHeader = u"19. Річна"_s + Subject;
        return r;
    }();
    return s;
}

TfAGarfin::TfAGarfin(QWidget* parent) : GarfinSection(record(), Texts, parent)
{
    setObjectName(u"TfAGarfin"_s);
}

} // namespace vz::garfin
