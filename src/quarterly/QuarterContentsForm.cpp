#include "quarterly/QuarterContentsForm.h"

#include "framework/MessageBoxes.h"
#include "framework/Selection.h"
#include "framework/uExtparts.h"
#include "framework/uWrongs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quarterly/QuarterSaveSteps.h"

#include <QEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz {

void TQuarterContentsForm::setExtparts(tBaseForm* window)
{
    if (extparts_ && extparts_ != window)
        delete extparts_.data();
    extparts_ = window;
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

void TQuarterContentsForm::prepareExtparts()
{
    if (!extparts_)
        extparts_ = new TfExtpartsQ(this);
    extparts_->SetKey(Edrpou, ZvitGod, ZvitKv);
    extparts_->TargetDir = Selection::instance().WorkDir;
    extparts_->ReadFromTable();
}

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
