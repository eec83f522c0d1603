/*
 * Keeps a report's list of external documents: rows with a position, a file name, a description
 * and a checksum, shown in a read-only grid and changed through a separate dialog. One class
 * serves the quarterly and the annual report; the twin value picks the data set, the data module,
 * the writer and the dialog, and the two small subclasses differ in how they lay the empty table.
 * The window, the table and the XML all work on the one data set ds_, so its cursor and its
 * pending edit are shared state.
 */
#include "framework/contents/uExtparts.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/XmlTables.h"

#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const QString Caption = u"Перелік зовнішніх документів, які є у публічному доступі"_s;
const QString DbfFile = u"Extparts.dbf"_s;
const QString DbtFile = u"Extparts.dbt"_s;
const QString NN = u"nn"_s;
const QString CRC32 = u"CRC32"_s;

} // namespace

TExtpartsForm::TExtpartsForm(ExtpartsTwin twin, QWidget* parent)
    : tBaseForm(parent), twin_(twin), ds_(ExtpartsDataSet(twin))
{
    // The object name comes from the twin, so the quarterly and the annual window can be told
    // apart although they share this class.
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
        // Padded on the left to eight characters: "1A2B3C" becomes "001A2B3C", and an empty
        // checksum becomes eight zeros.
        if (crc.size() < 8) {
            ds_.edit();
            ds_.setValue(CRC32, crc.rightJustified(8, u'0'));
            ds_.post();
        }
    }
    // The loop leaves the cursor past the last row; the list starts on its first.
    ds_.first();
    return true;
}

int TExtpartsForm::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    const ExtpartsTwinSpec& spec = extpartsTwin(twin_);
    const WriteReport written = spec.writer(*this, *spec.module().ADOCommand1, ds_);
    // Copied before refusals are raised, so the result folder gets its files even when a row was
    // refused and this method ends in an exception.
    Folders::CopyReportFiles({DbfFile, DbtFile}, ReportDir, ResultDir);
    ThrowIfRefused(written);
    return 1;
}

xml::Element TExtpartsForm::WriteToXML(xml::Element Node, bool WithRows)
{
    // An empty or closed list adds nothing, and the node goes back as it came.
    if (ds_.isActive() && ds_.recordCount() > 0)
        DataSetToXML(*this, ds_, Node, WithRows);
    return Node;
}

bool TExtpartsForm::CopyTableFiles(const QString& SourceDir, const QString& Target, bool Overwrite)
{
    // Both copies are tried before the results are joined. Joined in one expression, a failed
    // first copy would skip the memo file.
    const bool dbf = Folders::myCopyFile(DbfFile, SourceDir, Target, Overwrite);
    const bool dbt = Folders::myCopyFile(DbtFile, SourceDir, Target, Overwrite);
    return dbf && dbt;
}

// ---- the window ----

const form::FormSpec& TExtpartsForm::windowSpec()
{
    using form::Kind;
    // Built once and shared by both twins, so nothing in it may depend on the twin. The control
    // names are the keys by which buildWindow attaches the actions and finds the buttons; a name
    // changed here must be changed there too.
    static const form::FormSpec s{
        .caption = Caption,
        .heading = Caption,
        .dataSet = u"adodsExtparts"_s,
        .controls =
            {
                {.kind = Kind::Grid,
                 .readOnly = true,
                 .name = u"dbgrdhRozm_cp"_s,
                 .columns = {{NN, u"№ з/п"_s, 60}, {u"filename"_s, u"Ім'я файлу"_s, 400}},
                 .navigator = 0},
                {.kind = Kind::Memo, .field = u"OPYS"_s, .readOnly = true},
                {.kind = Kind::Row,
                 .controls = {{.kind = Kind::Button, .label = u"Додати"_s, .name = u"btnAdd"_s},
                              {.kind = Kind::Button, .label = u"Редагувати"_s, .name = u"btnEdit"_s},
                              {.kind = Kind::Button, .label = u"Видалити"_s, .name = u"btnDelete"_s}}},
            },
        .okButton = QString(),
        .minimumSize = QSize(600, 450),
    };
    return s;
}

void TExtpartsForm::buildWindow()
{
    form::FormBuilder builder(*this, form::FormSources::of(extpartsTwin(twin_).module()));
    form::FormView& view = builder.build(windowSpec(), {.actions = {
                                                            {u"btnAdd"_s, [this] { btnAddClick(); }},
                                                            {u"btnEdit"_s, [this] { btnEditClick(); }},
                                                            {u"btnDelete"_s, [this] { btnDeleteClick(); }},
                                                            {u"dbgrdhRozm_cp"_s, [this] { dbgrdhRozm_cpDblClick(); }},
                                                        }});
    // Only these two are kept, as they need a row to work on; adding also works on an empty list
    // and stays enabled.
    btnEdit_ = view.widgetAs<QPushButton>(u"btnEdit"_s);
    btnDelete_ = view.widgetAs<QPushButton>(u"btnDelete"_s);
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
    const bool any = ds_.isActive() && ds_.recordCount() > 0;
    // The pointers are null until buildWindow has run.
    if (btnEdit_)
        btnEdit_->setEnabled(any);
    if (btnDelete_)
        btnDelete_->setEnabled(any);
}

// The caller must have put ds_ into an insert or an edit first. OK posts that pending row; any
// other way of closing cancels it, which drops a row just appended and gives an edited one its old
// values back.
bool TExtpartsForm::editInDialog()
{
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
    // Counted before the append, so the pending row cannot be included: with three rows the new
    // one gets position 4.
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
    // Read before the deletion, after which the cursor no longer stands on this row.
    const qint64 removed = ds_.value(NN).toLongLong();
    ds_.deleteRecord();
    // The renumbering below walks the whole table, so the place is remembered for returning the
    // cursor.
    const int place = ds_.recNo();
    // Close the gap, so the positions stay 1 to n.
    for (ds_.first(); !ds_.eof(); ds_.next()) {
        const qint64 nn = ds_.value(NN).toLongLong();
        // Deleting position 2 of 1, 2, 3, 4 leaves 1, 3, 4, which becomes 1, 2, 3; rows before the
        // gap are not touched.
        if (nn > removed) {
            ds_.edit();
            ds_.setValue(NN, nn - 1);
            ds_.post();
        }
    }
    // Zero or less names no row to return to.
    if (place > 0)
        ds_.setRecNo(place);
    UpdateButtons();
}

void TExtpartsForm::dbgrdhRozm_cpDblClick()
{
    // Goes through the Edit command for its check, so a double click on an empty grid does
    // nothing.
    btnEditClick();
}

// ---- the twins ----

TfExtpartsQ::TfExtpartsQ(QWidget* parent) : TExtpartsForm(ExtpartsTwin::Quarterly, parent) {}

bool TfExtpartsQ::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // The source folder passed in is ignored: the quarterly table comes from its own template
    // folder and replaces what the report folder holds.
    return CopyTableFiles(Folders::GetTemplatesPath(u"Quarter/854"_s), ReportDir, true);
}

TfExtparts::TfExtparts(QWidget* parent) : TExtpartsForm(ExtpartsTwin::Annual, parent) {}

bool TfExtparts::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    // Only the value 1 asks for replacing; any other number is passed on as no.
    return CopyTableFiles(SourceDir, Target, Overwrite == 1);
}

} // namespace vz
