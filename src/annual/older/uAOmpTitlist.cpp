/*
 * Describes a single-row title page as one record, which supplies the window, the check labels and
 * the printed places, and adds by hand what the record cannot hold. On saving, the row is created
 * or reopened, the issuer's code and the option marks are written into it, and only then does the
 * base class do its own saving. The report year is a value of the section and not a field of the
 * row. It is therefore computed for the printout and written into its box each time FormShow()
 * runs.
 */
#include "annual/older/uAOmpTitlist.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/IssuerOptions.h"
#include "framework/sections/LayoutValues.h"
#include "print/sections/LocalBondLayouts.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The table entry and the window both use this name, which binds the controls to the row;
// WriteToTable() reaches the same row through dataSet().
const QString DataSetName = u"adodsOmpTitlist"_s;
// The placements of a securities issuer, none of them this kind's.
const QStringList NoPlacements{u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s};

// The year is taken from the section that owns the printed row, so it follows the open report and
// needs no column in the table.
QString reportYear(const section::PrintRow& row)
{
    return QString::number(row.section->ZvitGod);
}

// Outer blanks are cut, so a field holding only spaces reaches the address as an empty part.
QString text(const section::PrintRow& row, const QString& field)
{
    return row.text(field).trimmed();
}

// Postcode, region, district, settlement, street.
QString ompTitlistAddress(const section::PrintRow& row)
{
    // Only the region and the district pass through the word helpers; the postcode, settlement and
    // street go in as typed, less their outer blanks.
    return layout::addressText({text(row, u"E_POST"_s), older::RegionWord(text(row, u"E_OBL"_s)),
                                older::DistrictWord(text(row, u"E_RAYON"_s)), text(row, u"E_ADRES"_s),
                                text(row, u"E_STREET"_s)});
}

// Wraps a function as a print field with no field name of its own: the printed value is whatever
// the function returns for the row.
section::PrintField made(section::ValueFn fn)
{
    return {.kind = ValueKind::Computed, .compute = fn};
}

// Each field with its caption in the window, its check label and its place in the printout.
form::Control field(const QString& name, const QString& label, int check, int print, Kind kind = Kind::Edit)
{
    // Zero as the print number gives a field no place of its own. E_POST, for example, is checked
    // as number 6 but reaches the page only inside the address.
    return {.kind = kind, .field = name, .label = label, .use = {.check = check, .print = print}};
}

// The printed places come from two sources that must interlock. The controls take 1, 2, 3, 5, 8,
// 9, 11, 12 and 13, which leaves 4, 6, 7 and 10 for the four entries of .print.fields in their
// order: year, address, telephone with fax, journal number with name. Giving a control one of the
// free numbers, or reordering those entries, shifts values into the wrong places of the layout.
section::SectionSpec titleRecord()
{
    section::SectionSpec s = section::declared(older::olderSection({
        .className = u"TfAOmpTitlist"_s,
        .slot = 0,
        .caption = u"Титульний аркуш звіту"_s,
        .tables = {{.table = u"Titlist"_s, .dataSet = DataSetName, .folder = older::LocalBondTemplates, .memo = false}},
        .window = {.heading = u"Титульний аркуш звіту"_s,
                   .dataSet = DataSetName,
                   .controls = {field(u"POS_PODP"_s, u"Посада (особи емітента, яка підписує Інформацію)"_s, 1, 1),
                                field(u"FIO_PODP"_s, u"Прізвище та ініціали керівника"_s, 2, 2),
                                field(u"DAT_PODP"_s, u"Дата (підписання Інформації)"_s, 3, 3, Kind::Date),
                                {.kind = Kind::Edit,
                                 .label = u"Звітний рік"_s,
                                 .readOnly = true,
                                 .name = u"eZvit_god"_s,
                                 .width = 80},
                                field(u"E_NAME"_s, u"Повне найменування емітента"_s, 4, 5),
                                {.kind = Kind::ClassifierCombo,
                                 .field = u"E_OBL"_s,
                                 .label = u"Область"_s,
                                 .classifier = u"a_obl"_s,
                                 .use = {.check = 5}},
                                {.kind = Kind::Edit, .field = u"E_RAYON"_s, .label = u"Район"_s},
                                field(u"E_POST"_s, u"Індекс"_s, 6, 0),
                                field(u"E_ADRES"_s, u"Населений пункт"_s, 7, 0),
                                field(u"E_STREET"_s, u"Вулиця, будинок"_s, 8, 0),
                                field(u"E_PHONE"_s, u"Міжміський код та телефон емітента"_s, 9, 0),
                                {.kind = Kind::Edit, .field = u"E_FAX"_s, .label = u"Факс"_s},
                                field(u"E_MAIL"_s, u"Електронна поштова адреса емітента"_s, 10, 8),
                                field(u"DAT_ROZM"_s,
                                      u"Дата розміщення Інформації в загальнодоступній інформаційній базі даних Комісії"_s,
                                      11, 9, Kind::Date),
                                field(u"NUM_ODV"_s,
                                      u"Номер офіційного друкованого видання, в якому опублікована Інформація"_s, 12, 0),
                                field(u"NAME_ODV"_s,
                                      u"Найменування офіційного друкованого видання, в якому опублікована Інформація"_s,
                                      13, 0),
                                field(u"DAT_ODV"_s, u"Дата опубліковання Інформації в офіційному друкованому виданні"_s,
                                      14, 11, Kind::Date),
                                {.kind = Kind::Edit,
                                 .field = u"ADR_WWW"_s,
                                 .label = u"Адреса власної сторінки в мережі Інтернет"_s,
                                 .use = {.print = 12}},
                                {.kind = Kind::Date,
                                 .field = u"DAT_WWW"_s,
                                 .label = u"Дата розміщення на власній сторінці в мережі Інтернет"_s,
                                 .use = {.print = 13}}},
                   .okCaption = u"Ok"_s,
                   .minimumSize = QSize(720, 600)},
        .check = {.header = u"Титульний аркуш:"_s},
        // The places the fields leave: the year, the address, the telephone and fax, the journal.
        .print = {.text = LayoutAOmpTitlistPage,
                  .fields = {made(reportYear),
                             made(ompTitlistAddress),
                             {.kind = ValueKind::Joined, .parts = {u"E_PHONE"_s, u"E_FAX"_s}, .separator = u" "_s},
                             {.kind = ValueKind::Joined, .parts = {u"NUM_ODV"_s, u"NAME_ODV"_s}, .separator = u" "_s}}},
    }));
    // One row that is always there: its fields are checked even without it, and the page prints.
    s.check.emptyTable = false;
    // Both switches are set after section::declared() has returned, so they override whatever
    // value it left in them.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

// The record handed to the base is a function-level static, so the reference stays valid however
// long the section lives.
TfAOmpTitlist::TfAOmpTitlist(QWidget* parent) : Section(record(), parent) {}

TfAOmpTitlist::~TfAOmpTitlist() = default;

const section::SectionSpec& TfAOmpTitlist::record()
{
    // Built on the first call and shared by every later one. titleRecord() reads file-level
    // strings such as DataSetName, so record() must not be called from a static initialiser of
    // another file, where they may not be set yet.
    static const section::SectionSpec s = titleRecord();
    return s;
}

// Prepares the row completely before handing over to the base method, whose result is returned
// unchanged.
int TfAOmpTitlist::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    data::DataSet& ds = dataSet();
    // The data set has to be open before it can be asked whether it holds a row.
    if (!ds.isActive())
        ds.open();
    // A row is appended only when there is none; otherwise the current one is edited, so saving
    // repeatedly does not add rows.
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    // These values are written at every save and replace whatever the row held before.
    ds.setValue(u"E_EDRPOU"_s, Edrpou);
    ds.setValue(u"E_OZN"_s, 0);
    ds.setValue(u"ROZM_OMP"_s, 1);
    // Neither a securities issuer's options nor its placements.
    for (const QString& f : IssuerOptionFields() + NoPlacements)
        ds.setValue(f, 2);
    // Posting ends the edit, so the base method starts from a stored row and not from one with
    // pending changes.
    ds.post();
    return Section::WriteToTable(ReportDir, ResultDir);
}

// The presence of the view is noted before the base call, because the view may first appear during
// it. Only a view that was already there is refreshed here, which brings the year up to date when
// the window is shown again.
void TfAOmpTitlist::showEvent(QShowEvent* e)
{
    const bool built = view() != nullptr;
    Section::showEvent(e);
    if (built)
        FormShow();
}

void TfAOmpTitlist::FormShow()
{
    if (!view())
        return;
    // The box is bound to no field, so its text is set by hand. The name must match the read-only
    // control in titleRecord(); when no such box is found, nothing is written.
    if (auto* year = view()->widgetAs<QLineEdit>(u"eZvit_god"_s))
        year->setText(QString::number(ZvitGod));
}

} // namespace vz
