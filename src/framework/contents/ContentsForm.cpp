/*
 * Builds the contents window's list, buttons and link, and runs its save, check,
 * attached-documents and closing commands. The buttons call the window's own handlers, several of
 * them virtual, so a derived window changes a command by overriding its handler. Check, save,
 * printout and carry-over draw on a contents record held in spec_, while the report kind picks
 * wordings and the attached-documents window. Failures of a save gather in one error sink, shared
 * with the report context, and are told together once the progress window has closed. The list
 * must be made before lines are added or read, though the line count alone copes without it.
 */
#include "framework/contents/ContentsForm.h"

#include "framework/widgets/HelpWindow.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/OpenOnEnter.h"
#include "framework/files/Selection.h"
#include "framework/contents/uExtparts.h"
#include "framework/widgets/uProgressBar.h"
#include "framework/sections/uWrongs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vz {

ContentsForm::ContentsForm(Kind kind, QWidget* parent) : tBaseForm(parent), kind_(kind) {}

void ContentsForm::setExtparts(tBaseForm* window)
{
    // Passing the window already held keeps it alive; a different one, or null, deletes the old
    // window first. The pointer is a QPointer, so a window destroyed elsewhere reads as null here
    // and is not deleted twice.
    if (extparts_ && extparts_ != window)
        delete extparts_.data();
    extparts_ = window;
}

QListWidget* ContentsForm::makeContentsList(std::function<void()> open)
{
    clbZmist = new QListWidget(this);
    clbZmist->setObjectName(u"clbZmist"_s);
    clbZmist->setToolTip(u"Двічі натисніть лівою кнопкою миші на потрібному пункті змісту"_s);
    clbZmist->setCursor(Qt::PointingHandCursor);
    clbZmist->setWordWrap(true);
    openOnEnter(clbZmist, std::move(open));
    return clbZmist;
}

void ContentsForm::clearItems()
{
    clbZmist->clear();
}

void ContentsForm::addItem(const QString& caption, bool enabled)
{
    // Giving the list to the constructor appends the item at once, which is why the new line is
    // count() - 1 below: with four lines present, the fifth gets index 4.
    auto* item = new QListWidgetItem(caption, clbZmist);
    // A plain list, whose every line is saved, shows no tick marks: its lines have no check state.
    if (!spec_ || spec_->ticks) {
        // This replaces the whole flag set and leaves the line enabled, so the caller's `enabled`
        // has to be applied afterwards.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    setLineEnabled(clbZmist->count() - 1, enabled);
}

void ContentsForm::setLineEnabled(int line, bool enabled)
{
    // An index outside the list yields null and is ignored. Only the enabled bit changes, so a
    // line stays checkable and keeps its tick while disabled.
    if (QListWidgetItem* item = clbZmist->item(line))
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

bool ContentsForm::isLineEnabled(int line) const
{
    const QListWidgetItem* item = clbZmist->item(line);
    return item && item->flags().testFlag(Qt::ItemIsEnabled);
}

bool ContentsForm::isTicked(int line) const
{
    const QListWidgetItem* item = clbZmist->item(line);
    // A line without a check state reads as unticked, as does an index out of range.
    return item && item->checkState() == Qt::Checked;
}

void ContentsForm::setTicked(int line, bool ticked)
{
    if (QListWidgetItem* item = clbZmist->item(line))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int ContentsForm::lineCount() const
{
    return clbZmist ? clbZmist->count() : 0;
}

QGridLayout* ContentsForm::makeCommandButtons()
{
    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    bSaveResult = button(u"bSaveResult"_s, u"Зберегти звіт"_s);
    bShowReport = button(u"bShowReport"_s, u"Переглянути текстовий звіт"_s);
    // The annual windows name it shorter and tell what it does in its hint.
    if (kind_ == Kind::Annual) {
        bShowReport->setText(u"Текстовий звіт"_s);
        bShowReport->setToolTip(u"Переглянути друковану форму звіту"_s);
    }
    bCheckzvit = button(u"bCheckzvit"_s, u"Перевірити звіт"_s);
    bFromOldZvit = button(u"bFromOldZvit"_s, u"Завантажити звіт попереднього періоду"_s);
    btnExtparts = button(u"btnExtparts"_s, u"Зовнішні файли"_s);
    // The lambdas call the handlers by name on this window, so overrides of the virtual ones are
    // reached.
    connect(bSaveResult, &QPushButton::clicked, this, [this] { bSaveResultClick(); });
    connect(bShowReport, &QPushButton::clicked, this, [this] { bShowReportClick(); });
    connect(bCheckzvit, &QPushButton::clicked, this, [this] { bCheckzvitClick(); });
    connect(bFromOldZvit, &QPushButton::clicked, this, [this] { bFromOldZvitClick(); });
    connect(btnExtparts, &QPushButton::clicked, this, [this] { btnExtpartsClick(); });

    // The grid has no parent yet: the caller must put it into a layout or widget. The buttons
    // already belong to the window.
    auto* grid = new QGridLayout;
    grid->addWidget(bSaveResult, 0, 0);
    grid->addWidget(bShowReport, 0, 1);
    grid->addWidget(bCheckzvit, 0, 2);
    grid->addWidget(bFromOldZvit, 1, 0);
    grid->addWidget(btnExtparts, 1, 1);
    return grid;
}

void ContentsForm::setReportContext(std::shared_ptr<ReportContext> context)
{
    context_ = std::move(context);
    // The context only borrows the sink, a member of this window, so nothing may report through it
    // once the window is destroyed. A null context is accepted and just drops the held one.
    if (context_)
        context_->errors = &errors_;
}

void ContentsForm::tellReadFaults()
{
    QStringList lines;
    for (const SectionFault& f : errors_.take())
        lines << f.text();
    if (!lines.isEmpty())
        msg::warning(this, lines.join(u'\n'));
}

void ContentsForm::finishSave(const QString& workDir, const QString& resultDir)
{
    // Faults left from earlier would make this save count as failed, so the sink starts empty.
    errors_.clear();
    replaced_ = false;
    bool ok = false;
    try {
        // Each line's tables, the contents tables and each Report.xml a step; gone before any message.
        ProgressRun run(u"Виконується збереження даних"_s, contentsLines() + 3);
        ok = saveReport(workDir, resultDir);
    } catch (const std::exception& e) {
        // A fault no step caught: the save has not finished.
        errors_.report(QString(), msg::errorText(e));
    }
    if (!errors_.isEmpty()) {
        // The wording depends on whether the new files were already put in place when the failure
        // came, since a late step can fail after that.
        msg::error(this, replaced_ ? errors_.saveText() : errors_.refusedSaveText());
        errors_.clear();
        return;
    }
    // A false result with no recorded fault ends quietly, with neither an error nor a success
    // message.
    if (!ok)
        return;
    saved_ = true;
    const QString done = kind_ == Kind::Annual ? u"Річну інформацію збережено"_s : u"Проміжну інформацію збережено"_s;
    // What the save left out without failing is told with its closing message.
    if (const QStringList notes = errors_.takeNotes(); !notes.isEmpty())
        msg::warning(this, done + u'\n' + notes.join(u'\n'));
    else
        msg::information(this, done);
}

void ContentsForm::bCheckzvitClick()
{
    guarded([this] {
        fWrongs()->beginCheck();
        // Declared outside the block so that the result outlives the progress window, which closes
        // before the message appears.
        bool ok = false;
        {
            const bool own = spec_ && !spec_->checkProgress.isEmpty();
            ProgressRun run(own ? spec_->checkProgress : u"Виконується перевірка інформації"_s,
                            contentsSpec() ? contentsLines() : lineCount());
            ok = Check();
        }
        if (ok)
            msg::information(this, u"Звіт не містить критичних помилок."_s);
        fWrongs()->endCheck(ok);
    });
}

void ContentsForm::btnExtpartsClick()
{
    if (extparts_)
        guarded([this] { extparts_->exec(); });
}

void ContentsForm::eVedarClick()
{
    shell::openUrl(settings::webAddress());
}

void ContentsForm::sbHelpClick()
{
    showReportHelp(kind_ == Kind::Annual ? rtAnnual : rtQuarter, this);
}

QToolButton* ContentsForm::makeHelpButton(QWidget* parent)
{
    // As the section windows show theirs.
    sbHelp = new QToolButton(parent);
    sbHelp->setObjectName(u"sbHelp"_s);
    sbHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    sbHelp->setFocusPolicy(Qt::NoFocus);
    connect(sbHelp, &QToolButton::clicked, this, [this] { sbHelpClick(); });
    return sbHelp;
}

// A refused close query returns before anything is freed, and the window stays open. Once
// accepted, closing_ is raised around FormClose and the base call, so a nested done() goes
// straight to the base class instead of asking and freeing again.
void ContentsForm::done(int r)
{
    if (closing_) {
        tBaseForm::done(r);
        return;
    }
    if (!FormCloseQuery())
        return;
    closing_ = true;
    FormClose();
    tBaseForm::done(r);
    closing_ = false;
}

bool ContentsForm::eventFilter(QObject* watched, QEvent* event)
{
    // The click is acted on but not consumed: the event still goes on to the base class. It
    // arrives here only because makeVedarLink installs this window as the field's filter.
    if (watched == eVedar && event->type() == QEvent::MouseButtonRelease)
        eVedarClick();
    return tBaseForm::eventFilter(watched, event);
}

QLineEdit* ContentsForm::makeVedarLink()
{
    eVedar = new QLineEdit(this);
    eVedar->setObjectName(u"eVedar"_s);
    eVedar->setReadOnly(true);
    eVedar->setFrame(false);
    eVedar->setCursor(Qt::PointingHandCursor);
    eVedar->setText(settings::webAddress());
    eVedar->installEventFilter(this);
    return eVedar;
}

void ContentsForm::prepareExtparts()
{
    // The window is made once and reused; the key, folder and table are refreshed on each call.
    if (!extparts_) {
        if (kind_ == Kind::Annual)
            extparts_ = new TfExtparts(this);
        else
            extparts_ = new TfExtpartsQ(this);
    }
    // The key and the target folder are set before the table is read, so that the read follows the
    // current report rather than the one the window last showed.
    extparts_->SetKey(Edrpou, ZvitGod, ZvitKv);
    extparts_->TargetDir = Selection::instance().WorkDir;
    extparts_->ReadFromTable();
}

void ContentsForm::freeExtparts()
{
    // Deleting null is harmless, so this may be called when no window was made or after it has
    // gone; prepareExtparts then makes a new one.
    delete extparts_.data();
    extparts_ = nullptr;
}

void ContentsForm::showError(const std::exception& e)
{
    msg::error(this, msg::errorText(e));
}

} // namespace vz
