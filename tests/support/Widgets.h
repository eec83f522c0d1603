#pragma once
// Driving windows as a user does: controls found by object name, text typed key by key, buttons
// clicked with the mouse, and modal windows answered from the event loop their exec() runs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTableView;

#include <functional>
#include <memory>
#include <utility>

namespace vz::support {

// The child of that object name (a missing one is a test failure).
template <class T>
T* childOf(QWidget* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Types text as a user does, one key press per character, Cyrillic included (QTest::keyClicks
// knows only ASCII keys); digits carry their own key.
void typeText(QWidget* w, const QString& text);

// The entries (shown name, stored code) a grid cell's drop-down offers, read from its editor,
// which then goes as Escape sends it, leaving the value as it was.
QList<std::pair<QString, QString>> dropDown(QTableView* grid, int row, int column);

// Types into one cell of a grid as a user does: the cell made current, F2, the text, Enter. A
// drop-down takes the entry of that text, or of that code.
void typeCell(QTableView* grid, int row, int column, const QString& text);

// The navigator's post, when a row is being edited.
void postRow(QWidget* window);

// A new row from the navigator's insert (above the current row), its cells typed in column order
// (a null text leaves a cell), the row posted. A window with more than one grid names the grid;
// its navigator is the one beside it.
void typeRow(QWidget* window, const QStringList& cells, const QString& gridName = QStringLiteral("DBGrid1"));

// The rows of the window's grid `gridName` as shown, each cell's text joined by "|", and then the
// text of each memo named.
QStringList shownRows(QWidget* window, const QStringList& memos = {QStringLiteral("OPYS")},
                      const QString& gridName = QStringLiteral("DBGrid1"));

// A real mouse click on a button, once pending shows and layouts have run. Check and radio
// buttons take clicks on their indicator and caption only, so they are clicked near the left
// edge (a short caption leaves the middle of a wide button empty).
void click(QAbstractButton* button);

// A plain mouse click on the window's button of that name.
void clickButton(QWidget* window, const QString& name);

// The object that pending answers hang on: a test makes one for its span (AnswerScope), so an
// answer whose window never came cannot reach the next test; without one, the application.
QPointer<QObject>& answerContext();

class AnswerScope final {
public:
    AnswerScope();
    ~AnswerScope();

private:
    std::unique_ptr<QObject> context_;
};

// Waits (polling every 10 ms, `tries` times) for a modal window that `match` accepts and hands it
// to `act`, which must close it. Each call has a timer of its own, so a window opened from inside
// `act` can be answered by another call made before it opens. `*seen` (when given) becomes true
// once the window was answered.
void answerModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act,
                 std::shared_ptr<bool> seen = {}, int tries = 1000);

std::function<bool(QWidget*)> named(const QString& objectName);

template <class T>
std::function<bool(QWidget*)> ofType()
{
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

// Runs `act` on the modal window of type T once it is up (for up to about five seconds).
template <class T>
void whenModal(std::function<void(T*)> act, int tries = 500)
{
    answerModal(ofType<T>(), [act](QWidget* w) { act(qobject_cast<T*>(w)); }, {}, tries);
}

// Answers every message box shown while it lives as a user does, with Enter, and keeps their
// texts: the real boxes, each in its own loop, not a responder's requests.
class RealBoxes final {
public:
    RealBoxes();
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    QStringList told;

private:
    std::unique_ptr<QObject> timer_;
};

// Runs `act` from inside a running event loop, as the program handles a user's input: an object
// it frees with deleteLater() goes once control is back in that loop, not in a box's loop first.
void fromEventLoop(const std::function<void()>& act);

// Becomes true if `w` is freed while a modal window is up: what a view must never do to a cell's
// editor whose handler runs that window's loop.
std::shared_ptr<bool> freedUnderABox(QWidget* w);

// Answers the file dialog that the window's button of that name brings up as a user does: the
// file's path typed and Enter pressed. The dialog's name filters.
QStringList pickFile(QWidget* window, const QString& button, const QString& file);

} // namespace vz::support
