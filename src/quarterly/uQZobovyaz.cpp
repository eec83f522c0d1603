/*
 * Builds the record of the liabilities section: one row of totals and the detail tables behind
 * some of them. The Table enum numbers the tables, and the check, the XML order and the print
 * steps all refer to them by that number. Small helpers bind the shared liability lists to this
 * section's prefixes and tables, and record() joins their results into one static SectionSpec. The
 * check first tests the fields and then the sums; the printout starts with the loans total and
 * goes on through printSteps.
 */
#include "quarterly/uQZobovyaz.h"

#include "framework/sections/DetailTables.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using section::detailGroup;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// The tables in the order every table operation takes them.
enum Table { Totals, Kredit, Oblig, Invest, Icp, Fon, Poh };

// The prefix selects the column names: ZBK for loans, and ZBO for bonds, mortgage securities, fund
// certificates and other securities alike. Those four tables therefore differ by table name only,
// so a group needs the right table as well as the right prefix.
QList<std::pair<QString, QString>> fiveFields(const QString& prefix)
{
    return section::liabilityFields(prefix);
}

// Investments have their own prefix and pass false to the shared list. The print step for Invest
// passes the same pair to liabilityRow, and the two have to change together to keep window and
// printout alike.
const QList<std::pair<QString, QString>> InvestFields = section::liabilityFields(u"ZBI"_s, false);

// Each detail table's rules: on a row whose debt is not given as 0, each tested field is required,
// its finding qualified by the table; and the debts of its rows add up to its total.
const QList<section::DetailCheck>& details()
{
    // Each value is a position in the record's .tables, so the enum and that list must keep the
    // same order. For example, Icp is 4, and entry 4 counted from 0 is Z_icp; a table inserted in
    // only one of the two would send the checks to the wrong rows.
    static const QList<section::DetailCheck> d = section::liabilityChecks({.loans = Kredit, .bonds = Oblig, .mortgage = Icp, .fund = Fon, .other = Poh, .rights = Invest});
    return d;
}

// The totals' own rules first, then every detail table's.
QList<section::CheckRule> checkRules(QList<section::CheckRule> totals)
{
    return totals + section::detailRules(details(), section::DetailAsked::UnlessDebtZero);
}

QList<section::SumRule> sumRules()
{
    // ZB_RAZOM adds up six top-level totals. Securities enter once, through ZB_CP; listing ZB_OBL
    // or ZB_ICP here too would count them twice. With ZB_KREDT 100, ZB_CP 50, ZB_TAX 10 and the
    // rest 0, ZB_RAZOM has to be 160.
    QList<section::SumRule> sums = {
        section::securitiesTotal(),
        {.total = u"ZB_RAZOM"_s,
         .text = u"   Загальна непогашена частина боргу (усього зобов'язань) повинна дорівнювати сумі непогашених "
                 u"частин боргу за кредитами банків, цінними паперами, фінансовими інвестиціями в корпоративні "
                 u"права, податковими зобов'язаннями, фінансовою допомогою на зворотній основі та іншими "
                 u"зобов'язаннями\""_s,
         .terms = {u"ZB_KREDT"_s, u"ZB_CP"_s, u"ZB_FICP"_s, u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s}},
    };
    return sums + section::detailSums(details());
}

QList<PrintField> numbers(const QStringList& fields)
{
    // The order of the names is kept, as the amounts have to match the places in the layout.
    QList<PrintField> out;
    for (const QString& f : fields)
        out << PrintField{f, ValueKind::Number};
    return out;
}

section::PrintSpec totalsLine(section::LayoutFn layout, const QStringList& amounts, const QString& caption = {})
{
    // Fixes the table to Totals, so a step names just its layout and amounts, plus a caption where
    // LayoutQZobovyazRow2 is used for several kinds of securities or investments.
    return section::totalsLine(layout, amounts, Totals, caption);
}

section::PrintSpec detailRows(Table table, const QList<PrintField>& fields, section::LayoutFn layout = LayoutQZobovyazRow)
{
    // Five of the six detail tables use the default row layout; Invest passes LayoutQZobovyazRow3
    // for its different set of fields.
    return section::detailRows(table, fields, layout);
}

QList<PrintField> detailRow(const QString& prefix)
{
    // The print counterpart of fiveFields: a table must get the same prefix in both.
    return section::liabilityRow(prefix);
}

// The one table of the printout, after its first line: each total with the rows behind it.
QList<section::PrintSpec> printSteps()
{
    // The steps start with the loan rows because their total, ZB_KREDT, is already printed by the
    // record's .print. After that each total comes before its rows. ZB_VEKSL has no detail table
    // and shares a line with ZB_POH. The order of the steps is the order on paper, and it differs
    // from the enum: Invest comes last.
    return {
        detailRows(Kredit, detailRow(u"ZBK"_s)),
        totalsLine(LayoutQZobovyazHead2, {u"ZB_CP"_s, u"ZB_OBL"_s}),
        detailRows(Oblig, detailRow(u"ZBO"_s)),
        totalsLine(LayoutQZobovyazRow2, {u"ZB_ICP"_s}, u"за іпотечними цінними паперами (за кожним власним випуском):"_s),
        detailRows(Icp, detailRow(u"ZBO"_s)),
        totalsLine(LayoutQZobovyazRow2, {u"ZB_FON"_s}, u"за сертифікатами ФОН (за кожним власним випуском):"_s),
        detailRows(Fon, detailRow(u"ZBO"_s)),
        totalsLine(LayoutQZobovyazHead3, {u"ZB_VEKSL"_s, u"ZB_POH"_s}),
        detailRows(Poh, detailRow(u"ZBO"_s)),
        totalsLine(LayoutQZobovyazRow2, {u"ZB_FICP"_s},
                   u"за фінансовими інвестиціями в корпоративні права (за кожним видом):"_s),
        detailRows(Invest, section::liabilityRow(u"ZBI"_s, false), LayoutQZobovyazRow3),
        [] {
            // The last totals, then the description.
            section::PrintSpec last =
                totalsLine(LayoutQZobovyazTotal, {u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s, u"ZB_RAZOM"_s});
            // The description goes in after the four amounts, and as a memo, since totalsLine is
            // given amounts only.
            last.fields << PrintField{u"OPYS"_s, ValueKind::Memo};
            return last;
        }(),
    };
}

} // namespace

const section::SectionSpec& TfQZobovyaz::record()
{
    // Shortens the plain entry fields of the totals row; the control's kind is left at its
    // default.
    const auto total = [](const QString& field, const QString& label) { return Control{.field = field, .label = label}; };
    // Three table orders live here. The .tables list follows the enum, while .xmlOrder puts Poh,
    // Fon, Icp and .tableOrder puts Icp, Fon, Poh between Oblig and Invest. A new detail table
    // needs a place in each of them, and also in details(), a window group and printSteps.
    static const section::SectionSpec s{
        .className = u"TfQZobovyaz"_s,
        .slot = 5,
        .caption = u"1) Інформація про зобов'язання та забезпечення емітента"_s,
        .flag = u"INF_16"_s,
        .itemCode = u"ZOBOVYAZ"_s,
        .tables = {{.table = u"Zobovyaz"_s},
                   {.table = u"Z_kredit"_s, .memo = false, .detail = true},
                   {.table = u"Z_oblig"_s, .memo = false, .detail = true},
                   {.table = u"Z_invest"_s, .memo = false, .detail = true},
                   {.table = u"Z_icp"_s, .memo = false, .detail = true},
                   {.table = u"Z_fon"_s, .memo = false, .detail = true},
                   {.table = u"Z_poh"_s, .memo = false, .detail = true}},
        .carry = section::CarryOver::RowCopy,
        .window =
            {
                .heading = u"1. Інформація про зобов'язання та забезпечення емітента"_s,
                .dataSet = u"adodsZobovyaz"_s,
                .controls =
                    {total(u"ZB_KREDT"_s, u"Кредити банку"_s),
                     total(u"ZB_CP"_s, u"Зобов'язання за цінними паперами"_s),
                     total(u"ZB_OBL"_s, u"за облігаціями (за кожним власним випуском):"_s),
                     total(u"ZB_ICP"_s, u"за іпотечними цінними паперами (за кожним власним випуском):"_s),
                     total(u"ZB_FON"_s, u"за сертифікатами ФОН (за кожним власним випуском):"_s),
                     total(u"ZB_VEKSL"_s, u"за векселями (усього)"_s),
                     total(u"ZB_POH"_s, u"за іншими цінними паперами (у тому числі за похідними цінними паперами) "
                                        u"(за кожним видом):"_s),
                     total(u"ZB_FICP"_s, u"за фінансовими інвестиціями в корпоративні права (за кожним видом):"_s),
                     total(u"ZB_TAX"_s, u"Податкові зобов'язання"_s),
                     total(u"ZB_FDZO"_s, u"Фінансова допомога на зворотній основі"_s),
                     total(u"ZB_INSHI"_s, u"Інші зобов'язання та забезпечення"_s),
                     total(u"ZB_RAZOM"_s, u"Усього зобов'язань та забезпечень"_s),
                     {.kind = Kind::Row,
                      .name = u"pnlDetails1"_s,
                      .controls = {detailGroup(u"Кредити банку"_s, u"Z_kredit"_s, fiveFields(u"ZBK"_s)),
                                   detailGroup(u"За облігаціями"_s, u"Z_oblig"_s, fiveFields(u"ZBO"_s)),
                                   detailGroup(u"За іпотечними цінними паперами"_s, u"Z_icp"_s, fiveFields(u"ZBO"_s))}},
                     {.kind = Kind::Row,
                      .name = u"pnlDetails2"_s,
                      .controls = {detailGroup(u"За сертифікатами ФОН"_s, u"Z_fon"_s, fiveFields(u"ZBO"_s)),
                                   detailGroup(u"За іншими цінними паперами"_s, u"Z_poh"_s, fiveFields(u"ZBO"_s)),
                                   detailGroup(u"За фінансовими інвестиціями в корпоративні права"_s, u"Z_invest"_s,
                                               InvestFields)}},
                     {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
            },
        .xmlOrder = {Totals, Kredit, Oblig, Poh, Fon, Icp, Invest},
        .check = {.header = u"4. 1) Інформація про зобов'язання емітента:"_s,
                  .rules = checkRules({{u"ZB_KREDT"_s, u"Непогашена частина боргу; Кредити банку"_s},
                            {u"ZB_CP"_s, u"Непогашена частина боргу; Зобов'язання за цінними паперами"_s},
                            {u"ZB_OBL"_s, u"Непогашена частина боргу; за облігаціями"_s},
                            {u"ZB_ICP"_s, u"Непогашена частина боргу; за іпотечними цінними паперами"_s},
                            {u"ZB_FON"_s, u"Непогашена частина боргу; за сертифікатами ФОН"_s},
                            {u"ZB_VEKSL"_s, u"Непогашена частина боргу; за векселями (всього)"_s},
                            {u"ZB_POH"_s, u"Непогашена частина боргу; за іншими цінними паперами (у тому числі за "
                                          u"похідними цінними паперами)"_s},
                            {u"ZB_FICP"_s, u"Непогашена частина боргу; за фінансовими інвестиціями в корпоративні права"_s},
                            {u"ZB_TAX"_s, u"Непогашена частина боргу; Податкові зобов'язання"_s},
                            {u"ZB_FDZO"_s, u"Непогашена частина боргу; Фінансова допомога на зворотній основі"_s},
                            {u"ZB_INSHI"_s, u"Непогашена частина боргу; Інші зобов'язання"_s},
                            {u"ZB_RAZOM"_s, u"Непогашена частина боргу; Усього зобов'язань"_s},
                            {u"OPYS"_s, u"Опис"_s}}),
                  // The details in the order of the totals they stand behind.
                  .tableOrder = {Totals, Kredit, Oblig, Icp, Fon, Poh, Invest},
                  .sums = sumRules()},
        .print = {.text = LayoutQZobovyazHead, .fields = numbers({u"ZB_KREDT"_s}), .closing = u"\\pard\\par"_s},
        .morePrints = printSteps(),
    };
    return s;
}

} // namespace vz
