/*
 * Holds a report title page as data and drives it through the Section base class. One static
 * specification names the table, the window's controls, the check rules and the print fields, and
 * the constructor hands it to Section. Showing the window leads through showEvent to FormShow,
 * which refills the legal form list and then brings the boxes into line with the row. Saving goes
 * through WriteToTable, which puts the window's choices into the row before the base class writes
 * it. Column names tie control, rule and print field together, so a renamed column must be changed
 * in all three places.
 */
#include "quarterly/uQTitlist72.h"

#include "framework/data/DataModule.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterTitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;

// The table entry and the window both refer to this name, so the boxes edit the row of the same
// table that the section opens.
const QString DataSetName = u"adodsTitlist"_s;

// The order of the list is the order of the page: the signer, the period, the issuer's numbered
// items, then the publication dates. The qtitle pieces are shared with the other title page, so a
// change to them shows in both windows.
QList<Control> controls()
{
    // The type is spelled out because a bare braced list cannot stand on the left of the + that
    // appends the own flags.
    return QList<Control>{
        {.kind = Kind::Heading, .label = u"Проміжна інформація емітента цінних паперів"_s, .name = u"lblHeading"_s},
        {.kind = Kind::Edit, .field = u"POS_PODP"_s, .label = u"Посада (особи, що підписує звіт)"_s,
         .name = u"dbePOS_PODP"_s},
        {.kind = Kind::Edit, .field = u"FIO_PODP"_s, .label = u"Прізвище та ініціали керівника"_s,
         .name = u"dbeFIO_PODP"_s},
        {.kind = Kind::Date, .field = u"DAT_PODP"_s, .label = u"Дата (підписання звіту)"_s, .name = u"dbeDAT_PODP"_s},
        qtitle::periodLine(),
        {.kind = Kind::Edit, .field = u"E_NAME"_s, .label = u"1. Повне найменування емітента"_s, .name = u"dbeE_NAME"_s},
        {.kind = Kind::ClassifierCombo, .field = u"E_OPF"_s, .label = u"2. Організаційно-правова форма"_s,
         .classifier = u"total_opf"_s, .name = u"dbcbeE_OPF"_s},
        qtitle::issuerCodeBox(),
        {.kind = Kind::Group,
         .label = u"4. Місцезнаходження"_s,
         .name = u"grpLocation"_s,
         .controls = {{.kind = Kind::Edit, .field = u"E_POST"_s, .label = u"Індекс"_s, .name = u"dbeE_POST"_s},
                      {.kind = Kind::Edit, .field = u"E_ADRES"_s, .label = u"Населений пункт"_s,
                       .name = u"dbeE_ADRES"_s},
                      {.kind = Kind::Edit, .field = u"E_STREET"_s, .label = u"Вулиця, будинок"_s,
                       .name = u"dbeE_STREET"_s}}},
        {.kind = Kind::Row,
         .controls = {{.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"5. Міжміський код, телефон"_s,
                       .name = u"dbeE_PHONE"_s},
                      {.kind = Kind::Edit, .field = u"E_FAX"_s, .label = u"факс"_s, .name = u"dbeE_FAX"_s}}},
        {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"6. Адреса електронної пошти"_s, .name = u"dbeE_mail"_s},
        {.kind = Kind::Heading, .label = u"II. Дані про дату та місце оприлюднення проміжної інформації"_s,
         .name = u"lblPlacement"_s},
        {.kind = Kind::Date, .field = u"DAT_ROZM"_s,
         .label = u"1. Проміжна інформація розміщена у загальнодоступній інформаційній базі даних Комісії"_s,
         .name = u"dbeDAT_ROZM"_s},
        {.kind = Kind::Row,
         .controls = {{.kind = Kind::Edit, .field = u"ADR_WWW"_s, .label = u"2. Проміжна інформація розміщена на сторінці"_s,
                       .name = u"dbeADR_WWW"_s},
                      {.kind = Kind::Date, .field = u"DAT_WWW"_s, .label = u"(дата)"_s, .name = u"dbeDAT_WWW"_s,
                       .width = 120}}},
    } + qtitle::ownFlagControls();
}

// The address of postal code, settlement and street; a street of blanks adds nothing.
QString addressText(const section::PrintRow& row)
{
    // The space is added even when the postal code is empty; the trim at the end takes it away
    // again. For example, "01001", "Київ" and " Хрещатик, 1 " give "01001 Київ, Хрещатик, 1".
    QString s = row.text(u"E_POST"_s) + u' ' + row.text(u"E_ADRES"_s);
    if (const QString street = row.text(u"E_STREET"_s).trimmed(); !street.isEmpty())
        s += u", "_s + street;
    // With no postal code and no street the string is " Київ" at this point, and becomes "Київ".
    return s.trimmed();
}

} // namespace

// record() is static, so it can be called here, before the object itself exists.
TfQTitlist72::TfQTitlist72(QWidget* parent) : Section(record(), parent) {}

TfQTitlist72::~TfQTitlist72() = default;

const section::SectionSpec& TfQTitlist72::record()
{
    // Built on the first call and shared by every instance, so it must not hold a value of one
    // particular report. What varies comes through functions such as addressText, which receive
    // the row. The year limit uses the same NewEditionYear as the lower limit in TfQTitlist854;
    // moving one without the other would leave years with two title pages or with none.
    static const section::SectionSpec s{
        .className = u"TfQTitlist72"_s,
        .slot = 0,
        .beforeYear = NewEditionYear,
        .caption = u"Титульний аркуш звіту"_s,
        // A table of the still older shape lacks E_EMAIL: it is brought to the template on reading.
        .tables = {{.table = u"Titlist"_s, .dataSet = DataSetName, .memo = false, .upgradeProbe = u"E_EMAIL"_s}},
        .carry = section::CarryOver::RowCopy,
        .window = {.dataSet = DataSetName, .controls = controls(), .okButton = u"btn1"_s, .okCaption = u"Ok"_s,
                   .minimumSize = QSize(760, 600)},
        // The field only marks the table's shape: the regulator's row has never carried it.
        .xmlSkip = {u"E_EMAIL"_s},
        // The title page's block opens the list: no empty line before it.
        .check = {.leadingEmptyLine = false,
                  .rules = {{u"POS_PODP"_s, u"Посада (особи, що підписує звіт)"_s},
                            {u"FIO_PODP"_s, u"Прізвище та ініціали керівника"_s},
                            {u"DAT_PODP"_s, u"Дата (підписання звіту)"_s},
                            {u"E_NAME"_s, u"Повне найменування емітента"_s},
                            {u"E_OPF"_s, u"Організаційно-правова форма емітента"_s},
                            {u"E_POST"_s, u"Індекс"_s},
                            {u"E_ADRES"_s, u"Населений пункт"_s},
                            {u"E_STREET"_s, u"Вулиця, будинок"_s},
                            {u"DAT_ROZM"_s, u"Дата розміщення в загальнодоступній інформаційній базі даних Комісії"_s},
                            {u"ADR_WWW"_s, u"Адреса сторінки власного веб-сайту, на якій розміщена Інформація"_s},
                            {u"DAT_WWW"_s, u"Дата розміщення на сторінці власного веб-сайту"_s},
                            {u"E_MAIL"_s, u"Адреса електронної пошти"_s}}},
        .print = {.text = LayoutQTitlist72Page,
                  .fields = {{u"POS_PODP"_s},
                             {u"FIO_PODP"_s},
                             {u"DAT_PODP"_s},
                             qtitle::quarterValue(),
                             qtitle::yearValue(),
                             {u"E_NAME"_s},
                             qtitle::legalFormValue(),
                             qtitle::issuerCodeValue(),
                             {.kind = section::ValueKind::Computed, .compute = addressText},
                             {.kind = section::ValueKind::Joined,
                              .parts = {u"E_PHONE"_s, u"E_FAX"_s},
                              .separator = u", "_s},
                             {u"E_MAIL"_s},
                             {u"DAT_ROZM"_s},
                             {u"ADR_WWW"_s},
                             {u"DAT_WWW"_s}}},
    };
    return s;
}

void TfQTitlist72::showEvent(QShowEvent* e)
{
    // The first show builds the window, which runs FormShow itself.
    const bool built = view() != nullptr;
    // The view has to be tested before this call. Afterwards it exists on the first show as well,
    // and FormShow would then run twice.
    Section::showEvent(e);
    if (built)
        FormShow();
}

void TfQTitlist72::FormShow()
{
    // Until the window is built there are no boxes to fill.
    if (!view())
        return;
    // A reference database that cannot be read leaves the list as it was; the user is told.
    try {
        auto* opf = view()->widgetAs<QComboBox>(u"dbcbeE_OPF"_s);
        {
            // Qt makes the first item added to an empty box current and signals it. Without the
            // block, listeners would hear a choice that the user never made.
            const QSignalBlocker block(opf);
            opf->clear();
            for (const auto& [kd, nu] : form::readClassifier(*context().reference, u"total_opf"_s))
                opf->addItem(nu, kd.toString().trimmed());
        }
        // Clearing the box dropped its selection, so it must be set from the row again once the
        // new items are in.
        view()->binding().refresh(&dataSet());
    } catch (const PlatformError& e) {
        // The method goes on after the message, so the own flags and the report's key are shown
        // even without the legal forms.
        msg::error(this, e.message());
    }
    // The own boxes are loaded here and stored in WriteToTable; the two calls must go on using the
    // same ownBoxes set.
    qtitle::showOwnFlags(dataSet(), qtitle::ownBoxes(view()));
    qtitle::showKey(*view(), Edrpou, ZvitKv, ZvitGod);
}

int TfQTitlist72::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    // The older title belongs to the ordinary report only: every flag is stored.
    qtitle::storeChoices(dataSet(), context().selection, true, qtitle::ownBoxes(view()));
    // The base class writes the row, so the choices must already be in it; its result is passed on
    // unchanged.
    return Section::WriteToTable(ReportDir, ResultDir);
}

} // namespace vz
