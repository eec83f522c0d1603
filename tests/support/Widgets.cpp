/*
 * Sends key and mouse events to widgets and reads back what they show, so that tests pass through
 * the handlers a user's input would reach. For grids, typeRow() inserts a row, fills it through
 * typeCell() and posts it. A modal window holds its caller inside exec(), so its answer has to be
 * queued with answerModal() or whenModal() before the click that opens it; the timer then fires in
 * the window's own loop. Pending answers hang on the object in answerContext(), which AnswerScope
 * sets and clears.
 */
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace vz::support {

void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        // Digit keys have consecutive codes, so '7' becomes Qt::Key_0 + 7. Other characters reach
        // the widget through the event's text alone.
        const Qt::Key key = ch.isDigit() ? Qt::Key(Qt::Key_0 + ch.digitValue()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(ch), Qt::NoModifier);
    }
}

void typeCell(QTableView* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !grid->viewport()->isAncestorOf(editor)) // focus may lag behind an offscreen window
        for (QWidget* w : grid->viewport()->findChildren<QWidget*>())
            if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                editor = w;
    // A failed assertion leaves only this function; typeRow() still goes on to its next cell.
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid->viewport()->isAncestorOf(editor)) << "no editor in column " << column;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The shown name wins over the stored code when both would match.
        const int at = box->findText(text) >= 0 ? box->findText(text) : box->findData(text);
        ASSERT_GE(at, 0) << text.toStdString();
        ASSERT_LT(at, box->count()) << "column " << column;
        // From the first entry, `at` presses of Down reach entry `at`. Going by keys makes the box
        // emit activated() as it does for a user, which setCurrentIndex() would not.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    } else {
        // With the old text selected, the first typed character replaces it instead of adding to
        // it.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        typeText(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid takes the value after the key, as between a user's keys
}

QList<std::pair<QString, QString>> dropDown(QTableView* grid, int row, int column)
{
    QList<std::pair<QString, QString>> items;
    EXPECT_NE(grid, nullptr);
    if (!grid)
        return items;
    const QModelIndex at = grid->model()->index(row, column);
    grid->setCurrentIndex(at);
    grid->edit(at);
    QComboBox* box = nullptr;
    // A closed editor can linger as a hidden child until its deferred deletion, so only a visible
    // one counts.
    for (auto* b : grid->viewport()->findChildren<QComboBox*>(QStringLiteral("cbChoice")))
        if (b->isVisible())
            box = b;
    EXPECT_NE(box, nullptr) << "column " << column;
    for (int i = 0; box && i < box->count(); ++i)
        items.append({box->itemText(i), box->itemData(i).toString()});
    if (box) {
        QTest::keyClick(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    return items;
}

void postRow(QWidget* window)
{
    // Uses findChild() rather than childOf(), because a missing or disabled button is no failure
    // here: there is just nothing to post.
    if (auto* post = window->findChild<QToolButton*>(QStringLiteral("nbPost")); post && post->isEnabled())
        clickButton(window, QStringLiteral("nbPost"));
}

void typeRow(QWidget* window, const QStringList& cells, const QString& gridName)
{
    auto* grid = childOf<QTableView>(window, gridName);
    ASSERT_NE(grid, nullptr);
    QWidget* around = grid->parentWidget() ? grid->parentWidget() : window;
    if (auto* insert = around->findChild<QToolButton*>(QStringLiteral("nbInsert")))
        click(insert);
    else
        clickButton(window, QStringLiteral("nbInsert"));
    // Taken after the insert, so the current row is the new one; without a current index the last
    // row is used.
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : grid->model()->rowCount() - 1;
    for (int c = 0; c < cells.size(); ++c)
        if (!cells[c].isNull())
            typeCell(grid, row, c, cells[c]);
    postRow(window);
}

QStringList shownRows(QWidget* window, const QStringList& memos, const QString& gridName)
{
    auto* grid = childOf<QTableView>(window, gridName);
    QStringList out;
    if (!grid)
        return out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QModelIndex i = grid->model()->index(r, c);
            // Formatting done in a delegate's displayText() is not in the model's data, so the
            // delegate is asked first.
            const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
            cells << (d ? d->displayText(i.data(), QLocale()) : i.data().toString());
        }
        out << cells.join(u'|');
    }
    for (const QString& memo : memos)
        if (auto* m = childOf<QPlainTextEdit>(window, memo))
            out << m->toPlainText();
    return out;
}

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    const bool indicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    // The height is halved only for low buttons: one 16 pixels high is clicked at y = 8, one 30
    // high at y = 10.
    const QPoint at = indicator ? QPoint(8, qMin(10, button->height() / 2)) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void clickButton(QWidget* window, const QString& name)
{
    if (auto* b = childOf<QAbstractButton>(window, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

QPointer<QObject>& answerContext()
{
    static QPointer<QObject> context;
    return context;
}

AnswerScope::AnswerScope() : context_(new QObject)
{
    answerContext() = context_.get();
}

AnswerScope::~AnswerScope()
{
    // Destroying context_ right after this drops the timers still bound to it. Scopes do not nest:
    // the end of an inner one leaves no context, not the outer one's.
    answerContext() = nullptr;
}

namespace {

void answerModalOn(QPointer<QObject> context, std::function<bool(QWidget*)> match,
                   std::function<void(QWidget*)> act, std::shared_ptr<bool> seen, int tries)
{
    // The QPointer turns null once its scope has ended, which stops the polling.
    if (!context)
        return;
    QTimer::singleShot(10, context.data(), [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && match(w)) {
            // Set before `act` runs, so the flag is already true in any loop that `act` starts.
            if (seen)
                *seen = true;
            act(w);
        } else if (tries > 0) {
            // Each look uses a new single-shot timer, so 1000 tries last about ten seconds. A
            // modal window that does not match uses up a try as well. When none are left the
            // polling ends without a failure, and only `seen` tells.
            answerModalOn(context, match, act, seen, tries - 1);
        }
    });
}

} // namespace

void answerModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act,
                 std::shared_ptr<bool> seen, int tries)
{
    answerModalOn(answerContext() ? answerContext() : QPointer<QObject>(qApp), std::move(match), std::move(act),
                  std::move(seen), tries);
}

RealBoxes::RealBoxes()
{
    auto* timer = new QTimer;
    timer_.reset(timer);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            // The text is read before Enter, since the key closes the box and its owner may then
            // free it.
            told << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    timer->start();
}

RealBoxes::~RealBoxes() = default;

void fromEventLoop(const std::function<void()>& act)
{
    QEventLoop loop;
    // Capturing by reference holds because exec() returns only after `act` has run and quit the
    // loop.
    QTimer::singleShot(0, &loop, [&] {
        act();
        loop.quit();
    });
    loop.exec();
}

std::shared_ptr<bool> freedUnderABox(QWidget* w)
{
    auto freed = std::make_shared<bool>(false);
    // The lambda holds its own share of the flag, so the flag outlives both `w` and the caller's
    // pointer if need be.
    QObject::connect(w, &QObject::destroyed, [freed] { *freed = *freed || QApplication::activeModalWidget(); });
    return freed;
}

std::function<bool(QWidget*)> named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

QStringList pickFile(QWidget* window, const QString& button, const QString& file)
{
    QStringList filters;
    // Queued before the click, because a dialog run by exec() keeps clickButton() from returning
    // until it is closed.
    whenModal<QFileDialog>([&filters, file](QFileDialog* d) {
        filters = d->nameFilters();
        // This is the object name of the line edit in Qt's own file dialog. If it is not found,
        // reject() still closes the dialog so that the test can go on.
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "no file name box";
            d->reject();
            return;
        }
        edit->setText(file);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    clickButton(window, button);
    return filters;
}

} // namespace vz::support
