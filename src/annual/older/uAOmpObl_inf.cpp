/*
 * Declares the section on local-loan bonds as one record. Short values sit in grid columns and
 * long texts in memos below, and two small helpers make both, putting a field's caption, its place
 * in the check and its place in the printout side by side. The record therefore lists no check
 * rules or print fields apart from the controls. The order is given by the numbers, not by the
 * position on screen.
 */
#include "annual/older/uAOmpObl_inf.h"

#include "annual/older/OlderSection.h"
#include "print/sections/LocalBondLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using form::Kind;
using section::ValueKind;

// For the sums and the interest, with up to three decimals; the two quantities, KL_OBL and KILK_2,
// take the whole-number mask below.
const QString OmpOblInfAmount = u"#,##0.###"_s;
const QString OmpOblInfCount = u"#,##0"_s;

// The record sets headWhenEmpty, so this heading is printed even when the table has no rows. \qc
// centres it and \fs28, in half-points, makes it 14 points.
void ompOblInfHeading(QStringList& list)
{
    list << u"\\pard\\slmult1\\qc\\b\\f0\\fs28 3. Інформація щодо облігацій місцевих позик\\par"_s;
}

// A grid column with its check label and its place in the printout (a number by its mask).
GridColumn column(const QString& field, const QString& caption, int check, int print, const QString& mask = {})
{
    // The mask alone decides how a value prints. KL_OBL passes #,##0 and becomes a Number with
    // that pattern; DT_OBL passes nothing and becomes Text with an empty pattern. An amount added
    // without its mask would therefore print as plain text. The mask goes into the print pattern
    // only and is not set as the grid column's own.
    return {.field = field,
            .caption = caption,
            .width = 110,
            .use = {.check = check,
                    .print = print,
                    .printAs = mask.isEmpty() ? ValueKind::Text : ValueKind::Number,
                    .pattern = mask}};
}

// A memo below the grid, of the grid's current row.
form::Control memo(const QString& field, const QString& label, int check, int print)
{
    // Names no data set, since the section has a single table, and takes no mask, since the value
    // prints as a memo.
    return {.kind = Kind::Memo,
            .field = field,
            .label = label,
            .use = {.check = check, .print = print, .printAs = ValueKind::Memo}};
}

section::SectionSpec ompOblInfBondsRecord()
{
    // The places 1 to 21 are each used once, 13 by the columns and 8 by the memos, and a field has
    // the same number for the check and the printout. The two groups interleave: the memo META_OBL
    // is 4 and so falls between the columns OB_OBL at 3 and KL_OBL at 5. A field put in the middle
    // means moving up the later numbers in both groups and keeping the row layout in the same
    // order.
    return section::declared(older::olderSection({
        .className = u"TfAOmpObl_inf"_s,
        .slot = 1,
        .caption = u"Інформація щодо облігацій місцевих позик"_s,
        .tables = {{.table = u"Obl_inf"_s, .folder = older::LocalBondTemplates}},
        .grid = true,
        .window =
            {.heading = u"Інформація щодо облігацій місцевих позик*"_s,
             .controls =
                 {{.kind = Kind::Grid,
                   .columns =
                       {column(u"DT_OBL"_s, u"Дата реєстрації випуску облігацій місцевих позик"_s, 1, 1),
                        column(u"NS_OBL"_s, u"Номер свідоцтва про реєстрацію випуску"_s, 2, 2),
                        column(u"OB_OBL"_s, u"Термін обігу облігацій місцевих позик"_s, 3, 3),
                        column(u"KL_OBL"_s, u"Кількість розміщених облігацій місцевих позик"_s, 5, 5, OmpOblInfCount),
                        column(u"SUM_1"_s, u"Суми коштів, отриманих від розміщення облігацій місцевих позик"_s, 6, 6,
                               OmpOblInfAmount),
                        column(u"VUP_1"_s, u"Проценти, що виплачені за облігаціями місцевих позик"_s, 13, 13, OmpOblInfAmount),
                        column(u"SUM_3"_s, u"Сума доходу, що виплачена за облігаціями місцевих позик"_s, 14, 14,
                               OmpOblInfAmount),
                        column(u"VUP_2"_s, u"Проценти, що не виплачена за облігаціями місцевих позик"_s, 15, 15,
                               OmpOblInfAmount),
                        column(u"SUM_4"_s, u"Сума доходу, що не виплачена за облігаціями місцевих позик"_s, 16, 16,
                               OmpOblInfAmount),
                        column(u"SUM_5"_s,
                               u"Сума надходжень до бюджету розвитку із зазначенням суми коштів, яка буде "
                               u"направлена на погашення облігацій місцевих позик"_s,
                               17, 17, OmpOblInfAmount),
                        column(u"SUM_6"_s, u"Сума, на яку погашено облігації місцевих позик"_s, 18, 18, OmpOblInfAmount),
                        column(u"KILK_2"_s, u"Кількість непогашених облігацій"_s, 19, 19, OmpOblInfCount),
                        column(u"SUM_7"_s, u"Cума, на яку не погашено облігації місцевих позик"_s, 20, 20, OmpOblInfAmount)}},
                  memo(u"META_OBL"_s,
                       u"Мета використання фінансових ресурсів, залучених від розміщення облігацій місцевих позик "
                       u"(згідно з рішенням про розміщення облігацій місцевих позик)"_s,
                       4, 4),
                  memo(u"VUKOR"_s,
                       u"Сума та напрями використання коштів, отриманих від розміщення облігацій місцевих позик"_s, 7,
                       7),
                  memo(u"TOV"_s,
                       u"Зазначення товару (послуги), яким проводиться погашення облігацій місцевих позик"_s, 8, 8),
                  memo(u"RUN_1"_s,
                       u"Інформація щодо внутрішніх ринків, на яких здійснюється торгівля цінними паперами емітента"_s,
                       9, 9),
                  memo(u"RUN_2"_s,
                       u"Інформація щодо зовнішніх ринків, на яких здійснюється торгівля цінними паперами емітента"_s,
                       10, 10),
                  memo(u"L_D"_s, u"Iнформація щодо факту лістингу цінних паперів емітента на фондових біржах"_s, 11,
                       11),
                  memo(u"L_D1"_s, u"Iнформація щодо факту делістингу цінних паперів емітента на фондових біржах"_s,
                       12, 12),
                  memo(u"IN_INF"_s,
                       u"Інформація, яка може бути істотною для оцінки інвестором фінансового стану та результатів "
                       u"діяльності емітента"_s,
                       21, 21)},
             .footnote = u"* за кожним випуском окремо"_s,
             .okCaption = u"Ok"_s,
             .minimumSize = QSize(960, 640)},
        .check = {.header = u"Інформація щодо облігацій місцевих позик:"_s},
        .print = {.head = ompOblInfHeading, .row = LayoutAOmpObl_infText, .headWhenEmpty = true},
    }));
}

} // namespace

const section::SectionSpec& TfAOmpObl_inf::record()
{
    // Built on the first call, after which each caller gets a reference to the same object.
    static const section::SectionSpec s = ompOblInfBondsRecord();
    return s;
}

} // namespace vz
