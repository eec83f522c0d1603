/*
 * Describes a section with a single set of boxes: three grounds, each with a percentage and a sum,
 * and a memo naming the last ground. groundsRecord() lays the window, the check rules and the
 * printed fields over the same seven fields of Prava_ia; ground() builds the window's rows and
 * otherGround() decides whether the memo is asked for. record() passes the result through
 * inOlderMortgageCover and olderTitled once and keeps it. A field added or renamed has to be
 * changed in the window, the rules and the print list alike.
 */
#include "annual/current/uAPrava_ia.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "framework/sections/Section.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Percentages keep up to twelve decimals without padding zeros, so 12.5 shows one decimal and 0
// still prints a digit. The amounts below stop at three decimals and group the thousands.
const QString PravaIaPercent = u"0.############"_s;
const QString PravaIaAmount = u"#,##0.###"_s;

// The other ground has a share: its percentage or its sum is not zero (an empty one counts as zero).
bool otherGround(data::DataSet& ds)
{
    for (const QString& field : {u"IA_IN_P"_s, u"IA_IN"_s})
        if (FieldText(ds, field).trimmed().replace(u',', u'.').toDouble() != 0)
            return true;
    return false;
}

// One row of the window: the ground's name, its percentage box and its sum box. The widths 420,
// 120 and 160 repeat those of the heading row with the units, which keeps the boxes under their
// headings; change them together.
form::Control ground(const QString& label, const char* percent, const char* sum)
{
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Label, .label = label, .width = 420},
                         {.kind = Kind::Number, .field = QString::fromLatin1(percent), .width = 120},
                         {.kind = Kind::Number, .field = QString::fromLatin1(sum), .width = 160}}};
}

section::SectionSpec groundsRecord()
{
    // The findings differ in the unit, %1, and in an extra blank, %2. With a blank for %2 the text
    // has two blanks after the comma, with the empty string of the first rule just one. The
    // ground's name is then added at the end.
    const QString prefix = u"Частка  (у %1) іпотечних активів, які складають іпотечне покриття,%2 в загальному "
                           u"розмірі іпотечних активів, підставою виникнення у емітента прав на які є "_s;
    const QString loans = u"видача (надання) кредитів, позик, забезпечених іпотекою"_s;
    const QString assignment = u"договір відступлення права вимоги"_s;
    const QString other = u"інша підстава"_s;
    // The rule for IA_IN_N carries a whenRow condition, the six before it have none. The print
    // frame keeps the address of the group, so that object must live as long as the record.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAPrava_ia"_s,
        .slot = 106,
        .caption = u"Відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні активи, які "
                   u"складають іпотечне покриття станом на кінець звітного року"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_34"_s,
        .itemCode = u"PRAVA_IA"_s,
        .tables = {{.table = u"Prava_ia"_s}},
        .window =
            {
                .heading = u"Відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні "
                           u"активи, які складають іпотечне покриття за станом на кінець звітного року"_s,
                .controls = {{.kind = Kind::Row,
                              .controls = {{.kind = Kind::Label,
                                            .label = u"Підстава виникнення у емітента прав на іпотечні активи, які "
                                                     u"складають іпотечне покриття"_s,
                                            .width = 420},
                                           {.kind = Kind::Label,
                                            .label = u"Частка в загальному розмірі іпотечних активів"_s,
                                            .width = 290}}},
                             {.kind = Kind::Row,
                              .controls = {{.kind = Kind::Label, .width = 420},
                                           {.kind = Kind::Label, .label = u"у відсотках"_s, .width = 120},
                                           {.kind = Kind::Label, .label = u"грн"_s, .width = 160}}},
                             ground(u"Видача (надання) кредитів, позик, забезпечених іпотекою"_s, "IA_KR_P", "IA_KR"),
                             ground(u"Договір відступлення права вимоги"_s, "IA_UPV_P", "IA_UPV"),
                             ground(u"Інша підстава"_s, "IA_IN_P", "IA_IN"),
                             {.kind = Kind::Memo, .field = u"IA_IN_N"_s, .label = u"Інша підстава"_s}},
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(800, 460),
            },
        .check = {.header = u"V.1.7. Відомості щодо підстав виникнення у емітента іпотечних облігацій прав на "
                            u"іпотечні активи, які складають іпотечне покриття за станом на кінець звітного року:"_s,
                  // The wording of the findings as they are, the double blanks included.
                  .rules = {{u"IA_KR_P"_s, prefix.arg(u"відсоках"_s, QString()) + loans},
                            {u"IA_KR"_s, prefix.arg(u"гривнях"_s, u" "_s) + loans},
                            {u"IA_UPV_P"_s, prefix.arg(u"відсоках"_s, u" "_s) + assignment},
                            {u"IA_UPV"_s, prefix.arg(u"гривнях"_s, u" "_s) + assignment},
                            {u"IA_IN_P"_s, prefix.arg(u"відсотках"_s, u" "_s) + other},
                            {u"IA_IN"_s, prefix.arg(u"гривнях"_s, u" "_s) + other},
                            {.field = u"IA_IN_N"_s,
                             .label = u"Інша підстава виникнення у емітента прав на іпотечні активи, які складають "
                                      u"іпотечне покриття"_s,
                             .whenRow = otherGround}}},
        .print = {.text = LayoutAPrava_iaTable,
                  .fields = {{u"IA_KR_P"_s, ValueKind::Number, {}, {}, PravaIaPercent},
                             {u"IA_KR"_s, ValueKind::Number, {}, {}, PravaIaAmount},
                             {u"IA_UPV_P"_s, ValueKind::Number, {}, {}, PravaIaPercent},
                             {u"IA_UPV"_s, ValueKind::Number, {}, {}, PravaIaAmount},
                             {u"IA_IN_N"_s, ValueKind::Memo},
                             {u"IA_IN_P"_s, ValueKind::Number, {}, {}, PravaIaPercent},
                             {u"IA_IN"_s, ValueKind::Number, {}, {}, PravaIaAmount}},
                  .frame = {.group = &annual854::MortgageBondsPart()}},
    });
    // One row or none: the row's boxes are found, not the row; without one it prints zeros.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAPrava_ia::record()
{
    // The cover's wrapper is applied first and the heading numbered 19. 5) second, both once, at
    // the first call.
    static const section::SectionSpec s = annual854::olderTitled(
        annual854::inOlderMortgageCover(groundsRecord()),
        u"19. 5) відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні "
        u"активи, які складають іпотечне покриття за станом на кінець звітного року"_s);
    return s;
}

} // namespace vz
