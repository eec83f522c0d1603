/*
 * Describes the section on holders of fund certificates, kept in three tables: legal entities,
 * natural persons and a single row of totals. The four counts listed in counts() are common to all
 * three, and that list drives the check rules, the printed number cells and the summing.
 * holdersRecord assembles the window, checks and prints into one record, which record() builds
 * once and the constructor passes to Section. When the form is shown, FormShow ties the calculate
 * button to bCalcAllClick, which adds up the two holder tables and writes the result into the
 * totals row.
 */
#include "annual/current/uAO_fon.h"

#include "annual/current/FundSections.h"
#include "print/sections/FundLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::CheckRule;
using section::ValueKind;

const QString OFonTitle = u"Інформація про осіб, що володіють сертифікатами ФОН"_s;
// These three numbers are positions in the .tables list of holdersRecord. The check rules, the
// additional prints and the dataSet() calls all use them, so a table moved in that list needs its
// number changed here too.
constexpr int Entities = 0;
constexpr int Persons = 1;
constexpr int Totals = 2;

// The counts every table holds, in the order of the totals' findings and printout.
struct Count {
    // One field name serves all three tables, which lets a single entry be checked, printed and
    // summed in each of them.
    QString field;
    QString label;   // in a finding
    QString pattern; // printed
};

const QList<Count>& counts()
{
    // bCalcAllClick also uses a count's position here as its index into the sums. The pattern
    // "#,##0" prints whole numbers with grouped thousands; "0.############" keeps up to twelve
    // decimals and drops trailing zeros, so a share of 12.50 prints with one decimal and 40 with
    // none. The grid columns and the boxes of the totals name the same four fields by hand, so a
    // new count has to be added there as well.
    static const QList<Count> c = {
        {u"O_SHARES"_s, u"Кількість сертифікатів ФОН"_s, u"#,##0"_s},
        {u"O_SHARE"_s, u"Від загальної кількості сертифікатів ФОН (у відсотках)"_s, u"0.############"_s},
        {u"O_PI"_s, u"Кількість за видами сертифікатів ФОН; іменні"_s, u"#,##0"_s},
        {u"O_PP"_s, u"Кількість за видами сертифікатів ФОН; на пред'явника"_s, u"#,##0"_s},
    };
    return c;
}

// A count's finding on a table: "(юридичної особи)" and the like after the field's name.
CheckRule countRule(const Count& c, int table, const QString& whose, const QString& label = {})
{
    // An empty label falls back to the count's own. For O_PI on the totals the finding reads: Не
    // заповнене поле "Кількість за видами сертифікатів ФОН; іменні" (усього), after three leading
    // spaces.
    return {.field = c.field,
            .text = u"   Не заповнене поле \""_s + (label.isEmpty() ? c.label : label) + u"\" ("_s + whose + u')',
            .table = table};
}

QList<CheckRule> rules()
{
    // The first six rules concern the entities' name, code and address. Town and street are asked
    // for whatever the country, while region and postal code depend on it; the district, O_REG,
    // has no rule.
    QList<CheckRule> r = {
        {u"O_NAME"_s, u"Найменування юридичної особи власника сертифікатів ФОН"_s},
        {u"O_EDRPOU"_s, u"Ідентифікаційний код за ЄДРПОУ власника сертифікатів ФОН"_s},
        {.field = u"O_OBL"_s,
         .label = u"Область"_s,
         .whenRow =
             [](data::DataSet& ds) {
                 // An empty country counts as Ukraine, since the window's footnote has the country
                 // filled in for non-residents only. So a row without a country must have its
                 // region, and a row with a foreign one need not.
                 const QString country = FieldText(ds, u"O_CONT"_s);
                 return country.isEmpty() || annual854::InUkraine(country);
             }},
        {.field = u"O_POST"_s,
         .label = u"Поштовий індекс"_s,
         .whenRow =
             [](data::DataSet& ds) {
                 const QString country = FieldText(ds, u"O_CONT"_s);
                 return country.isEmpty() || annual854::InUkraine(country);
             }},
        {u"O_ADRES"_s, u"Населений пункт"_s},
        {u"O_STREET"_s, u"Вулиця, будинок"_s},
    };
    // Borrows the Count type only to get the same wording from countRule, hence the empty pattern.
    // The date stays out of counts() because everything there is summed, printed as a number and
    // demanded of the totals row, which has no date.
    const Count date{u"O_DATE"_s, u"Дата внесення до реєстру"_s, {}};
    r << countRule(date, Entities, u"юридичної особи"_s);
    for (const Count& c : counts())
        r << countRule(c, Entities, u"юридичної особи"_s);
    r << CheckRule{.field = u"O_PIB"_s,
                   .label = u"Прізвище, ім'я, по батькові фізичної особи власника сертифікатів ФОН"_s,
                   .table = Persons};
    r << countRule(date, Persons, u"фізичної особи"_s);
    // Only O_SHARES gets a different label, the shorter one that the persons' grid also uses in
    // its caption. The other counts pass an empty string and so keep their usual label.
    for (const Count& c : counts())
        r << countRule(c, Persons, u"фізичної особи"_s,
                       c.field == u"O_SHARES"_s ? u"Кількість сертифікатів"_s : QString());
    for (const Count& c : counts())
        r << countRule(c, Totals, u"усього"_s);
    return r;
}

QList<section::PrintField> countFields()
{
    QList<section::PrintField> f;
    // The pattern is the fifth member, so the two empty braces hold the places between it and the
    // kind. The cells come out in the order of counts(), after the name and date cells in the
    // holders' rows and alone in the totals.
    for (const Count& c : counts())
        f << section::PrintField{c.field, ValueKind::Number, {}, {}, c.pattern};
    return f;
}

QString oFonLocation(const section::PrintRow& row)
{
    // The names are passed in a fixed order: region, district, postal code, country, town, street.
    // It differs from the order of the grid's columns, where the country comes first.
    return annual854::FundLocation(row, {u"O_OBL", u"O_REG", u"O_POST", u"O_CONT", u"O_ADRES", u"O_STREET"});
}

QList<form::GridColumn> entityColumns()
{
    const QString place = u"Місцезнаходження власника сертифікатів ФОН|"_s;
    return {
        {.field = u"O_NAME"_s, .caption = u"Найменування юридичної особи власника сертифікатів ФОН"_s, .width = 200},
        {.field = u"O_EDRPOU"_s, .caption = u"Ідентифікаційний код власника сертифікатів ФОН"_s, .width = 110},
        {.field = u"O_CONT"_s, .caption = place + u"країна**"_s, .width = 100},
        {.field = u"O_OBL"_s, .caption = place + u"область"_s, .width = 150, .classifier = u"a_obl_katottg"_s},
        {.field = u"O_REG"_s, .caption = place + u"район"_s, .width = 100},
        {.field = u"O_POST"_s, .caption = place + u"поштовий індекс"_s, .width = 80},
        {.field = u"O_ADRES"_s, .caption = place + u"населений пункт"_s, .width = 110},
        {.field = u"O_STREET"_s, .caption = place + u"вулиця, будинок"_s, .width = 140},
        {.field = u"O_DATE"_s, .caption = u"Дата внесення до реєстру"_s, .width = 90}};
}

QList<form::GridColumn> countColumns(const QString& shares)
{
    // The caption of the first column is a parameter because the two grids word it differently;
    // the other three columns are the same in both.
    const QString kinds = u"Кількість за видами сертифікатів ФОН|"_s;
    return {{.field = u"O_SHARES"_s, .caption = shares, .width = 100},
            {.field = u"O_SHARE"_s,
             .caption = u"Від загальної кількості сертифікатів ФОН (у відсотках)"_s,
             .width = 110,
             .mask = u"0.############"_s},
            {.field = u"O_PI"_s, .caption = kinds + u"іменні"_s, .width = 80},
            {.field = u"O_PP"_s, .caption = kinds + u"на пред'явника"_s, .width = 90}};
}

section::SectionSpec holdersRecord()
{
    // Ties each box of the "Усього" group to the totals' data set, whose name is "adods" followed
    // by the table's name, as with the persons' grid. Without it the boxes could not be told from
    // the holders' fields, which have the same names.
    const auto total = [](const QString& field, const QString& label) {
        return form::Control{
            .kind = Kind::Number, .field = field, .label = label, .dataSet = u"adodsOfon_all"_s, .width = 140};
    };
    section::SectionSpec s = annual854::fundSection(
        {
            .className = u"TfAO_fon"_s,
            .slot = 111,
            .caption = OFonTitle,
            .flag = u"INF_40"_s,
            .itemCode = u"O_FON"_s,
            .tables = {{.table = u"O_fon_ur"_s, .memo = false},
                       {.table = u"O_fon_fz"_s, .memo = false},
                       {.table = u"Ofon_all"_s, .memo = false, .oneRow = true}},
            .grid = true,
            .window =
                {
                    .heading = OFonTitle + u'*',
                    .controls =
                        {{.kind = Kind::Grid,
                          .label = u"Юридичні особи"_s,
                          .name = u"DBGrid1"_s,
                          .columns = entityColumns() + countColumns(u"Кількість сертифікатів ФОН (шт.)"_s)},
                         {.kind = Kind::Grid,
                          .label = u"Фізичні особи***"_s,
                          .dataSet = u"adodsO_fon_fz"_s,
                          .name = u"DBGrid2"_s,
                          .columns = QList<form::GridColumn>{{.field = u"O_PIB"_s,
                                                              .caption = u"Прізвище, ім'я, по батькові фізичної особи  "
                                                                         u"власника сертифікатів ФОН"_s,
                                                              .width = 260},
                                                             {.field = u"O_DATE"_s,
                                                              .caption = u"Дата внесення до реєстру"_s,
                                                              .width = 90}}
                              + countColumns(u"Кількість сертифікатів (шт.)"_s)},
                         {.kind = Kind::Group,
                          .label = u"Усього"_s,
                          .controls = {{.kind = Kind::Row,
                                        .controls = {total(u"O_SHARES"_s, u"Кількість сертифікатів (штук)"_s),
                                                     total(u"O_SHARE"_s,
                                                           u"Від загальної кількості сертифікатів ФОН (у відсотках)"_s),
                                                     {.kind = Kind::Group,
                                                      .label = u"Кількість за видами сертифікатів ФОН"_s,
                                                      .name = u"gbKinds"_s,
                                                      .controls = {{.kind = Kind::Row,
                                                                    .controls = {total(u"O_PI"_s, u"іменні"_s),
                                                                                 total(u"O_PP"_s,
                                                                                       u"на пред'явника"_s)}}}}}}}},
                         {.kind = Kind::Button, .label = u"Розрахувати"_s, .name = u"bCalcAll"_s}},
                    .footnote = u"* Інформація зазначається щодо кожної особи окремо ** Заповнюється для нерезидентів\n"
                                u"*** Якщо кількість фізичних осіб, що володіють сертифікатами ФОН, перевищує двадцять, "
                                u"зазначається загальна кількість фізичних осіб та дата першого внесення до реєстру"_s,
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(1150, 720),
                },
            .check = {.rules = rules()},
            .print = {.head = LayoutAO_fonHead,
                      .row = LayoutAO_fonRow,
                      .fields = QList<section::PrintField>{{u"O_NAME"_s},
                                                           {u"O_EDRPOU"_s},
                                                           {.kind = ValueKind::Computed, .compute = oFonLocation},
                                                           {u"O_DATE"_s}}
                          + countFields()},
            .morePrints = {{.head = LayoutAO_fonFzHead,
                            .row = LayoutAO_fonFzRow,
                            .fields = QList<section::PrintField>{{u"O_PIB"_s}, {u"O_DATE"_s}} + countFields(),
                            .table = Persons},
                           // Without a row the totals print zeros.
                           {.text = LayoutAO_fonTotal, .fields = countFields(), .table = Totals}},
        },
        OFonTitle, u"4"_s, u"25. "_s);
    s.check.emptyTable = false;
    return s;
}

} // namespace

TfAO_fon::TfAO_fon(QWidget* parent) : Section(record(), parent) {}

TfAO_fon::~TfAO_fon() = default;

const section::SectionSpec& TfAO_fon::record()
{
    static const section::SectionSpec s = holdersRecord();
    return s;
}

void TfAO_fon::FormShow()
{
    // The name must be the one given to the button in the window's controls, or the click does not
    // reach the handler.
    view()->on(u"bCalcAll"_s, [this] { bCalcAllClick(); });
}

void TfAO_fon::bCalcAllClick()
{
    // One sum per count, gathered over both holder tables. Entities with O_SHARES of 100 and 50
    // and a person with 25 give 175; the percentages in O_SHARE are added in the same way, not
    // worked out from the numbers of certificates.
    QList<double> sums(counts().size(), 0.0);
    for (const int table : {Entities, Persons}) {
        data::DataSet& ds = dataSet(table);
        ForEachRow(ds, [&] {
            for (qsizetype i = 0; i < counts().size(); ++i)
                sums[i] += ds.value(counts()[i].field).toDouble(); // an empty value is 0
        });
    }
    // The totals table holds one row, so a row is appended only when there is none. Otherwise the
    // existing one is overwritten: a second click replaces the earlier totals, typed ones
    // included, and does not add to them.
    data::DataSet& all = dataSet(Totals);
    if (all.isEmpty())
        all.append();
    else
        all.edit();
    // All four fields are set even when there are no holders, in which case they become 0. The row
    // has to be in append or edit state before this, and post() then closes that state.
    for (qsizetype i = 0; i < counts().size(); ++i)
        all.setValue(counts()[i].field, sums[i]);
    all.post();
}

} // namespace vz
