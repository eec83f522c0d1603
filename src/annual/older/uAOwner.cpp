/*
 * Holds large shareholders in two grids, legal entities and natural persons, with a third table
 * for their totals. The table index ties everything together: 0 is legal, 1 natural and 2 totals
 * in the table list of the record, in the check rules and in the calls of dataSet(). The button
 * sums the first two tables into the third, and Check() later tests whatever the totals row then
 * holds. The report year changes only wording: some column captions, the header of the findings,
 * the heading and the window title.
 */
#include "annual/older/uAOwner.h"

#include "annual/older/OlderSection.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using form::Kind;

// The window binds its controls by these names, while Check() and the calculation reach the same
// tables by index, so the order of the tables in ownerRecord() must stay legal, natural, totals.
const QString Legal = u"adodsOwner_ur"_s;
const QString Natural = u"adodsOwner_fz"_s;
const QString Totals = u"adodsOwfz_all"_s;
// Names the button in ownerControls() and attaches its handler in buildWindow(); the two must
// agree or a click does nothing.
const QString CalcButton = u"bCalcAll"_s;
// The order matters: the label lists in amountRules() and ownerControls() are matched to these
// fields by position. A field added here needs a label in both lists and a column in
// amountColumns().
const QStringList OwnerAmounts{u"O_SHARES"_s, u"O_SHARE"_s, u"O_PI"_s, u"O_PRI"_s};

// The findings of a holder's or the totals' amounts, by whose they are.
QList<section::CheckRule> amountRules(int table, const QString& whose)
{
    // Entry i describes OwnerAmounts[i], so this list must have at least as many entries, in the
    // same order.
    const QStringList labels{u"Кількість акцій (штук)"_s, u"Від загальної кількості акцій (у відсотках)"_s,
                             u"Кількість простих іменних акцій"_s, u"Кількість привілейованих  іменних акцій"_s};
    QList<section::CheckRule> ownerRules;
    // Both placeholders are filled in one call, so a percent sign inside a label cannot be taken
    // for a placeholder. The first rule of table 0 reads: Не заповнене поле "Кількість акцій
    // (штук)" (юридичної особи).
    for (int i = 0; i < OwnerAmounts.size(); ++i)
        ownerRules << section::CheckRule{.field = OwnerAmounts[i],
                                    .text = u"   Не заповнене поле \"%1\" (%2)"_s.arg(labels[i], whose),
                                    .table = table};
    return ownerRules;
}

// A holder in Ukraine (no country, or one that names it) needs its region and postcode.
bool ownerInUkraine(data::DataSet& ds)
{
    // The country is typed freely, so the name is searched for anywhere in the text and in any
    // letter case: "УКРАЇНА" and "Україна, Київ" both count as Ukraine.
    const QString country = FieldText(ds, u"O_CONT"_s);
    return country.trimmed().isEmpty() || country.contains(u"Україна"_s, Qt::CaseInsensitive);
}

// The first six rules name no table and belong to the legal holders. The rest state theirs,
// because Check() picks rules by table number; the order of the list therefore matters only within
// one table.
QList<section::CheckRule> ownerRules()
{
    QList<section::CheckRule> r{
        {.field = u"O_NAME"_s, .text = u"   Незаповнене поле \"Найменування юридичної особи\""_s},
        {.field = u"O_EDRPOU"_s, .text = u"   Незаповнене поле \"Ідентифікаційний код юридичної особи\""_s},
        {.field = u"O_OBL"_s, .text = u"   Незаповнене поле \"Область\""_s, .whenRow = ownerInUkraine},
        {.field = u"O_POST"_s, .text = u"   Не заповнене поле \"Поштовий індекс\""_s, .whenRow = ownerInUkraine},
        {.field = u"O_ADRES"_s, .text = u"   Не заповнене поле \"Населений пункт\""_s},
        {.field = u"O_STREET"_s, .text = u"   Не заповнене поле \"Вулиця, будинок\""_s},
    };
    r << amountRules(0, u"юридичної особи"_s);
    // Natural persons have one rule of their own besides the amounts, because their grid records
    // only the name.
    r << section::CheckRule{.field = u"O_PIB"_s,
                            .text = u"   Не заповнене поле \"Прізвище, ім'я, по батькові фізичної особи\""_s,
                            .table = 1};
    r << amountRules(1, u"фізичної особи"_s) << amountRules(2, u"усього"_s);
    return r;
}

// The legal holders' share columns count the shares by type from 2010, by kind before.
QList<GridColumn> amountColumns(bool legal)
{
    // The part before the bar is shared by the two columns of share types. Natural persons get an
    // empty prefix, so their captions are the bare type names.
    const QString types = legal ? u"Кількість за типами акцій|"_s : QString();
    const QString kinds = legal ? u"Кількість за видами акцій|"_s : QString();
    // The last report year that shows the older caption. With 0 no real year shows it, and for
    // natural persons the two captions are equal anyway.
    const int olderUpTo = legal ? NewEditionYear - 1 : 0;
    return {{.field = u"O_SHARES"_s, .caption = u"Кількість акцій (шт.)"_s, .width = 100},
            {.field = u"O_SHARE"_s,
             .caption = u"Від загальної кількості акцій (у відсотках)"_s,
             .width = 120,
             .mask = u"0.############"_s},
            {.field = u"O_PI"_s,
             .caption = types + u"прості іменні"_s,
             .width = 100,
             .olderCaptionUpTo = olderUpTo,
             .olderCaption = kinds + u"прості іменні"_s},
            {.field = u"O_PRI"_s,
             .caption = types + u"привілейовані іменні"_s,
             .width = 100,
             .olderCaptionUpTo = olderUpTo,
             .olderCaption = kinds + u"привілейовані іменні"_s}};
}

// Lays the window out from top to bottom: the legal grid, the natural grid, the group of totals
// and the button. Each grid names its data set, since the window's default is the legal table.
QList<form::Control> ownerControls()
{
    QList<GridColumn> legal{
        {.field = u"O_NAME"_s, .caption = u"Найменування юридичної особи"_s, .width = 200},
        {.field = u"O_EDRPOU"_s, .caption = u"Ідентифікаційний код юридичної особи**"_s, .width = 110},
        {.field = u"O_CONT"_s, .caption = u"Місцезнаходження|країна***"_s, .width = 100},
        {.field = u"O_OBL"_s,
         .caption = u"Місцезнаходження|область"_s,
         .width = 120,
         .classifier = u"a_obl_katottg"_s},
        {.field = u"O_RAYON"_s, .caption = u"Місцезнаходження|район"_s, .width = 100},
        {.field = u"O_POST"_s, .caption = u"Місцезнаходження|поштовий індекс"_s, .width = 80},
        {.field = u"O_ADRES"_s, .caption = u"Місцезнаходження|населений пункт"_s, .width = 110},
        {.field = u"O_STREET"_s, .caption = u"Місцезнаходження|вулиця, будинок"_s, .width = 140},
    };
    // The amount columns follow the descriptive ones in both grids, built by the same function so
    // that the field names stay equal. The totals rely on that, because they are summed by field
    // name.
    legal << amountColumns(true);
    // Up to the year before NewEditionYear the caption omits the words "за наявності".
    QList<GridColumn> natural{{.field = u"O_PIB"_s,
                               .caption = u"Прізвище, ім'я, по батькові (за наявності) фізичної особи****"_s,
                               .width = 240,
                               .olderCaptionUpTo = NewEditionYear - 1,
                               .olderCaption = u"Прізвище, ім'я, по батькові фізичної особи****"_s}};
    natural << amountColumns(false);
    QList<form::Control> totals;
    const QStringList totalLabels{u"Кількість акцій (шт.)"_s, u"Від загальної кількості акцій (у відсотках)"_s,
                                  u"прості іменні"_s, u"привілейовані іменні"_s};
    // Makes one number box for each amount, bound to the totals table and not to the window's
    // default. The box for O_SHARES is named dbeAll_O_SHARES.
    for (int i = 0; i < OwnerAmounts.size(); ++i)
        totals << form::Control{.kind = Kind::Number,
                                .field = OwnerAmounts[i],
                                .label = totalLabels[i],
                                .dataSet = Totals,
                                .name = u"dbeAll_"_s + OwnerAmounts[i]};
    return {
        {.kind = Kind::Grid,
         .dataSet = Legal,
         .name = u"DBGrid1"_s,
         .columns = legal,
         .navigator = DbNavigator::BrowseButtons,
         .moveButtons = true},
        {.kind = Kind::Grid,
         .dataSet = Natural,
         .name = u"DBGrid2"_s,
         .columns = natural,
         .navigator = DbNavigator::BrowseButtons,
         .moveButtons = true},
        {.kind = Kind::Group, .label = u"Усього"_s, .name = u"gbAll"_s, .controls = totals},
        {.kind = Kind::Button, .label = u"Розрахувати"_s, .name = CalcButton},
    };
}

// All three tables are probed for O_PP, and here it is the presence of the field that marks an
// earlier layout. The name set aside during the upgrade differs for each table, so the three do
// not collide.
section::SectionSpec ownerRecord()
{
    // The tables of the current edition lie with its templates; an earlier layout's legal-entity
    // table (with O_PP) is brought to the template keeping its rows.
    const QList<std::pair<int, QString>> current{{NewEditionYear, section::AnnualTemplates}};
    section::SectionSpec s = older::olderSection({
        .className = u"TfAOwner"_s,
        .beforeYear = INT_MAX - 1,
        .caption = u"Інформація про осіб, що володіють 5 і більше відсотками акцій особи"_s,
        .flag = u"INF_13"_s,
        .tables = {{.table = u"Owner_ur"_s,
                    .upgradeProbe = u"O_PP"_s,
                    .upgradeWhenPresent = true,
                    .upgradeAside = u"_Ownerur"_s,
                    .folderFrom = current},
                   {.table = u"Owner_fz"_s,
                    .upgradeProbe = u"O_PP"_s,
                    .upgradeWhenPresent = true,
                    .upgradeAside = u"_Ownerfz"_s,
                    .folderFrom = current},
                   {.table = u"Owfz_all"_s,
                    .upgradeProbe = u"O_PP"_s,
                    .upgradeWhenPresent = true,
                    .upgradeAside = u"_Owfzall"_s,
                    .folderFrom = current}},
        .grid = true,
        .window = {.heading = u"Інформація про осіб, що володіють 5 і більше відсотками акцій особи*"_s,
                   .dataSet = Legal,
                   .controls = ownerControls(),
                   .footnote = u"* Інформація зазначається щодо кожної особи окремо\n**** Зазначається \"фізична "
                               u"особа\", якщо фізична особа не дала згоди на розкриття прізвища, ім'я, по батькові "
                               u"(за наявності)"_s,
                   .okButton = u"Button1"_s,
                   .okCaption = u"&ОК"_s,
                   .minimumSize = QSize(1000, 620)},
        .check = {.header = u"12. Інформація про власників пакетів 5 і більше відсотків акцій із зазначенням відсотка, "
                            u"кількості, типу та/або класу належних їм акцій:"_s,
                  .emptyText = u"   Інформація не заповнена"_s,
                  .rules = ownerRules()},
    });
    // Replaces the bounds on the finished record, so the section is open to any real report year,
    // older or current.
    s.fromYear = 0;
    s.beforeYear = INT_MAX;
    // Found when both holder tables are empty.
    s.check.emptyTable = true;
    return s;
}

// The order of the two tests matters: a closed data set is never asked whether it is empty.
bool holds(data::DataSet& ds)
{
    return ds.isActive() && !ds.isEmpty();
}


} // namespace

TfAOwner::TfAOwner(QWidget* parent) : Section(record(), parent) {}

TfAOwner::~TfAOwner() = default;

const section::SectionSpec& TfAOwner::record()
{
    static const section::SectionSpec s = ownerRecord();
    return s;
}

// Replaces the base check because the three tables are treated differently: the holders row by
// row, the totals as a single row that must exist. All findings go out as one block under the
// header for the report year.
bool TfAOwner::Check()
{
    const bool older = reportYear() < NewEditionYear;
    const QString header = older
        ? u"8. Інформація про власників пакетів, яким належить 10 і більше відсотків акцій емітента (для "
          u"акціонерних товариств, крім публічних) / Інформація про власників пакетів, яким належить 5 і більше "
          u"відсотків акцій емітента (для публічних акціонерних товариств):"_s
        : record().check.header;
    QStringList findings;
    // One filled holder table is enough: an issuer with only natural persons gets no such finding,
    // and the empty legal table raises none of its rules.
    if (!holds(dataSet(0)) && !holds(dataSet(1)))
        findings << record().check.emptyText;
    // The index must follow the table order in ownerRecord(), as it selects both the data set and
    // the rules.
    for (int t = 0; t < 3; ++t) {
        data::DataSet& ds = dataSet(t);
        // Applies to the current row of the data set only those rules that belong to table t.
        // Running a rule on another table's row would ask for fields that are not its own.
        const auto rowRules = [&] {
            for (const section::CheckRule& rule : record().check.rules)
                if (rule.table == t)
                    if (const QString finding = checkText(ds, rule); !finding.isEmpty())
                        findings << finding;
        };
        if (t < 2) {
            // An empty holder table runs no rules, since there is no row to call them for.
            ForEachRow(ds, rowRules);
        } else if (holds(ds)) {
            rowRules(); // the totals' current row
        } else {
            // Without a totals row there is nothing to test, so each totals rule reports its text
            // directly, four findings in all. With three open but empty tables the block has five
            // lines. This needs .text to be set, as amountRules() does; a totals rule with only a
            // label would add a blank line.
            for (const section::CheckRule& rule : record().check.rules)
                if (rule.table == t)
                    findings << rule.text;
        }
    }
    // The block is written even without findings, and the caller gets the result of writeBlock()
    // unchanged.
    return fWrongs()->writeBlock(header, findings, false);
}

// The holder tables are the sources and the totals table is the target; a field takes part only if
// it is listed in OwnerAmounts.
void TfAOwner::bCalcAllClick()
{
    older::SumIntoTotals({&dataSet(0), &dataSet(1)}, dataSet(2), OwnerAmounts);
}

void TfAOwner::buildWindow()
{
    // The base call comes first because the handler is attached by name and needs the finished
    // view with its button.
    Section::buildWindow();
    view()->on(CalcButton, [this] { bCalcAllClick(); });
}

void TfAOwner::FormShow()
{
    // Earlier report years keep the heading given in the record.
    if (!view() || reportYear() < NewEditionYear)
        return;
    if (QLabel* heading = view()->headingLabel())
        heading->setText(u"VIII. Інформація про осіб, що володіють 5 і більше відсотками акцій емітента"_s);
    // The window title takes the wording of the current check header, without its colon, while the
    // heading above the grids has a text of its own. The title is set even when there is no
    // heading label.
    setWindowTitle(u"12. Інформація про власників пакетів 5 і більше відсотків акцій із зазначенням відсотка, "
                   u"кількості, типу та/або класу належних їм акцій"_s);
}

} // namespace vz
