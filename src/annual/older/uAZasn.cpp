/*
 * Declares the section of founders and participants as one record over three tables, which drives
 * the window, the check and the printout, and adds the two steps a record cannot express. Legal
 * persons, natural persons and the total percentage each have a table, and the record and the
 * class refer to these tables by position. The base class builds the window from the record, after
 * which the class ties the calculation button to a sum over both lists. Loading last year's data
 * goes through a test of the old folder before the base class copies rows.
 */
#include "annual/older/uAZasn.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/ReportContext.h"
#include "platform/FileLookup.h"
#include "print/sections/OlderIssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using section::PrintField;
using section::ValueKind;

// One pattern for the share column of both grids and for the printed shares, so that screen and
// paper cannot drift apart.
const QString ZasnPercent = u"0.############"_s;
// The window record names the button with this constant and buildWindow attaches the handler by
// the same name, so both must go on using it.
const QString ZasnCalcButton = u"btnCalcAll"_s;

// Row condition of the check rules for region and postcode: they apply only where the row's
// country counts as Ukraine. The country column itself has no rule, as the window's footnote asks
// for it from non-residents only.
bool legalInUkraine(data::DataSet& ds)
{
    // Reads the row the data set stands on, so the caller must have moved to the row under check
    // first.
    return older::InUkraine(FieldText(ds, u"O_CONT"_s));
}

// Makes the single address cell of the legal persons' printed table out of six stored fields.
QString zasnAddress(const section::PrintRow& row)
{
    // The parts go in by position: postcode, country, region, district, settlement, street. This
    // is not the order of the grid, where the postcode follows the district, so a column moved
    // there must not be moved here. The region and the district pass through helpers first, and
    // the region lookup gets a null reference when the row carries no report.
    return older::AddressLine(
        {row.text(u"O_POST"_s), row.text(u"O_CONT"_s),
         RegionText(row.text(u"O_OBL"_s), Oblast::WhenFeminine, row.report ? row.report->reference : nullptr),
         older::DistrictWord(row.text(u"O_RAYON"_s)), row.text(u"O_ADRES"_s), row.text(u"O_STREET"_s)});
}

// The natural persons' head after the legal persons' rows (the layout starts a list of its own).
void naturalHead(QStringList& list)
{
    QStringList head;
    LayoutAZasnFzHead(head);
    list += head;
}

// Serves the legal rows, the natural rows and the total line alike, because all three tables call
// the percentage O_SHARE.
const PrintField Share{.field = u"O_SHARE"_s, .kind = ValueKind::Number, .pattern = ZasnPercent};

section::SectionSpec foundersRecord()
{
    // The common beginning of the six location captions, held once so that their wording stays
    // identical.
    const QString location = u"Місцезнаходження|"_s;
    const QList<GridColumn> legal{
        {.field = u"O_NAME"_s, .caption = u"Найменування юридичної особи засновника та/або учасника"_s, .width = 200},
        {.field = u"O_EDRPOU"_s, .caption = u"Ідентифікаційний код юридичної особи"_s, .width = 100},
        {.field = u"O_CONT"_s, .caption = location + u"країна**"_s, .width = 100},
        {.field = u"O_OBL"_s, .caption = location + u"область"_s, .width = 140, .classifier = u"a_obl_katottg"_s},
        {.field = u"O_RAYON"_s, .caption = location + u"район"_s, .width = 100},
        {.field = u"O_POST"_s, .caption = location + u"поштовий індекс"_s, .width = 80},
        {.field = u"O_ADRES"_s, .caption = location + u"населений пункт"_s, .width = 110},
        {.field = u"O_STREET"_s, .caption = location + u"вулиця, будинок"_s, .width = 140},
        {.field = u"O_SHARE"_s,
         .caption = u"Відсоток акцій (часток, паїв), які належать засновнику та/або учаснику (від загальної "
                    u"кількості)"_s,
         .width = 120,
         .mask = ZasnPercent}};
    const QList<GridColumn> natural{
        {.field = u"P_I_B"_s, .caption = u"Прізвище, ім'я, по батькові фізичної особи"_s, .width = 260},
        {.field = u"O_SHARE"_s,
         .caption = u"Відсоток акцій (часток, паїв), які належать засновнику та/або учаснику (від загальної "
                    u"кількості)"_s,
         .width = 140,
         .mask = ZasnPercent}};
    // The order of the tables is a contract: 0 is legal persons, 1 natural persons, 2 the one-row
    // total. The check rules, the extra prints, emptyTogether and the data sets summed by
    // btnCalcAllClick all use these numbers, so a new table belongs at the end. Rules without a
    // table number are those of the legal persons. O_SHARE therefore has three rules, one for each
    // table, with different labels to tell the user which percentage is meant.
    return older::olderSection({
        .className = u"TfAZasn"_s,
        .slot = 6,
        .caption = u"6. Інформація про засновників та/або учасників емітента та кількість і вартість акцій (розмір "
                   u"часток, паїв)"_s,
        .flag = u"INF_9"_s,
        .helpTopic = 6,
        .tables = {{.table = u"Zasn_ur"_s, .memo = false},
                   {.table = u"Zasn_fz"_s, .memo = false},
                   {.table = u"Zasn_all"_s, .memo = false, .oneRow = true}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація про засновників та/або учасників емітента"_s,
                   .dataSet = u"adodsZasn_ur"_s,
                   .controls = {{.kind = form::Kind::Label, .label = u"Юридичні особи"_s, .name = u"lblLegal"_s},
                                {.kind = form::Kind::Grid, .name = u"DBGrid1"_s, .columns = legal},
                                {.kind = form::Kind::Label, .label = u"Фізичні особи"_s, .name = u"lblNatural"_s},
                                {.kind = form::Kind::Grid,
                                 .dataSet = u"adodsZasn_fz"_s,
                                 .name = u"DBGrid2"_s,
                                 .columns = natural},
                                {.kind = form::Kind::Number,
                                 .field = u"O_SHARE"_s,
                                 .label = u"Усього"_s,
                                 .dataSet = u"adodsZasn_all"_s,
                                 .name = u"dbeAll"_s},
                                {.kind = form::Kind::Button, .label = u"Розрахувати"_s, .name = ZasnCalcButton}},
                   .footnote = u"Якщо засновників більше 20, в графі найменування зазначається їх кількість, а в "
                               u"графі відсотка - їх сумарний відсоток\n** Заповнюється для нерезидентів"_s,
                   .okButton = u"btn1"_s,
                   .okCaption = u"&OK"_s,
                   .helpButton = u"btnHelp"_s,
                   .minimumSize = QSize(1000, 640)},
        .check = {.header = u"6. Інформація про засновників та/або учасників емітента та кількість і вартість акцій "
                            u"(розміру часток, паїв):"_s,
                  .emptyText = u"   Інформація не заповнена"_s,
                  .emptyTogether = {0, 1},
                  .rules = {{u"O_NAME"_s, u"Найменування юридичної особи засновника та/або учасника"_s},
                            {u"O_EDRPOU"_s, u"Ідентифікаційний код засновника та або учасника"_s},
                            {.field = u"O_OBL"_s, .label = u"Область"_s, .whenRow = legalInUkraine},
                            {.field = u"O_POST"_s, .label = u"Поштовий індекс"_s, .whenRow = legalInUkraine},
                            {u"O_ADRES"_s, u"Населений пункт"_s},
                            {u"O_STREET"_s, u"Вулиця, будинок"_s},
                            {u"O_SHARE"_s,
                             u"Відсоток акцій (часток, паїв), які належать юридичній особі - засновнику та/або "
                             u"учаснику (від загальної кількості)"_s},
                            {.field = u"P_I_B"_s, .label = u"Прізвище, ім'я, по батькові фізичної особи"_s, .table = 1},
                            {.field = u"O_SHARE"_s,
                             .label = u"Відсоток акцій (часток, паїв), які належать фізичній особі - засновнику "
                                      u"та/або учаснику (від загальної кількості)"_s,
                             .table = 1},
                            {.field = u"O_SHARE"_s,
                             .label = u"Сума відсотків акцій (часток, паїв), які належать засновникам та/або "
                                      u"учасникам (від загальної кількості)"_s,
                             .table = 2}}},
        .print = {.row = LayoutAZasnRow,
                  .fields = {{u"O_NAME"_s},
                             {u"O_EDRPOU"_s},
                             {.kind = ValueKind::Computed, .compute = zasnAddress},
                             Share},
                  .yearHead = LayoutAZasnHead,
                  .blankRowWhenEmpty = true,
                  .closing = u"\\pard"_s},
        .morePrints = {{.head = naturalHead,
                        .row = LayoutAZasnFzRow,
                        .fields = {{u"P_I_B"_s}, Share},
                        .table = 1,
                        .blankRowWhenEmpty = true},
                       {.text = LayoutAZasnTotal, .fields = {Share}, .table = 2, .zeroRowWhenEmpty = true}},
    });
}

} // namespace

TfAZasn::TfAZasn(QWidget* parent) : Section(record(), parent) {}

TfAZasn::~TfAZasn() = default;

const section::SectionSpec& TfAZasn::record()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // every window shares one record. It uses this file's constants, so it must not be called
    // before they are initialised.
    static const section::SectionSpec s = foundersRecord();
    return s;
}

// Puts a condition before the generic copy. For example, a folder with tables of both lists but
// without zasn_all.dbf yields 0 and neither list is copied; with that file there, the base class
// does the work and its result is returned unchanged. The file name is compared without regard to
// case.
int TfAZasn::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    // Without last year's totals nothing comes over, whatever else the folder holds.
    if (!files::existsNoCase(files::toPath(OldDir), u"zasn_all.dbf"_s)) {
        ReadFromTable();
        return 0;
    }
    return Section::LoadOldTable(OldDir, ReportDir);
}

void TfAZasn::btnCalcAllClick()
{
    // Adds O_SHARE over tables 0 and 1 and puts the sum into table 2: legal shares of 40 and 25
    // with a natural share of 10.5 give 75.5. This class runs it only from the button, not when a
    // grid is edited.
    older::SumIntoTotals({&dataSet(0), &dataSet(1)}, dataSet(2), {u"O_SHARE"_s});
}

void TfAZasn::buildWindow()
{
    // The base class has to go first, since it makes the view and the button that the next line
    // looks up by name.
    Section::buildWindow();
    view()->on(ZasnCalcButton, [this] { btnCalcAllClick(); });
}

} // namespace vz
