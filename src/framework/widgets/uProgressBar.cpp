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
    // The bar would repaint itself at once on every visible move: it is only marked for a paint,
    // which comes below when due, with a later step, or when the program waits again.
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
    ProgressBar1->setUpdatesEnabled(true);
    if (!isVisible())
        return;
    // Painted at once, but no more often than the eye follows: a run of a few hundred quick steps
    // would otherwise spend more time painting the bar than doing its work.
    if (painted_.isValid() && !painted_.hasExpired(RepaintInterval))
        return;
    painted_.start();
    ProgressBar1->repaint();
    // User input waits: a click in the middle of the operation must not start another one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

// The window of the outermost run alive, shown or still waiting to be, and how long that run has
// gone on.
struct OutermostRun {
    QPointer<TfProgressBar> window;
    QElapsedTimer since;
};
OutermostRun outermost;
int showAfterMs = ProgressRun::DefaultShowAfter;

void showRunWindow(TfProgressBar& window)
{
    window.show();
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ProgressRun::ProgressRun(const QString& caption, int steps)
{
    if (outermost.window) {
        inner_ = true;
        outermost.window->ProgressBar1->setMaximum(outermost.window->max() + qMax(0, steps));
        return;
    }
    own_ = new TfProgressBar(QApplication::activeModalWidget());
    own_->setCaption(caption);
    own_->setMax(steps);
    outermost = {own_, {}};
    outermost.since.start();
    // Painted before the work starts when it is to show at once; otherwise at the first step
    // after the wait.
    if (showAfterMs <= 0)
        showRunWindow(*own_);
}

ProgressRun::~ProgressRun()
{
    if (inner_)
        return;
    delete own_.data();
    outermost = {};
}

void ProgressRun::step()
{
    if (!outermost.window)
        return;
    if (!outermost.window->isVisible() && outermost.since.hasExpired(showAfterMs))
        showRunWindow(*outermost.window);
    outermost.window->stepIt();
}

int ProgressRun::showAfter()
{
    return showAfterMs;
}

void ProgressRun::setShowAfter(int ms)
{
    showAfterMs = ms;
}

} // namespace vz
