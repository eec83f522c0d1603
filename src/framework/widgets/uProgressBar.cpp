#include "framework/widgets/uProgressBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

TfProgressBar::TfProgressBar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"fProgressBar"_s);
    setModal(false);
    setWindowModality(Qt::NonModal);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
}

void TfProgressBar::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfProgressBar::setMax(int max)
{
    ProgressBar1->setRange(0, qMax(0, max));
    ProgressBar1->setValue(0);
    painted_.invalidate();
}

int TfProgressBar::max() const
{
    return ProgressBar1->maximum();
}

void TfProgressBar::stepIt()
{
    setPosition(position() + 1);
}

int TfProgressBar::position() const
{
    return ProgressBar1->value();
}

void TfProgressBar::setPosition(int position)
{
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
    if (!isVisible())
        return;
    // Painted at once, but no more often than the eye follows: a run of a few hundred quick steps
    // would otherwise spend more time painting the bar than doing its work. A step not painted
    // now is painted with the next one, or as soon as the program waits for the user again.
    if (painted_.isValid() && !painted_.hasExpired(RepaintInterval))
        return;
    painted_.start();
    ProgressBar1->repaint();
    // User input waits: a click in the middle of the operation must not start another one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
QPointer<TfProgressBar> shownProgressRun; // the window of the outermost run alive
}

ProgressRun::ProgressRun(const QString& caption, int steps)
{
    if (shownProgressRun) {
        inner_ = true;
        shownProgressRun->ProgressBar1->setMaximum(shownProgressRun->max() + qMax(0, steps));
        return;
    }
    own_ = new TfProgressBar(QApplication::activeModalWidget());
    own_->setCaption(caption);
    own_->setMax(steps);
    own_->show();
    shownProgressRun = own_;
    // Painted before the work starts, not only at its first step.
    own_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressRun::~ProgressRun()
{
    if (inner_)
        return;
    delete own_.data();
    shownProgressRun = nullptr;
}

void ProgressRun::step()
{
    if (shownProgressRun)
        shownProgressRun->stepIt();
}

} // namespace vz
