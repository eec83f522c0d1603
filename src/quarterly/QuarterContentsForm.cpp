/*
 * Holds what the two contents windows share: the command buttons, the save wrapper, the check, the
 * attached-documents window, the link and the close procedure. The derived windows supply the
 * actual saving, printing and close query through virtual methods. Failures during a save gather
 * in the window's error sink, which setReportContext also hands to the report context, and
 * finishSave shows them together.
 */
#include "quarterly/QuarterContentsForm.h"

#include "framework/MessageBoxes.h"
#include "framework/Selection.h"
#include "framework/uExtparts.h"
#include "framework/uWrongs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quarterly/QuarterSaveSteps.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz {

// Takes over the given window: the previous one is deleted unless it is the same object. The
// pointer clears itself when the window is destroyed elsewhere, so it is not deleted twice.
void TQuarterContentsForm::setExtparts(tBaseForm* window)
{
    if (extparts_ && extparts_ != window)
        delete extparts_.data();
    extparts_ = window;
}

QGridLayout* TQuarterContentsForm::makeCommandButtons()
{
    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    bSaveResult = button(u"bSaveResult"_s, u"Зберегти звіт"_s);
    bShowReport = button(u"bShowReport"_s, u"Переглянути текстовий звіт"_s);
    bCheckzvit = button(u"bCheckzvit"_s, u"Перевірити звіт"_s);
    bFromOldZvit = button(u"bFromOldZvit"_s, u"Завантажити звіт попереднього періоду"_s);
    btnExtparts = button(u"btnExtparts"_s, u"Зовнішні файли"_s);
    connect(bSaveResult, &QPushButton::clicked, this, [this] { bSaveResultClick(); });
    connect(bShowReport, &QPushButton::clicked, this, [this] { bShowReportClick(); });
    connect(bCheckzvit, &QPushButton::clicked, this, [this] { bCheckzvitClick(); });
    connect(bFromOldZvit, &QPushButton::clicked, this, [this] { bFromOldZvitClick(); });
    connect(btnExtparts, &QPushButton::clicked, this, [this] { btnExtpartsClick(); });

    // The grid has no parent yet; the caller must add it to the window's layout.
    auto* grid = new QGridLayout;
    grid->addWidget(bSaveResult, 0, 0);
    grid->addWidget(bShowReport, 0, 1);
    grid->addWidget(bCheckzvit, 0, 2);
    grid->addWidget(bFromOldZvit, 1, 0);
    grid->addWidget(btnExtparts, 1, 1);
    return grid;
}

void TQuarterContentsForm::setReportContext(std::shared_ptr<ReportContext> context)
{
    context_ = std::move(context);
    // The context keeps a pointer to this window's sink, so it must not report to it after the
    // window is gone.
    if (context_)
        context_->errors = &errors_;
}

// The sink decides before the return value does: a save that returns true but has reported an
// error still counts as failed. False with an empty sink ends silently, with saved_ unchanged.
void TQuarterContentsForm::finishSave(const QString& workDir, const QString& resultDir)
{
    // Drops leftovers of earlier work, which would otherwise make this save look failed.
    errors_.clear();
    bool ok = false;
    try {
        ok = saveReport(workDir, resultDir);
    } catch (const std::exception& e) {
        // A fault no step caught: the save has not finished.
        errors_.report(QString(), SaveErrorText(e));
    }
    if (!errors_.isEmpty()) {
        msg::error(this, SaveFaultsText(errors_));
        errors_.clear();
        return;
    }
    if (!ok)
        return;
    saved_ = true;
    msg::information(this, u"Проміжну інформацію збережено"_s);
}

void TQuarterContentsForm::bCheckzvitClick()
{
    guarded([this] {
        fWrongs()->beginCheck();
        const bool ok = Check();
        if (ok)
            msg::information(this, u"Звіт не містить критичних помилок."_s);
        fWrongs()->endCheck(ok);
    });
}

void TQuarterContentsForm::btnExtpartsClick()
{
    if (extparts_)
        guarded([this] { extparts_->exec(); });
}

void TQuarterContentsForm::eVedarClick()
{
    shell::openUrl(settings::webAddress());
}

// A refused query leaves the window open and closing_ unset, so the next attempt asks again. Once
// agreed, closing_ lets a nested call made during FormClose go straight to the base class without
// a second query.
void TQuarterContentsForm::done(int r)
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

bool TQuarterContentsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == eVedar && event->type() == QEvent::MouseButtonRelease)
        eVedarClick();
    // The event is passed on even after a click on the link, so normal handling continues.
    return tBaseForm::eventFilter(watched, event);
}

QLineEdit* TQuarterContentsForm::makeVedarLink()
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

// The key and folder are set on each call, before reading, because a window kept from an earlier
// show may still hold old values.
void TQuarterContentsForm::prepareExtparts()
{
    if (!extparts_)
        extparts_ = new TfExtpartsQ(this);
    extparts_->SetKey(Edrpou, ZvitGod, ZvitKv);
    extparts_->TargetDir = Selection::instance().WorkDir;
    extparts_->ReadFromTable();
}

// Deleting a null pointer does nothing, so this may be called when no window was made.
void TQuarterContentsForm::freeExtparts()
{
    delete extparts_.data();
    extparts_ = nullptr;
}

void TQuarterContentsForm::showError(const std::exception& e)
{
    msg::error(this, SaveErrorText(e));
}

} // namespace vz
