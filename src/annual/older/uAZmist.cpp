/*
 * Runs the contents window of the older annual report: it opens the sections, keeps the notes,
 * checks the whole report and writes the publication edition. Section windows are made on demand
 * through makeLine, so saving, printing and checking first make the ones they need and then hand
 * over to the base classes. The notes box is tied to the PRIM field of the contents table in both
 * directions, with a flag that stops a displayed note from being written back. Lines are addressed
 * by their index in the record, which is also the row in the list.
 */
#include "annual/older/uAZmist.h"

#include "annual/older/uATitlist.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Shell.h"
#include "print/RtfDocument.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// A QPointer becomes null by itself when the window is destroyed, so the destructor has nothing to
// reset. If a second window is made, the pointer follows the newer one, and the end of the older
// one does not disturb it.
QPointer<TfAZmist> g_current;

// The issuer kind of the main window that makes some lines optional.
constexpr int PrivatePlacementKind = 2;

// The publication edition's items: the audit information, the audit text, the general meetings,
// the dividends.
constexpr int AuditInfoLine = 48;
// Like its neighbours, a zero-based index into the record's lines, so inserting a line before it
// in the record means changing the number here.
constexpr int AuditLine = 49;
constexpr int MeetingsLine = 11;
constexpr int DividendsLine = 12;
// The legal forms whose publication edition has the general meetings.
const QStringList MeetingForms{u"230"_s, u"231"_s, u"232"_s, u"235"_s, u"111"_s, u"112"_s};

} // namespace

TfAZmist* fAZmist()
{
    return g_current;
}

TfAZmist::TfAZmist(QWidget* parent) : ContentsWindow(Kind::Annual, parent)
{
    g_current = this;
    // Named after its class, as the other windows that program start makes are.
    setObjectName(u"TfAZmist"_s);
    resize(850, 627);

    Label1 = new QLabel(u"Відмітьте пункт змісту, якщо відповідна інформація міститься у річній інформації"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);

    // Watched on the viewport: a list does not report double clicks on its disabled lines, and the
    // private-placement notice comes before the enabled test.
    clbZmist->viewport()->installEventFilter(this);
    Label1->setBuddy(clbZmist);

    Label2 = new QLabel(u"Примітки"_s, this);
    Label2->setObjectName(u"Label2"_s);
    dbmPrim = new QPlainTextEdit(this);
    dbmPrim->setObjectName(u"dbmPrim"_s);
    dbmPrim->setToolTip(u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
    dbmPrim->setMaximumHeight(90);
    Label2->setBuddy(dbmPrim);
    connect(dbmPrim, &QPlainTextEdit::textChanged, this, [this] { noteEdited(); });

    pButtons = new QFrame(this);
    pButtons->setObjectName(u"pButtons"_s);
    QGridLayout* commands = makeCommandButtons();
    // The older report has no attached documents.
    commands->removeWidget(btnExtparts);
    // Removing a widget from a layout does not destroy it, hence the separate delete; the member
    // is then nulled so that it does not dangle.
    delete btnExtparts;
    btnExtparts = nullptr;
    bFromOldZvit->setToolTip(u"Завантажити дані з попереднього річного звіту"_s);
    bNewspaperPrint = new QPushButton(u"Для опублікування"_s, pButtons);
    bNewspaperPrint->setObjectName(u"bNewspaperPrint"_s);
    bNewspaperPrint->setToolTip(
        u"Переглянути друковану форму звіту для опублікування в офіціїному друкованому виданні"_s);
    connect(bNewspaperPrint, &QPushButton::clicked, this, [this] { bNewspaperPrintClick(); });
    commands->addWidget(bNewspaperPrint, 1, 1);
    commands->addWidget(makeHelpButton(pButtons), 1, 2, Qt::AlignRight);
    pButtons->setLayout(commands);
    commands->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {bSaveResult, bShowReport, bCheckzvit, bFromOldZvit})
        b->setParent(pButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(clbZmist, 1);
    layout->addWidget(Label2);
    layout->addWidget(dbmPrim);
    layout->addWidget(pButtons);
    layout->addWidget(makeVedarLink());
}

TfAZmist::~TfAZmist() = default;

// ---- opening a line ----

void TfAZmist::openLine(int line)
{
    const contents::ContentsSpec* record = contentsSpec();
    if (!record || line < 0 || line >= lineCount() || line >= record->lines.size())
        return;
    // The notice only informs: after it is closed the line goes on to the generic opening,
    // whatever the user pressed.
    if (record->lines[line].optionalForPrivate && Selection::instance().aE_type == PrivatePlacementKind)
        msg::information(this, PrivatePlacementText, msg::Buttons::Yes);
    ContentsWindow::openLine(line);
}

void TfAZmist::clbZmistDblClick()
{
    // With no current line the row is -1, which openLine drops.
    openLine(clbZmist->currentRow());
}

bool TfAZmist::eventFilter(QObject* watched, QEvent* event)
{
    // The position in the event is relative to the viewport, which is what indexAt expects. A
    // double click below the last line gives row -1 and passes on as usual. Returning true for a
    // real line keeps the event from the list, so that it is not handled a second time.
    if (watched == clbZmist->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int line = clbZmist->indexAt(mouse->position().toPoint()).row();
            if (line >= 0) {
                openLine(line);
                return true;
            }
        }
    }
    return ContentsWindow::eventFilter(watched, event);
}

// ---- showing ----

void TfAZmist::showEvent(QShowEvent* e)
{
    ContentsWindow::showEvent(e);
    FormShow();
}

data::DataSet* TfAZmist::notesTable() const
{
    // Null means that there is nowhere to keep notes: no data modules, no record, a report kind
    // without a contents table, or a table without PRIM. The test for the modules stands before
    // dmAnnual() is used. A closed table is opened here, so callers can read and write at once.
    const contents::ContentsSpec* record = contentsSpec();
    if (!DataModules::exist() || !record || record->contentsTable.isEmpty())
        return nullptr;
    data::DataSet* zm = dmAnnual().adodsZmist;
    if (!zm)
        return nullptr;
    if (!zm->isActive())
        zm->open();
    return zm->findField(u"PRIM"_s) ? zm : nullptr;
}

void TfAZmist::makeLines(bool tickedOnly)
{
    for (int i = 0; i < lineCount(); ++i)
        if (isLineEnabled(i) && (!tickedOnly || isTicked(i)))
            makeLine(i);
}

bool TfAZmist::saveReport(const QString& workDir, const QString& resultDir)
{
    makeLines(false);
    return ContentsWindow::saveReport(workDir, resultDir);
}

void TfAZmist::bShowReportClick()
{
    guarded([this] { makeLines(true); });
    ContentsWindow::bShowReportClick();
}

void TfAZmist::ShowNote()
{
    data::DataSet* zm = notesTable();
    const QString note = zm && zm->recNo() > 0 ? zm->value(u"PRIM"_s).toString() : QString();
    // Equal text is left alone, because setting it again would reset the cursor and the undo
    // history.
    if (dbmPrim->toPlainText() == note)
        return;
    // setPlainText emits textChanged, which calls noteEdited; without the flag, merely showing a
    // note would put the row into editing and post it.
    showingNote_ = true;
    dbmPrim->setPlainText(note);
    showingNote_ = false;
}

void TfAZmist::noteEdited()
{
    // Runs on each change of the text. An empty table gets its row first, a row being browsed is
    // switched to editing, and a row already in editing is written as it is.
    data::DataSet* zm = notesTable();
    if (showingNote_ || !zm)
        return;
    // The notes stay in the contents row's cache until the save writes it.
    if (zm->isEmpty())
        zm->append();
    else if (zm->state() == data::DataSet::State::Browse)
        zm->edit();
    zm->setValue(u"PRIM"_s, dbmPrim->toPlainText());
    zm->post();
}

// ---- check ----

bool TfAZmist::Check()
{
    // Makes the windows of the ticked items before the base check runs over the sections. From
    // there on, findings only ever turn the result to false, so one run collects all messages
    // instead of stopping at the first.
    makeLines(true);
    bool ok = ContentsForm::Check();
    const contents::ContentsSpec* record = contentsSpec();
    // The local-loan-bond report has no contents table and nothing more to check.
    if (!record || record->contentsTable.isEmpty())
        return ok;
    TfWrongs& wrongs = *fWrongs();
    // Finds the two alternative entries for the statements; an index below zero means that the
    // record has no such line, and the comparison is then left out.
    const int first = record->statementsLine();
    int second = -1;
    for (int i = 0; i < record->lines.size(); ++i)
        if (record->lines[i].kind == contents::LineKind::AltStatements)
            second = i;
    const auto caption = [this](int line) {
        return clbZmist->item(line) ? clbZmist->item(line)->text() : QString();
    };
    if (first >= 0 && second >= 0 && second < lineCount() && isTicked(first) && isTicked(second)) {
        // The length before the message marks where bold type begins, so earlier findings keep
        // their look.
        const int start = wrongs.textLength();
        wrongs.addLine(u"Повинен бути відмічений тільки один з пунктів \"%1\" або \"%2\""_s.arg(caption(first),
                                                                                                 caption(second)));
        wrongs.boldFrom(start);
        ok = false;
    }
    // Disabled lines count as ticked, since the user cannot tick them. With one line ticked, one
    // disabled and one enabled but unticked, the result is false and a note is required; a note of
    // spaces alone does not count.
    bool allTicked = true;
    for (int i = 0; i < lineCount(); ++i)
        allTicked = allTicked && (!isLineEnabled(i) || isTicked(i));
    if (!allTicked && contentsNote().trimmed().isEmpty()) {
        const int start = wrongs.textLength();
        wrongs.addLine(u"Зміст Інформації:"_s);
        wrongs.addLine(u"   У разі відсутності певної інформації вкажіть причини її відсутності в примітках до Змісту"_s);
        wrongs.boldFrom(start);
        ok = false;
    }
    return ok;
}

// ---- the publication edition ----

QString TfAZmist::publicationText(TfATitlist* title, bool privateOnly)
{
    // Gives the RTF of one item, or nothing if its window cannot be made. The progress step is
    // taken either way, so the bar does not depend on the outcome.
    const auto publication = [this](int line) {
        tBaseForm* w = makeLine(line);
        const QString text = w ? PrintText(w->PrintPublicationFile()) : QString();
        ProgressRun::step();
        return text;
    };
    // The title page comes first, and for a private placement alone it is the whole text, which
    // matches the single step announced by the caller.
    QString text = publication(0);
    if (privateOnly)
        return text;
    // The audit information takes precedence over the audit text, so at most one of them is
    // printed. If neither is ticked, the step is still counted.
    if (isTicked(AuditInfoLine))
        text += publication(AuditInfoLine);
    else if (isTicked(AuditLine))
        text += publication(AuditLine);
    else
        ProgressRun::step();
    // The meetings depend on the issuer's legal form on the title page, not on a tick, and are
    // left out when there is no title window. The dividends below are added without a condition.
    data::DataSet* ds = title ? title->TableDataSet(u"Titlist"_s) : nullptr;
    if (ds && MeetingForms.contains(FieldText(*ds, u"E_OPF"_s).trimmed()))
        text += publication(MeetingsLine);
    else
        ProgressRun::step();
    text += publication(DividendsLine);
    // The fifth step, after the title, the audit, the meetings and the dividends; the total in
    // bNewspaperPrintClick must change together with these calls.
    ProgressRun::step(); // the text joined
    return text;
}

void TfAZmist::bNewspaperPrintClick()
{
    guarded([this] {
        msg::information(this, PublicationWarning);
        // The title window is made before the progress run, because its answer decides the number
        // of steps. If it cannot be made, the full edition is assumed.
        auto* title = qobject_cast<TfATitlist*>(makeLine(0));
        const bool privateOnly = title && title->IsPrivatePlacementOnly();
        // Declared outside the block, so that the text outlives the progress run, which ends
        // before the file is written and opened.
        QString text;
        {
            // A step for the title page's text alone, else for each of the five parts.
            ProgressRun run(u"Виконується генерація звіту для опублікування"_s, privateOnly ? 1 : 5);
            text = publicationText(title, privateOnly);
        }
        // Issuer code 12345678 and year 2009 give 12345678_2009_for_newspaper.rtf. An empty path
        // from the writing step means that there is nothing to open.
        const QString file = u"%1_%2_for_newspaper.rtf"_s.arg(Edrpou).arg(ZvitGod);
        if (const QString path = WriteQuarterPrintout(this, file, print::documentHead(print::PublicationMargins), text,
                                                      QString(), QString());
            !path.isEmpty())
            shell::openFile(path);
    });
}

void TfAZmist::FormShow()
{
    ShowNote();
    setWindowTitle(u"Зміст. Річна регулярна інформація за %1 рік емітента %2"_s.arg(ZvitGod).arg(Edrpou));
    // Makes the title page's window on each showing, but only once a report is attached, since the
    // window can be shown before that.
    if (reportContext())
        guarded([this] { makeLine(0); });
}

} // namespace vz
