/*
 * Shows the reports registered for the chosen issuer, one report kind at a time, and opens,
 * imports or deletes the chosen one. FormShow picks a fill function by kind; it reads the Report
 * table through readRows into two parallel lists, the cell texts and the Row records, and showRows
 * puts them into the grid and into rows_. Commands take their data from rows_, apart from the
 * consolidated mark, which is read from the grid. They run inside command(), which holds back a
 * dialog result until the outermost command ends. listShown_ tells whether there is a list to show
 * or the dialog should close itself.
 */
#include "app/uReportList.h"

#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/OpenOnEnter.h"
#include "framework/widgets/ReportXmlDialog.h"
#include "framework/files/Selection.h"
#include "framework/widgets/uGetDir.h"
#include "notices/NoticeRows.h"
#include "notices/uIrregEm.h"
#include "platform/Format.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/sql/SqlDatabase.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

// Points to the dialog built last and is not an owner; the destructor clears it only if it still
// points to the dialog being destroyed.
TfReportList* g_list = nullptr;

const QString DateSaved = u"Дата останнього збереження"_s;
const QString PlaceSaved = u"Місце останнього збереження"_s;
const QString ConsolidatedType = u"pr"_s; // r_o_type of a consolidated interim report

QString caption(int kind)
{
    switch (kind) {
    case rtOsoblyva: return u"Перелік особливих інформацій емітента "_s;
    case rtQuarter: return u"Перелік регулярних проміжних інформацій емітента "_s;
    case rtAnnual: return u"Перелік регулярних річних інформацій емітента "_s;
    case rtAuditor: return u"Перелік повідомлень про суб'єкта аудиторської діяльності емітента "_s;
    }
    return {};
}

// Kind names as the rules in force from OsoblyvaRulesDate word them.
QString NewerOsoblyvaName(const QString& name)
{
    // The stored name must match the whole text exactly; any other name comes back unchanged.
    if (name == u"Відомості про порушення справи про банкрутство емітента")
        return u"Відомості про відкриття провадження у справі про банкрутство емітента"_s;
    if (name == u"Відомості про винесення ухвали про санацію емітента")
        return u"Відомості про винесення ухвали про введення процедури санації"_s;
    return name;
}

std::filesystem::path asPath(const QString& s)
{
    return std::filesystem::path(s.toStdString());
}

// The reference database the general module works on.
std::filesystem::path referenceFile()
{
    // The connection's own file wins, so the list and the deletions work on the same database as
    // the general module. The path from Folders serves only while that connection has no file set.
    const std::filesystem::path& file = dmGeneral().adocReference->databaseFile();
    return file.empty() ? asPath(Folders::GetReferenceDbPath()) : file;
}

// Reads the whole query and leaves the dataset and its connection closed, also on failure.
class QueryScope final {
public:
    // ownConnection is null when the dataset runs on a shared connection; then only the dataset is
    // closed and the connection stays open for its other users.
    QueryScope(data::DataSet& ds, data::Connection* ownConnection) : ds_(ds), conn_(ownConnection) {}
    ~QueryScope()
    {
        // The dataset is closed before the connection it reads from.
        ds_.close();
        if (conn_)
            conn_->close();
    }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

private:
    data::DataSet& ds_;
    data::Connection* conn_;
};

void notAvailable(QWidget* parent, const QString& what)
{
    msg::information(parent, what + u" в цій версії програми ще не підтримується."_s);
}

} // namespace

TfReportList* fReportList()
{
    return g_list;
}

QString TfReportList::ConsMarker()
{
    return u"Консолідована фінансова звітність"_s;
}

TfReportList::TfReportList(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"fReportList"_s);
    setModal(true);

    sgEventsList = new QTableWidget(this);
    sgEventsList->setObjectName(u"sgEventsList"_s);
    sgEventsList->setToolTip(u"Двічі натисніть на потрібному рядку, щоб встановити відповідну дату"_s);
    sgEventsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgEventsList->setSelectionMode(QAbstractItemView::SingleSelection);
    sgEventsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgEventsList->setWordWrap(false);
    // The column widths are those of a grid in an 8-point font: a year fits its 37 pixels.
    QFont small = sgEventsList->font();
    small.setPointSize(8);
    sgEventsList->setFont(small);
    // Headers read from their start, as a string grid's fixed row does, when a column is narrow.
    for (QHeaderView* header : {sgEventsList->horizontalHeader(), sgEventsList->verticalHeader()}) {
        header->setFont(small);
        header->setHighlightSections(false);
    }
    sgEventsList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* rowsHeader = sgEventsList->verticalHeader();
    rowsHeader->setMinimumSectionSize(20);
    rowsHeader->setDefaultSectionSize(20);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setDefaultAlignment(Qt::AlignCenter);
    sgEventsList->horizontalHeader()->setStretchLastSection(false);
    sgEventsList->horizontalHeader()->setMinimumSectionSize(0);
    connect(sgEventsList, &QTableWidget::cellDoubleClicked, this, [this] { sgEventsListDblClick(); });
    openOnEnter(sgEventsList, [this] { sgEventsListDblClick(); });

    bOpenZvit = new QPushButton(u"Завантажити"_s, this);
    bOpenZvit->setObjectName(u"bOpenZvit"_s);
    bOpenZvitDir = new QPushButton(this);
    bOpenZvitDir->setObjectName(u"bOpenZvitDir"_s);
    bDeleteZvit = new QPushButton(u"Видалити"_s, this);
    bDeleteZvit->setObjectName(u"bDeleteZvit"_s);
    // Buttons in a QDialog are auto-default, so Enter in the grid could also click one of them.
    // With this off, Enter is left to the openOnEnter handler.
    for (QPushButton* b : {bOpenZvit, bOpenZvitDir, bDeleteZvit})
        b->setAutoDefault(false);
    connect(bOpenZvit, &QPushButton::clicked, this, [this] { bOpenZvitClick(); });
    connect(bOpenZvitDir, &QPushButton::clicked, this, [this] { bOpenZvitDirClick(); });
    connect(bDeleteZvit, &QPushButton::clicked, this, [this] { bDeleteZvitClick(); });

    dlgOpenReportXml = NewReportXmlDialog(this);

    // This connection belongs to the dialog. The notice and auditor lists point it at the
    // reference file before each read and close it afterwards; the quarterly and annual lists use
    // the general module's dataset instead.
    adocReference = new data::SqlConnection(u"adocReference"_s, this);
    adocReference->setPasswordSource(DbPasswordSource);
    adoqOsoblyva = new data::DataSet(u"adoqOsoblyva"_s, this);
    adoqOsoblyva->setConnection(adocReference);
    adoqPIE = new data::DataSet(u"adoqPIE"_s, this);
    adoqPIE->setConnection(adocReference);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOpenZvit);
    buttons->addWidget(bOpenZvitDir);
    buttons->addWidget(bDeleteZvit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgEventsList, 1);
    layout->addLayout(buttons);
    resize(840, 420);

    g_list = this;
}

TfReportList::~TfReportList()
{
    if (g_list == this)
        g_list = nullptr;
    adoqOsoblyva->close();
    adoqPIE->close();
    adocReference->close();
}

// ---- showing ----

int TfReportList::exec()
{
    // The list is filled before the window shows, so that an empty quarterly or annual list can
    // lead to the folder dialog without the list ever appearing. A result set during this fill
    // stays in pendingResult_, because applyModalResult() does nothing while the window is hidden.
    pendingResult_ = NoResult;
    command([this] {
        listShown_ = true; // a failed fill shows what the list held
        FormShow();
    });
    if (!listShown_ || pendingResult_ != NoResult) {
        // Nothing to list (the folder dialog came instead), or a report was opened meanwhile.
        const int result = pendingResult_ != NoResult ? pendingResult_ : int(Accepted);
        // Cleared so that the next exec() does not return the result of this one.
        pendingResult_ = NoResult;
        setResult(result);
        return result;
    }
    // QDialog::exec() triggers showEvent(); the flag keeps it from filling the list a second time.
    filledForExec_ = true;
    const int result = QDialog::exec();
    filledForExec_ = false;
    return result;
}

void TfReportList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the list is not read again for it.
    if (filledForExec_ || event->spontaneous())
        return;
    command([this] {
        listShown_ = true;
        FormShow();
    });
    // The zero timer lets the show event finish first; done() then runs from the event loop and
    // not in the middle of showing the window.
    if (!listShown_)
        QTimer::singleShot(0, this, [this] { FormPaint(); });
}

void TfReportList::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!listShown_)
        QTimer::singleShot(0, this, [this] { FormPaint(); });
}

void TfReportList::FormShow()
{
    bOpenZvitDir->setVisible(true);
    const int kind = Selection::instance().reportType;
    bOpenZvitDir->setText(kind == rtOsoblyva || kind == rtAuditor ? u"Завантажити з Report.xml"_s
                                                                  : u"Завантажити з іншої папки"_s);
    // If the fill throws, this assignment is not reached and listShown_ keeps the true that the
    // caller set beforehand.
    listShown_ = fill(kind);
}

void TfReportList::FormPaint()
{
    // Showing and painting can each queue a call, so a later one may find the window already
    // closed; the visibility test makes it do nothing.
    if (!listShown_ && isVisible())
        done(Accepted);
}

bool TfReportList::fill(int kind)
{
    switch (kind) {
    case rtOsoblyva: return FillOsoblyvaList();
    case rtQuarter: return FillQuarterList();
    case rtAnnual: return FillAnnualList();
    case rtAuditor: return FillPieList();
    }
    // An unknown kind counts as shown and leaves the grid as it was.
    return true;
}

// ---- fill functions ----

template <class F>
void TfReportList::readRows(data::DataSet& q, data::Connection* ownConnection, F read, QList<QStringList>& texts,
                            QList<Row>& rows)
{
    // The scope is made before open(), so a failing open or read also ends with the dataset
    // closed. Rows collected up to then stay in the caller's local lists and do not reach the
    // grid.
    QueryScope scope(q, ownConnection);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        Row row;
        // The reader fills row through its reference and returns the cell texts, so it must run
        // before row is appended. One append to each list per record keeps texts[i] and rows[i]
        // about the same report.
        texts.append(read(row));
        rows.append(row);
    }
}

bool TfReportList::showReportRows(int kind, const QString& code, const QList<Column>& columns,
                                  const QList<QStringList>& texts, const QList<Row>& rows)
{
    // The grid is emptied before the folder dialog opens, so rows of an earlier fill, for instance
    // the report just deleted, do not remain behind it. The false returned here ends up in
    // listShown_ when FormShow asked for the fill, and the window then closes itself.
    if (rows.isEmpty()) {
        showRows(kind, code, columns, {}, {});
        openFromFolder(kind);
        return false;
    }
    showRows(kind, code, columns, texts, rows);
    return true;
}

bool TfReportList::FillOsoblyvaList()
{
    const QString code = Selection::instance().edrpou;
    adoqOsoblyva->close();
    adocReference->setDatabase(referenceFile());
    // The inner join takes the kind's name from o_osoblyva, so a report whose code is absent there
    // is not listed. The newest action date comes first, and within one date the latest save.
    adoqOsoblyva->setCommandText(
        u"select r.r_dat_pod, r.r_update_datetime, r.r_o_type, o.nu from Report r "
        "inner join o_osoblyva o on r.r_o_type = o.kd "
        "where r.r_edrpou = ? and r.r_type = ? "
        "order by r.r_dat_pod desc, r.r_update_datetime desc"_s);
    adoqOsoblyva->setParameters({code, int(rtOsoblyva)});

    QList<QStringList> texts;
    QList<Row> rows;
    readRows(*adoqOsoblyva, adocReference, [this](Row& row) {
        data::DataSet& q = *adoqOsoblyva;
        row.datPod = q.fieldByName(u"r_dat_pod"_s).asDate();
        row.oType = q.value(u"r_o_type"_s).toString();
        QString name = q.value(u"nu"_s).toString();
        // The action date decides the wording, not the date of saving: a notice dated on
        // OsoblyvaRulesDate itself already gets the newer name. A missing date keeps the stored
        // one.
        if (row.datPod.isValid() && row.datPod >= OsoblyvaRulesDate())
            name = NewerOsoblyvaName(name);
        return QStringList{fmt::DateToStr(row.datPod), name, q.fieldByName(u"r_update_datetime"_s).displayText()};
    }, texts, rows);
    showRows(rtOsoblyva, code, {{u"Дата вчинення дії"_s, 95}, {u"Вид особливої інформації"_s, 468}, {DateSaved, 157}},
             texts, rows);
    // An empty list is still a list here: the window stays open with one blank row, and the import
    // button can be used. The quarterly and annual fills go on to the folder dialog instead.
    return true;
}

bool TfReportList::FillQuarterList()
{
    const QString code = Selection::instance().edrpou;
    data::DataSet* q = dmGeneral().adoqReference;
    q->close();
    q->setCommandText(u"select * from Report where r_edrpou = ? and r_type = ? "
                      "order by r_zvit_god desc, r_zvit_kv desc"_s);
    q->setParameters({code, int(rtQuarter)});

    QList<QStringList> texts;
    QList<Row> rows;
    // The dataset belongs to the general module, hence the null connection: readRows closes the
    // dataset and leaves the shared connection alone.
    readRows(*q, nullptr, [q](Row& row) {
        row.year = int(q->fieldByName(u"r_zvit_god"_s).asInteger());
        row.quarter = int(q->fieldByName(u"r_zvit_kv"_s).asInteger());
        row.oType = q->value(u"r_o_type"_s).toString();
        row.path = q->value(u"r_path"_s).toString();
        // The third cell, column 2, carries the consolidated mark. bDeleteZvitClick reads it back
        // from there, so moving this column means changing that index as well.
        return QStringList{q->fieldByName(u"r_zvit_god"_s).displayText(), q->fieldByName(u"r_zvit_kv"_s).displayText(),
                           row.oType == ConsolidatedType ? ConsMarker() : QString(),
                           q->fieldByName(u"r_update_datetime"_s).displayText(), row.path};
    }, texts, rows);
    return showReportRows(rtQuarter, code,
                          {{u"Рік"_s, 37}, {u"Квартал"_s, 56}, {QString(), 150}, {DateSaved, 160}, {PlaceSaved, 300}},
                          texts, rows);
}

bool TfReportList::FillAnnualList()
{
    const QString code = Selection::instance().edrpou;
    data::DataSet* q = dmGeneral().adoqReference;
    q->close();
    q->setCommandText(u"select * from Report where r_edrpou = ? and r_type = ? order by r_zvit_god desc"_s);
    q->setParameters({code, int(rtAnnual)});

    QList<QStringList> texts;
    QList<Row> rows;
    readRows(*q, nullptr, [q](Row& row) {
        row.year = int(q->fieldByName(u"r_zvit_god"_s).asInteger());
        row.path = q->value(u"r_path"_s).toString();
        return QStringList{q->fieldByName(u"r_zvit_god"_s).displayText(),
                           q->fieldByName(u"r_update_datetime"_s).displayText(), row.path};
    }, texts, rows);
    // The saved path is both the last cell, for the user to see, and row.path, which becomes the
    // work folder when the report is opened.
    return showReportRows(rtAnnual, code, {{u"Рік"_s, 37}, {DateSaved, 160}, {PlaceSaved, 520}}, texts, rows);
}

bool TfReportList::FillPieList()
{
    const QString code = Selection::instance().edrpou;
    adoqPIE->close();
    adocReference->setDatabase(referenceFile());
    // Each notice is joined to its PIE record by ext_id, so a register row without such a record
    // is not listed. That is why deletion removes both rows together.
    adoqPIE->setCommandText(
        u"select r.r_dat_pod, r.r_update_datetime, r.ext_id, p.SUB_BRIEF, p.SUB_TITLE from Report r "
        "inner join PIE p on r.ext_id = p.id "
        "where r.r_edrpou = ? and r.r_type = ? "
        "order by r.r_dat_pod desc, r.r_update_datetime desc"_s);
    adoqPIE->setParameters({code, int(rtAuditor)});

    QList<QStringList> texts;
    QList<Row> rows;
    readRows(*adoqPIE, adocReference, [this](Row& row) {
        data::DataSet& q = *adoqPIE;
        row.datPod = q.fieldByName(u"r_dat_pod"_s).asDate();
        row.extId = int(q.fieldByName(u"ext_id"_s).asInteger());
        QString name = q.value(u"SUB_BRIEF"_s).toString();
        // A brief name made only of spaces counts as missing, and the full title is shown in its
        // place.
        if (name.trimmed().isEmpty())
            name = q.value(u"SUB_TITLE"_s).toString();
        return QStringList{fmt::DateToStr(row.datPod), name, q.fieldByName(u"r_update_datetime"_s).displayText(),
                           QString::number(row.extId)};
    }, texts, rows);
    showRows(rtAuditor, code,
             {{u"Дата складання повідомлення"_s, 100},
              {u"Найменування підприємства, що становить суспільний інтерес"_s, 400},
              {DateSaved, 150},
              {QString(), 0}},
             texts, rows);
    return true;
}

void TfReportList::showRows(int kind, const QString& code, const QList<Column>& columns,
                            const QList<QStringList>& texts, const QList<Row>& rows)
{
    // kind_ and rows_ change together with the grid, since every command combines the kind with a
    // row index. Index r of rows_ is grid row r, so the grid must not be sorted on its own.
    kind_ = kind;
    rows_ = rows;
    setWindowTitle(caption(kind) + code);

    // clear() drops the cells and the headers but keeps the row and column counts, so both counts
    // are set again for the new kind.
    sgEventsList->clear();
    sgEventsList->setColumnCount(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        sgEventsList->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[c].title));
        // A column of width 0 is the notice id: it is there for the commands, never seen.
        sgEventsList->setColumnHidden(c, columns[c].width == 0);
    }

    // An empty list still shows one empty row, with no position.
    const int count = int(rows.size());
    // With no reports, count is 0 and the grid gets one row with an empty header and empty cells.
    // With three reports it gets three rows headed 1 to 3.
    sgEventsList->setRowCount(qMax(1, count));
    for (int r = 0; r < qMax(1, count); ++r) {
        sgEventsList->setVerticalHeaderItem(r, new QTableWidgetItem(r < count ? QString::number(r + 1) : QString()));
        for (int c = 0; c < columns.size(); ++c)
            sgEventsList->setItem(r, c, new QTableWidgetItem(r < count ? texts[r].value(c) : QString()));
    }
    // The widths of the list are where a column starts; no title and no value is cut.
    QHeaderView* header = sgEventsList->horizontalHeader();
    const QAbstractItemView* view = sgEventsList;
    // The given width is a minimum: a column of 56 whose header needs 70 and whose values need 40
    // becomes 70 wide. Columns of width 0 are skipped, as they are hidden.
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].width > 0)
            sgEventsList->setColumnWidth(
                c, qMax(columns[c].width, qMax(header->sectionSizeHint(c), view->sizeHintForColumn(c))));
    sgEventsList->setCurrentCell(0, 0);

    // The blank row of an empty list can be selected, so both buttons go off with it. The click
    // handlers test the same state, because a double click or Enter reaches them without the
    // button.
    bDeleteZvit->setEnabled(count > 0);
    bOpenZvit->setEnabled(count > 0);
}

const TfReportList::Row* TfReportList::currentRow() const
{
    const int r = sgEventsList->currentRow();
    // In an empty list the grid's current row is 0 while rows_ has no element; the upper bound
    // turns this into null. The pointer goes into rows_ and is valid only until the next fill.
    return r >= 0 && r < rows_.size() ? &rows_[r] : nullptr;
}

QWidget* TfReportList::dialogParent()
{
    // While exec() fills the list this window is still hidden, so a dialog opened then hangs on
    // the parent window.
    return isVisible() ? this : parentWidget();
}

// ---- commands ----

template <class F>
void TfReportList::command(F&& f)
{
    // Commands nest: a double click enters at depth 1, bOpenZvitClick goes to 2, and a result set
    // inside waits until the depth is back at 0. So the dialog does not close while a command is
    // still using it.
    ++commandDepth_;
    Guarded(std::forward<F>(f));
    --commandDepth_;
    if (commandDepth_ == 0)
        applyModalResult();
}

void TfReportList::SetModalResult(int result)
{
    // May be called from a hook in the middle of a command; the result is then only stored. If it
    // is set more than once before the end, the last value counts.
    pendingResult_ = result;
    if (commandDepth_ == 0)
        applyModalResult();
}

void TfReportList::applyModalResult()
{
    // Before the window shows, exec() takes the result itself.
    if (pendingResult_ == NoResult || !isVisible())
        return;
    const int result = pendingResult_;
    // Cleared before done(), so that anything done() sets off cannot apply the same result again.
    pendingResult_ = NoResult;
    done(result);
}

void TfReportList::sgEventsListDblClick()
{
    command([this] { bOpenZvitClick(); });
}

void TfReportList::bOpenZvitClick()
{
    command([this] {
        if (!bOpenZvit->isEnabled())
            return;
        const Row* current = currentRow();
        if (!current)
            return;
        // A copy, because the hooks below run other code that may refill the list and replace
        // rows_, which would leave the pointer dangling.
        const Row row = *current;
        Selection& s = Selection::instance();
        switch (kind_) {
        case rtOsoblyva:
            // A notice is opened by its date: the selection and the main window's date field both
            // get it, and then the main window's own button handler runs.
            s.datPod = row.datPod;
            if (TfMain* main = fMain()) {
                main->dtpDAT_POD->setDate(row.datPod);
                main->bNewZvitClick();
            }
            break;
        case rtAuditor:
            if (hooks.OpenAuditorZvit)
                hooks.OpenAuditorZvit(row.extId);
            else
                notAvailable(this, u"Відкриття повідомлення про суб'єкта аудиторської діяльності"_s);
            break;
        case rtQuarter:
            // The hook takes no arguments, so the folder has to be in the selection before the
            // call. It is set even when no hook is installed.
            s.WorkDir = row.path;
            if (hooks.OpenQuarterZvit)
                hooks.OpenQuarterZvit();
            else
                notAvailable(this, u"Відкриття проміжної інформації"_s);
            break;
        case rtAnnual:
            s.WorkDir = row.path;
            if (hooks.OpenAnnualZvit)
                hooks.OpenAnnualZvit();
            else
                notAvailable(this, u"Відкриття річної інформації"_s);
            break;
        }
    });
}

void TfReportList::bOpenZvitDirClick()
{
    command([this] { openFromFolder(kind_); });
}

void TfReportList::openFromFolder(int kind)
{
    // Notices come from a single XML file, interim and annual reports from a whole folder; hence
    // the two ways.
    if (kind == rtOsoblyva || kind == rtAuditor) {
        importFile(kind);
        return;
    }
    if (kind != rtQuarter && kind != rtAnnual)
        return;
    auto dialog = std::make_unique<TfGetDir>(dialogParent());
    if (dialog->exec() != QDialog::Accepted)
        return;
    Selection::instance().WorkDir = dialog->selectedFolder();
    // The folder dialog is destroyed before the report opens, so it does not stay alive during
    // what may be a long call.
    dialog.reset();
    const auto& open = kind == rtQuarter ? hooks.OpenQuarterZvit : hooks.OpenAnnualZvit;
    if (open)
        open();
    else
        notAvailable(dialogParent(), kind == rtQuarter ? u"Відкриття проміжної інформації"_s
                                                       : u"Відкриття річної інформації"_s);
}

void TfReportList::importFile(int kind)
{
    // A reference to the installed hook, not a copy. It is tested before the file dialog, so the
    // user is not asked for a file that nothing could import.
    const auto& import = kind == rtOsoblyva ? hooks.ImportIrregEmReport : hooks.ImportIrregPieReport;
    if (!import) {
        notAvailable(dialogParent(), kind == rtOsoblyva
                                         ? u"Завантаження особливої інформації з файлу"_s
                                         : u"Завантаження повідомлення про суб'єкта аудиторської діяльності з файлу"_s);
        return;
    }
    if (dlgOpenReportXml->exec() != QDialog::Accepted)
        return;
    const QString file = dlgOpenReportXml->selectedFiles().value(0);
    if (file.isEmpty())
        return;
    // The list is read again only after the import returned true; after false it stays as it is.
    if (import(Selection::instance().edrpou, file))
        fill(kind);
}

void TfReportList::bDeleteZvitClick()
{
    command([this] {
        if (!bDeleteZvit->isEnabled())
            return;
        const Row* current = currentRow();
        if (!current)
            return;
        // The fills below replace rows_, and deleteOsoblyva still reads its row during the work,
        // so a copy is passed on.
        const Row row = *current;
        // An ordinary and a consolidated report may share year and quarter; the mark in column 2
        // tells them apart. Other kinds have different columns, so the test is limited to the
        // quarterly list.
        const bool consolidated = kind_ == rtQuarter && sgEventsList->item(sgEventsList->currentRow(), 2) &&
                                  sgEventsList->item(sgEventsList->currentRow(), 2)->text() == ConsMarker();
        if (msg::confirm(this, u"Ви дійсно бажаєте видалити даний звіт з переліку заповненої Інформації?"_s,
                         msg::Buttons::YesCancel) == msg::Answer::Cancel)
            return;

        const QString code = Selection::instance().edrpou;
        SqlCommand& cmd = *dmGeneral().ADOCommand1;
        switch (kind_) {
        case rtOsoblyva:
            deleteOsoblyva(row);
            break;
        case rtQuarter:
            // If both reports exist for quarter 1 of one year, each branch deletes only its own.
            // In SQL, null <> 'pr' is not true, so the ordinary branch needs the separate null
            // test to reach rows without a type.
            if (consolidated)
                cmd.exec(u"delete from Report where r_edrpou = ? and r_type = ? and r_zvit_god = ? "
                             "and r_zvit_kv = ? and r_o_type = ?"_s,
                             {code, int(rtQuarter), row.year, row.quarter, ConsolidatedType});
            else
                cmd.exec(u"delete from Report where r_edrpou = ? and r_type = ? and r_zvit_god = ? "
                             "and r_zvit_kv = ? and (r_o_type is null or r_o_type <> ?)"_s,
                             {code, int(rtQuarter), row.year, row.quarter, ConsolidatedType});
            FillQuarterList();
            break;
        case rtAnnual:
            cmd.exec(u"delete from Report where r_edrpou = ? and r_type = ? and r_zvit_god = ?"_s,
                         {code, int(rtAnnual), row.year});
            FillAnnualList();
            break;
        case rtAuditor: {
            data::SqlConnection& conn = cmd.connection();
            // The transaction works on the connection's database, so the connection has to be open
            // before it begins.
            if (!conn.isOpen())
                conn.open();
            // The register row and its PIE record go in one transaction, committed after both
            // deletions, so that neither is left without the other. The list is read only after
            // the commit.
            sql::Transaction t(conn.database());
            cmd.exec(u"delete from Report where r_edrpou = ? and r_type = ? and ext_id = ?"_s,
                         {code, int(rtAuditor), row.extId});
            cmd.exec(u"delete from PIE where id = ?"_s, {row.extId});
            t.commit();
            FillPieList();
            break;
        }
        }
    });
}

// The notice's register rows, then its rows: its title, its kind's table's and, for the
// ownership changes, their control rows. The kind's table comes from the reference data, so it
// is used only when it names one of the kinds' tables (the titles' or the control rows' would
// take other notices' rows) and the special-information database has it; otherwise nothing is
// deleted.
void TfReportList::deleteOsoblyva(const Row& row)
{
    const QString code = Selection::instance().edrpou;
    const QString password = DbPasswordSource();
    // Dates may be stored with or without a time of day: they are compared as dates.
    const QString date = row.datPod.toString(u"yyyy-MM-dd"_s);

    // Both databases are opened here under separate handles, apart from the dialog's own
    // connection, which is closed between fills.
    sql::Database reference;
    reference.open(referenceFile(), password);
    const QString tabName =
        reference.scalar(u"select tab_name from o_osoblyva where kd = ?"_s, {row.oType}).toString().trimmed();

    sql::Database osoblyva;
    osoblyva.open(asPath(Folders::GetOsoblyvaDbPath()), password);
    const QString table = OsoblyvaKindTable(osoblyva, tabName);
    // Both tests come before the first deletion, so this exit leaves both databases unchanged.
    if (table.isEmpty() || !notices::IrregEmKindList().contains(table, Qt::CaseInsensitive)) {
        msg::warning(this, u"Для виду особливої інформації з кодом "_s + row.oType +
                               u" у базі даних особливої інформації немає таблиці. Звіт не видалено з переліку."_s);
        return;
    }

    // A notice an earlier import registered twice, under two of its kind's codes, goes whole.
    const QList<qint64> registered = notices::RegisterRows(reference, code, row.datPod, table);
    sql::Transaction inReference(reference);
    // date() cuts off a stored time of day, so a row saved as 2020-03-05 14:30 matches 2020-03-05.
    reference.exec(u"delete from Report where r_edrpou = ? and r_type = ? and date(r_dat_pod) = ? and r_o_type = ?"_s,
                   {code, int(rtOsoblyva), date, row.oType});
    for (const qint64 id : registered)
        reference.exec(u"delete from Report where r_id = ?"_s, {id});
    // Opened while the reference transaction is still pending: an exception from DeleteNotice
    // skips both commits.
    sql::Transaction inOsoblyva(osoblyva);
    notices::DeleteNotice(osoblyva, reference, code, row.datPod, table, notices::NamelessTitles::OfTheDate);
    // The notice's own rows are committed first. If that commit throws, the one for the register
    // is not reached, so the deletion of the register rows is not made final for a notice whose
    // rows are still there.
    inOsoblyva.commit();
    inReference.commit();
    // Both handles are closed before the refill, which opens the reference file again through
    // adocReference.
    osoblyva.close();
    reference.close();
    FillOsoblyvaList();
}

} // namespace vz::app
