#include "quarterly/uQZobovyaz.h"

#include "framework/uWrongs.h"
#include "platform/Format.h"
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

// A detail table as the check walks it: the fields tested on a row whose debt is not 0, the
// qualifier of its findings, its total in the totals row and the line of a total that differs.
struct Detail {
    Table table;
    QString debt;
    QStringList tested;
    QStringList titles;
    QString qualifier;
    QString total;
    QString sumLine;
};

const QList<Detail>& details()
{
    const auto five = [](const QString& prefix) {
        QStringList fields;
        for (const auto& f : fiveFields(prefix))
            fields << f.first;
        return fields;
    };
    const QStringList fiveTitles = {TypeTitle, OriginTitle, DebtTitle, RateTitle, RepaidTitle};
    static const QList<Detail> d = {
        {Kredit, u"ZBK_DEBT"_s, five(u"ZBK"_s), fiveTitles, u"(кредити банку)"_s, u"ZB_KREDT"_s,
         u"   Непогашена частина боргу за кредитами банків повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним кредитом"_s},
        {Oblig, u"ZBO_DEBT"_s, five(u"ZBO"_s), fiveTitles, u"(зобов'язання за облігаціями)"_s, u"ZB_OBL"_s,
         u"   Непогашена частина боргу за облігаціями повинна дорівнювати сумі непогашених частин боргу за кожним "
         u"власним випуском облігацій"_s},
        {Icp, u"ZBO_DEBT"_s, five(u"ZBO"_s), fiveTitles, u"(зобов'язання за іпотечними цінними паперами)"_s,
         u"ZB_ICP"_s,
         u"   Непогашена частина боргу за іпотечними цінними паперами повинна дорівнювати сумі непогашених частин "
         u"боргу за кожним власним випуском іпотечних цінних паперів"_s},
        {Fon, u"ZBO_DEBT"_s, five(u"ZBO"_s), fiveTitles, u"(зобов'язання за сертифікатами ФОН)"_s, u"ZB_FON"_s,
         u"   Непогашена частина боргу за сертифікатами ФОН повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним власним випуском сертифікатів ФОН"_s},
        {Poh, u"ZBO_DEBT"_s, five(u"ZBO"_s), fiveTitles, u"(зобов'язання за іншими цінними паперами)"_s, u"ZB_POH"_s,
         u"   Непогашена частина боргу за іншими цінними паперами (у тому числі за похідними цінними паперами) "
         u"повинна дорівнювати сумі непогашених частин боргу за кожним видом інших цінних паперів"_s},
        {Invest, u"ZBI_DEBT"_s, {u"ZBI_TYPE"_s, u"ZBI_DEBT"_s}, {TypeTitle, DebtTitle},
         u"(зобов'язання за фінансовими інвестиціями в корпоративні права)"_s, u"ZB_FICP"_s,
         u"   Непогашена частина боргу за фінансовими інвестиціями в корпоративні права повинна дорівнювати сумі "
         u"непогашених частин боргу за кожним видом фінансових інвестицій"_s},
    };
    return d;
}

const QString SecuritiesLine =
    u"   Непогашена частина боргу за цінними паперами повинна дорівнювати сумі непогашених частин боргу за "
    u"облігаціями, за іпотечними цінними паперами, за сертифікатами ФОН, за векселями та за іншими цінними "
    u"паперами"_s;
const QString TotalLine =
    u"   Загальна непогашена частина боргу (усього зобов'язань) повинна дорівнювати сумі непогашених частин "
    u"боргу за кредитами банків, цінними паперами, фінансовими інвестиціями в корпоративні права, "_s
    u"податковими зобов'язаннями, фінансовою допомогою на зворотній основі та іншими зобов'язаннями\""_s;

// Amounts are compared to a thousandth.
constexpr long double Tolerance = 0.001L;

bool differ(long double a, long double b)
{
    return (a > b ? a - b : b - a) > Tolerance;
}

// A sum finding ends with the sum itself.
QString withSum(const QString& line, long double sum)
{
    return line + u"  ("_s + fmt::FormatFloat(u"0.###"_s, double(sum)) + u")."_s;
}

// The field's number on the current row; unset (or no row) counts as 0.
long double amount(data::DataSet& ds, const QString& field)
{
    if (!ds.isActive() || ds.recNo() <= 0)
        return 0;
    const auto f = ds.findField(field);
    return f && !f->isNull() ? static_cast<long double>(f->value().toDouble()) : 0;
}

// One step of the printout: a layout filled from the first row of a table, or once per row of a
// detail table; a caption, where given, is the layout's first value.
struct PrintStep {
    section::LayoutFn layout;
    Table table;
    QList<PrintField> fields;
    bool perRow = false;
    QString caption{};
};

QList<PrintField> numbers(const QStringList& fields)
{
    QList<PrintField> out;
    for (const QString& f : fields)
        out << PrintField{f, ValueKind::Number};
    return out;
}

QList<PrintField> detailRow(const QString& prefix)
{
    return {{prefix + u"_TYPE"_s}, {prefix + u"_VYN"_s}, {prefix + u"_DEBT"_s, ValueKind::Number},
            {prefix + u"_PROC"_s, ValueKind::Number}, {prefix + u"_POG"_s}};
}

const QList<PrintStep>& printSteps()
{
    static const QList<PrintStep> steps = {
        {LayoutQZobovyazHead, Totals, numbers({u"ZB_KREDT"_s})},
        {LayoutQZobovyazRow, Kredit, detailRow(u"ZBK"_s), true},
        {LayoutQZobovyazHead2, Totals, numbers({u"ZB_CP"_s, u"ZB_OBL"_s})},
        {LayoutQZobovyazRow, Oblig, detailRow(u"ZBO"_s), true},
        {LayoutQZobovyazRow2, Totals, numbers({u"ZB_ICP"_s}), false,
         u"за іпотечними цінними паперами (за кожним власним випуском):"_s},
        {LayoutQZobovyazRow, Icp, detailRow(u"ZBO"_s), true},
        {LayoutQZobovyazRow2, Totals, numbers({u"ZB_FON"_s}), false,
         u"за сертифікатами ФОН (за кожним власним випуском):"_s},
        {LayoutQZobovyazRow, Fon, detailRow(u"ZBO"_s), true},
        {LayoutQZobovyazHead3, Totals, numbers({u"ZB_VEKSL"_s, u"ZB_POH"_s})},
        {LayoutQZobovyazRow, Poh, detailRow(u"ZBO"_s), true},
        {LayoutQZobovyazRow2, Totals, numbers({u"ZB_FICP"_s}), false,
         u"за фінансовими інвестиціями в корпоративні права (за кожним видом):"_s},
        {LayoutQZobovyazRow3, Invest,
         {{u"ZBI_TYPE"_s}, {u"ZBI_VYN"_s}, {u"ZBI_DEBT"_s, ValueKind::Number}, {u"ZBI_POG"_s}}, true},
        {LayoutQZobovyazTotal, Totals,
         numbers({u"ZB_TAX"_s, u"ZB_FDZO"_s, u"ZB_INSHI"_s, u"ZB_RAZOM"_s}) + QList<PrintField>{{u"OPYS"_s, ValueKind::Memo}}},
    };
    return steps;
}

} // namespace

TfQZobovyaz::TfQZobovyaz(QWidget* parent) : Section(record(), parent) {}

TfQZobovyaz::~TfQZobovyaz() = default;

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
                   {.table = u"Z_kredit"_s, .memo = false},
                   {.table = u"Z_oblig"_s, .memo = false},
                   {.table = u"Z_invest"_s, .memo = false},
                   {.table = u"Z_icp"_s, .memo = false},
                   {.table = u"Z_fon"_s, .memo = false},
                   {.table = u"Z_poh"_s, .memo = false}},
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
                  .rules = {{u"ZB_KREDT"_s, u"Непогашена частина боргу; Кредити банку"_s},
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
                            {u"OPYS"_s, u"Опис"_s}}},
    };
    return s;
}

bool TfQZobovyaz::Check()
{
    QStringList findings;
    data::DataSet& totals = dataSet(Totals);
    if (totals.isActive() && totals.recNo() > 1)
        totals.first(); // the one row of totals
    const auto total = [&](const QString& name) { return amount(totals, name); };

    for (const section::CheckRule& rule : spec().check.rules)
        if (const QString finding = checkText(totals, rule); !finding.isEmpty())
            findings << finding;

    const long double securities =
        total(u"ZB_OBL"_s) + total(u"ZB_ICP"_s) + total(u"ZB_FON"_s) + total(u"ZB_VEKSL"_s) + total(u"ZB_POH"_s);
    if (differ(securities, total(u"ZB_CP"_s)))
        findings << withSum(SecuritiesLine, securities);
    const long double all = total(u"ZB_KREDT"_s) + total(u"ZB_CP"_s) + total(u"ZB_FICP"_s) + total(u"ZB_TAX"_s) +
                            total(u"ZB_FDZO"_s) + total(u"ZB_INSHI"_s);
    if (differ(all, total(u"ZB_RAZOM"_s)))
        findings << withSum(TotalLine, all);

    for (const Detail& d : details()) {
        data::DataSet& ds = dataSet(d.table);
        long double sum = 0;
        eachRow(ds, [&] {
            sum += amount(ds, d.debt);
            // A debt entered as 0 says there is nothing to describe.
            if (!FieldText(ds, d.debt).isEmpty() && amount(ds, d.debt) == 0)
                return;
            for (int i = 0; i < d.tested.size(); ++i)
                if (FieldText(ds, d.tested[i]).isEmpty())
                    findings << u"   Не заповнене поле \"%1\" %2"_s.arg(d.titles[i], d.qualifier);
        });
        const long double stated = total(d.total);
        if ((stated > 0 || sum > 0) && differ(stated, sum))
            findings << withSum(d.sumLine, sum);
    }
    return fWrongs()->writeBlock(spec().check.header, findings, spec().check.leadingEmptyLine);
}

QStringList TfQZobovyaz::PrintFile()
{
    QStringList list;
    for (const PrintStep& step : printSteps()) {
        data::DataSet& ds = dataSet(step.table);
        const section::PrintSpec p{.fields = step.fields};
        const auto put = [&] {
            QVariantList values = fieldValues(p, ds);
            if (!step.caption.isEmpty())
                values.prepend(step.caption);
            list += filled(step.layout, values);
        };
        if (step.perRow) {
            eachRow(ds, put);
        } else {
            if (ds.isActive() && ds.recNo() > 1)
                ds.first(); // the one row of totals
            put();
        }
    }
    list << u"\\pard\\par"_s;
    return list;
}

} // namespace vz
