#include "annual/current/uAZobovyaz.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/DetailTables.h"
#include "framework/sections/Section.h"
#include "platform/data/DataSet.h"
#include "print/sections/FinancialActivityLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// The tables in the order every table operation takes them.
enum Table { Totals, Kredit, Oblig, Poh, Fon, Vkl, Icp, Invest, Podat, Find, Insh };

const QString ZobovyazAmount = u"#,##0.###"_s;
const QString Rate = u"0.############"_s;

// A line of the window and the printout: its caption, its total and the detail table shown under
// it (none: -1) with that table's field prefix and whether it carries an interest rate; the
// caption the printout gives it where it differs.
struct ZobovyazLine {
    QString caption;
    QString total;
    int table;
    QString prefix;
    bool rate;
    QString printed{};
};

const QList<ZobovyazLine>& kinds()
{
    static const QList<ZobovyazLine> k = {
        {u"Кредити банку"_s, u"ZB_KREDT"_s, Kredit, u"ZBK"_s, true},
        {u"Зобов'язання за цінними паперами"_s, u"ZB_CP"_s, -1, {}, false},
        {u"за облігаціями (за кожним власним випуском):"_s, u"ZB_OBL"_s, Oblig, u"ZBO"_s, true},
        {u"за іпотечними цінними паперами (за кожним власним випуском):"_s, u"ZB_ICP"_s, Poh, u"ZBO"_s, true},
        {u"за сертифікатами ФОН (за кожним власним випуском):"_s, u"ZB_FON"_s, Fon, u"ZBO"_s, true},
        {u"за векселями (всього)"_s, u"ZB_VEKSL"_s, Vkl, u"ZBO"_s, true, u"за векселями (всього):"_s},
        {u"за іншими цінними паперами (у тому числі за деривативами) (за кожним видом):"_s, u"ZB_POH"_s, Icp,
         u"ZBO"_s, true},
        {u"за фінансовими інвестиціями в корпоративні права (за кожним видом):"_s, u"ZB_FICP"_s, Invest, u"ZBI"_s,
         false},
        {u"Податкові зобов'язання"_s, u"ZB_TAX"_s, Podat, u"ZBI"_s, false},
        {u"Фінансова допомога на зворотній основі"_s, u"ZB_FDZO"_s, Find, u"ZBI"_s, false},
        {u"Інші зобов'язання та забезпечення"_s, u"ZB_INSHI"_s, Insh, u"ZBI"_s, false},
        {u"Усього зобов'язань  та забезпечень"_s, u"ZB_RAZOM"_s, -1, {}, false},
    };
    return k;
}

const QStringList TableNames = {u"Zobovyaz"_s, u"Z_kredit"_s, u"Z_oblig"_s, u"Z_poh"_s,  u"Z_fon"_s, u"Z_vkl"_s,
                                u"Z_icp"_s,    u"Z_invest"_s, u"Z_podat"_s, u"Z_find"_s, u"Z_insh"_s};

// Each group's check reads the table the window and the printout show under its total.
const QList<section::DetailCheck>& details()
{
    static const QList<section::DetailCheck> d = section::liabilityChecks({.loans = Kredit, .bonds = Oblig, .mortgage = Poh, .fund = Fon, .other = Icp, .rights = Invest});
    return d;
}

QList<section::CheckRule> zobovyazCheckRules()
{
    QList<section::CheckRule> rules = {
        {u"ZB_KREDT"_s, u"Непогашена частина боргу; Кредити банку"_s},
        {u"ZB_CP"_s, u"Непогашена частина боргу; Зобов'язання за цінними паперами"_s},
        {u"ZB_OBL"_s, u"Непогашена частина боргу; за облігаціями"_s},
        {u"ZB_ICP"_s, u"Непогашена частина боргу; за іпотечними цінними паперами"_s},
        {u"ZB_FON"_s, u"Непогашена частина боргу; за сертифікатами ФОН"_s},
        {u"ZB_VEKSL"_s, u"Непогашена частина боргу; за векселями (всього)"_s},
        {u"ZB_POH"_s,
         u"Непогашена частина боргу; за іншими цінними паперами (у тому числі за похідними цінними паперами)"_s},
        {u"ZB_FICP"_s, u"Непогашена частина боргу; за фінансовими інвестиціями в корпоративні права"_s},
        {u"ZB_TAX"_s, u"Непогашена частина боргу; Податкові зобов'язання"_s},
        {u"ZB_FDZO"_s, u"Непогашена частина боргу; Фінансова допомога на зворотній основі"_s},
        {u"ZB_INSHI"_s, u"Непогашена частина боргу; Інші зобов'язання та забезпечення"_s},
        {u"ZB_RAZOM"_s, u"Непогашена частина боргу; Усього зобов'язань та забезпечень"_s},
        {u"OPYS"_s, u"Опис"_s},
    };
    return rules + section::detailRules(details(), section::DetailAsked::WhenKindGiven);
}

QList<section::SumRule> sumRules()
{
    const QList<section::SumRule> totals = {
        section::securitiesTotal(),
        {.total = u"ZB_RAZOM"_s,
         .text = u"   Загальна непогашена частина боргу (усього зобов'язань та забезпечень) повинна дорівнювати сумі "
                 u"непогашених частин боргу за кредитами банків, цінними паперами, фінансовими інвестиціями в "
                 u"корпоративні права, податковими зобов'язаннями, фінансовою допомогою на зворотній основі та іншими "
                 u"зобов'язаннями та забезпеченнями"_s,
         .terms = {u"ZB_KREDT"_s, u"ZB_CP"_s, u"ZB_FICP"_s, u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s}},
    };
    return totals + section::detailSums(details());
}

// The window's columns, their heads and widths: the kind, the date it arose, the unpaid debt, the
// interest and the repayment date.
struct WindowColumn {
    QString head;
    int width;
};
const WindowColumn ZobovyazColumns[] = {{u"Види зобов'язань"_s, 380},
                                        {u"Дата виникнення"_s, 110},
                                        {u"Непогашена частина боргу (тис.грн)"_s, 160},
                                        {u"Відсоток за користування коштами (відсоток річних)"_s, 170},
                                        {u"Дата погашення"_s, 110}};

Control zobovyazCell(const QString& text, int column, const QString& name = {})
{
    return {.kind = Kind::Label, .label = text, .name = name, .width = ZobovyazColumns[column].width};
}

// A total's line: its caption, the total under the debt's head, "X" under every other column.
Control totalLine(const ZobovyazLine& k)
{
    return {.kind = Kind::Row,
            .name = u"pnl"_s + k.total,
            .controls = {zobovyazCell(k.caption, 0, u"lbl"_s + k.total), zobovyazCell(u"X"_s, 1),
                         {.kind = Kind::Number, .field = k.total, .width = ZobovyazColumns[2].width},
                         zobovyazCell(u"X"_s, 3), zobovyazCell(u"X"_s, 4)}};
}

// The boxes of the detail table's current record in the columns, "X" where the kind has no
// interest, and the navigator through its records.
Control detailArea(const ZobovyazLine& k)
{
    const QString table = TableNames.at(k.table);
    Control row{.kind = Kind::Row, .name = u"pnl"_s + table};
    int column = 0;
    for (const auto& [field, title] : section::liabilityFields(k.prefix, k.rate)) {
        if (column == 3 && !k.rate)
            row.controls << zobovyazCell(u"X"_s, column++);
        row.controls << Control{.field = field, .hint = title, .name = table + u'_' + field,
                                .width = ZobovyazColumns[column++].width};
    }
    return {.kind = Kind::Group,
            .dataSet = u"adods"_s + table,
            .name = u"gb"_s + table,
            .controls = {row, {.kind = Kind::Navigator, .name = u"DBNavigator_"_s + table}}};
}

// The window: the column heads, then each line's total, followed by the boxes of the table shown
// under it; the loans and the securities each with "у тому числі:" before their parts.
QList<Control> zobovyazWindowControls()
{
    Control heads{.kind = Kind::Row, .name = u"pnlHeads"_s};
    for (int c = 0; c < int(std::size(ZobovyazColumns)); ++c)
        heads.controls << zobovyazCell(ZobovyazColumns[c].head, c, u"lblHead"_s + QString::number(c + 1));
    QList<Control> controls{heads};
    int including = 0;
    for (const ZobovyazLine& k : kinds()) {
        controls << totalLine(k);
        if (k.total == u"ZB_KREDT"_s || k.total == u"ZB_CP"_s)
            controls << Control{.kind = Kind::Label, .label = u"у тому числі:"_s,
                                .name = u"lblIncluding"_s + QString::number(++including)};
        if (k.table >= 0)
            controls << detailArea(k);
    }
    controls << Control{.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s};
    return controls;
}

section::PrintSpec rows(int table, const QString& prefix, bool rate)
{
    return section::detailRows(table, section::liabilityRow(prefix, rate, ZobovyazAmount, Rate),
                               rate ? LayoutAZobovyazRow : LayoutAZobovyazOtherSecRow);
}

// After the head with the loans' total: each kind's rows under its line, then the grand total.
QList<section::PrintSpec> printSteps()
{
    QList<section::PrintSpec> steps = {
        rows(Kredit, u"ZBK"_s, true),
        section::totalsLine(LayoutAZobovyazSecHead, {u"ZB_CP"_s, u"ZB_OBL"_s}, Totals, {}, ZobovyazAmount),
        rows(Oblig, u"ZBO"_s, true),
    };
    for (const ZobovyazLine& k : kinds().mid(3, 8)) {
        steps << section::totalsLine(LayoutAZobovyazBondRow, {k.total}, Totals,
                                     k.printed.isEmpty() ? k.caption : k.printed, ZobovyazAmount);
        steps << rows(k.table, k.prefix, k.rate);
    }
    section::PrintSpec last = section::totalsLine(LayoutAZobovyazTotal, {u"ZB_RAZOM"_s}, Totals, {}, ZobovyazAmount);
    last.fields << PrintField{u"OPYS"_s, ValueKind::Memo};
    steps << last;
    return steps;
}

QList<section::TableSpec> tables()
{
    QList<section::TableSpec> t = {{.table = TableNames.first()}};
    for (const QString& name : TableNames.mid(1))
        t << section::TableSpec{.table = name, .memo = false, .detail = true};
    return t;
}

section::SectionSpec zobovyazRecord()
{
    section::SectionSpec s = section::annualSection({
        .className = u"TfAZobovyaz"_s,
        .slot = 18,
        .caption = u"Інформація про зобов'язання та забезпечення особи"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_25"_s,
        .itemCode = u"ZOBOVYAZ"_s,
        .tables = tables(),
        .window = {.heading = u"Інформація про зобов'язання та забезпечення особи"_s,
                   .dataSet = u"adodsZobovyaz"_s,
                   .controls = zobovyazWindowControls(),
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(1000, 900)},
        .check = {.header = u"4.5. Інформація про зобов'язання та забезпечення особи:"_s,
                  .rules = zobovyazCheckRules(),
                  // The groups in the order of the totals they stand behind.
                  .tableOrder = {Totals, Kredit, Oblig, Poh, Fon, Icp, Invest, Vkl, Podat, Find, Insh},
                  .sums = sumRules()},
        .print = {.fields = {{.field = u"ZB_KREDT"_s, .kind = ValueKind::Number, .pattern = ZobovyazAmount}},
                  .frame = {.group = &annual854::ActivityChapter()},
                  .yearText = LayoutAZobovyazHead,
                  .olderFrame = section::PrintFrame{}},
        .morePrints = printSteps(),
    });
    // The totals are asked for with or without a row; the table prints filled or not.
    // The carry-over replaces every table the earlier folder holds with its rows; a table it lacks
    // keeps this year's rows (the check names totals they do not add up to). The item always comes over.
    s.carryReplaces = true;
    s.carryAlways = true;
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}


} // namespace

const section::SectionSpec& TfAZobovyaz::record()
{
    static const section::SectionSpec s = zobovyazRecord();
    return s;
}

tBaseForm* TfAZobovyaz::create(QWidget* parent)
{
    return new Section(record(), parent);
}

} // namespace vz
