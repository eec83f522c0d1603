/*
 * Declares the section for other registered securities as pure data: a grid of issues and two
 * memos, with the rules for checking and printing them attached to the controls themselves.
 * paperDrHead() writes what stands above the table, and a layout function supplies each row. The
 * spec is assembled by otherRecord() on the first call of record() and shared by reference from
 * then on.
 */
#include "annual/older/uAPaper_dr.h"

#include "annual/older/OlderSection.h"
#include "print/sections/OlderSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using older::Column;

// Groups thousands and shows at most three decimals, so 1234567.5 keeps its half and a whole sum
// shows no decimals. Both amounts use it, the volume issued and the volume placed, so they print
// alike in one row.
const QString PaperDrAmount = u"#,##0.###"_s;

// The list is only appended to, so the order here is the order on paper: the chapter's opening,
// the numbered subheading, then the table head.
void paperDrHead(QStringList& list)
{
    // The opening comes from the same chapter object that .frame.group points to in the record, so
    // a change to the chapter reaches both.
    list << older::OtherSecuritiesChapter().opening
         << u"\\pard\\nowidctlpar\\b0\\fs24 1) Інформація про інші цінні папери, випущені емітентом (випуск яких "
            u"підлягає реєстрації) (крім іпотечних облігацій, іпотечних сертифікатів, сертифікатів ФОН)\\par"_s;
    LayoutAPaper_drHead(list);
}

// Places 1 to 6 run through the grid's columns and on into the memos: DT_PAP is 1, ROZM_PAP 4,
// UMOV_PAP 5 and OPYS 6. Check and print share the number, so a field put in the middle means
// renumbering those after it and fitting LayoutAPaper_drRow to the new order.
section::SectionSpec otherRecord()
{
    // No rules or print fields are listed under .check and .print: the places in the controls
    // stand in for both. Where a caption carries a unit, checkLabel repeats it without the unit.
    return section::declared(older::olderSection({
        .className = u"TfAPaper_dr"_s,
        .slot = 17,
        .caption = u"12. 3) інформація про інші цінні папери, випущені емітентом "_s,
        .flag = u"INF_19"_s,
        .itemCode = older::OtherSecuritiesCode,
        .helpTopic = 15,
        .tables = {{.table = u"Paper_dr"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація про інші цінні папери, випущені емітентом"_s,
                   .controls = {{.kind = form::Kind::Grid,
                                 .columns = {Column(u"DT_PAP"_s, u"Дата реєстрації випуску"_s, 1, 1, {}, 100),
                                             {.field = u"VYD_PAP"_s,
                                              .caption = u"Вид цінних паперів"_s,
                                              .width = 220,
                                              .classifier = u"total_typ_cp"_s,
                                              .use = {.check = 2, .print = 2}},
                                             {.field = u"OBS_PAP"_s,
                                              .caption = u"Обсяг випуску (грн)"_s,
                                              .width = 120,
                                              .use = {.check = 3,
                                                      .checkLabel = u"Обсяг випуску"_s,
                                                      .print = 3,
                                                      .printAs = section::ValueKind::Number,
                                                      .pattern = PaperDrAmount}},
                                             {.field = u"ROZM_PAP"_s,
                                              .caption = u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s,
                                              .width = 140,
                                              .use = {.check = 4,
                                                      .checkLabel = u"Обсяг розміщених цінних паперів на звітну дату"_s,
                                                      .print = 4,
                                                      .printAs = section::ValueKind::Number,
                                                      .pattern = PaperDrAmount}}}},
                                {.kind = form::Kind::Memo,
                                 .field = u"UMOV_PAP"_s,
                                 .label = u"Умови обігу та погашення:"_s,
                                 .use = {.check = 5,
                                         .checkLabel = u"Умови обігу та погашення"_s,
                                         .print = 5,
                                         .printAs = section::ValueKind::Memo}},
                                older::Memo(u"OPYS"_s, u"Опис"_s, 6, 6)},
                   .minimumSize = QSize(900, 560)},
        .check = {.header = u"12. 3) інформація про інші цінні папери, випущені емітентом:"_s},
        .print = {.head = paperDrHead,
                  .row = LayoutAPaper_drRow,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &older::OtherSecuritiesChapter(), .closing = u"\\sect "_s}},
        .landscape = true,
    }));
}

} // namespace

const section::SectionSpec& TfAPaper_dr::record()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The spec keeps a pointer to the chapter, which therefore has to live as long.
    static const section::SectionSpec s = otherRecord();
    return s;
}

} // namespace vz
