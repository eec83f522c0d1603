/*
 * Puts the issuer's basic details into one window and one printout, from a form table and a
 * founders' table. The record holds what can be said as data; the class adds what depends on the
 * moment, refilling the region list and setting the length of the account fields at each show. For
 * the printout, the record names functions that the print run calls with a PrintRow. They work
 * from that row and its report alone, reading the title page's and the founders' data sets there,
 * and need no window.
 */
#include "quarterly/uQUrosob_o72.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::ValueKind;

// Names the form table's data set, which the window takes as its default; controls on another set,
// such as the founders' grid, name theirs.
const QString FormSet = u"adodsUrosob_o"_s;
// Used twice, by the grid in the window and by founderRows in the printout, so both show the same
// founders.
const QString FoundersSet = u"adodsUrosob_f"_s;
// The record gives the control this name and FormShow looks it up by the same one; the refill
// reaches the list only while both agree.
const QString RegionBox = u"dbcbeE_OBL"_s;

// The printout's paragraph between two activities.
const QString ActivityBreak = u"\\pard\\par\\slmult1\\f0\\tab\\ "_s;

// The report year as the section's key gives it, else its report's, else the main window's.
int yearOf(const section::PrintRow& row)
{
    // A year of 0 counts as not given and passes the question on: with 0 in the section and 2012
    // in the report, the result is 2012.
    if (row.section && row.section->ZvitGod != 0)
        return row.section->ZvitGod;
    if (row.report && row.report->year != 0)
        return row.report->year;
    const Selection& s = Selection::instance();
    // A report that is neither quarterly nor annual gives 0, which issuerName then treats as a
    // year before the later edition.
    return s.reportType == rtQuarter ? s.quarterlyYear() : s.reportType == rtAnnual ? s.annualYear() : 0;
}

// The issuer's name, which the title page of the report's edition holds.
QString issuerName(const section::PrintRow& row)
{
    // A 2009 report takes its name from adodsTitlist, a 2010 one from adodsTitlist1.
    const QString set = yearOf(row) < NewEditionYear2 ? u"adodsTitlist"_s : u"adodsTitlist1"_s;
    data::DataSet* title = row.report ? row.report->dataSet(set) : nullptr;
    // Without a report or its title set the name prints blank; printing goes on, unlike in
    // founderRows, which throws.
    return title ? FieldText(*title, u"E_NAME"_s).trimmed() : QString();
}

QString regionName(const section::PrintRow& row)
{
    // The reference database is the report's own, or null when the row has no report.
    return TfQUrosob_o72::regionText(row.text(u"E_OBL"_s), row.report ? row.report->reference : nullptr);
}

// The activities given, each code and name joined by " - ", the next one in a paragraph of its own.
QString activities(const section::PrintRow& row)
{
    QString text;
    // The flag marks a field that opens a new activity. KVED1 needs none, since nothing stands
    // before it.
    const std::pair<const char*, bool> parts[] = {{"KVED1", false}, {"KVED_NM1", false}, {"KVED2", true},
                                                  {"KVED_NM2", false}, {"KVED3", true}, {"KVED_NM3", false}};
    for (const auto& [field, breakBefore] : parts) {
        const QString v = row.text(QString::fromLatin1(field)).trimmed();
        if (v.isEmpty())
            continue;
        // The separator goes in front of a value and only after earlier text, so empty fields
        // leave no stray dash or break. For example, KVED1 "62.01", no KVED_NM1 and KVED2 "63.11"
        // give "62.01", the paragraph break, then "63.11".
        if (!text.isEmpty())
            text += breakBefore ? ActivityBreak : u" - "_s;
        // Escaping is done value by value, as ActivityBreak is RTF already: escaping the joined
        // text would print its control words as letters.
        text += TextToRtf(v);
    }
    return text;
}

// Code and name of an activity, side by side.
Control activity(int n)
{
    // The number completes the field names: 2 gives KVED2 and KVED_NM2, the pair that activities()
    // prints.
    const QString i = QString::number(n);
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Edit, .field = u"KVED"_s + i, .label = u"Код за КВЕД"_s, .width = 90},
                         {.kind = Kind::Edit, .field = u"KVED_NM"_s + i, .label = u"Найменування виду діяльності"_s}}};
}

// A bank group: the bank, its code and the account.
Control bank(const QString& prefix, const QString& caption)
{
    // The prefix makes the field names and the group's name: "NAC" gives NAC_BANK, NAC_MFO,
    // NAC_RAH and grpNAC. The edits get no name of their own, and FormActivate finds the two
    // accounts by their field names, so a changed prefix or suffix must be changed there too.
    return {.kind = Kind::Group,
            .label = caption,
            .name = u"grp"_s + prefix,
            .controls = {{.kind = Kind::Edit, .field = prefix + u"_BANK"_s, .label = u"Найменування банку"_s},
                         {.kind = Kind::Edit, .field = prefix + u"_MFO"_s, .label = u"МФО"_s},
                         {.kind = Kind::Edit, .field = prefix + u"_RAH"_s, .label = u"Рахунок"_s}}};
}

QString textOf(data::DataSet& ds, const QString& field)
{
    return FieldText(ds, field).trimmed();
}

} // namespace

// Being a member, it can name the private founderRows as a compute function. The record is built
// on the first call from this file's constants, so that call must come after the file's globals
// are initialised.
const section::SectionSpec& TfQUrosob_o72::record()
{
    static const section::SectionSpec s{
        .className = u"TfQUrosob_o72"_s,
        .slot = 1,
        .caption = u"1.  Основні відомості про емітента "_s,
        .flag = u"INF_10"_s,
        .itemCode = u"UROSOB"_s,
        .tables = {{.table = u"Urosob_o"_s,
                    .carryFrom = {u"Urosob_o"_s, u"Urosob"_s},
                    .carrySkip = {u"NUM_GOS"_s},
                    .upgradeProbe = u"FND_PCNT"_s},
                   {.table = u"Urosob_f"_s, .memo = false}},
        .carry = section::CarryOver::RowCopy,
        .carryEveryTable = true,
        .window =
            {
                .dataSet = FormSet,
                .controls =
                    {// The name is the title page's, shown here only.
                     {.kind = Kind::Edit, .field = u"E_NAME"_s, .label = u"1. Повне найменування"_s, .readOnly = true,
                      .dataSet = u"adodsTitlist1"_s, .name = u"dbedtE_NAME"_s},
                     {.kind = Kind::Date, .field = u"DAT_GOS"_s, .label = u"2. Дата проведення державної реєстрації"_s},
                     // Filled on show: each region once, by its current code.
                     {.kind = Kind::Choice, .field = u"E_OBL"_s, .label = u"3. Територія (область)"_s, .name = RegionBox},
                     {.kind = Kind::Number, .field = u"STATUT"_s, .label = u"4. Статутний капітал (грн)"_s},
                     {.kind = Kind::Number, .field = u"DERG_AK"_s,
                      .label = u"5. Відсоток акцій у статутному капіталі, що належать державі"_s},
                     {.kind = Kind::Number, .field = u"DAT_AK"_s,
                      .label = u"6. Відсоток акцій (часток, паїв) статутного капіталу, що передано до статутного капіталу державного (національного) акціонерного товариства та/або холдингової компанії"_s},
                     {.kind = Kind::Number, .field = u"PERS_KL"_s, .label = u"7. Середня кількість працівників (осіб)"_s},
                     {.kind = Kind::Group,
                      .label = u"8. Основні види діяльності із зазначенням найменування виду діяльності та коду за КВЕД"_s,
                      .name = u"grpKved"_s,
                      .controls = {activity(1), activity(2), activity(3)}},
                     {.kind = Kind::Memo, .field = u"ORG_UPR"_s, .label = u"9. Органи управління підприємства"_s,
                      .hint = u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s},
                     {.kind = Kind::Grid,
                      .label = u"10. Засновники"_s,
                      .dataSet = FoundersSet,
                      .name = u"DBGrid1"_s,
                      .columns = {{.field = u"fnd_name"_s,
                                   .caption = u"Прізвище, ім'я, по батькові, якщо засновник - фізична особа; найменування, якщо засновник - юридична особа"_s,
                                   .width = 300},
                                  {.field = u"fnd_edrp"_s,
                                   .caption = u"Ідентифікаційний код юридичної особи, якщо засновник - юридична особа"_s,
                                   .width = 160},
                                  {.field = u"fnd_addr"_s, .caption = u"Місцезнаходження, якщо засновник - юридична особа"_s,
                                   .width = 260}}},
                     {.kind = Kind::Number, .field = u"FND_PCNT"_s,
                      .label = u"Якщо кількість фізичних осіб - засновників емітента перевищує двадцять, зазначається загальна кількість фізичних осіб:"_s},
                     {.kind = Kind::Label, .label = u"11. Банки, що обслуговують емітента"_s},
                     bank(u"NAC"_s, u"За поточним рахунком у національній валюті"_s),
                     bank(u"VAL"_s, u"За поточним рахунком в іноземній валюті"_s)},
                .okButton = u"btn1"_s,
                .okCaption = u"Ok"_s,
                .minimumSize = QSize(900, 700),
            },
        .check = {.none = true},
        // Name, region, activities and founders are made of the row and the report; the fields
        // stand for what they are made of.
        .print = {.text = LayoutQUrosob_o72Table,
                  .fields = {{.field = u"E_NAME"_s, .kind = ValueKind::Computed, .compute = issuerName},
                             {u"DAT_GOS"_s},
                             {.field = u"E_OBL"_s, .kind = ValueKind::Computed, .compute = regionName},
                             {u"STATUT"_s},
                             {u"DERG_AK"_s},
                             {u"DAT_AK"_s},
                             {u"PERS_KL"_s},
                             {.field = u"KVED1"_s, .kind = ValueKind::ComputedRtf, .compute = activities},
                             {u"ORG_UPR"_s, ValueKind::Memo},
                             {.field = u"FND_NAME"_s, .kind = ValueKind::ComputedRtf, .compute = founderRows},
                             {u"FND_PCNT"_s, ValueKind::Number, {}, {}, u"#,##0"_s},
                             {u"NAC_BANK"_s},
                             {u"NAC_MFO"_s},
                             {u"NAC_RAH"_s}, // under "IBAN"
                             {u"NAC_RAH"_s}, // under "поточний рахунок"
                             {u"VAL_BANK"_s},
                             {u"VAL_MFO"_s},
                             {u"VAL_RAH"_s},
                             {u"VAL_RAH"_s}}},
    };
    return s;
}

// The record lives in a function's static variable, so it exists before the base class is built,
// and a reference to it stays good after the constructor ends.
TfQUrosob_o72::TfQUrosob_o72(QWidget* parent) : Section(record(), parent) {}

TfQUrosob_o72::~TfQUrosob_o72() = default;

QStringList TfQUrosob_o72::GetIgroreList() const
{
    // Relies on Urosob_o being the first table of the record. FormShow likewise reads E_OBL from
    // data set 0, so another table put ahead of it would upset both.
    return record().tables.first().carrySkip;
}

// ---- the window ----

void TfQUrosob_o72::showEvent(QShowEvent* e)
{
    // The first show builds the window, which fills the regions through FormShow.
    const bool built = view() != nullptr;
    // The view is looked up before this call because the call may create it. Looked up afterwards,
    // a first show would pass for a later one and fill the regions a second time.
    Section::showEvent(e);
    if (built)
        FormShow();
    // Comes last, when the view exists, and runs at each show, so the account length follows the
    // year of the report now open.
    FormActivate();
}

void TfQUrosob_o72::FormShow()
{
    if (!view())
        return;
    // A reference database that cannot be read leaves the list as it was; the user is told.
    try {
        // RegionItems is evaluated before refillChoices is entered, so when it throws, the list
        // has not been touched yet.
        view()->refillChoices(RegionBox, RegionItems(textOf(dataSet(0), u"E_OBL"_s), context().reference),
                              &dataSet(0));
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
    }
}

void TfQUrosob_o72::FormActivate()
{
    if (!view())
        return;
    // Account numbers became IBANs with the current edition.
    const int length = reportYear() < NewEditionYear ? 14 : 50;
    // A year before NewEditionYear allows 14 characters, that year and later ones 50. An edit that
    // is not found is skipped. QLineEdit applies a new limit to the text it already holds as well,
    // not just to later typing.
    for (const QString& field : {u"NAC_RAH"_s, u"VAL_RAH"_s})
        if (auto* edit = view()->widgetAs<QLineEdit>(field))
            edit->setMaxLength(length);
}

// ---- the printout ----

QString TfQUrosob_o72::regionText(const QString& code, data::SqlConnection* reference)
{
    // Static and open to callers, so that the printout's regionName can use it without a window.
    return RegionText(code, Oblast::UnlessCity, reference);
}

QString TfQUrosob_o72::founderRows(const section::PrintRow& row)
{
    data::DataSet* ds = row.report ? row.report->dataSet(FoundersSet) : nullptr;
    // A missing data set stops the printout with an error naming the section, while a set without
    // rows just gives an empty text.
    if (!ds)
        throw PlatformError(u"Розділ \"%1\": немає набору даних %2"_s.arg(record().caption, FoundersSet));
    QStringList layout;
    // The row layout is loaded once and filled anew for each founder.
    LayoutQUrosob_o72Row(layout);
    QStringList rows;
    eachRow(*ds, [&] {
        // The values go in by position, in the order of the row layout: name, address, code. The
        // window's grid has the code before the address, so its column order can't be copied here.
        rows << layout::fill(layout, {TextToRtf(textOf(*ds, u"fnd_name"_s)), TextToRtf(textOf(*ds, u"fnd_addr"_s)),
                                      TextToRtf(textOf(*ds, u"fnd_edrp"_s))});
    });
    // RTF readers ignore bare line ends, so these only part the rows in the source; the row layout
    // itself must end each row.
    return rows.join(u"\r\n"_s);
}

} // namespace vz
