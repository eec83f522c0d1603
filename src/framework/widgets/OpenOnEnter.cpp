/*
 * Calls a function when Enter is pressed on a view, by means of an event filter installed on that
 * view.
 */
#include "framework/widgets/OpenOnEnter.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace vz {

namespace {

class EnterFilter final : public QObject {
public:
    // The view is the filter's parent, so the filter is freed with it.
    EnterFilter(QAbstractItemView* view, std::function<void()> open)
        : QObject(view), view_(view), open_(std::move(open))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A cell being edited has the keys itself: they reach the view only when nothing is edited.
        if (watched != view_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad arrives with KeypadModifier, which is masked out; Ctrl+Enter
        // and Shift+Enter are still passed on.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        open_();
        return true;
    }

private:
    QAbstractItemView* view_;
    std::function<void()> open_;
};

} // namespace

void openOnEnter(QAbstractItemView* view, std::function<void()> open)
{
    view->installEventFilter(new EnterFilter(view, std::move(open)));
}

} // namespace vz
