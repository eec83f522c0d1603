/*
 * Declares the list of mortgage certificate issues and fits its certificate-kind column to the
 * year and format of the report. kindTable() chooses the classifier for both the window and the
 * printout, so a kind picked in the grid is printed by its name from the same table. The shared
 * declaration holds the settings for years up to 2008, and adjustWindow() replaces them in the
 * spec of the window. The kind's name and the payment periods are computed for printing, while the
 * other printed values are taken straight from their fields.
 */
#include "annual/older/uAVyp_is.h"

#include "annual/older/MortgageCertificates.h"
#include "annual/older/OlderSection.h"
#include "framework/sections/LayoutValues.h"
#include "framework/rules/MortgageIssue.h"
#include "framework/sections/ReportContext.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The bare title; the item number, the colon and the asterisk that points to the footnote are
// added where it is used.
const QString VypIsTitle = u"Інформація про випуски іпотечних сертифікатів"_s;
// Groups the thousands and shows up to three decimals without trailing zeros, so 1250.5 keeps a
// single decimal digit.
const QString VypIsAmount = u"#,##0.###"_s;
// This name ties several places together: the grid column, its check rule, the lookup in
// kindName() and the search in adjustWindow(). A column under another name would keep the
// classifier for years up to 2008.
const QString KindField = u"VYD_IS"_s;

QString periodicity(const section::PrintRow& row)
{
    return PeriodicityText(u"за активами: "_s, row.value(u"PER_PLAT"_s).toDouble(),
                           u"за різновидами іпотечних сертифікатів: "_s, row.value(u"PER_PATR"_s).toDouble());
}

// The certificate kind's classifier: of the report's year and, in 2009, of its format.
QString kindTable(int year, bool forced)
{
    // The year is tested first, so the format counts only after 2008. For example, 2008 gives
    // a_typ_cp1598 with or without the forced format, while 2009 gives total_typ_cp when it is
    // forced and a_typ_cp when it is not.
    return year <= 2008 ? u"a_typ_cp1598"_s : forced ? u"total_typ_cp"_s : u"a_typ_cp"_s;
}

// Its name; nothing for a code it lacks.
QString kindName(const section::PrintRow& row)
{
    // A row without a report counts as year 0 with no forced format, which leads kindTable() to
    // a_typ_cp1598.
    const int year = row.report ? row.report->year : 0;
    const bool forced = row.report && row.report->selection.ForceNewFormat;
    // Blanks around the stored code are cut off first, so that they play no part in the lookup.
    return row.name(kindTable(year, forced), row.text(KindField).trimmed());
}

// The members are filled by position, and the two empty braces skip those between the kind and the
// pattern. A change in the order of PrintField's members would affect this line and the similar
// ones among the print fields.
section::PrintField amount(const QString& field)
{
    return {field, ValueKind::Number, {}, {}, VypIsAmount};
}

// The grid columns, the check rules and the print fields are three separate lists here, so a new
// field has to be entered in each list where it should appear. The print fields have no place
// numbers, and their order must match the row layout.
section::SectionSpec issuesRecord()
{
    // The common beginning of the VART_IS and ZMEN_IS captions. The bar at its end parts the
    // shared heading from the words of each column.
    const QString value = u"Вартість іпотечних активів на кінець звітного періоду|"_s;
    // The grid and the printout use the same pairs, so the printed word is the one chosen in the
    // window. The stored value is the code, "1" or "2".
    const QList<std::pair<QString, QString>> provided = {{u"1"_s, u"передбачено"_s}, {u"2"_s, u"непередбачено"_s}};
    // Whether early redemption took place is checked only if it was provided for, that is, when
    // D_POG_P is "1". With D_POG_P at "2", an empty D_POG_V gives no finding.
    const QList<std::pair<QString, QString>> happened = {{u"1"_s, u"відбулось"_s}, {u"2"_s, u"не відбулось"_s}};
    // There are 18 check rules but 17 print fields, because the two payment periods are checked
    // one by one and printed together by periodicity(). The classifier and the code pattern given
    // for the kind column are only the starting values, which adjustWindow() sets again for the
    // report at hand.
    section::SectionSpec s =
        older::olderSection(
            {
                .className = u"TfAVyp_is"_s,
                .report = section::Report::Annual,
                .caption = u"21. "_s + VypIsTitle,
                .flag = u"INF_36"_s,
                .itemCode = u"VYP_IS"_s,
                .helpTopic = 38,
                .tables = {{.table = u"Vyp_is"_s, .folder = older::IssuerTemplates, .olderTemplate = u"Vyp_is102"_s}},
                .grid = true,
                .window =
                    {
                        .heading = VypIsTitle + u'*',
                        .controls = {{.kind = Kind::Grid,
                                      .name = u"DBGrid1"_s,
                                      .columns =
                                          {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                                           {.field = u"DT_IS"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                                           {.field = u"NS_IS"_s,
                                            .caption = u"Номер свідоцтва про реєстрацію випуску"_s,
                                            .width = 110},
                                           {.field = u"ORG_IS"_s,
                                            .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                            .width = 150},
                                           {.field = u"KL_IS"_s,
                                            .caption = u"Кількість розміщених іпотечних сертифікатів (шт.)"_s,
                                            .width = 100},
                                           {.field = u"SM_IS"_s,
                                            .caption = u"Загальна номінальна вартість (грн) (для іпотечних "
                                                       u"сертифікатів з фіксованою "
                                                       u"дохідністю)"_s,
                                            .width = 120},
                                           {.field = KindField,
                                            .caption = u"Різновид іпотечного сертифіката"_s,
                                            .width = 150,
                                            .classifier = u"a_typ_cp1598"_s,
                                            .kdLike = {u"11_"_s}},
                                           {.field = u"FD_IS"_s,
                                            .caption =
                                                u"Розмір фіксованого доходу за один іпотечний сертифікат з фіксованою "
                                                u"дохідністю (грн)"_s,
                                            .width = 120},
                                           {.field = u"KIB_IS"_s,
                                            .caption = u"Частка консолідованого іпотечного боргу, що припадає на один "
                                                       u"іпотечний "
                                                       u"сертифікат участі (на дату реєстрації випуску) (грн)"_s,
                                            .width = 140},
                                           {.field = u"VART_IS"_s, .caption = value + u"(грн)"_s, .width = 110},
                                           {.field = u"ZMEN_IS"_s,
                                            .caption = value + u"зменшено на (у відсотках)"_s,
                                            .width = 110,
                                            .mask = u"0.############"_s},
                                           {.field = u"DT_OBIG"_s,
                                            .caption = u"Дата початку обігу іпотечних сертифікатів"_s,
                                            .width = 90},
                                           {.field = u"DT_POG"_s,
                                            .caption = u"Дата погашення іпотечних сертифікатів"_s,
                                            .width = 90},
                                           {.field = u"PER_PLAT"_s,
                                            .caption = u"Періодичність платежів за активами (міс.)"_s,
                                            .width = 100},
                                           {.field = u"PER_PATR"_s,
                                            .caption =
                                                u"Періодичність платежів за різновидами іпотечних сертифікатів (міс.)"_s,
                                            .width = 120},
                                           {.field = u"D_POG_P"_s,
                                            .caption = u"Дострокове погашення передбачено або непередбачено"_s,
                                            .width = 120,
                                            .choices = provided},
                                           {.field = u"D_POG_V"_s,
                                            .caption = u"Дострокове погашення відбулось або не відбулось"_s,
                                            .width = 120,
                                            .choices = happened}}},
                                     {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                        .footnote = u"* Інформація розкривається за кожним випуском, траншем іпотечних сертифікатів"_s,
                        .okCaption = u"&OK"_s,
                        .minimumSize = QSize(1150, 600),
                    },
                .check = {.header = u"21. "_s + VypIsTitle + u':',
                          .rules = {{u"NZP"_s, u"Номер за порядком"_s},
                                    {u"DT_IS"_s, u"Дата реєстрації випуску"_s},
                                    {u"NS_IS"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
                                    {u"ORG_IS"_s, u"Найменування органу, що зареєстрував випуск"_s},
                                    {u"KL_IS"_s, u"Кількість розміщених іпотечних сертифікатів"_s},
                                    {u"SM_IS"_s,
                                     u"Загальна номінальна вартість (грн.) (для іпотечних сертифікатів з "
                                     u"фіксованою дохідністю)"_s},
                                    {KindField, u"Різновид іпотечного сертифіката"_s},
                                    {u"FD_IS"_s,
                                     u"Розмір фіксованого доходу на один іпотечний сертифікат з фіксованою "
                                     u"дохідністю"_s},
                                    {u"KIB_IS"_s,
                                     u"Частка консолідованого іпотечного боргу, що припадає на один іпотечний "
                                     u"сертифікат участі (на дату реєстрації випуску)"_s},
                                    {u"VART_IS"_s, u"Вартість іпотечних активів на кінець звітного періоду"_s},
                                    {u"ZMEN_IS"_s,
                                     u"Вартість іпотечних активів на кінець звітного періоду, зменшено на (у "
                                     u"відсотках)"_s},
                                    {u"DT_OBIG"_s, u"Дата початку обігу іпотечних сертифікатів"_s},
                                    {u"DT_POG"_s, u"Дата погашення іпотечних сертифікатів"_s},
                                    {u"PER_PLAT"_s, u"Періодичність платежів за активами"_s},
                                    {u"PER_PATR"_s, u"Періодичність платежів за різновидами іпотечних сертифікатів"_s},
                                    {u"D_POG_P"_s, u"Дострокове погашення  (передбачено або непередбачено)"_s},
                                    {.field = u"D_POG_V"_s,
                                     .label = u"Дострокове погашення (відбулось або не відбулось)"_s,
                                     .whenField = u"D_POG_P"_s,
                                     .whenValue = u"1"_s},
                                    {u"OPYS"_s, u"Опис"_s}}},
                .print = {.head = LayoutAVyp_isHead,
                          .row = LayoutAVyp_isRow,
                          .fields = {{u"NZP"_s},
                                     {u"DT_IS"_s},
                                     {u"NS_IS"_s},
                                     {u"ORG_IS"_s},
                                     {u"KL_IS"_s, ValueKind::Number, {}, {}, u"#,##0"_s},
                                     amount(u"SM_IS"_s),
                                     {.kind = ValueKind::Computed, .compute = kindName},
                                     amount(u"FD_IS"_s),
                                     amount(u"KIB_IS"_s),
                                     amount(u"VART_IS"_s),
                                     {u"ZMEN_IS"_s, ValueKind::Number, {}, {}, u"0.############"_s},
                                     {u"DT_OBIG"_s},
                                     {u"DT_POG"_s},
                                     {.kind = ValueKind::ComputedRtf, .compute = periodicity},
                                     {.field = u"D_POG_P"_s,
                                      .kind = ValueKind::Choice,
                                      .choices = provided,
                                      .noChoice = QString()},
                                     {.field = u"D_POG_V"_s,
                                      .kind = ValueKind::Choice,
                                      .choices = happened,
                                      .noChoice = QString()},
                                     {u"OPYS"_s, ValueKind::Memo}},
                          .headWhenEmpty = true,
                          .closing = u"\\pard\\par"_s,
                          .frame = {.group = &older::MortgageCertificates(), .closing = u"\\sect "_s}},
            });
    return s;
}

} // namespace

TfAVyp_is::TfAVyp_is(QWidget* parent) : Section(record(), parent) {}

TfAVyp_is::~TfAVyp_is() = default;

const section::SectionSpec& TfAVyp_is::record()
{
    // The spec is const and shared by all objects of the class, so nothing that depends on a
    // particular report can be stored in it. Such settings belong in adjustWindow(), which changes
    // the spec passed to it.
    static const section::SectionSpec s = issuesRecord();
    return s;
}

// Goes through all controls, though only the grid has columns; for the memo the inner loop has
// nothing to do. The kind column is found by its field and not by its index, so columns can be
// added or moved freely.
void TfAVyp_is::adjustWindow(form::FormSpec& spec)
{
    // The year and the format flag are the same two inputs that kindName() takes from the printed
    // row's report. They have to agree, or the window and the printout would use different
    // classifiers.
    const int year = reportYear();
    const bool forced = context().selection.ForceNewFormat;
    for (form::Control& c : spec.controls)
        for (form::GridColumn& column : c.columns) {
            // The other columns do not depend on the year and keep what the declaration gave them.
            if (column.field != KindField)
                continue;
            // The classifier, the code patterns and the row range are replaced together, since a
            // filter fits only the table it was written for. For 2008 that is a_typ_cp1598 with
            // one pattern and no range; for 2009 with the forced format, total_typ_cp with two
            // patterns and no range; for 2009 without it, a_typ_cp with no pattern and a range.
            column.classifier = kindTable(year, forced);
            // The patterns are written in the manner of SQL LIKE, where "_" stands for exactly one
            // character and "%" for a run of any length. So "11_" takes 112 but not 11 or 1123,
            // and "%0621" takes a code that ends in 0621. The empty list drops the declared "11_",
            // which would otherwise still narrow the rows chosen by the range.
            column.kdLike = year <= 2008 ? QStringList{u"11_"_s}
                : forced                 ? QStringList{u"%0620"_s, u"%0621"_s}
                                         : QStringList{};
            // The 2009 classifier's certificate kinds are its rows 63 to 66.
            column.ids = year > 2008 && !forced ? std::optional(std::pair{63, 66}) : std::nullopt;
        }
}

} // namespace vz
