/*
 * Holds what sets the quarterly and annual twins apart, and the dialog that edits one external
 * document. The kTwins table gives each twin its class names, data module and writer, and the
 * dataset is looked up from there. The dialog writes straight into the current row of that
 * dataset: SetFile fills in the name, size and checksum, while the user types the address and
 * description. OK closes it only when FirstFinding has nothing to report. The dialog never posts
 * or cancels the row, which is left to the code that opened it.
 */
#include "framework/uExtpartsFile.h"

#include "framework/ControlKinds.h"
#include "framework/DataModules.h"
#include "framework/MessageBoxes.h"
#include "platform/Crc32.h"
#include "platform/FileLookup.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Both wrappers have the same signature, so one function pointer type in kTwins fits either, and a
// module is asked for only when the pointer is called.
ReportDataModule& quarterModule() { return dmQuarter(); }
ReportDataModule& annualModule() { return dmAnnual(); }

// The order matters: extpartsTwin takes row 0 for the quarterly twin and row 1 for the annual one.
const ExtpartsTwinSpec kTwins[] = {
    {ExtpartsTwin::Quarterly, "TfExtpartsQ", "TfExtpartsQFile", quarterModule, WriteDataSetToTableQ},
    {ExtpartsTwin::Annual, "TfExtparts", "TfExtpartsFile", annualModule, WriteDataSetToTable},
};

// One chooser serves every dialog of the run. Being a function-local static, it is built on first
// use, whatever order other statics are initialised in.
TExtpartsFileForm::FileChooser& fileChooser()
{
    static TExtpartsFileForm::FileChooser chooser;
    return chooser;
}

// An installed chooser replaces the file dialog entirely. An empty result means that nothing was
// chosen, and btnGetFileClick then leaves the row alone.
QString chooseFile(QWidget* parent)
{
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
    // The row lives in a static table, so callers may keep the reference.
    return kTwins[twin == ExtpartsTwin::Quarterly ? 0 : 1];
}

data::DataSet& ExtpartsDataSet(ExtpartsTwin twin)
{
    // The result of the lookup is dereferenced at once, so the module must have a dataset under
    // this name.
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

// Returns the chooser that was set before, so that a caller can put it back afterwards. Passing an
// empty one brings back the ordinary file dialog.
TExtpartsFileForm::FileChooser TExtpartsFileForm::setFileChooser(FileChooser chooser)
{
    FileChooser previous = std::move(fileChooser());
    fileChooser() = std::move(chooser);
    return previous;
}

void TExtpartsFileForm::build()
{
    // Makes a control bound to one field of the current row. The field's details are added only if
    // the dataset has that field.
    auto make = [this](form::Kind kind, const QString& field, bool readOnly) {
        form::Control c;
        c.kind = kind;
        c.field = field;
        c.readOnly = readOnly;
        form::ControlContext ctx{c, field, &ds_, std::nullopt, nullptr, this, binding_};
        if (auto f = ds_.findField(field))
            ctx.field = f->info();
        return form::controlKind(kind).make(ctx).widget;
    };

    auto* top = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Ім'я файлу:"_s, this), 0, 0);
    // Name, size and checksum are read-only because they must describe one and the same file;
    // SetFile sets them together.
    grid->addWidget(make(form::Kind::Edit, u"FILENAME"_s, true), 0, 1, 1, 2);
    grid->addWidget(new QLabel(u"Розмір файлу:"_s, this), 1, 0);
    grid->addWidget(make(form::Kind::Edit, u"FILESIZE"_s, true), 1, 1);
    grid->addWidget(new QLabel(u"байт"_s, this), 1, 2);
    grid->addWidget(new QLabel(u"Контрольна сума файлу:"_s, this), 2, 0);
    grid->addWidget(make(form::Kind::Edit, u"CRC32"_s, true), 2, 1);
    auto* btnGetFile = new QPushButton(u"Вибрати файл"_s, this);
    btnGetFile->setObjectName(u"btnGetFile"_s);
    btnGetFile->setAutoDefault(false);
    grid->addWidget(btnGetFile, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    top->addLayout(grid);

    auto* urlLabel = new QLabel(
        u"Повна адреса файлу (URL-адреса), за якою можна вільно та безпосередньо завантажити його копії:"_s, this);
    urlLabel->setWordWrap(true);
    top->addWidget(urlLabel);
    top->addWidget(make(form::Kind::Edit, u"URL"_s, false));
    top->addWidget(new QLabel(u"Примітки (опис документа):"_s, this));
    top->addWidget(make(form::Kind::Memo, u"OPYS"_s, false), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* btnOK = new QPushButton(u"ОК"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    // The other buttons have autoDefault off, so Enter stays with OK even when one of them has the
    // focus.
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(u"Відміна"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);

    connect(btnGetFile, &QPushButton::clicked, this, &TExtpartsFileForm::btnGetFileClick);
    connect(btnOK, &QPushButton::clicked, this, &TExtpartsFileForm::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TExtpartsFileForm::btnCancelClick);
    resize(520, 420);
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
    // A missing path or a folder is ignored, and the row keeps its earlier file.
    if (!info.exists() || info.isDir())
        return;
    // The checksum first: a file that cannot be read leaves the row as it was.
    const QString crc = CRC32Text(CRC32OfFile(FileName));
    // A row being added or edited is already open for change; only a browsing dataset has to be
    // switched to editing first.
    if (ds_.state() == data::DataSet::State::Browse)
        ds_.edit();
    ds_.setValue(u"FILESIZE"_s, qint64(info.size()));
    ds_.setValue(u"CRC32"_s, crc);
    // Only the name is stored, without its folder: "/docs/plan.pdf" gives "plan.pdf".
    ds_.setValue(u"FILENAME"_s, info.fileName());
}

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
    const QString finding = FirstFinding(ds_);
    if (!finding.isEmpty()) {
        msg::warning(this, finding, msg::Buttons::Ok);
        // The dialog stays open and the row stays in its edit state, so the user can correct the
        // entry and press OK again.
        return;
    }
    accept();
}

void TExtpartsFileForm::btnCancelClick()
{
    // Nothing is undone here: TExtpartsForm::editInDialog sees the rejected result and cancels the
    // row.
    reject();
}

// The caller owns the returned dialog; a parent, if given, deletes it only if it still exists when
// the parent goes.
TExtpartsFileForm* makeExtpartsFileForm(ExtpartsTwin twin, QWidget* parent)
{
    if (twin == ExtpartsTwin::Quarterly)
        return new TfExtpartsQFile(parent);
    return new TfExtpartsFile(parent);
}

} // namespace vz
