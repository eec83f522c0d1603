#pragma once
// Driving a section's window as a user does: cells of a grid typed through its editors, rows
// added from the navigator, an entry of the contents window opened and closed with its OK
// button, the report checked, the elements of a saved Report.xml named.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "framework/uWrongs.h"
#include "platform/xml/XmlDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace vz::roadtest {

using namespace Qt::StringLiterals;
using namespace guitest;
using namespace createtest;

// Types into one cell as a user does: the cell made current, F2, the text, Enter. A drop-down
// takes the entry of that text, or of that code.
inline void typeCell(QTableView* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !grid->viewport()->isAncestorOf(editor)) // focus may lag behind an offscreen window
        for (QWidget* w : grid->viewport()->findChildren<QWidget*>())
            if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                editor = w;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid->viewport()->isAncestorOf(editor)) << "no editor in column " << column;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const int at = box->findText(text) >= 0 ? box->findText(text) : box->findData(text);
        ASSERT_GE(at, 0) << text.toStdString();
        ASSERT_LT(at, box->count()) << "column " << column;
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    } else {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        typeText(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid takes the value after the key, as between a user's keys
}

// The navigator's post, when a row is being edited.
inline void postRow(QWidget* window)
{
    if (auto* post = window->findChild<QToolButton*>(u"nbPost"_s); post && post->isEnabled())
        clickButton(window, u"nbPost"_s);
}

// A new row from the navigator's insert, its cells typed, the row posted. A window with more
// than one grid names the grid; its navigator is the one beside it.
inline void typeRow(QWidget* window, const QStringList& cells, const QString& gridName = u"DBGrid1"_s)
{
    auto* grid = childOf<QTableView>(window, gridName);
    QWidget* around = grid->parentWidget() ? grid->parentWidget() : window;
    auto* insert = around->findChild<QToolButton*>(u"nbInsert"_s);
    if (insert)
        apptest::click(insert);
    else
        clickButton(window, u"nbInsert"_s);
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : grid->model()->rowCount() - 1;
    for (int c = 0; c < cells.size(); ++c)
        if (!cells[c].isNull())
            typeCell(grid, row, c, cells[c]);
    postRow(window);
}

// The rows of the window's grid `gridName` as shown, each cell's text joined by "|", and then the
// text of each memo named.
inline QStringList shownRows(QWidget* window, const QStringList& memos = {u"OPYS"_s},
                             const QString& gridName = u"DBGrid1"_s)
{
    auto* grid = childOf<QTableView>(window, gridName);
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QModelIndex i = grid->model()->index(r, c);
            const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
            cells << (d ? d->displayText(i.data(), QLocale()) : i.data().toString());
        }
        out << cells.join(u'|');
    }
    for (const QString& memo : memos)
        out << childOf<QPlainTextEdit>(window, memo)->toPlainText();
    return out;
}

// Opens a contents line with a double click; `act` works in the section's window, which is then
// closed with its OK button.
inline void inEntryWindow(QWidget* contents, int line, const QString& cls, const QString& ok,
                          std::function<void(QWidget*)> act)
{
    const auto seen = std::make_shared<bool>(false);
    answerModal([cls](QWidget* w) { return classOf(w) == cls; }, [act, ok](QWidget* w) {
        act(w);
        clickButton(w, ok);
    }, seen);
    doubleClickLine(childOf<QListWidget>(contents, u"clbZmist"_s), line);
    EXPECT_TRUE(*seen) << cls.toStdString();
}

// "Перевірити звіт" in the contents window: the lines of the error list.
inline QStringList checkReport(QWidget* contents)
{
    clickButton(contents, u"bCheckzvit"_s);
    return fWrongs()->lines();
}

inline QStringList elementNames(const QString& folder)
{
    QStringList lines;
    describe(xml::Document::load(files::toPath(folder + u"/Report.xml"_s)).documentElement(), 0, lines);
    QStringList out;
    for (const QString& l : lines)
        out << l.trimmed().section(u' ', 0, 0);
    return out;
}

} // namespace vz::roadtest
