/*
 * Records progress windows through an event filter on the application. ProgressWatch holds a
 * ProgressShownAtOnce, which sets the delay to 0 and later restores it; each Show event opens an
 * entry in seen_, and the bar's valueChanged signal fills it.
 */
#include "support/Progress.h"

#include "framework/widgets/uProgressBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>

namespace vz::support {

ProgressShownAtOnce::ProgressShownAtOnce()
    : was_(ProgressRun::showAfter())
{
    ProgressRun::setShowAfter(0);
}

ProgressShownAtOnce::~ProgressShownAtOnce()
{
    ProgressRun::setShowAfter(was_);
}

ProgressWatch::ProgressWatch()
{
    qApp->installEventFilter(this);
}

ProgressWatch::~ProgressWatch()
{
    qApp->removeEventFilter(this);
}

QStringList ProgressWatch::captions() const
{
    QStringList out;
    for (const ProgressSeen& s : seen_)
        out << s.caption;
    return out;
}

bool ProgressWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<TfProgressBar*>(watched);
    if (window && event->type() == QEvent::Show) {
        seen_.append({window->windowTitle(), {window->position()}, window->max()});
        // The lambda keeps an index, as a reference into seen_ would dangle once the list grows.
        const qsizetype at = seen_.size() - 1;
        QProgressBar* bar = window->ProgressBar1;
        // A window shown again starts a new entry; without this its moves would go to the old one
        // too.
        disconnect(bar, nullptr, this, nullptr);
        connect(bar, &QProgressBar::valueChanged, this, [this, at, bar](int value) {
            // After clear() the index may lie past the end.
            if (at >= seen_.size())
                return;
            seen_[at].positions << value;
            seen_[at].maximum = bar->maximum();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vz::support
