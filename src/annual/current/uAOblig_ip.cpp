/*
 * Describes the table of mortgage bond issues: its grid, its checks, its printed row and the
 * differences for reports before 2010. obligRecord builds the record from the column list and then
 * adjusts what was derived from it, and record() adds the older title and keeps the result. Six
 * figures are entered in columns of their own but printed two to a cell, by the functions
 * periodicity, terms and interest, which the record names as computed fields and which are called
 * with the row being printed.
 */
#include "annual/current/uAOblig_ip.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "framework/sections/LayoutValues.h"
#include "framework/rules/MortgageIssue.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Groups thousands, keeps up to three decimals and shows at least one digit, so zero prints as 0
// and not as a blank. The amount columns and terms() share it.
const QString ObligIpAmount = u"#,##0.###"_s;
// Serves DOXIDN both as the mask in the grid and as the print pattern, so the rate looks the same
// in both; it does not group thousands.
const QString Percent = u"0.############"_s;

// An empty value, or one that is not a number, becomes 0, so the computed cells show a zero for a
// figure that was not filled in. The field is given as a Latin-1 name, which suits the plain names
// of the table.
double obligIpNumber(const section::PrintRow& row, const char* field)
{
    return row.value(QString::fromLatin1(field)).toDouble();
}

// Two figures of a cell, each after its words, one above the other.
QString pair(const QString& first, const QString& a, const QString& second, const QString& b)
{
    // Each line is converted by itself and the paragraph mark is put between them afterwards;
    // passed through the conversion, the mark could come out as text instead of starting a new
    // line.
    return TextToRtf(first + a) + u"\\par "_s + TextToRtf(second + b);
}

// Passes the two numbers on unformatted, PER_PLAT for the assets and PER_PLA1 for the bonds, and
// leaves their wording to PeriodicityText. The result goes into a ComputedRtf field, so it has to
// be RTF already.
QString periodicity(const section::PrintRow& row)
{
    return PeriodicityText(u"за активами: "_s, obligIpNumber(row, "PER_PLAT"), u"за облігаціями: "_s, obligIpNumber(row, "PER_PLA1"));
}

// The average terms of the mortgage assets and of the other assets in one cell. With SER_S_IA = 24
// and SER_S_I1 empty, the first line ends in 24 and the second in 0.
QString terms(const section::PrintRow& row)
{
    return pair(u"іпотечних активів: "_s, fmt::FormatFloat(ObligIpAmount, obligIpNumber(row, "SER_S_IA")), u"інших активів: "_s,
                fmt::FormatFloat(ObligIpAmount, obligIpNumber(row, "SER_S_I1")));
}

// Built like terms(), from the average interest figures. The second field is SER_D_1, not formed
// like SER_S_I1 above; the names must stay exactly as the grid columns have them, because they are
// looked up as text.
QString interest(const section::PrintRow& row)
{
    // Up to five decimals here, against three in ObligIpAmount, so a rate such as 7.12345 is not
    // rounded to 7.123.
    const QString mask = u"#,##0.#####"_s;
    return pair(u"за іпотечними активами: "_s, fmt::FormatFloat(mask, obligIpNumber(row, "SER_D_IA")),
                u"за іншими активами: "_s, fmt::FormatFloat(mask, obligIpNumber(row, "SER_D_1")));
}

// For the columns whose places in the check and in print are the same, 1 to 14. Later columns
// write their use out, since the numbers part there: REZ_FOND is checked as 21 and printed as 18.
form::FieldUse obligIpPrinted(int place, const QString& label, const QString& pattern = {})
{
    // The pattern also chooses the kind: place 6 with "#,##0" is printed as a number, while place
    // 2, a date given without a pattern, is printed as text.
    return {.check = place, .checkLabel = label, .print = place,
            .printAs = pattern.isEmpty() ? ValueKind::Text : ValueKind::Number, .pattern = pattern};
}

// A report before 2010 names and offers the bond kinds as its time did: up to 2008 those of the
// 1598 classifier (whatever the format), in 2009 the older classifier's rows 61 and 62 unless the
// new format is forced.
form::FieldUse olderKinds(form::FieldUse use)
{
    // The entries go by rising year: a report for 2007 falls under the first, one for 2009 is past
    // it and falls under the second, and one for 2010 is past both and keeps the column's own
    // classifier, total_vyd_cp.
    use.olderClassifiers = {{.upTo = 2008, .table = u"a_typ_cp1598"_s, .whenForced = true, .listed = true,
                             .kdLike = {u"10_"_s}},
                            {.upTo = 2009, .table = u"a_typ_cp"_s, .listed = true, .ids = std::pair{61, 62}}};
    return use;
}

// Returns the record by value, so that record() can still add the older title before it becomes
// constant. Check places run from 1 to 22. Print places 1 to 14 and 18 to 20 come from the grid
// and 21 from the memo; the three computed cells stand for the six columns checked as 15 to 20,
// which have no print place of their own. A change to any of these numbers has to be matched in
// the row layout.
section::SectionSpec obligRecord()
{
    // The first part of two captions, for the mortgage assets and for the other assets in the
    // cover; held once so that both begin with exactly the same words up to the bar.
    const QString cover = u"Розмір іпотечного покриття (грн)|"_s;
    // The print fields written out below are the computed ones alone; declared() adds those of the
    // columns, which is why the choice fields can be adjusted only after this call.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfAOblig_ip"_s,
        .slot = 101,
        .caption = u"Інформація про випуски іпотечних облігацій"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_29"_s,
        .itemCode = u"OBLIG_IP"_s,
        .helpTopic = 30,
        // Reports before 2010 made without the new format forced lay the "102" template.
        .tables = {{.table = u"Oblig_ip"_s, .olderTemplate = u"Oblig_ip102"_s}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація про випуски іпотечних облігацій*"_s,
                .controls =
                    {{.kind = Kind::Grid,
                      .columns =
                          {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50,
                            .use = obligIpPrinted(1, u"Номер за порядком"_s)},
                           {.field = u"DT_OBL"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90,
                            .use = obligIpPrinted(2, u"Дата реєстрації випуску"_s)},
                           {.field = u"NS_OBL"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s, .width = 110,
                            .use = obligIpPrinted(3, u"Номер свідоцтва про реєстрацію випуску"_s)},
                           {.field = u"ORG_OBL"_s, .caption = u"Найменування органу, що зареєстрував випуск"_s,
                            .width = 160, .use = obligIpPrinted(4, u"Найменування органу, що зареєстрував випуск"_s)},
                           {.field = u"NV_OBL"_s, .caption = u"Номінальна вартість іпотечної облігації (грн)"_s,
                            .width = 110, .use = obligIpPrinted(5, u"Номінальна вартість іпотечної облігації"_s, ObligIpAmount)},
                           {.field = u"KL_OBL"_s, .caption = u"Кількість розміщених іпотечних облігацій (шт.)"_s,
                            .width = 110, .use = obligIpPrinted(6, u"Кількість розміщених іпотечних облігацій"_s, u"#,##0"_s)},
                           {.field = u"ZNV_OBL"_s, .caption = u"Загальна номінальна вартість (грн)"_s, .width = 110,
                            .use = obligIpPrinted(7, u"Загальна номінальна вартість"_s, ObligIpAmount)},
                           {.field = u"VYD_OBL"_s, .caption = u"Вид іпотечної облігації"_s, .width = 150,
                            .classifier = u"total_vyd_cp"_s, .kdLike = {u"0610"_s, u"0611"_s},
                            .use = olderKinds(obligIpPrinted(8, u"Вид іпотечної облігації"_s))},
                           {.field = u"VYD_PROC"_s, .caption = u"Вид проценту за іпотечними облігаціями"_s,
                            .width = 110, .choices = {{u"1"_s, u"фіксований"_s}, {u"2"_s, u"плаваючий"_s}},
                            .use = obligIpPrinted(9, u"Вид проценту за іпотечними облігаціями"_s)},
                           {.field = u"DOXIDN"_s, .caption = u"Дохідність, у відсотках"_s, .width = 90,
                            .mask = Percent, .use = obligIpPrinted(10, u"Дохідність"_s, Percent)},
                           {.field = u"IP_P_IA"_s, .caption = cover + u"сума іпотечних активів"_s, .width = 110,
                            .use = obligIpPrinted(11, u"Розмір іпотечного покриття (Сума іпотечних активів)"_s, ObligIpAmount)},
                           {.field = u"IP_P_IN"_s, .caption = cover + u"сума інших активів"_s, .width = 110,
                            .use = obligIpPrinted(12, u"Розмір іпотечного покриття (Сума інших активів)"_s, ObligIpAmount)},
                           {.field = u"DT_OBIG"_s, .caption = u"Дата початку обігу іпотечних облігацій"_s, .width = 90,
                            .use = obligIpPrinted(13, u"Дата початку обігу іпотечних облігацій"_s)},
                           {.field = u"DT_POG"_s, .caption = u"Дата погашення облігацій"_s, .width = 90,
                            .use = obligIpPrinted(14, u"Дата погашення облігацій"_s)},
                           {.field = u"PER_PLAT"_s, .caption = u"Періодичність платежів (за активами) (міс.)"_s,
                            .width = 90, .use = {.check = 15, .checkLabel = u"Періодичність платежів (за активами)"_s}},
                           {.field = u"PER_PLA1"_s, .caption = u"Періодичність платежів (за облігаціями) (міс.)"_s,
                            .width = 90,
                            .use = {.check = 16, .checkLabel = u"Періодичність платежів (за облігаціями)"_s}},
                           {.field = u"SER_S_IA"_s,
                            .caption = u"Середньозважений строк іпотечних активів у складі іпотечного покриття "
                                       u"(міс.)**"_s,
                            .width = 110,
                            .use = {.check = 17,
                                    .checkLabel = u"Середньозважений строк іпотечних активів у складі іпотечного "
                                                  u"покриття"_s}},
                           {.field = u"SER_S_I1"_s,
                            .caption = u"Середньозважений строк інших активів у складі іпотечного покриття (міс.)**"_s,
                            .width = 110,
                            .use = {.check = 18,
                                    .checkLabel = u"Середньозважений строк інших активів у складі іпотечного "
                                                  u"покриття"_s}},
                           {.field = u"SER_D_IA"_s,
                            .caption = u"Середньозважений розмір процентів (доходу) за іпотечними активами  у складі "
                                       u"іпотечного покриття**"_s,
                            .width = 110,
                            .use = {.check = 19,
                                    .checkLabel = u"Середньозважений розмір процентів (доходу) за іпотечними "
                                                  u"активами  у складі іпотечного покриття"_s}},
                           {.field = u"SER_D_1"_s,
                            .caption = u"Середньозважений розмір процентів (доходу) за іншими активами у складі "
                                       u"іпотечного покриття**"_s,
                            .width = 110,
                            .use = {.check = 20,
                                    .checkLabel = u"Середньозважений розмір процентів (доходу) за іншими активами у "
                                                  u"складі іпотечного покриття"_s}},
                           {.field = u"REZ_FOND"_s, .caption = u"Наявність резервного фонду"_s, .width = 100,
                            .choices = {{u"1"_s, u"наявний"_s}, {u"2"_s, u"відсутній"_s}},
                            .use = {.check = 21, .checkLabel = u"Наявність резервного фонду"_s, .print = 18}},
                           {.field = u"DOS_POG1"_s,
                            .caption = u"Дострокове погашення (передбачено або непередбачено)"_s, .width = 120,
                            .choices = {{u"1"_s, u"передбачено"_s}, {u"2"_s, u"непередбачено"_s}},
                            .use = {.check = 22,
                                    .checkLabel = u"Дострокове погашення  (передбачено або непередбачено)"_s,
                                    .print = 19}},
                           {.field = u"DOS_POG2"_s, .caption = u"Дострокове погашення (відбулось або не відбулось)"_s,
                            .width = 120, .choices = {{u"1"_s, u"відбулось"_s}, {u"2"_s, u"не відбулось"_s}},
                            .use = {.print = 20}}}},
                     {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s,
                      .use = {.print = 21, .printAs = ValueKind::Memo}}},
                .footnote = u"* Інформація розкривається за кожним випуском іпотечних облігацій ** Відповідно до "
                            u"проспекту емісії"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1100, 640),
            },
        .check = {.header = u"V.1.2. Інформація про випуски іпотечних облігацій:"_s},
        .print = {.head = LayoutAOblig_ipHead,
                  .row = LayoutAOblig_ipRow,
                  .fields = {{.kind = ValueKind::ComputedRtf, .compute = periodicity},
                             {.kind = ValueKind::ComputedRtf, .compute = terms},
                             {.kind = ValueKind::ComputedRtf, .compute = interest}},
                  .frame = {.group = &annual854::MortgageBondsPart()},
                  // The older report adds nothing about it.
                  .olderFrame = section::PrintFrame{}},
        .landscape = true,
    }));
    // Whether the early redemption took place is asked only where it was provided for; the
    // description last.
    s.check.rules.append({.field = u"DOS_POG2"_s,
                              .label = u"Дострокове погашення (відбулось або не відбулось)"_s,
                              .whenField = u"DOS_POG1"_s,
                              .whenValue = u"1"_s});
    // Has no condition, unlike the rule before it, so the description is checked for each report.
    // Being appended, both rules follow those already in the list; DOS_POG2 and OPYS therefore
    // carry no check place in the window above, which would bring them in a second time.
    s.check.rules.append({u"OPYS"_s, u"Опис"_s});
    // A code without a text prints nothing; the head prints without rows.
    for (section::PrintField& f : s.print.fields)
        if (f.kind == ValueKind::Choice)
            f.noChoice.clear();
    // Set on the finished record, like the changes above it, so a report without mortgage bonds
    // still prints the table's head.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

// Hands out one shared record, to which the numbered heading used for older reports has been
// added; callers get a constant reference and cannot change it for one another.
const section::SectionSpec& TfAOblig_ip::record()
{
    // Built on the first call and kept until the program ends. Building it then, and not as a
    // global object, lets it use ObligIpAmount and Percent, which are themselves set up at
    // start-up.
    static const section::SectionSpec s =
        annual854::olderTitled(obligRecord(), u"18. Інформація про випуски іпотечних облігацій"_s);
    return s;
}

} // namespace vz
