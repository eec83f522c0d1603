/*
 * Declares the section on the officers' education and experience, where one field, PERS_OZN,
 * decides which questions a row must answer. The grid and memos give each printed field its place,
 * while the checks stand apart in a list of rules, some of them bound to a value of PERS_OZN.
 * officersRecord() joins these with the heading and the row layout, and record() builds the result
 * once and hands out the same object.
 */
#include "annual/older/uAPerson_p.h"

#include "annual/older/OlderSection.h"
#include "print/sections/OlderIssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using older::Column;
using section::CheckRule;
using section::ValueKind;

// The value PERS_OZN holds for a natural person. The choice column stores it and natural()
// compares with it, so both have to go on using this constant.
const QString PersonPNatural = u"1"_s;
// The value for a legal person, on which the rule for NO_PASP depends.
const QString PersonPLegal = u"2"_s;

// Writes the title of the whole part and that of its first item. RTF counts font size in
// half-points, so fs28 is 14 points and fs24 is 12.
void personPHeading(QStringList& list)
{
    list << u"\\pard\\qc\\b\\fs28 V. Інформація про посадових осіб емітента\\par"_s
         << u"\\pard\\b\\fs24 1. Інформація щодо освіти та стажу роботи посадових осіб емітента\\par"_s;
}

// A natural person's rule; its finding is worded as the program has it.
CheckRule natural(const QString& field, const QString& text, section::Rule rule = section::Rule::Required)
{
    // The condition leaves the rule idle for a row whose PERS_OZN is not 1. The finding is given
    // whole in .text and not as a label, so leading blanks belong to the wording.
    return {.field = field, .rule = rule, .text = text, .whenField = u"PERS_OZN"_s, .whenValue = PersonPNatural};
}

// The columns and memos carry 0 as their check place because a place cannot express a condition;
// the rules under .check do that. With PERS_OZN at 2 a row answers for its kind, post, name, code
// and description; with 1 the code is not asked, and the birth year, education, experience,
// election, term and previous post are. STAGE has two rules, one for being filled and one for
// being a whole number. Print places follow the paper and not the window: the memo PO_POSAD is 7,
// between STAGE at 6 and DAT_OBR at 8.
section::SectionSpec officersRecord()
{
    // SE_PASP appears in no control, rule or print place: it serves only to recognise the table's
    // shape, so it must stay in the template. NO_PASP is named as the field to skip when last
    // year's rows are carried over.
    return section::declared(older::olderSection({
        .className = u"TfAPerson_p"_s,
        .slot = 8,
        .caption = u"7. 1) інформація щодо освіти та стажу роботи посадових осіб емітента"_s,
        .flag = u"INF_11"_s,
        .itemCode = older::OfficersCode,
        .helpTopic = 8,
        .tables = {{.table = u"Person_p"_s,
                    .carrySkip = {u"NO_PASP"_s},
                    .upgradeProbe = u"SE_PASP"_s,
                    .upgradeAside = u"Personpo"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація щодо освіти та стажу роботи посадових осіб емітента"_s,
                   .controls = {{.kind = form::Kind::Grid,
                                 .columns = {older::ChoiceColumn(u"PERS_OZN"_s, u"Посадова особа"_s, 0,
                                                                 {{PersonPNatural, u"фізична особа"_s},
                                                                  {PersonPLegal, u"юридична особа"_s}}),
                                             Column(u"POSADA"_s, u"Посада"_s, 0, 1),
                                             Column(u"P_I_B"_s,
                                                    u"Прізвище, ім'я, по батькові фізичної особи або повне "
                                                    u"найменування юридичної особи"_s,
                                                    0, 2, {}, 220),
                                             Column(u"NO_PASP"_s, u"Ідентифікаційний код юридичної особи"_s, 0, 3),
                                             Column(u"RIK"_s, u"Рік народження"_s, 0, 4, {}, 70),
                                             Column(u"OSVITA"_s, u"Освіта"_s, 0, 5, {}, 160),
                                             Column(u"STAGE"_s, u"Стаж роботи (років)"_s, 0, 6, {}, 80),
                                             Column(u"DAT_OBR"_s, u"Дата набуття повноважень"_s, 0, 8, {}, 90),
                                             Column(u"TERM_OBR"_s, u"Термін, на який обрано (призначено)"_s, 0, 9)}},
                                older::Memo(u"PO_POSAD"_s,
                                            u"Найменування підприємства та попередня посада, яку займав"_s, 0, 7),
                                older::Memo(u"OPYS"_s, u"Опис"_s, 0, 10)},
                   .minimumSize = QSize(1000, 600)},
        .check = {.header = u"7. 1) інформація щодо освіти та стажу роботи посадових осіб емітента:"_s,
                  .rules = {{u"PERS_OZN"_s, u"Посадова особа (фізична, юридична)"_s},
                            {u"POSADA"_s, u"Посада"_s},
                            {u"P_I_B"_s,
                             u"Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s},
                            natural(u"RIK"_s, u"   Не заповнене поле \"Рік народження\" (для фізичної особи)\""_s),
                            natural(u"OSVITA"_s, u"   Не заповнене поле \"Освіта\" (для фізичної особи)\""_s),
                            natural(u"STAGE"_s, u"   Не заповнене поле \"Стаж роботи\" (для фізичної особи)\""_s),
                            natural(u"STAGE"_s, u"Поле \"Стаж роботи\" повинно містити ціле число"_s,
                                    section::Rule::Whole),
                            natural(u"DAT_OBR"_s, u"   Не заповнене поле \"Дата обрання\"\""_s),
                            natural(u"TERM_OBR"_s, u"   Не заповнене поле \"Термін, на який обрано\"\""_s),
                            natural(u"PO_POSAD"_s,
                                    u"   Не заповнене поле \"Найменування підприємства та попередня посада, яку "
                                    u"займав\" (для фізичної особи)\""_s),
                            {.field = u"NO_PASP"_s,
                             .label = u"Ідентифікаційний код юридичної особи"_s,
                             .whenField = u"PERS_OZN"_s,
                             .whenValue = PersonPLegal},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = personPHeading, .row = LayoutAPerson_pText},
    }));
}

} // namespace

const section::SectionSpec& TfAPerson_p::record()
{
    // The first call builds the spec, after which each caller gets the same object; it must not be
    // altered through a cast, since it is shared.
    static const section::SectionSpec s = officersRecord();
    return s;
}

} // namespace vz
