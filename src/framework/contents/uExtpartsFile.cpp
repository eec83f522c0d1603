/*
 * Edits one attached document in the current row of the twin's adodsExtparts dataset. Choosing a
 * file sends its path through SetFile, which writes size, checksum and name into the row, while OK
 * runs FirstFinding over the same row and closes the dialog only when it finds nothing. Both twins
 * run this code and differ only by their kTwins entry, which supplies the data module and the
 * object name. The dialog never posts or cancels the row itself, so its result code is what the
 * caller must act on.
 */
#include "framework/contents/uExtpartsFile.h"

#include "framework/data/DataModules.h"
#include "framework/sections/FormBuilder.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Crc32.h"
#include "platform/FileLookup.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Gives the module accessor the signature that ExtpartsTwinSpec stores. The module is fetched when
// the pointer is called, not while the static table is being initialised.
ReportDataModule& quarterModule() { return dmQuarter(); }
ReportDataModule& annualModule() { return dmAnnual(); }

// The order matters: extpartsTwin picks by position, 0 for quarterly and 1 for annual.
const ExtpartsTwinSpec kTwins[] = {
    {ExtpartsTwin::Quarterly, "TfExtpartsQ", "TfExtpartsQFile", quarterModule, WriteDataSetToTableQ},
    {ExtpartsTwin::Annual, "TfExtparts", "TfExtpartsFile", annualModule, WriteDataSetToTable},
};

// One chooser shared by the dialogs of both twins, created on first use. It is returned by
// reference so that setFileChooser can replace it in place.
TExtpartsFileForm::FileChooser& fileChooser()
{
    static TExtpartsFileForm::FileChooser chooser;
    return chooser;
}

QString chooseFile(QWidget* parent)
{
    // An installed chooser replaces the file dialog completely, and its answer is passed on
    // unchecked; SetFile does the checking.
    if (fileChooser())
        return fileChooser()(parent);
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool startsWithExactly(const QString& text, QStringView prefix)
{
    return text.left(prefix.size()) == prefix; // letter case counts
}

} // namespace

const ExtpartsTwinSpec& extpartsTwin(ExtpartsTwin twin)
{
    return kTwins[twin == ExtpartsTwin::Quarterly ? 0 : 1];
}

data::DataSet& ExtpartsDataSet(ExtpartsTwin twin)
{
    // The module must hold a dataset of this name, because the result is bound as a reference for
    // the dialog's whole life.
    return *extpartsTwin(twin).module().ds(u"adodsExtparts"_s);
}

quint32 CRC32OfFile(const QString& FileName)
{
    return crc32OfFile(files::toPath(FileName));
}

QString CRC32Text(quint32 crc)
{
    return crc32Hex(crc);
}

// ---- the dialog ----

TExtpartsFileForm::TExtpartsFileForm(ExtpartsTwin twin, QWidget* parent)
    : QDialog(parent), twin_(twin), ds_(ExtpartsDataSet(twin))
{
    setObjectName(QString::fromLatin1(extpartsTwin(twin).fileClass));
    setWindowTitle(u"Зовнішній документ, який є у публічному доступі"_s);
    build();
}

TExtpartsFileForm::~TExtpartsFileForm() = default;

TExtpartsFileForm::FileChooser TExtpartsFileForm::setFileChooser(FileChooser chooser)
{
    // The moved-from function has an unspecified value until the next line overwrites it. Passing
    // an empty chooser brings the file dialog back.
    FileChooser previous = std::move(fileChooser());
    fileChooser() = std::move(chooser);
    return previous;
}

const form::FormSpec& TExtpartsFileForm::windowSpec()
{
    using form::Kind;
    // Built once and shared by both twins. The three read-only fields are filled by SetFile alone;
    // the user types only URL and OPYS.
    static const form::FormSpec s{
        .caption = u"Зовнішній документ, який є у публічному доступі"_s,
        .dataSet = u"adodsExtparts"_s,
        .controls =
            {
                {.kind = Kind::Edit, .field = u"FILENAME"_s, .label = u"Ім'я файлу:"_s, .readOnly = true},
                {.kind = Kind::Row,
                 .label = u"Розмір файлу:"_s,
                 .controls = {{.kind = Kind::Edit, .field = u"FILESIZE"_s, .readOnly = true},
                              {.kind = Kind::Label, .label = u"байт"_s}}},
                {.kind = Kind::Edit, .field = u"CRC32"_s, .label = u"Контрольна сума файлу:"_s, .readOnly = true},
                {.kind = Kind::Row,
                 .controls = {{.kind = Kind::Button, .label = u"Вибрати файл"_s, .name = u"btnGetFile"_s}}},
                {.kind = Kind::Label,
                 .label =
                     u"Повна адреса файлу (URL-адреса), за якою можна вільно та безпосередньо завантажити його копії:"_s},
                {.kind = Kind::Edit, .field = u"URL"_s},
                {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Примітки (опис документа):"_s},
            },
        .okButton = u"btnOK"_s,
        .okCaption = u"ОК"_s,
        .buttons = {{.kind = Kind::Button, .label = u"Відміна"_s, .name = u"btnCancel"_s}},
        .minimumSize = QSize(520, 420),
    };
    return s;
}

void TExtpartsFileForm::build()
{
    // The keys of .actions must equal the button names in windowSpec, or a button has no handler
    // here. OK is passed separately.
    form::FormBuilder builder(*this, form::FormSources::of(extpartsTwin(twin_).module()));
    builder.build(windowSpec(), {.ok = [this] { btnOKClick(); },
                                 .actions = {{u"btnGetFile"_s, [this] { btnGetFileClick(); }},
                                             {u"btnCancel"_s, [this] { btnCancelClick(); }}}});
}

void TExtpartsFileForm::btnGetFileClick()
{
    const QString file = chooseFile(this);
    if (!file.isEmpty())
        SetFile(file);
}

void TExtpartsFileForm::SetFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    // A missing path or a folder is ignored without a message, and the row keeps its values.
    if (!info.exists() || info.isDir())
        return;
    // The checksum first: a file that cannot be read leaves the row as it was.
    const QString crc = CRC32Text(CRC32OfFile(FileName));
    // A row already in edit or insert state stays in it; only a browsed row has to be opened
    // before setValue.
    if (ds_.state() == data::DataSet::State::Browse)
        ds_.edit();
    ds_.setValue(u"FILESIZE"_s, qint64(info.size()));
    ds_.setValue(u"CRC32"_s, crc);
    // Only the last part of the path is stored: "docs/a.pdf" gives "a.pdf".
    ds_.setValue(u"FILENAME"_s, info.fileName());
}

// Stops at the first failure, so the user sees one message at a time. The empty address is tested
// before its prefix, otherwise a blank field would be reported as a wrong beginning.
QString TExtpartsFileForm::FirstFinding(data::DataSet& ds)
{
    const QString url = ds.value(u"URL"_s).toString();
    if (ds.value(u"FILENAME"_s).toString().isEmpty())
        return u"Не обрано файл"_s;
    if (url.isEmpty())
        return u"Не заповнене поле \"Повна адреса файлу...\""_s;
    if (!startsWithExactly(url, u"http://") && !startsWithExactly(url, u"https://"))
        return u"Значення поля \"Повна адреса файлу...\" має починатись з 'http://' або 'https://'"_s;
    if (ds.value(u"OPYS"_s).toString().isEmpty())
        return u"Не заповнене поле \"Примітки (опис документа)\""_s;
    return {};
}

void TExtpartsFileForm::btnOKClick()
{
    // Judges the values in the dataset, not the text in the controls. On a finding the dialog
    // stays open with the row still being edited.
    const QString finding = FirstFinding(ds_);
    if (!finding.isEmpty()) {
        msg::warning(this, finding, msg::Buttons::Ok);
        return;
    }
    accept();
}

void TExtpartsFileForm::btnCancelClick()
{
    reject();
}

TExtpartsFileForm* makeExtpartsFileForm(ExtpartsTwin twin, QWidget* parent)
{
    // With a null parent the caller has to delete the dialog.
    if (twin == ExtpartsTwin::Quarterly)
        return new TfExtpartsQFile(parent);
    return new TfExtpartsFile(parent);
}

} // namespace vz
