/*
 * Builds the title page: its record, its three-page window, the composed values it prints, and the
 * steps that keep its single row filled. On reading and on carry-over the standard section works
 * first, then the submitting agent's empty fields are filled; on saving, the main window's choices
 * go into the row before the standard write. The window and these steps share one data set, so a
 * change made through either is seen by both. Showing the window fills the boxes that have no
 * field and sets the publishing agent's group from its check box.
 */
#include "annual/current/uATitlist854.h"

#include "framework/sections/FormBuilder.h"
#include "framework/rules/InformationAgent.h"
#include "framework/rules/IssuerOptions.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/AnnualTitleLayouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;

// The table entry and the window both refer to the data set by this name, and the identification
// section looks up the issuer's name through the same text, so all must change together. As a
// namespace-scope object it is built during static initialisation, and record() or windowSpec()
// should first be called after that.
const QString DataSetName = u"adodsTitlist"_s;
// Looked up in last year's folder to decide whether there is anything to carry over.
const QString TitleTableFile = u"Titlist.dbf"_s;
const QString Ukraine = u"Україна"_s;

// The order matters: page3() pairs these fields with the captions by index. LoadOldTable() clears
// the same list when an earlier table lacks the characteristics.
const QStringList& optionFields()
{
    return IssuerOptionFields();
}

// Must have an entry for each field of optionFields(), in the same order, since page3() reads both
// lists with one index.
const QStringList& optionCaptions()
{
    return IssuerOptionCaptions();
}

// The four controls of an agent group; its country has the one choice.
QList<Control> agentControls(const QString& prefix)
{
    // Field names keep the prefix as given, while control names take it in lower case: "ARM" gives
    // the field ARM_NAME and the control dbedtarm_name. chkArmClick() finds the controls by these
    // lower-case names, so the pattern cannot change here alone.
    const QString lower = prefix.toLower();
    // The country control keeps the agent's country code in the field and shows the country's name
    // as its one choice.
    return {
        {.kind = Kind::Edit,
         .field = prefix + u"_NAME"_s,
         .label = u"Найменування"_s,
         .name = u"dbedt"_s + lower + u"_name"_s},
        {.kind = Kind::Edit,
         .field = prefix + u"_EDRP"_s,
         .label = u"Ідентифікаційний код"_s,
         .name = u"dbedt"_s + lower + u"_edrp"_s},
        {.kind = Kind::Choice,
         .field = prefix + u"_CONT"_s,
         .label = u"Країна реєстрації"_s,
         .name = u"cbb"_s + lower + u"_cont"_s,
         .choices = {{QString::fromLatin1(agent::Country), Ukraine}}},
        {.kind = Kind::Edit,
         .field = prefix + u"_LICN"_s,
         .label =
             u"Номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку"_s,
         .name = u"dbedt"_s + lower + u"_licn"_s},
    };
}

// The year and the identification code are read-only boxes without a field. Their values belong to
// the section, not to the title table, so FormShow() puts them in by control name.
QList<Control> page1()
{
    return {
        {.kind = Kind::Heading, .label = u"Титульний аркуш"_s, .name = u"lblHeading"_s},
        {.kind = Kind::Label,
         .label =
             u"Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення)"_s,
         .name = u"lblConfirm"_s},
        {.kind = Kind::Edit, .field = u"POS_PODP"_s, .label = u"(посада)"_s, .name = u"dbedtPOS_PODP"_s},
        {.kind = Kind::Label, .label = u"(підпис)"_s, .name = u"lblSign"_s},
        {.kind = Kind::Edit,
         .field = u"FIO_PODP"_s,
         .label = u"(прізвище та ініціали керівника або уповноваженої особи)"_s,
         .name = u"dbedtFIO_PODP"_s},
        {.kind = Kind::Row,
         .controls = {{.kind = Kind::Label, .label = u"Річна інформація емітента цінних паперів (річний звіт)"_s},
                      {.kind = Kind::Edit, .label = u"за"_s, .readOnly = true, .name = u"edtZvit_god"_s, .width = 80},
                      {.kind = Kind::Label, .label = u"рік"_s}}},
        {.kind = Kind::Heading, .label = u"I. Загальні відомості"_s, .name = u"lblGeneral"_s},
        {.kind = Kind::Edit,
         .field = u"E_NAME"_s,
         .label = u"1. Повне найменування емітента"_s,
         .name = u"dbedtE_NAME"_s},
        {.kind = Kind::ClassifierCombo,
         .field = u"E_OPF"_s,
         .label = u"2. Організаційно-правова форма"_s,
         .classifier = u"total_opf"_s,
         .name = u"cbbe_opf"_s},
        {.kind = Kind::Edit,
         .label = u"3. Ідентифікаційний код юридичної особи"_s,
         .readOnly = true,
         .name = u"edtE_EDRPOU"_s},
        {.kind = Kind::Group,
         .label = u"Реєстрація електронного документа"_s,
         .name = u"grpReg"_s,
         .controls =
             {{.kind = Kind::Edit, .field = u"NUM_ED"_s, .label = u"Вихідний номер"_s, .name = u"dbedtnum_ed"_s},
              {.kind = Kind::Date, .field = u"DAT_ED"_s, .label = u"Дата"_s, .name = u"edtdat_ed"_s}}},
    };
}

// The codes of the approving body are the ones titlist854Decision() tests when printing, "0"
// standing for neither body. The check box of item 8 has no field: FormShow() works its state out
// from ARM_NAME. It is joined in front of the agent's controls so that it heads the group.
QList<Control> page2()
{
    return {
        {.kind = Kind::Heading,
         .label = u"II. Дані про дату та місце оприлюднення річної інформації"_s,
         .name = u"lblPlacement"_s},
        {.kind = Kind::Label,
         .label = u"Річна інформація розміщена на власному веб-сайті учасника фондового ринку"_s,
         .name = u"lblWww"_s},
        {.kind = Kind::Edit,
         .field = u"ADR_WWW"_s,
         .label = u"(URL-адреса сторінки)"_s,
         .name = u"dbedtADR_WWW"_s,
         .labelName = u"lblADR_WWW"_s},
        {.kind = Kind::Date, .field = u"DAT_WWW"_s, .label = u"(дата)"_s, .name = u"edtDAT_WWW"_s},
        {.kind = Kind::Group,
         .label = u"7. Рішення, яким затверджено річну інформацію"_s,
         .name = u"grp7"_s,
         .controls = {{.kind = Kind::Choice,
                       .field = u"MBS_KIND"_s,
                       .label = u"Орган"_s,
                       .name = u"cbbmbs_kind"_s,
                       .choices = {{u"1"_s, u"Наглядова рада емітента"_s},
                                   {u"2"_s, u"Загальні збори акціонерів"_s},
                                   {u"0"_s, u"жоден із зазначених"_s}}},
                      {.kind = Kind::Date, .field = u"MBS_DATE"_s, .label = u"Дата"_s, .name = u"edtmbs_date"_s},
                      {.kind = Kind::Edit, .field = u"MBS_NUM"_s, .label = u"Рішення"_s, .name = u"dbedtmbs_num"_s}}},
        {.kind = Kind::Group,
         .label = u"8. Особа, яка здійснює діяльність з оприлюднення регульованої інформації"_s,
         .name = u"grp8"_s,
         .controls =
             QList<Control>{
                 {.kind = Kind::Check,
                  .label =
                      u"Заповнюється у випадку розміщення інформації в загальнодоступній інформаційній базі даних НКЦПФР про ринок цінних паперів або через особу, яка здійснює діяльність з оприлюднення регульованої інформації"_s,
                  .name = u"chkArm"_s}}
             + agentControls(u"ARM"_s)},
        {.kind = Kind::Group,
         .label = u"9. Особа, яка здійснює діяльність з подання звітності та/або адміністративних даних до НКЦПФР"_s,
         .name = u"grp9"_s,
         .controls = agentControls(u"APA"_s)},
    };
}

// The characteristics: each a box of its field, ticked as 1 and not as 2, its caption its hint too.
QList<Control> page3()
{
    // The boxes are made from the two lists, so a characteristic added to both appears without a
    // change here. Each control is named "chk" plus its field; E_BANK, for instance, would give
    // chkE_BANK.
    QList<Control> boxes;
    for (qsizetype i = 0; i < optionFields().size(); ++i)
        boxes << Control{.kind = Kind::Check,
                         .field = optionFields()[i],
                         .label = optionCaptions()[i],
                         .hint = optionCaptions()[i],
                         .name = u"chk"_s + optionFields()[i]};
    return boxes;
}

// ---- what the page prints of more than one field, or of none ----

QString issuerCode(const section::PrintRow& row)
{
    // The code is held by the section and not by the row, so row.section must be set when this
    // value is computed.
    return row.section->Edrpou;
}

QString reportYear(const section::PrintRow& row)
{
    // QString::number writes the digits without grouping, so 2023 prints as "2023".
    return QString::number(row.section->ZvitGod);
}

// The approving decision: the body's words before its date and number; with no body named the
// date and the number alone.
QString titlist854Decision(const section::PrintRow& row)
{
    // The three values are taken as the row's texts, so the date arrives here already as text and
    // can be joined and tested for emptiness.
    const QString kind = row.text(u"MBS_KIND"_s);
    const QString date = row.text(u"MBS_DATE"_s);
    const QString number = row.text(u"MBS_NUM"_s);
    // With neither body named, the comma depends on the date: an empty date and number 5 give "5",
    // while a date of 01.02.2024 gives "01.02.2024, 5".
    if (kind == u"0")
        return date + (date.isEmpty() ? QString() : u", "_s) + number;
    const QString body = kind == u"1" ? u"Рішення наглядової ради емітента від "_s
        : kind == u"2"                ? u"Рішення загальних зборів акціонерів від "_s
                                      : QString();
    // The body's words end in "від " with its space, so the date follows directly: kind "1", date
    // 01.02.2024 and number 5 give "Рішення наглядової ради емітента від 01.02.2024, 5".
    return body + date + u", "_s + number;
}

// Makes a print entry that names no table field and takes its value from the function when the row
// is printed.
section::PrintField titlist854Made(section::ValueFn fn)
{
    return {.kind = section::ValueKind::Computed, .compute = fn};
}

// Kept apart from record() because two settings are changed after annualSection() has returned the
// specification, which a single initialiser could not do.
section::SectionSpec titleRecord()
{
    // Taking the window here builds windowSpec()'s static while record()'s own is still being
    // built. windowSpec() must therefore not call record(), since re-entering a static's
    // initialiser is undefined behaviour. The check rules cover the submitting agent's fields but
    // not the publishing agent's, whose group may be switched off. The computed print entries
    // carry no field name, so their place in the list is what identifies them; keep the order when
    // adding one.
    section::SectionSpec s = section::annualSection({
        .className = u"TfATitlist854"_s,
        .slot = 0,
        .caption = u"Титульний аркуш"_s,
        .itemCode = u"TITLIST"_s,
        .helpTopic = 1,
        // A title table of an older shape lacks DAT_ED: it is brought to the template keeping its values.
        .tables = {{.table = u"Titlist"_s, .dataSet = DataSetName, .memo = false, .upgradeProbe = u"DAT_ED"_s}},
        .window = TfATitlist854::windowSpec(),
        .check =
            {.header = u"Титульний аркуш:"_s,
             .rules =
                 {{u"NUM_ED"_s, u"Вихідний номер електронного документа"_s},
                  {u"DAT_ED"_s, u"Дата реєстрації електронного документа"_s},
                  {u"POS_PODP"_s, u"Посада (особи емітента, яка підписує Інформацію)"_s},
                  {u"FIO_PODP"_s, u"Прізвище та ініціали керівника"_s},
                  {u"E_NAME"_s, u"Повне найменування емітента"_s},
                  {u"E_OPF"_s, u"Організаційно-правова форма емітента"_s},
                  {u"ADR_WWW"_s, u"URL-адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація"_s},
                  {u"DAT_WWW"_s, u"Дата розміщення на власному веб-сайті"_s},
                  {u"APA_NAME"_s,
                   u"Найменування особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР"_s},
                  {u"APA_EDRP"_s,
                   u"Ідентифікаційний код юридичної особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР"_s},
                  {u"APA_CONT"_s,
                   u"Країна реєстрації юридичної особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР"_s},
                  {u"APA_LICN"_s,
                   u"Номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР"_s}}},
        .print = {.text = LayoutATitlist854Page,
                  .fields = {{u"DAT_ED"_s},
                             {u"NUM_ED"_s},
                             {u"POS_PODP"_s},
                             {u"FIO_PODP"_s},
                             {u"E_NAME"_s},
                             titlist854Made(issuerCode),
                             titlist854Made(reportYear),
                             titlist854Made(titlist854Decision),
                             agent::publisherValue(),
                             agent::submitterValue(),
                             {u"ADR_WWW"_s},
                             {u"DAT_WWW"_s}}},
    });
    // The title page is one row that is always there: its fields are checked even without it,
    // and the page always prints.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

// Tells whether there is a current row to edit. A closed data set answers false before its record
// number is asked for.
bool hasRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

} // namespace

// The base class receives the shared static record, which outlives the section.
TfATitlist854::TfATitlist854(QWidget* parent) : Section(record(), parent) {}

TfATitlist854::~TfATitlist854() = default;

// Gives code outside this file the list that the window and the carry-over use, so they cannot
// drift apart.
const QStringList& TfATitlist854::OptionFields()
{
    return optionFields();
}

// Index i here belongs to index i of OptionFields().
const QStringList& TfATitlist854::OptionCaptions()
{
    return optionCaptions();
}

const section::SectionSpec& TfATitlist854::record()
{
    // titleRecord() runs on the first call; later calls return the finished object, including its
    // two adjusted settings.
    static const section::SectionSpec s = titleRecord();
    return s;
}

const form::FormSpec& TfATitlist854::windowSpec()
{
    // Built once and copied into the record. The data set name must equal the one in the record's
    // table entry, as the controls' fields are columns of that table.
    static const form::FormSpec s{
        .dataSet = DataSetName,
        .controls =
            {{.kind = Kind::Pages,
              .name = u"PageControl1"_s,
              .controls =
                  {{.kind = Kind::Page, .label = u"Сторінка 1"_s, .name = u"TabSheet1"_s, .controls = page1()},
                   {.kind = Kind::Page, .label = u"Сторінка 2"_s, .name = u"TabSheet2"_s, .controls = page2()},
                   {.kind = Kind::Page, .label = u"Сторінка 3"_s, .name = u"TabSheet3"_s, .controls = page3()}}}},
        .okCaption = u"OK"_s,
        .minimumSize = QSize(760, 640),
    };
    return s;
}

// ---- the table ----

void TfATitlist854::fillAgent(const QString& prefix, bool onlyEmpty)
{
    data::DataSet& ds = dataSet();
    // All the changes below fall between one edit and one post, so the agent's fields are stored
    // together.
    ds.edit();
    // The agent's values come as pairs of field and value for the given prefix. With onlyEmpty
    // set, a name already in APA_NAME stays and an empty APA_LICN is filled; without it both are
    // replaced.
    for (const auto& [field, value] : agent::fieldValues(prefix))
        if (!onlyEmpty || FieldText(ds, field).isEmpty())
            ds.setValue(field, value);
    ds.post();
}

bool TfATitlist854::ReadFromTable()
{
    // The standard read comes first because the fill below looks at the row's values: run earlier,
    // it could not tell an empty field from one not yet read.
    Section::ReadFromTable();
    fillAgent(u"APA"_s, true);
    return true;
}

int TfATitlist854::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    data::DataSet& ds = dataSet();
    // The choices come from the report's context and not from this window, so they are stored even
    // if the title page was never shown.
    const SelectionValues& s = context().selection;
    ds.edit();
    StoreIssuerChoices(ds, s);
    ds.post();
    // The standard write comes after the post, so that the choices just put into the row are part
    // of what it writes. Its result is returned unchanged.
    return Section::WriteToTable(ReportDir, ResultDir);
}

int TfATitlist854::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    data::DataSet& ds = dataSet();
    // The clearing and the agent's fill further down edit this data set, so it has to be open
    // before either.
    if (!ds.isActive())
        ds.open();
    // The earlier table is located here for two purposes: to stop when it is missing, and to look
    // at its structure after the standard carry-over.
    const auto oldTable = files::findEntry(files::toPath(OldDir), TitleTableFile);
    if (!oldTable)
        return 1; // nothing to take over; the title page stays ticked
    // Has to run before the two corrections below, which work on the row as the carry-over leaves
    // it.
    Section::LoadOldTable(OldDir, ReportDir);
    // The characteristics come over only from a table that has them.
    if (dbf::Table::open(*oldTable).fieldIndex(u"E_BANK"_s) < 0 && hasRow(ds)) {
        // E_BANK stands as the sign for the whole set: when the earlier table lacks it, every
        // characteristic is set to the value of an unticked flag. An empty data set skips this,
        // having no row to edit.
        ds.edit();
        for (const QString& field : optionFields())
            ds.setValue(field, Selection::flagValue(false));
        ds.post();
    }
    // Last, so that agent values brought from the earlier year stay and the gaps alone are filled.
    fillAgent(u"APA"_s, true);
    return 1;
}

// ---- Report.xml ----

QString TfATitlist854::ConvertFNToXml(const QString& TableName, const QString& FieldName)
{
    // The agents' fields whose attribute names differ from the column names, as pairs of column
    // and attribute. The comparison ignores case, so "arm_edrp" also gives "ARM_EDRPOU".
    static const std::pair<const char*, const char*> longer[] = {
        {"ARM_EDRP", "ARM_EDRPOU"}, {"ARM_LICN", "ARM_LICNUM"}, {"APA_EDRP", "APA_EDRPOU"}, {"APA_LICN", "APA_LICNUM"}};
    for (const auto& [field, attribute] : longer)
        if (FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(attribute);
    // Reached by all other fields, ARM_NAME and APA_CONT among them.
    return Section::ConvertFNToXml(TableName, FieldName);
}

// ---- the window ----

void TfATitlist854::buildWindow()
{
    // The base call creates the view, which the next line needs in order to attach the handler.
    Section::buildWindow();
    view()->on(u"chkArm"_s, [this] { chkArmClick(); });
}

void TfATitlist854::showEvent(QShowEvent* e)
{
    // The first show builds the window, which shows the row through FormShow.
    const bool built = view() != nullptr;
    // The test above must come before this call: afterwards the view exists on a first show too,
    // and FormShow() would run a second time.
    Section::showEvent(e);
    if (built)
        FormShow();
}

void TfATitlist854::FormShow()
{
    // Without a window part() returns null, and the lines below use its result directly. For the
    // same reason the control names here must match those given in the page functions.
    if (!view())
        return;
    part<QLineEdit>(u"edtE_EDRPOU"_s)->setText(Edrpou);
    part<QLineEdit>(u"edtZvit_god"_s)->setText(QString::number(ZvitGod));

    auto* arm = part<QCheckBox>(u"chkArm"_s);
    {
        // Setting the box makes Qt emit its toggled signal. Blocking it for this scope keeps the
        // handler from running through the signal, so it runs once, from the direct call below.
        const QSignalBlocker block(arm);
        // The box is ticked when the row already names a publishing agent, as no field stores the
        // tick itself.
        arm->setChecked(!FieldText(dataSet(), u"ARM_NAME"_s).isEmpty());
    }
    // Called even when the tick did not change, because the four controls still have to be enabled
    // or disabled to match it.
    chkArmClick();

    // Item 9 is always the regulator's own agent.
    if (dataSet().isActive())
        fillAgent(u"APA"_s, false);
    // Item 9 has no check box of its own, so its group is enabled regardless of the one in item 8.
    // The fill above replaces filled values too, unlike the fills after reading and carry-over.
    part<QWidget>(u"grp9"_s)->setEnabled(true);
}

void TfATitlist854::chkArmClick()
{
    // Null when there is no window yet or no check box of that name; there is then no state to
    // pass on.
    auto* arm = part<QCheckBox>(u"chkArm"_s);
    if (!arm)
        return;
    const bool on = arm->isChecked();
    // These are the names agentControls() makes for the prefix "ARM". A name that is not found is
    // passed over.
    for (const QString& name : {u"dbedtarm_name"_s, u"dbedtarm_edrp"_s, u"cbbarm_cont"_s, u"dbedtarm_licn"_s})
        if (QWidget* w = view()->widget(name))
            w->setEnabled(on);
    data::DataSet& ds = dataSet();
    // The controls have been switched by now, so the window is consistent even when the table is
    // closed; storing values needs an open one.
    if (!ds.isActive())
        return;
    // The state is passed on for an unticked box as well as a ticked one, and also each time
    // FormShow() calls this handler.
    agent::fillGroup(ds, u"ARM"_s, on);
}

} // namespace vz
