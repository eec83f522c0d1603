#include "quarterly/uQZobovyaz.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// The tables in the order every table operation takes them.
enum Table { Totals, Kredit, Oblig, Invest, Icp, Fon, Poh };

// The edit boxes of one detail table: its fields with their titles, named after the table, and
// its navigator. The boxes show the navigator's current row.
Control detailGroup(const QString& caption, const QString& table, const QList<std::pair<QString, QString>>& fields)
{
    Control group{.kind = Kind::Group, .label = caption, .dataSet = u"adods"_s + table, .name = u"gb"_s + table};
    for (const auto& [field, title] : fields)
        group.controls << Control{.field = field, .label = title, .name = table + u'_' + field};
    group.controls << Control{.kind = Kind::Navigator, .name = u"DBNavigator_"_s + table};
    return group;
}

const QString TypeTitle = u"Вид зобов'язань"_s;
const QString OriginTitle = u"Дата виникнення"_s;
const QString DebtTitle = u"Непогашена частина боргу"_s;
const QString RateTitle = u"Відсоток за користування коштами (відсоток річних)"_s;
const QString RepaidTitle = u"Дата погашення"_s;

QList<std::pair<QString, QString>> fiveFields(const QString& prefix)
{
    return {{prefix + u"_TYPE"_s, TypeTitle},
            {prefix + u"_VYN"_s, OriginTitle},
            {prefix + u"_DEBT"_s, DebtTitle},
            {prefix + u"_PROC"_s, RateTitle},
            {prefix + u"_POG"_s, RepaidTitle}};
}

const QList<std::pair<QString, QString>> InvestFields = {
    {u"ZBI_TYPE"_s, TypeTitle}, {u"ZBI_VYN"_s, OriginTitle}, {u"ZBI_DEBT"_s, DebtTitle}, {u"ZBI_POG"_s, RepaidTitle}};

// The rules of one detail table: on a row whose debt is not given as 0, each tested field is
// required, its finding qualified by the table; and the debts of its rows add up to its total.
struct Detail {
    Table table;
    QString debt;
    QList<std::pair<QString, QString>> tested;
    QString qualifier;
    QString total;
    QString sumLine;
};

const QList<Detail>& details()
{
    static const QList<Detail> d = {
        {Kredit, u"ZBK_DEBT"_s, fiveFields(u"ZBK"_s), u"(кредити банку)"_s, u"ZB_KREDT"_s,
         u"   Непогашена частина боргу за кредитами банків повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним кредитом"_s},
        {Oblig, u"ZBO_DEBT"_s, fiveFields(u"ZBO"_s), u"(зобов'язання за облігаціями)"_s, u"ZB_OBL"_s,
         u"   Непогашена частина боргу за облігаціями повинна дорівнювати сумі непогашених частин боргу за кожним "
         u"власним випуском облігацій"_s},
        {Icp, u"ZBO_DEBT"_s, fiveFields(u"ZBO"_s), u"(зобов'язання за іпотечними цінними паперами)"_s,
         u"ZB_ICP"_s,
         u"   Непогашена частина боргу за іпотечними цінними паперами повинна дорівнювати сумі непогашених частин "
         u"боргу за кожним власним випуском іпотечних цінних паперів"_s},
        {Fon, u"ZBO_DEBT"_s, fiveFields(u"ZBO"_s), u"(зобов'язання за сертифікатами ФОН)"_s, u"ZB_FON"_s,
         u"   Непогашена частина боргу за сертифікатами ФОН повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним власним випуском сертифікатів ФОН"_s},
        {Poh, u"ZBO_DEBT"_s, fiveFields(u"ZBO"_s), u"(зобов'язання за іншими цінними паперами)"_s, u"ZB_POH"_s,
         u"   Непогашена частина боргу за іншими цінними паперами (у тому числі за похідними цінними паперами) "
         u"повинна дорівнювати сумі непогашених частин боргу за кожним видом інших цінних паперів"_s},
        {Invest, u"ZBI_DEBT"_s, {{u"ZBI_TYPE"_s, TypeTitle}, {u"ZBI_DEBT"_s, DebtTitle}},
         u"(зобов'язання за фінансовими інвестиціями в корпоративні права)"_s, u"ZB_FICP"_s,
         u"   Непогашена частина боргу за фінансовими інвестиціями в корпоративні права повинна дорівнювати сумі "
         u"непогашених частин боргу за кожним видом фінансових інвестицій"_s},
    };
    return d;
}

// The totals' own rules first, then every detail table's.
QList<section::CheckRule> checkRules(QList<section::CheckRule> totals)
{
    for (const Detail& d : details())
        for (const auto& [field, title] : d.tested)
            totals << section::CheckRule{.field = field,
                                         .text = u"   Не заповнене поле \"%1\" %2"_s.arg(title, d.qualifier),
                                         .table = d.table,
                                         .unlessZero = d.debt};
    return totals;
}

QList<section::SumRule> sumRules()
{
    QList<section::SumRule> sums = {
        {.total = u"ZB_CP"_s,
         .text = u"   Непогашена частина боргу за цінними паперами повинна дорівнювати сумі непогашених частин боргу "
                 u"за облігаціями, за іпотечними цінними паперами, за сертифікатами ФОН, за векселями та за іншими "
                 u"цінними паперами"_s,
         .terms = {u"ZB_OBL"_s, u"ZB_ICP"_s, u"ZB_FON"_s, u"ZB_VEKSL"_s, u"ZB_POH"_s}},
        {.total = u"ZB_RAZOM"_s,
         .text = u"   Загальна непогашена частина боргу (усього зобов'язань) повинна дорівнювати сумі непогашених "
                 u"частин боргу за кредитами банків, цінними паперами, фінансовими інвестиціями в корпоративні "
                 u"права, податковими зобов'язаннями, фінансовою допомогою на зворотній основі та іншими "
                 u"зобов'язаннями\""_s,
         .terms = {u"ZB_KREDT"_s, u"ZB_CP"_s, u"ZB_FICP"_s, u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s}},
    };
    for (const Detail& d : details())
        sums << section::SumRule{
            .total = d.total, .text = d.sumLine, .table = d.table, .field = d.debt, .whenPositive = true};
    return sums;
}

QList<PrintField> numbers(const QStringList& fields)
{
    QList<PrintField> out;
    for (const QString& f : fields)
        out << PrintField{f, ValueKind::Number};
    return out;
}

// A line of the totals row, its caption (the layout's first value) before its amounts.
section::PrintSpec totalsLine(section::LayoutFn layout, const QStringList& amounts, const QString& caption = {})
{
    QList<PrintField> fields = numbers(amounts);
    if (!caption.isEmpty())
        fields.prepend(PrintField{.kind = ValueKind::Fixed, .text = caption});
    return {.text = layout, .fields = fields, .table = Totals};
}

// The rows of a detail table, one line each.
section::PrintSpec detailRows(Table table, const QList<PrintField>& fields, section::LayoutFn layout = LayoutQZobovyazRow)
{
    return {.row = layout, .fields = fields, .table = table, .everyRow = true};
}

QList<PrintField> detailRow(const QString& prefix)
{
    return {{prefix + u"_TYPE"_s}, {prefix + u"_VYN"_s}, {prefix + u"_DEBT"_s, ValueKind::Number},
            {prefix + u"_PROC"_s, ValueKind::Number}, {prefix + u"_POG"_s}};
}

// The one table of the printout, after its first line: each total with the rows behind it.
QList<section::PrintSpec> printSteps()
{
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
        detailRows(Invest, {{u"ZBI_TYPE"_s}, {u"ZBI_VYN"_s}, {u"ZBI_DEBT"_s, ValueKind::Number}, {u"ZBI_POG"_s}},
                   LayoutQZobovyazRow3),
        [] {
            // The last totals, then the description.
            section::PrintSpec last =
                totalsLine(LayoutQZobovyazTotal, {u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s, u"ZB_RAZOM"_s});
            last.fields << PrintField{u"OPYS"_s, ValueKind::Memo};
            return last;
        }(),
    };
}

} // namespace

const section::SectionSpec& TfQZobovyaz::record()
{
    const auto total = [](const QString& field, const QString& label) { return Control{.field = field, .label = label}; };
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
