/*
 * Runs the title page of the report: the one row that holds the signatory, the issuer, its
 * address, the publication and the option boxes. The record declares the window, rules and page,
 * and the class adds what a declaration cannot express. Before saving it puts the user's selection
 * into the row, on taking over last year's table it clears options that table did not have, and
 * its check depends on the report year. It also fills a separate publication text, whose layout
 * depends on the type of placement. The year and the issuer's code come from the section and not
 * from the row.
 */
#include "annual/older/uATitlist.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/IssuerOptions.h"
#include "framework/rules/RegionCities.h"
#include "framework/sections/FormBuilder.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/AnnualTitleLayouts.h"
#include "print/sections/PublicationLayouts.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// Used for the table and for the window in the record: the controls must be bound to the very data
// set the table is opened as.
const QString TitlistDataSetName = u"adodsTitlist"_s;
// The field whose absence marks a title table of the older shape. The record's upgrade and
// LoadOldTable() both test it, so they agree on what counts as old.
const QString OptionsProbe = u"E_BANK"_s;
// The e-mail address is required from this report year on.
constexpr int MailFromYear = 2009;

// The option fields, in the order in which the window shows their boxes.
const QStringList& optionFields()
{
    return IssuerOptionFields();
}

// The captions run parallel to optionFields(): entry i of one belongs to entry i of the other. The
// window indexes both by the number of fields, so a caption missing here would be read past the
// end.
const QStringList& optionCaptions()
{
    return IssuerOptionCaptions();
}

// The window: the signature, the issuer, its address and contacts, the publication, the options.
QList<Control> titlistControls()
{
    // eZvit_god and eE_EDRPOU have a name but no field: they are read-only and belong to no column
    // of the table, so FormShow() fills them and finds them by that name. E_OBL is looked up by
    // its field name in buildWindow(). Renaming any of the three means changing the lookup as
    // well, since a failed lookup is passed over silently.
    QList<Control> c{
        {.kind = Kind::Heading, .label = u"Титульний аркуш звіту"_s, .name = u"lblHeading"_s},
        {.kind = Kind::Edit, .field = u"POS_PODP"_s, .label = u"Посада (особи емітента, яка підписує Інформацію)"_s},
        {.kind = Kind::Edit, .field = u"FIO_PODP"_s, .label = u"Прізвище та ініціали керівника"_s},
        {.kind = Kind::Date, .field = u"DAT_PODP"_s, .label = u"Дата (підписання Інформації)"_s},
        {.kind = Kind::Edit, .label = u"Звітний рік"_s, .readOnly = true, .name = u"eZvit_god"_s, .width = 80},
        {.kind = Kind::Edit, .field = u"E_NAME"_s, .label = u"Повне найменування емітента"_s},
        {.kind = Kind::ClassifierCombo,
         .field = u"E_OPF"_s,
         .label = u"Організаційно-правова форма емітента"_s,
         .classifier = u"total_opf"_s},
        {.kind = Kind::Edit,
         .label = u"Ідентифікаційний код за ЄДРПОУ"_s,
         .readOnly = true,
         .name = u"eE_EDRPOU"_s,
         .width = 120},
        {.kind = Kind::Edit, .field = u"E_CONT"_s, .label = u"Країна (заповнюється нерезидентами)"_s},
        {.kind = Kind::ClassifierCombo, .field = u"E_OBL"_s, .label = u"Область"_s, .classifier = u"a_obl"_s},
        {.kind = Kind::Edit, .field = u"E_RAYON"_s, .label = u"Район"_s},
        {.kind = Kind::Edit, .field = u"E_POST"_s, .label = u"Індекс"_s},
        {.kind = Kind::Edit, .field = u"E_ADRES"_s, .label = u"Населений пункт"_s},
        {.kind = Kind::Edit, .field = u"E_STREET"_s, .label = u"Вулиця, будинок"_s},
        {.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"Міжміський код та телефон"_s},
        {.kind = Kind::Edit, .field = u"E_FAX"_s, .label = u"Факс"_s},
        {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"Електронна поштова адреса емітента"_s},
        {.kind = Kind::Date,
         .field = u"DAT_ROZM"_s,
         .label = u"Дата розміщення Інформації в загальнодоступній інформаційній базі даних Комісії"_s},
        {.kind = Kind::Edit,
         .field = u"NUM_ODV"_s,
         .label = u"Номер офіційного друкованого видання, в якому опублікована Інформація"_s},
        {.kind = Kind::Edit,
         .field = u"NAME_ODV"_s,
         .label = u"Найменування офіційного друкованого видання, в якому опублікована Інформація"_s},
        {.kind = Kind::Date,
         .field = u"DAT_ODV"_s,
         .label = u"Дата опубліковання Інформації в офіційному друкованому виданні"_s},
        {.kind = Kind::Edit,
         .field = u"ADR_WWW"_s,
         .label = u"Адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація"_s},
        {.kind = Kind::Date, .field = u"DAT_WWW"_s, .label = u"Дата розміщення на власній сторінці в мережі Інтернет"_s},
    };
    // Each option a box of its field, ticked as 1 and not as 2, its caption its hint too.
    for (qsizetype i = 0; i < optionFields().size(); ++i)
        c << Control{.kind = Kind::Check,
                     .field = optionFields()[i],
                     .label = optionCaptions()[i],
                     .hint = optionCaptions()[i],
                     .name = u"chk"_s + optionFields()[i]};
    return c;
}

// Trims the value, so a field of blanks alone counts as empty when the address is put together.
QString titlistText(const section::PrintRow& row, const QString& field)
{
    return row.text(field).trimmed();
}

// Taken from the section, like the year in the window and in the publication text, so the three
// cannot differ.
QString titlistReportYear(const section::PrintRow& row)
{
    return QString::number(row.section->ZvitGod);
}

// The code also comes from the section and not from the row, which has no control for it.
QString issuerCode(const section::PrintRow& row)
{
    return row.section->Edrpou;
}

// Postcode, country, region, district, settlement, street: the address rule of the older prints.
QString titlistAddress(const section::PrintRow& row)
{
    // The postcode goes first here, while PrintPublicationFile() puts it after the district; the
    // two orders are separate on purpose of their texts and share no code. Region and district
    // pass through their word helpers before they are joined.
    return layout::addressText({titlistText(row, u"E_POST"_s), titlistText(row, u"E_CONT"_s),
                                older::RegionWord(titlistText(row, u"E_OBL"_s)), older::DistrictWord(titlistText(row, u"E_RAYON"_s)),
                                titlistText(row, u"E_ADRES"_s), titlistText(row, u"E_STREET"_s)});
}

// Returns a finished piece of RTF, heading included, so it must be listed with the kind
// ComputedRtf. The heading prints even when the address is empty.
QString mailParagraph(const section::PrintRow& row)
{
    // Only the address goes through TextToRtf(): a brace or backslash typed by the user would
    // otherwise be read as markup, while the text around it is markup already.
    return u"\\pard\\slmult1\\b0\\f0\\fs24 6. Електронна поштова адреса \\par\\pard\\slmult1\\b0\\f0\\tab\\fs24 "_s
        + TextToRtf(row.text(u"E_MAIL"_s)) + u" \\par"_s;
}

// Wraps a function as a print field. The default kind suits functions that return plain text; one
// that returns markup has to say so, as mailParagraph() does.
PrintField titlistMade(section::ValueFn fn, ValueKind kind = ValueKind::Computed)
{
    return {.kind = kind, .compute = fn};
}

// The print fields are listed in the order LayoutATitlistPage takes them, and the values without a
// column stand among the others: the year is fourth, after the date of signing, and the code
// seventh, after the legal form. Phone and fax share one place, as do the number and name of the
// publication. The last entry is a fixed empty text that fills its place with nothing. The rule
// for E_MAIL is listed without its year limit, which Check() applies.
section::SectionSpec titlistTitleRecord()
{
    section::SectionSpec s = older::olderSection({
        .className = u"TfATitlist"_s,
        .slot = 0,
        .caption = u"Титульний аркуш"_s,
        // A title table of an older shape lacks the options: it is brought to the template keeping
        // its values, the options left unticked.
        .tables = {{.table = u"Titlist"_s,
                    .dataSet = TitlistDataSetName,
                    .memo = false,
                    .upgradeProbe = OptionsProbe,
                    .upgradeAside = u"_Titlist"_s}},
        .window = {.dataSet = TitlistDataSetName, .controls = titlistControls(), .okCaption = u"Ok"_s, .minimumSize = QSize(760, 640)},
        .check = {.header = u"Титульний аркуш:"_s,
                  .rules = {{u"POS_PODP"_s, u"Посада (особи емітента, яка підписує Інформацію)"_s},
                            {u"FIO_PODP"_s, u"Прізвище та ініціали керівника"_s},
                            {u"DAT_PODP"_s, u"Дата (підписання Інформації)"_s},
                            {u"E_NAME"_s, u"Повне найменування емітента"_s},
                            {u"E_OPF"_s, u"Організаційно-правова форма емітента"_s},
                            {u"E_OBL"_s, u"Область"_s},
                            {u"E_POST"_s, u"Індекс"_s},
                            {u"E_ADRES"_s, u"Населений пункт"_s},
                            {u"E_STREET"_s, u"Вулиця, будинок"_s},
                            {u"E_PHONE"_s, u"Міжміський код та телефон"_s},
                            {u"E_MAIL"_s, u"Електронна поштова адреса емітента"_s},
                            {u"DAT_ROZM"_s,
                             u"Дата розміщення Інформації в загальнодоступній інформаційній базі даних Комісії"_s},
                            {u"NUM_ODV"_s,
                             u"Номер офіційного друкованого видання, в якому опублікована Інформація"_s},
                            {u"NAME_ODV"_s,
                             u"Найменування офіційного друкованого видання, в якому опублікована Інформація"_s},
                            {u"DAT_ODV"_s, u"Дата опубліковання Інформації в офіційному друкованому виданні"_s},
                            {u"ADR_WWW"_s,
                             u"Адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація"_s},
                            {u"DAT_WWW"_s, u"Дата розміщення на власній сторінці в мережі Інтернет"_s}}},
        .print = {.text = LayoutATitlistPage,
                  .fields = {{u"POS_PODP"_s},
                             {u"FIO_PODP"_s},
                             {u"DAT_PODP"_s},
                             titlistMade(titlistReportYear),
                             {u"E_NAME"_s},
                             {.field = u"E_OPF"_s, .kind = ValueKind::Classifier, .classifier = u"total_opf"_s},
                             titlistMade(issuerCode),
                             titlistMade(titlistAddress),
                             {.kind = ValueKind::Joined, .parts = {u"E_PHONE"_s, u"E_FAX"_s}, .separator = u", "_s},
                             titlistMade(mailParagraph, ValueKind::ComputedRtf),
                             {u"DAT_ROZM"_s},
                             {.kind = ValueKind::Joined, .parts = {u"NUM_ODV"_s, u"NAME_ODV"_s}, .separator = u" "_s},
                             {u"DAT_ODV"_s},
                             {.kind = ValueKind::Fixed, .text = u"3. Річна інформація розміщена на власній сторінці"_s},
                             {u"ADR_WWW"_s},
                             {u"DAT_WWW"_s},
                             {.kind = ValueKind::Fixed, .text = QString()}}},
    });
    // One row that is always there: its fields are checked even without it, and the page prints.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

// Tells whether there is a current record to read or edit. An open table without rows gives false,
// and the callers then use their own answer for a missing row.
bool onRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

} // namespace

// The base gets a reference to the static spec, which outlives every section made from it.
TfATitlist::TfATitlist(QWidget* parent) : Section(record(), parent) {}

TfATitlist::~TfATitlist() = default;

const section::SectionSpec& TfATitlist::record()
{
    // One spec serves all instances, so nothing that belongs to a single report, such as the year,
    // may be stored in it.
    static const section::SectionSpec s = titlistTitleRecord();
    return s;
}

// Opens the window's own list to other code, so that options are named in one place only.
const QStringList& TfATitlist::OptionFields()
{
    return optionFields();
}

// Parallel to OptionFields(), entry by entry.
const QStringList& TfATitlist::OptionCaptions()
{
    return optionCaptions();
}

// Writes the choices of the current selection into the title row and then lets the base write the
// table. An empty table gets its row here and a filled one is edited, so repeated calls do not add
// a second row.
int TfATitlist::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    data::DataSet& ds = dataSet();
    if (!ds.isActive())
        ds.open();
    const SelectionValues& s = context().selection;
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    // Needs the data set in append or edit mode, which the branch above has set.
    StoreIssuerChoices(ds, s);
    // The row has to be posted before the base writes the table, or the choices would still be
    // pending in the edit buffer.
    ds.post();
    return Section::WriteToTable(ReportDir, ResultDir);
}

// Takes over last year's title row, then sets right the options that an older table could not
// supply. It returns 1 on each path, with or without a table to read.
int TfATitlist::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    data::DataSet& ds = dataSet();
    if (!ds.isActive())
        ds.open();
    const auto oldTable = files::findEntry(files::toPath(OldDir), u"Titlist.dbf"_s);
    if (!oldTable)
        return 1; // nothing to take over; the title page still counts as taken
    // Comes first because the options can be cleared only in a row that is already there; its own
    // result is not used.
    Section::LoadOldTable(OldDir, ReportDir);
    // The options come over only from a table that has them.
    if (dbf::Table::open(*oldTable).fieldIndex(OptionsProbe) < 0 && onRow(ds)) {
        // Sets each option to an explicit "not ticked" and does not leave it blank, all in one
        // edit, so the row is posted once.
        ds.edit();
        for (const QString& field : optionFields())
            ds.setValue(field, Selection::flagValue(false));
        ds.post();
    }
    return 1;
}

// Replaces the general check because the page has exactly one row to answer for and one rule that
// depends on the year. With ZvitGod at 2008 the rule for E_MAIL is skipped, with 2009 it applies.
bool TfATitlist::Check()
{
    const section::CheckSpec& c = record().check;
    data::DataSet& ds = dataSet();
    // Settled once before the loop: without a row, checkText() would have no record to read.
    const bool row = onRow(ds);
    QStringList findings;
    for (const section::CheckRule& rule : c.rules) {
        if (rule.field == u"E_MAIL"_s && ZvitGod < MailFromYear)
            continue;
        // Without a row each rule that applies yields its "not filled" finding, so an empty title
        // page lists all its fields and does not pass as complete.
        const QString finding = row ? checkText(ds, rule) : u"   Не заповнене поле \"%1\""_s.arg(rule.label);
        if (!finding.isEmpty())
            findings << finding;
    }
    // Called even when nothing was found, and its answer is the result of the check.
    return fWrongs()->writeBlock(c.header, findings, c.leadingEmptyLine);
}

// True only when ROZM_PRI is ticked and ROZM_PUB is not. With both ticked, or with no row at all,
// the answer is false and the publication uses the general layout.
bool TfATitlist::IsPrivatePlacementOnly()
{
    data::DataSet& ds = dataSet();
    if (!onRow(ds))
        return false;
    return FieldText(ds, u"ROZM_PRI"_s) == u"1" && FieldText(ds, u"ROZM_PUB"_s) != u"1";
}

// Builds the publication text from the current row and returns it as a list with one entry.
QStringList TfATitlist::PrintPublicationFile()
{
    data::DataSet& ds = dataSet();
    // Gives an empty string when there is no row, so the text is still produced, with the year and
    // code filled and the rest blank.
    const auto field = [&ds](const QString& name) { return onRow(ds) ? FieldText(ds, name).trimmed() : QString(); };
    // Country, region, district, postcode, settlement and street joined by single blanks.
    QStringList parts{field(u"E_CONT"_s), older::RegionWord(field(u"E_OBL"_s)), older::DistrictWord(field(u"E_RAYON"_s)),
                      field(u"E_POST"_s), field(u"E_ADRES"_s), field(u"E_STREET"_s)};
    // An empty country or street would leave a blank at the end of the joined line, which the trim
    // takes off.
    const QString place = parts.join(u' ').trimmed();
    // The private layout is used only for a purely private placement; both are filled from the
    // same list of values below.
    QStringList layout;
    if (IsPrivatePlacementOnly())
        LayoutATitlistPubPrivate(layout);
    else
        LayoutATitlistPub(layout);
    // Matched to the layout by position, so both layouts must take the same seven values in this
    // order. Text typed by the user passes through TextToRtf(), while the year, code and date go
    // in as they are.
    const QVariantList values{QString::number(ZvitGod),
                              TextToRtf(field(u"E_NAME"_s)),
                              Edrpou,
                              TextToRtf(place),
                              TextToRtf(field(u"E_PHONE"_s)),
                              field(u"DAT_ROZM"_s),
                              TextToRtf(field(u"ADR_WWW"_s))};
    return {layout::fill(layout, values)};
}

// ---- the window ----

void TfATitlist::buildWindow()
{
    // Must run first: view() is used right after it without a test for null.
    Section::buildWindow();
    // When the region changes, the rule for settlements is given the text now shown in the box, or
    // an empty string if the box is not found.
    view()->on(u"E_OBL"_s, [this] {
        auto* region = view()->widgetAs<QComboBox>(u"E_OBL"_s);
        regions::settlementFollowsRegion(this, dataSet(), region ? region->currentText() : QString());
    });
}

// Refreshes the read-only boxes each time a window that already exists is shown again.
void TfATitlist::showEvent(QShowEvent* e)
{
    // Read before the base handles the event, since the view may come into being there. FormShow()
    // is thus called from here only if the view was there beforehand.
    const bool built = view() != nullptr;
    Section::showEvent(e);
    if (built)
        FormShow();
}

// Puts the issuer's code and the report year into their boxes, which have no field to fill them.
// It may be called before the window is built and then does nothing.
void TfATitlist::FormShow()
{
    if (!view())
        return;
    // Each box is tested on its own, so one that is missing does not keep the other from being
    // filled.
    if (auto* code = view()->widgetAs<QLineEdit>(u"eE_EDRPOU"_s))
        code->setText(Edrpou);
    if (auto* year = view()->widgetAs<QLineEdit>(u"eZvit_god"_s))
        year->setText(QString::number(ZvitGod));
}

} // namespace vz
