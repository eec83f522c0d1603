/*
 * Keeps the issuer's basic data as one row and describes its table, window and printout in a
 * single declaration. A folder that still holds these data in urosob, titlist and org_upr is
 * converted: reading the work folder and loading an earlier report both end in convert(), which
 * replaces the rows of the section's data set with one new row. The region is copied from the
 * title page's data set when the window is shown and the two differ. The printed issuer name is
 * also read from that title data set, while the other printed values come from the section's own
 * row.
 */
#include "annual/older/uAUrosob1.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/FileLookup.h"
#include "print/sections/AnnualTitleLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The table declaration and the window both use this name, so the controls edit the data set bound
// to Urosob_o.
const QString Urosob1DataSetName = u"adodsUrosob"_s;
// Fields that convert() copies one to one under the same name. E_OBL and ORG_UPR are not listed
// because they come from other tables, and DERG_AK, DAT_AK and PERS_KL stay as append() leaves
// them.
const QStringList OlderFields{u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"KVED1"_s,    u"KVED_NM1"_s, u"KVED3"_s,    u"KVED_NM3"_s,
                              u"KVED2"_s,    u"KVED_NM2"_s, u"STATUT"_s,   u"NUM_GOS"_s,  u"DAT_GOS"_s,  u"NAC_BANK"_s,
                              u"NAC_MFO"_s,  u"NAC_RAH"_s,  u"VAL_BANK"_s, u"VAL_MFO"_s,  u"VAL_RAH"_s};

// The name lives in the title page's table, so the printed row is ignored. The title data set is
// opened when needed and left open.
QString titleName(const section::PrintRow&)
{
    data::DataSet& title = *dmAnnual().adodsTitlist;
    if (!title.isActive())
        title.open();
    return FieldText(title, u"E_NAME"_s);
}

// E_OBL holds the region's code, so it is turned into a name before printing.
QString region(const section::PrintRow& row)
{
    return older::RegionName(row.text(u"E_OBL"_s));
}

// Up to three activities, each its code and name, each after the first in a paragraph of its own.
QString activities(const section::PrintRow& row)
{
    QString text;
    // The joint is added only between two non-empty parts, so an empty code or name leaves no
    // stray separator behind.
    const auto add = [&text](const QString& part, const QString& joint) {
        if (!part.isEmpty())
            text += (text.isEmpty() ? QString() : joint) + part;
    };
    // For example, KVED1 "51.10" with the name "Trade", an empty second activity and KVED3 "70.20"
    // without a name give "51.10 - Trade", then the paragraph joint and "70.20".
    for (int i = 1; i <= 3; ++i) {
        // Only the stored text goes through TextToRtf(). The joint is already RTF markup and has
        // to be added as it is.
        add(TextToRtf(row.text(u"KVED%1"_s.arg(i)).trimmed()), u"\\pard\\par\\slmult1\\f0\\tab\\ "_s);
        add(TextToRtf(row.text(u"KVED_NM%1"_s.arg(i)).trimmed()), u" - "_s);
    }
    return text;
}

// Such a field names no column, as its value is built by `fn` from the row. ComputedRtf suits a
// function whose result already contains RTF commands, as that of activities() does.
section::PrintField urosob1Made(section::ValueFn fn, ValueKind kind = ValueKind::Computed)
{
    return {.kind = kind, .compute = fn};
}

form::Control urosob1Edit(const QString& field, const QString& label, Kind kind = Kind::Edit)
{
    return {.kind = kind, .field = field, .label = label};
}

// The print fields carry no place numbers, so their order has to stay in step with
// LayoutAUrosob1Text. The three activities take six controls in the window but a single print
// field.
section::SectionSpec basicRecord()
{
    section::SectionSpec s = older::olderSection({
        .className = u"TfAUrosob1"_s,
        .slot = 1,
        .caption = u"1. Основні відомості про емітента"_s,
        .flag = u"INF_1"_s,
        .tables = {{.table = u"Urosob_o"_s, .dataSet = Urosob1DataSetName}},
        .window = {.heading = u"1. Основні відомості про емітента"_s,
                   .dataSet = Urosob1DataSetName,
                   .controls = {{.kind = Kind::Edit,
                                 .field = u"E_NAME"_s,
                                 .label = u"Повне найменування емітента"_s,
                                 .readOnly = true,
                                 .dataSet = u"adodsTitlist"_s},
                                urosob1Edit(u"NUM_GOS"_s, u"Серія і номер свідоцтва про державну реєстрацію"_s),
                                urosob1Edit(u"DAT_GOS"_s, u"Дата державної реєстрації"_s, Kind::Date),
                                {.kind = Kind::ClassifierCombo,
                                 .field = u"E_OBL"_s,
                                 .label = u"Область"_s,
                                 .classifier = u"a_obl"_s},
                                urosob1Edit(u"STATUT"_s, u"Статутний капітал (грн)"_s, Kind::Number),
                                urosob1Edit(u"DERG_AK"_s, u"Відсоток акцій (часток, паїв) статутного капіталу, що належить державі"_s,
                                     Kind::Number),
                                urosob1Edit(u"DAT_AK"_s,
                                     u"Відсоток акцій (часток, паїв) статутного капіталу, переданого до статутного "
                                     u"капіталу державного (національного) акціонерного товариства та/або холдингової "
                                     u"компанії"_s,
                                     Kind::Number),
                                urosob1Edit(u"PERS_KL"_s, u"Середня кількість працівників (осіб)"_s, Kind::Number),
                                urosob1Edit(u"KVED1"_s, u"Основний вид діяльності (код за КВЕД)"_s),
                                urosob1Edit(u"KVED_NM1"_s, u"Назва виду діяльності"_s),
                                urosob1Edit(u"KVED2"_s, u"Вид діяльності (код за КВЕД)"_s),
                                urosob1Edit(u"KVED_NM2"_s, u"Назва виду діяльності"_s),
                                urosob1Edit(u"KVED3"_s, u"Вид діяльності (код за КВЕД)"_s),
                                urosob1Edit(u"KVED_NM3"_s, u"Назва виду діяльності"_s),
                                urosob1Edit(u"ORG_UPR"_s, u"Органи управління підприємства"_s, Kind::Memo),
                                urosob1Edit(u"NAC_BANK"_s,
                                     u"Найменування банку (філії, відділення банку), який обслуговує емітента за "
                                     u"поточним рахунком у національній валюті"_s),
                                urosob1Edit(u"NAC_MFO"_s, u"МФО банку"_s),
                                urosob1Edit(u"NAC_RAH"_s, u"Поточний рахунок"_s),
                                urosob1Edit(u"VAL_BANK"_s,
                                     u"Найменування банку (філії, відділення банку), який обслуговує емітента за "
                                     u"поточним рахунком у іноземній валюті"_s),
                                urosob1Edit(u"VAL_MFO"_s, u"МФО банку"_s),
                                urosob1Edit(u"VAL_RAH"_s, u"Поточний рахунок"_s)},
                   .okCaption = u"Ok"_s,
                   .minimumSize = QSize(760, 640)},
        .check = {.none = true},
        // The values print as stored.
        .print = {.text = LayoutAUrosob1Text,
                  .fields = {urosob1Made(titleName),
                             {u"NUM_GOS"_s},
                             {u"DAT_GOS"_s},
                             urosob1Made(region),
                             {u"STATUT"_s},
                             {u"DERG_AK"_s},
                             {u"DAT_AK"_s},
                             {u"PERS_KL"_s},
                             urosob1Made(activities, ValueKind::ComputedRtf),
                             {.field = u"ORG_UPR"_s, .kind = ValueKind::Memo},
                             {u"NAC_BANK"_s},
                             {u"NAC_MFO"_s},
                             {u"NAC_RAH"_s},
                             {u"VAL_BANK"_s},
                             {u"VAL_MFO"_s},
                             {u"VAL_RAH"_s}}},
    });
    // Set on the spec that olderSection() returns, so this value stands whatever the helper has
    // put there.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

TfAUrosob1::TfAUrosob1(QWidget* parent) : Section(record(), parent) {}

TfAUrosob1::~TfAUrosob1() = default;

const section::SectionSpec& TfAUrosob1::record()
{
    // Built at the first call and shared by all objects of the class. The returned reference stays
    // valid until the program ends.
    static const section::SectionSpec s = basicRecord();
    return s;
}

// `connection` must already stand on `folder`, because the files are looked up in the folder while
// the queries name their tables without a path. Without urosob.dbf, or with no row in it, the
// result is false and the section's data set is left untouched.
bool TfAUrosob1::convert(data::Connection& connection, const QString& folder)
{
    const files::Path dir = files::toPath(folder);
    if (!files::existsNoCase(dir, u"urosob.dbf"_s))
        return false;
    const auto older = OpenQuery(u"select * from urosob"_s, connection);
    if (older->isEmpty())
        return false;
    older->first();
    data::DataSet& ds = dataSet();
    if (!ds.isActive())
        ds.open();
    // The old rows are deleted only now that a source row is certain. Emptying the set makes the
    // row appended next the only one.
    while (!ds.isEmpty()) {
        ds.first();
        ds.deleteRecord();
    }
    ds.append();
    // A field missing from either table is skipped, so tables with differing columns can still be
    // converted.
    for (const QString& f : OlderFields)
        if (older->findField(f) && ds.findField(f))
            ds.setValue(f, older->value(f));
    // In this layout the region is kept with the title. A missing table, row or E_OBL column does
    // not stop the conversion, which then goes on without a region.
    if (files::existsNoCase(dir, u"titlist.dbf"_s))
        if (const auto title = OpenQuery(u"select * from titlist"_s, connection); !title->isEmpty() && title->findField(u"E_OBL"_s)) {
            title->first();
            ds.setValue(u"E_OBL"_s, title->value(u"E_OBL"_s));
        }
    // The text on the governing bodies is the ZMIST of the first org_upr row; further rows are not
    // taken.
    if (files::existsNoCase(dir, u"org_upr.dbf"_s))
        if (const auto bodies = OpenQuery(u"select * from org_upr"_s, connection);
            !bodies->isEmpty() && bodies->findField(u"ZMIST"_s)) {
            bodies->first();
            ds.setValue(u"ORG_UPR"_s, bodies->value(u"ZMIST"_s));
        }
    // The row stays in the cache until the save.
    ds.post();
    return true;
}

// The base reads first and the conversion then replaces what it read, so the two steps cannot
// change places. converted_ is set anew at each reading, which clears it for a folder without the
// older tables.
bool TfAUrosob1::ReadFromTable()
{
    Section::ReadFromTable();
    const ReportContext& c = context();
    // Without a module the test stops here, before convert() is called.
    converted_ = c.module && convert(*dmAnnual().adocRik, c.workDir);
    return true;
}

// The files decide the way: Urosob_o.dbf has priority even when urosob.dbf lies beside it, and is
// loaded by the base. Otherwise the result is 1 for a converted row, and 0 when there is no
// connection for the earlier report, no urosob.dbf or no row in it.
int TfAUrosob1::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    const files::Path old = files::toPath(OldDir);
    if (files::existsNoCase(old, u"Urosob_o.dbf"_s))
        return Section::LoadOldTable(OldDir, ReportDir);
    data::DataSet& ds = dataSet();
    if (!ds.isActive())
        ds.open();
    ReportContext& c = context();
    if (!c.oldReport || !files::existsNoCase(old, u"urosob.dbf"_s))
        return 0;
    // The connection is reopened only if it is closed or stands on another folder, since convert()
    // reads from wherever it stands.
    if (c.oldReport->folder() != old || !c.oldReport->isOpen())
        c.module->openFolder(*c.oldReport, old);
    return convert(*c.oldReport, OldDir) ? 1 : 0;
}

void TfAUrosob1::FormShow()
{
    // The region follows the title page's.
    data::DataSet& title = *dmAnnual().adodsTitlist;
    data::DataSet& ds = dataSet();
    if (!title.isActive() || !ds.isActive())
        return;
    const QString region = FieldText(title, u"E_OBL"_s);
    // Equal regions end the work here, so merely showing the window does not put the row into
    // editing.
    if (FieldText(ds, u"E_OBL"_s) == region)
        return;
    // An empty table gets its first row here, already carrying the region.
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    ds.setValue(u"E_OBL"_s, region);
    ds.post();
}

} // namespace vz
