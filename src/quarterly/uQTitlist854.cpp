/*
 * Runs a two-tab title page over one table row, from opening the table to print and XML names.
 * Opening moves the stored rows into a fresh copy of the template, and reading then fills the
 * blank APA fields. FormShow brings lists, ticks and agent groups into line with the row, and
 * WriteToTable stores the choices before the base class saves. The flag dmQuarter().IsConsolidated
 * is shared by several steps: it chooses the heading and the printed title, and decides whether
 * the ordinary report's flags are stored and carried over.
 */
#include "quarterly/uQTitlist854.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "framework/rules/RegionCities.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterTitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// The record and the window specification must both use this name, or the boxes would not be bound
// to the opened table.
const QString Titlist854DataSetName = u"adodsTitlist1"_s;
// The table has the same file name in the report's folder, the template folder and the earlier
// report's folder.
const QString TableFile = u"Titlist.dbf"_s;
// Working copy of the stored table while openTable upgrades it. The query there spells the name
// again as _titlist, so the two must change together.
const QString UpgradeFile = u"_Titlist.dbf"_s;
// Put into the record's table entry, from where it comes back to openTable as table.folder.
const QString TemplateFolder = u"Quarter/854"_s;
const QString Ukraine = u"Україна"_s;
// Used for both the window's heading and the printed title. The ordinary report's two texts
// differ, so they are written out where they are needed.
const QString ConsolidatedWord = u"Консолідована проміжна фінансова звітність"_s;

// The flags that belong to the ordinary quarterly report only, in the carry-over's order.
const QStringList OrdinaryFlags = {u"E_ATDCH"_s, u"E_DAT"_s,   u"E_HKDCH"_s, u"E_PIDPR"_s,  u"ROZM_OP"_s,
                                   u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_CPINBR"_s, u"E_KONSFZ"_s};

// The window as data; each control is named as the program names it.
using form::Control;
using form::Kind;

// These four labels serve both agent groups, so the ARM and APA boxes read alike.
const QString AgentNameLabel = u"Найменування"_s;
const QString AgentCodeLabel = u"Ідентиф. код "_s;
const QString AgentLicenceLabel =
    u"Номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку"_s;
const QString AgentCountryLabel = u"Країна реєстрації "_s;

// The four controls of an agent group; its country has the one choice.
QList<Control> agentControls(const QString& prefix)
{
    // Columns take the prefix as given and control names take it in lower case: "ARM" gives the
    // column ARM_NAME and the box dbedtarm_name. FormShow and chkArmClick look the boxes up by
    // these lower-case names.
    const QString lower = prefix.toLower();
    return {
        {.kind = Kind::Edit, .field = prefix + u"_NAME"_s, .label = AgentNameLabel, .name = u"dbedt"_s + lower + u"_name"_s},
        {.kind = Kind::Edit, .field = prefix + u"_EDRP"_s, .label = AgentCodeLabel, .name = u"dbedt"_s + lower + u"_edrp"_s},
        {.kind = Kind::Edit, .field = prefix + u"_LICN"_s, .label = AgentLicenceLabel,
         .name = u"dbedt"_s + lower + u"_licn"_s},
        {.kind = Kind::Choice, .field = prefix + u"_CONT"_s, .label = AgentCountryLabel,
         .name = u"cbb"_s + lower + u"_cont"_s, .choices = {{QString::fromLatin1(TfQTitlist854::AgentCountry), Ukraine}}},
    };
}

// The heading and the region list are left empty here because they depend on the report; FormShow
// supplies them. The first choice of E_ATTYPE is an empty code with an empty text, so an issuer
// that is not a joint-stock company can leave it unset.
QList<Control> page1()
{
    return {
        {.kind = Kind::Heading, .name = u"lblHeading"_s}, // its text follows the report kind
        {.kind = Kind::Label,
         .label =
             u"Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення)."_s,
         .name = u"lblConfirm"_s},
        {.kind = Kind::Group,
         .label = u"Реєстрація електронного документа"_s,
         .name = u"grpReg"_s,
         .controls = {{.kind = Kind::Date, .field = u"REGDATE"_s, .label = u"Дата реєстрації електронного документа"_s,
                       .name = u"edtregdate"_s},
                      {.kind = Kind::Edit, .field = u"REGNUM"_s, .label = u"Вихідний номер електронного документа"_s,
                       .name = u"dbedtregnum"_s}}},
        {.kind = Kind::Edit, .field = u"E_NAME"_s, .label = u"1. Повне найменування емітента"_s,
         .name = u"dbedtE_NAME"_s},
        {.kind = Kind::ClassifierCombo, .field = u"E_OPF"_s, .label = u"2. Організаційно-правова форма"_s,
         .classifier = u"total_opf"_s, .name = u"cbbe_opf"_s},
        qtitle::issuerCodeBox(),
        {.kind = Kind::Group,
         .label = u"4. Місцезнаходження"_s,
         .name = u"grpLocation"_s,
         .controls = {{.kind = Kind::Edit, .field = u"E_POST"_s, .label = u"Індекс"_s, .name = u"dbedtE_POST"_s},
                      // Filled on show: each region once, by its current code.
                      {.kind = Kind::Choice, .field = u"E_OBL"_s, .label = u"Область"_s, .name = u"cbbe_obl"_s},
                      {.kind = Kind::Edit, .field = u"E_ADRES"_s, .label = u"Населений пункт"_s,
                       .name = u"dbedtE_ADRES"_s},
                      {.kind = Kind::Edit, .field = u"E_STREET"_s, .label = u"Вулиця, будинок"_s,
                       .name = u"dbedtE_STREET"_s}}},
        {.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"5. Міжміський код та телефон"_s,
         .name = u"dbedtE_PHONE"_s},
        {.kind = Kind::Edit, .field = u"E_FAX"_s, .label = u"Факс"_s, .name = u"dbedtE_FAX"_s},
        {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"6. Адреса електронної пошти"_s, .name = u"dbedte_mail"_s},
        {.kind = Kind::Choice,
         .field = u"E_ATTYPE"_s,
         .label = u"Вид акціонерного товариства"_s,
         .hint =
             u"Заповнюється лише емітентами - акціонерними товариствами (код організаційно-правової форми господарювання \"230\")"_s,
         .name = u"cbbe_attype"_s,
         .choices = {{QString(), QString()},
                     {u"1"_s, u"Публічне акціонерне товариство"_s},
                     {u"2"_s, u"Приватне акціонерне товариство"_s}}},
        {.kind = Kind::Edit, .field = u"POS_PODP"_s, .label = u"Посада (особи емітента, яка підписує Інформацію)"_s,
         .name = u"dbedtPOS_PODP"_s},
        {.kind = Kind::Edit, .field = u"FIO_PODP"_s,
         .label = u"(прізвище та ініціали керівника або уповноваженої особи)"_s, .name = u"dbedtFIO_PODP"_s},
        qtitle::periodLine(),
    };
}

QList<Control> page2()
{
    // The explicit type allows the + that puts the own flags between groups 8 and 9. The chkArm
    // box names no column, so its tick has no place of its own in the row; FormShow derives it
    // from the ARM name.
    return QList<Control>{
        {.kind = Kind::Heading, .label = u"II. Дані про дату та місце оприлюднення проміжної інформації"_s,
         .name = u"lblPlacement"_s},
        {.kind = Kind::Edit, .field = u"ADR_WWW"_s, .label = u"(URL-адреса сторінки)"_s, .name = u"dbedtADR_WWW1"_s,
         .labelName = u"lblADR_WWW"_s},
        {.kind = Kind::Date, .field = u"DAT_WWW"_s, .label = u"(дата)"_s, .name = u"edtDAT_WWW1"_s},
        {.kind = Kind::Group,
         .label = u"8. Особа, яка здійснює діяльність з оприлюднення регульованої інформації"_s,
         .name = u"grp8"_s,
         .controls =
             QList<Control>{
                 {.kind = Kind::Check,
                  .label =
                      u"Заповнюється у випадку розміщення інформації в загальнодоступній інформаційній базі даних НКЦПФР про ринок цінних паперів або через особу, яка здійснює оприлюднення регульованої інформації"_s,
                  .name = u"chkArm"_s}} +
             agentControls(u"ARM"_s)},
    } + qtitle::ownFlagControls() + QList<Control>{
        {.kind = Kind::Group,
         .label = u"9. Особа, яка здійснює діяльність з подання звітності та/або адміністративних даних до НКЦПФР"_s,
         .name = u"grp9"_s,
         .controls = agentControls(u"APA"_s)},
    };
}

// A closed data set is ruled out before its record number is asked for; a number of 0 or below
// counts as no row.
bool titlist854HasRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

// The folder comes from the open report's connection and ends in a slash, so callers can append a
// file name directly.
QString reportFolder()
{
    return Folders::AppendSlash(files::fromPath(dmQuarter().adocKvartal->folder()));
}

// The entry is looked up first and removed under the name it has on disk, so a different letter
// case does not leave it behind. When nothing is found, nothing happens.
void removeNoCase(const QString& dir, const QString& name)
{
    if (const auto p = files::findEntry(files::toPath(dir), name))
        QFile::remove(files::fromPath(*p));
}

// What the title page prints of more than one field, or of none: the title word is the program's
// own; the address closes the gaps its empty parts leave; each agent is its name, code, country
// and licence (the depositary's only when it is named).
QString titleWord(const section::PrintRow&)
{
    // The specification is built once, but this function is called for the printout, so the word
    // follows the kind of report open at that moment.
    return dmQuarter().IsConsolidated ? ConsolidatedWord : u"Проміжна інформація"_s;
}

QString address(const section::PrintRow& row)
{
    // A region prints as "<name> обл."; a city of its own (no final "а") prints nothing.
    return layout::addressText({row.text(u"E_POST"_s), RegionText(row.text(u"E_OBL"_s), Oblast::WhenFeminine),
                                row.text(u"E_ADRES"_s),
                                row.text(u"E_STREET"_s)});
}

// Wraps a function as a print field without a column name, for values that no single column holds.
section::PrintField made(section::ValueFn fn)
{
    return {.kind = section::ValueKind::Computed, .compute = fn};
}

} // namespace

TfQTitlist854::TfQTitlist854(QWidget* parent) : Section(record(), parent) {}

TfQTitlist854::~TfQTitlist854() = default;

// Shorthand for a column of the current row as text; FormShow uses it for the region code and for
// comparing the agent's fields.
QString TfQTitlist854::text(const QString& field) const
{
    return FieldText(dataSet(), field);
}

// Read from the data module at each call and not kept in the object, so the page follows the
// report that is open now.
bool TfQTitlist854::consolidated() const
{
    return dmQuarter().IsConsolidated;
}

// ---- the record ----

const section::SectionSpec& TfQTitlist854::record()
{
    // Built once for all instances. E_FAX and E_ATTYPE have boxes in the window but no check rule
    // here: the second, as its hint says, concerns joint-stock companies only.
    static const section::SectionSpec s{
        .className = u"TfQTitlist854"_s,
        .slot = 0,
        .fromYear = NewEditionYear,
        .caption = u"Титульний аркуш"_s,
        .tables = {{.table = u"Titlist"_s, .dataSet = Titlist854DataSetName, .folder = TemplateFolder, .memo = false}},
        .carry = section::CarryOver::RowCopy,
        .window = windowSpec(),
        // The title page's block opens the list: no empty line before it.
        .check = {.header = u"Титульний аркуш:"_s,
                  .leadingEmptyLine = false,
                  .rules = {{u"REGNUM"_s, u"Вихідний номер електронного документа"_s},
                            {u"REGDATE"_s, u"Дата реєстрації електронного документа"_s},
                            {u"POS_PODP"_s, u"Посада (особи емітента, яка підписує Інформацію)"_s},
                            {u"FIO_PODP"_s, u"Прізвище та ініціали керівника"_s},
                            {u"E_NAME"_s, u"Повне найменування емітента"_s},
                            {u"E_OPF"_s, u"Організаційно-правова форма емітента"_s},
                            {u"E_OBL"_s, u"Область"_s},
                            {u"E_POST"_s, u"Індекс"_s},
                            {u"E_ADRES"_s, u"Населений пункт"_s},
                            {u"E_STREET"_s, u"Вулиця, будинок"_s},
                            {u"E_PHONE"_s, u"Міжміський код та телефон"_s},
                            {u"E_MAIL"_s, u"Електронна поштова адреса емітента"_s},
                            {u"ADR_WWW"_s,
                             u"Адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація"_s},
                            {u"DAT_WWW"_s, u"Дата розміщення на власній сторінці в мережі Інтернет"_s}}},
        .print =
            {.text = LayoutQTitlist854Page,
             .fields = {{u"REGDATE"_s},
                        {u"REGNUM"_s},
                        {u"POS_PODP"_s},
                        {u"FIO_PODP"_s},
                        made(titleWord),
                        qtitle::quarterValue(),
                        qtitle::yearValue(),
                        {u"E_NAME"_s},
                        qtitle::legalFormValue(),
                        qtitle::issuerCodeValue(),
                        made(address),
                        {.kind = section::ValueKind::Joined, .parts = {u"E_PHONE"_s, u"E_FAX"_s}, .separator = u", "_s},
                        {u"E_MAIL"_s},
                        agent::publisherValue(),
                        agent::submitterValue(),
                        {u"ADR_WWW"_s},
                        {u"DAT_WWW"_s}}},
    };
    return s;
}

// ---- the window ----

const form::FormSpec& TfQTitlist854::windowSpec()
{
    // Holds only what is the same for every report. The heading, the lists read from the reference
    // data and the enabled state of boxes are set on the live window later.
    static const form::FormSpec s{
        .dataSet = Titlist854DataSetName,
        .controls = {{.kind = Kind::Pages,
                      .name = u"PageControl1"_s,
                      .controls = {{.kind = Kind::Page, .label = u"Сторінка 1"_s, .name = u"TabSheet1"_s, .controls = page1()},
                                   {.kind = Kind::Page, .label = u"Сторінка 2"_s, .name = u"TabSheet2"_s,
                                    .controls = page2()}}}},
        .okCaption = u"OK"_s,
        .minimumSize = QSize(760, 640),
    };
    return s;
}

void TfQTitlist854::buildWindow()
{
    // The base call comes first because the view, to which the two handlers are attached, exists
    // only after it.
    Section::buildWindow();
    view()->on(u"chkArm"_s, [this] { chkArmClick(); });
    view()->on(u"cbbe_obl"_s, [this] { cbbe_oblCloseUp(); });
}

void TfQTitlist854::showEvent(QShowEvent* e)
{
    // The first show builds the window, which shows the row through FormShow.
    const bool built = view() != nullptr;
    // The answer in built must be taken before this call, since the base class may create the view
    // inside it.
    Section::showEvent(e);
    if (built)
        FormShow();
    // Runs on the first show too, whatever built says, because the state of the chkE_KONSFZ box is
    // set there.
    FormActivate();
}

bool TfQTitlist854::event(QEvent* e)
{
    // Activation can come again without a new show, for instance on return from another window.
    // The view is tested because an event may arrive before the window is built. The event still
    // goes on to the base class.
    if (e->type() == QEvent::WindowActivate && view())
        FormActivate();
    return Section::event(e);
}

void TfQTitlist854::fillCombo(QComboBox* box, const QList<std::pair<QVariant, QString>>& items)
{
    // Refilling is no edit: the box takes the row's code again afterwards.
    {
        // Blocks the box's signals only while its items change; the inner braces end the block
        // before the refresh.
        const QSignalBlocker block(box);
        box->clear();
        for (const auto& [kd, nu] : items)
            box->addItem(nu, kd.toString().trimmed());
    }
    // The items are new, so the row's code has to pick its entry again. Codes are stored trimmed,
    // which makes "230 " from the reference table available as "230".
    view()->binding().refresh(&dataSet());
}

// The order matters: the lists come first, since filling them also refreshes the bound boxes, and
// the ARM name is read from its box only after that.
void TfQTitlist854::FormShow()
{
    if (!view())
        return;
    data::DataSet& ds = dataSet();

    // A reference database that cannot be read leaves the lists as they were; the user is told.
    try {
        // The classifier is read while the arguments are evaluated, before fillCombo clears the
        // box, so a failed read leaves the old items in place. It also skips the region list
        // below.
        fillCombo(part<QComboBox>(u"cbbe_opf"_s), form::readClassifier(*context().reference, u"total_opf"_s));
        fillCombo(part<QComboBox>(u"cbbe_obl"_s), RegionItems(text(u"E_OBL"_s)));
    } catch (const PlatformError& e) {
        // Only the lists are given up; the key, the ticks and the agent groups below are still
        // shown.
        msg::error(this, e.message());
    }

    qtitle::showKey(*view(), Edrpou, ZvitKv, ZvitGod);

    // A name in the ARM group is the sign that the group is in use, so it sets the tick that the
    // row does not store.
    if (!part<QLineEdit>(u"dbedtarm_name"_s)->text().isEmpty())
        part<QCheckBox>(u"chkArm"_s)->setChecked(true);
    // Called directly so that the boxes and the ARM fields are brought into line even when the
    // tick did not change.
    chkArmClick();

    qtitle::showOwnFlags(ds, qtitle::ownBoxes(view()));

    // Item 9 is always the regulator's own agent.
    QWidget* grp9 = part<QWidget>(u"grp9"_s);
    grp9->setEnabled(true);
    // In Qt a child that was disabled by itself stays disabled when its parent is enabled, so each
    // one is enabled separately.
    for (QWidget* w : grp9->findChildren<QWidget*>())
        w->setEnabled(true);
    if (ds.isActive()) {
        // Starts as false when there is no row, which leads straight to filling the group. With a
        // row, one differing field is enough: if name, code and country match but the licence does
        // not, the whole group is filled again.
        bool same = titlist854HasRow(ds);
        for (const auto& [field, value] : agent::fieldValues(u"APA"_s))
            same = same && text(field) == value;
        // Written only on a difference, so merely showing a row that is already right does not
        // edit it.
        if (!same)
            agent::fillGroup(ds, u"APA"_s, true);
    }

    QLabel* heading = view()->headingLabel();
    // The heading has no label in page1, so this is where it gets its text, and it is set at each
    // show because the kind of report may have changed.
    heading->setText(consolidated() ? ConsolidatedWord : u"Проміжна інформація емітента цінних паперів"_s);
    // The new heading takes its room before the window is painted.
    if (QLayout* page = heading->parentWidget()->layout())
        page->activate();
}

void TfQTitlist854::FormActivate()
{
    // E_KONSFZ is one of the flags kept for the ordinary report, so its box is closed to editing
    // in a consolidated one.
    if (auto* konsfz = part<QCheckBox>(u"chkE_KONSFZ"_s))
        konsfz->setEnabled(!consolidated());
}

// Serves both the user's click and FormShow, and therefore reads the tick itself and does not rely
// on a change having happened.
void TfQTitlist854::chkArmClick()
{
    auto* arm = part<QCheckBox>(u"chkArm"_s);
    if (!arm)
        return;
    const bool on = arm->isChecked();
    // These are the names that agentControls builds for the prefix "ARM"; a changed naming rule
    // there must be followed here, as a name that is not found is passed over silently.
    for (const QString& name : {u"dbedtarm_name"_s, u"dbedtarm_edrp"_s, u"dbedtarm_licn"_s, u"cbbarm_cont"_s})
        if (QWidget* w = view()->widget(name))
            w->setEnabled(on);

    data::DataSet& ds = dataSet();
    // The boxes are already enabled or disabled by now, so they match the tick even when no table
    // is open to take the values.
    if (!ds.isActive())
        return;
    // FormShow comes through here as well, so the ARM fields of an open row are handed to
    // fillGroup at every show and not only on a click.
    agent::fillGroup(ds, u"ARM"_s, on);
}

void TfQTitlist854::cbbe_oblCloseUp()
{
    // The shown name of the region is passed on, not its code; without the box an empty name is
    // passed.
    auto* region = part<QComboBox>(u"cbbe_obl"_s);
    regions::settlementFollowsRegion(this, dataSet(), region ? region->currentText() : QString());
}

// ---- the table ----

void TfQTitlist854::openTable(const section::TableSpec& table, data::DataSet& ds)
{
    const QString dir = reportFolder();
    const QString templates = Folders::GetTemplatesPath(table.folder);
    // The data set must let go of the file before it is copied and replaced below.
    ds.close();

    // The stored table is brought to the current template each time: its rows move into a fresh
    // copy of the template, field by field, so a table of an older structure gains the new fields.
    const auto stored = files::findEntry(files::toPath(dir), TableFile);
    // A table laid from the template (a new report's) is at the template's structure already.
    if (const auto empty = files::findEntry(files::toPath(templates), TableFile);
        stored && empty && files::sameBytes(*stored, *empty)) {
        ds.open();
        return;
    }
    // The stored rows are put aside before the template takes their file name. If this copy fails,
    // the method stops with the stored table not yet touched.
    if (stored && !Folders::CopyFileDbf(dir + TableFile, dir + UpgradeFile, false))
        throw PlatformError(u"Не вдалося скопіювати таблицю: "_s + dir + TableFile);
    // Without a stored table this simply lays the first one. With one, a failure here also clears
    // away the working copy before the error is raised.
    if (!Folders::myCopyFile(TableFile, templates, dir, true)) {
        if (stored)
            removeNoCase(dir, UpgradeFile);
        throw PlatformError(u"Не вдалося скопіювати шаблон таблиці: "_s + Folders::AppendSlash(templates) + TableFile);
    }
    if (stored) {
        try {
            // Declared inside the try block so that it is destroyed before the handler runs, and
            // also before the working copy is removed after success.
            data::DataSet old(u"adodsTryTable"_s);
            old.setConnection(dmQuarter().adocKvartal);
            old.setCommandText(u"select * from _titlist"_s);
            old.open();
            ds.open();
            // Both lists are empty, so no column is held back: this is the report's own table and
            // its flags must survive the upgrade. LoadOldTable, by contrast, passes the ignore
            // list.
            CopyRowsFromOldTable(*this, ds, old, {}, {});
        } catch (...) {
            // Nothing is lost: the stored table goes back in place before the fault is shown.
            ds.close();
            // The template copy, perhaps half filled, is overwritten with the saved rows; the data
            // set was closed first to free the file.
            Folders::CopyFileDbf(dir + UpgradeFile, dir + TableFile, false);
            removeNoCase(dir, UpgradeFile);
            // Rethrows the original exception with its type, so the caller sees the real cause.
            throw;
        }
        removeNoCase(dir, UpgradeFile);
    } else {
        ds.open();
    }
}

bool TfQTitlist854::ReadFromTable()
{
    Section::ReadFromTable();
    data::DataSet& ds = dataSet();
    // One edit and one post enclose the whole loop, so the four columns are saved together.
    ds.edit();
    const std::pair<const char*, QString> fixed[] = {
        {"APA_NAME", AgentName},
        {"APA_EDRP", QString::fromLatin1(AgentEdrpou)},
        {"APA_CONT", QString::fromLatin1(AgentCountry)},
        {"APA_LICN", QString::fromLatin1(ApaLicence)},
    };
    // Only blank columns are filled: if APA_NAME is present and APA_LICN is empty, the licence
    // alone is written. FormShow is stricter and replaces the whole group when a value differs.
    for (const auto& [field, value] : fixed) {
        const QString name = QString::fromLatin1(field);
        if (ds.fieldByName(name).displayText().isEmpty())
            ds.setValue(name, value);
    }
    ds.post();
    return true;
}

int TfQTitlist854::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    // The third argument is false for a consolidated report, because the flags in OrdinaryFlags do
    // not belong to it. The call comes before the base class writes the row.
    qtitle::storeChoices(dataSet(), context().selection, !consolidated(), qtitle::ownBoxes(view()));
    return Section::WriteToTable(ReportDir, ResultDir);
}

// For a consolidated report the ten ordinary flags are not carried over from the earlier one;
// otherwise the list is empty and nothing is held back.
QStringList TfQTitlist854::GetIgnoreList() const
{
    return consolidated() ? OrdinaryFlags : QStringList();
}

// Carries the title over from an earlier report's folder. The result is 1 when the earlier table
// has rows, and 0 when it is empty or its file does not exist.
int TfQTitlist854::LoadOldTable(const QString& OldDir, const QString&)
{
    data::DataSet& ds = dataSet();
    // Opened before the file test, so the section's own table is open even when there is nothing
    // to carry over.
    if (!ds.isActive())
        ds.open();
    if (!files::existsNoCase(files::toPath(OldDir), TableFile))
        return 0;

    TdmQuarter& dm = dmQuarter();
    const auto oldFolder = files::toPath(OldDir);
    std::error_code ec;
    // Folders are compared as file system objects, so two spellings of one path count as the same
    // and the connection is not reopened. The error code form does not throw for a missing folder;
    // it gives false, which leads to opening the folder anew.
    if (!dm.adocOldKvartal->isOpen() || !std::filesystem::equivalent(dm.adocOldKvartal->folder(), oldFolder, ec))
        dm.openOldReportFolder(oldFolder);
    data::DataSet& old = *dm.adodsOldTable;
    // The data module's old-table set is shared, so it may still be open on an earlier query; it
    // is closed before the query is replaced.
    old.close();
    old.setCommandText(u"select * from Titlist"_s);
    old.open();
    const int count = old.recordCount();
    // The ignore list belongs to the report being filled, not to the earlier one, so an ordinary
    // report's flags do not enter a consolidated title.
    CopyRowsFromOldTable(*this, ds, old, GetIgnoreList(), {});
    return count > 0 ? 1 : 0;
}

// ---- XML ----

// The regulator's names of the title's fields, from the names table (the XML writer follows it too).
QString TfQTitlist854::ConvertFNToXml(const QString&, const QString& FieldName)
{
    // The entry is sought for the report's quarter and year, always under Titlist, whatever table
    // name the caller gives. A column without an entry, or with an entry that has no attribute,
    // keeps its own name.
    const disknames::Attribute* a = disknames::writtenAs(u"Titlist"_s, ZvitKv, ZvitGod, FieldName);
    return a && a->attribute ? QString::fromLatin1(a->attribute) : FieldName;
}

// ---- the printout ----

} // namespace vz
