/*
 * Shows a list of external documents and passes it between a dataset, a pair of DBF files and the
 * report's XML, for a quarterly and an annual twin. The twin given to the constructor picks the
 * dataset, module and writer through extpartsTwin, so the two subclasses differ only in how they
 * copy empty tables. The list and its edit dialog work on one shared dataset, whose current row
 * and edit state pass between them. Adding or editing first opens a row for change, then
 * editInDialog shows the dialog and closes the change with post or cancel.
 */
#include "framework/uExtparts.h"

#include "framework/ControlKinds.h"
#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/XmlTables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const QString Caption = u"Перелік зовнішніх документів, які є у публічному доступі"_s;
// The .dbt file holds the memo text belonging to the .dbf, so the two are copied as a pair
// throughout.
const QString DbfFile = u"Extparts.dbf"_s;
const QString DbtFile = u"Extparts.dbt"_s;
const QString NN = u"nn"_s;
const QString CRC32 = u"CRC32"_s;

} // namespace

// No widgets are made here, only in buildWindow. ds_ refers to the module's own dataset, so
// ReadFromTable can run without a window.
TExtpartsForm::TExtpartsForm(ExtpartsTwin twin, QWidget* parent)
    : tBaseForm(parent), twin_(twin), ds_(ExtpartsDataSet(twin))
{
    setObjectName(QString::fromLatin1(extpartsTwin(twin).listClass));
    setWindowTitle(Caption);
}

TExtpartsForm::~TExtpartsForm() = default;

// ---- section operations ----

bool TExtpartsForm::ReadFromTable()
{
    if (!ds_.isActive())
        ds_.open();
    // Tables written by hand or by older editions: no position, or a checksum that lost its
    // leading zeros on the way through a number.
    for (ds_.first(); !ds_.eof(); ds_.next()) {
        if (ds_.value(NN).isNull()) {
            ds_.edit();
            ds_.setValue(NN, 1);
            ds_.post();
        }
        const QString crc = ds_.value(CRC32).toString();
        // A 32-bit checksum takes eight hex digits: "1A2B3" has five characters and becomes
        // "0001A2B3", and an empty value becomes eight zeros.
        if (crc.size() < 8) {
            ds_.edit();
            ds_.setValue(CRC32, crc.rightJustified(8, u'0'));
            ds_.post();
        }
    }
    // The loop ends past the last row, so the cursor is put back on the first.
    ds_.first();
    return true;
}

int TExtpartsForm::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    const ExtpartsTwinSpec& spec = extpartsTwin(twin_);
    // The writer comes from the twin's row in kTwins, which lets both forms share this body. The
    // files are copied only once it has returned.
    spec.writer(*this, *spec.module().ADOCommand1, ds_);
    Folders::CopyReportFiles({DbfFile, DbtFile}, ReportDir, ResultDir);
    return 1;
}

xml::Element TExtpartsForm::WriteToXML(xml::Element Node, bool WithRows)
{
    // A closed or empty dataset adds nothing, and the caller gets its node back unchanged.
    if (ds_.isActive() && ds_.recordCount() > 0)
        DataSetToXML(*this, ds_, Node, WithRows);
    return Node;
}

bool TExtpartsForm::CopyTableFiles(const QString& SourceDir, const QString& Target, bool Overwrite)
{
    // Both copies are made before the results are combined, so a failed .dbf does not keep the
    // .dbt from being tried.
    const bool dbf = Folders::myCopyFile(DbfFile, SourceDir, Target, Overwrite);
    const bool dbt = Folders::myCopyFile(DbtFile, SourceDir, Target, Overwrite);
    return dbf && dbt;
}

// ---- the window ----

void TExtpartsForm::buildWindow()
{
    auto* top = new QVBoxLayout(this);

    auto* heading = new QLabel(Caption, this);
    heading->setObjectName(u"lblHeading"_s);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    top->addWidget(heading);

    form::Control grid;
    grid.kind = form::Kind::Grid;
    grid.name = u"dbgrdhRozm_cp"_s;
    grid.readOnly = true;
    grid.navigator = 0;
    grid.columns = {{NN, u"№ з/п"_s, 60}, {u"filename"_s, u"Ім'я файлу"_s, 400}};
    form::ControlContext gridCtx{grid, grid.name, &ds_, std::nullopt, nullptr, this, binding_};
    const form::MadeControl madeGrid = form::controlKind(form::Kind::Grid).make(gridCtx);
    // The cast gives null if the control is not a QTableView, hence the test before the
    // double-click is connected below.
    grid_ = qobject_cast<QTableView*>(madeGrid.widget);
    top->addWidget(madeGrid.outer, 2);

    form::Control memo;
    memo.kind = form::Kind::Memo;
    memo.field = u"OPYS"_s;
    memo.readOnly = true;
    form::ControlContext memoCtx{memo, memo.field, &ds_, std::nullopt, nullptr, this, binding_};
    if (auto f = ds_.findField(memo.field))
        memoCtx.field = f->info();
    top->addWidget(form::controlKind(form::Kind::Memo).make(memoCtx).outer, 1);

    auto* buttons = new QHBoxLayout;
    auto* btnAdd = new QPushButton(u"Додати"_s, this);
    btnAdd->setObjectName(u"btnAdd"_s);
    btnEdit_ = new QPushButton(u"Редагувати"_s, this);
    btnEdit_->setObjectName(u"btnEdit"_s);
    btnDelete_ = new QPushButton(u"Видалити"_s, this);
    btnDelete_->setObjectName(u"btnDelete"_s);
    for (QPushButton* b : {btnAdd, btnEdit_.data(), btnDelete_.data()}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    top->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, &TExtpartsForm::btnAddClick);
    connect(btnEdit_, &QPushButton::clicked, this, &TExtpartsForm::btnEditClick);
    connect(btnDelete_, &QPushButton::clicked, this, &TExtpartsForm::btnDeleteClick);
    if (grid_)
        connect(grid_, &QTableView::doubleClicked, this, &TExtpartsForm::dbgrdhRozm_cpDblClick);
    resize(600, 450);
}

void TExtpartsForm::showEvent(QShowEvent* e)
{
    tBaseForm::showEvent(e);
    FormShow();
}

void TExtpartsForm::FormShow()
{
    UpdateButtons();
}

void TExtpartsForm::UpdateButtons()
{
    // Edit and delete need a row to act on; adding does not, so btnAdd stays enabled.
    const bool any = ds_.isActive() && ds_.recordCount() > 0;
    if (btnEdit_)
        btnEdit_->setEnabled(any);
    if (btnDelete_)
        btnDelete_->setEnabled(any);
}

// The caller must already have put the row into edit or append state, because this method only
// ends that state: OK posts the row, and any other way of closing the dialog cancels it.
bool TExtpartsForm::editInDialog()
{
    // The dialog also has this form as its parent, but the unique_ptr destroys it on return, so
    // closed dialogs do not pile up until the form goes.
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(twin_, this));
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (ok)
        ds_.post();
    else
        ds_.cancel();
    UpdateButtons();
    return ok;
}

void TExtpartsForm::btnAddClick()
{
    // Counted before append, so the pending row cannot affect the number: with 3 rows the new one
    // gets position 4.
    const int before = ds_.recordCount();
    ds_.append();
    ds_.setValue(NN, before + 1);
    editInDialog();
}

void TExtpartsForm::btnEditClick()
{
    if (!ds_.isActive() || ds_.recordCount() == 0)
        return;
    ds_.edit();
    editInDialog();
}

void TExtpartsForm::btnDeleteClick()
{
    if (!ds_.isActive() || ds_.recordCount() == 0)
        return;
    // Read first, because after deleteRecord the cursor no longer stands on the removed row.
    const qint64 removed = ds_.value(NN).toLongLong();
    ds_.deleteRecord();
    const int place = ds_.recNo();
    // Close the gap, so the positions stay 1 to n.
    for (ds_.first(); !ds_.eof(); ds_.next()) {
        const qint64 nn = ds_.value(NN).toLongLong();
        // Removing position 2 from 1, 2, 3, 4 leaves 1, 3, 4; the last two become 2 and 3, and
        // position 1 is not touched.
        if (nn > removed) {
            ds_.edit();
            ds_.setValue(NN, nn - 1);
            ds_.post();
        }
    }
    // Renumbering moved the cursor through the whole table, so it returns to where the delete had
    // left it.
    if (place > 0)
        ds_.setRecNo(place);
    UpdateButtons();
}

void TExtpartsForm::dbgrdhRozm_cpDblClick()
{
    btnEditClick();
}

// ---- the twins ----

TfExtpartsQ::TfExtpartsQ(QWidget* parent) : TExtpartsForm(ExtpartsTwin::Quarterly, parent) {}

bool TfExtpartsQ::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // The first argument is ignored: the source is the templates folder, and overwriting is
    // switched on.
    return CopyTableFiles(Folders::GetTemplatesPath(u"Quarter\\854"_s), ReportDir, true);
}

TfExtparts::TfExtparts(QWidget* parent) : TExtpartsForm(ExtpartsTwin::Annual, parent) {}

bool TfExtparts::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    // Only the value 1 asks for overwriting; 0, 2 or -1 all pass false.
    return CopyTableFiles(SourceDir, Target, Overwrite == 1);
}

} // namespace vz
