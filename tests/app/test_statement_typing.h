#pragma once
// Typing a statement as a user does: from the statements container window its statement's button
// clicked, the values put into the boxes of the statement window, the window closed with its OK.

#include "test_create_support.h"
#include "test_gui_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <memory>

namespace vz::roadtest {

using namespace Qt::StringLiterals;

using StatementValues = QList<std::pair<QString, QString>>;

// Puts a value into a box of a statement window: the balance's page holding the box brought up by
// its tab, a drop-down moved to the item with the arrow keys, text typed key by key and the box left.
inline void typeStatementBox(QWidget* window, const QString& field, const QString& text)
{
    auto* box = support::childOf<QWidget>(window, field);
    ASSERT_NE(box, nullptr);
    if (auto* pages = window->findChild<QTabWidget*>(u"pcBalance"_s))
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(box))
                pages->setCurrentIndex(i);
    box->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        const int wanted = combo->findText(text);
        ASSERT_GE(wanted, 0) << field.toStdString() << ": " << text.toStdString();
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    support::typeText(box, text);
    if (!qobject_cast<QPlainTextEdit*>(box))
        QTest::keyClick(box, Qt::Key_Tab);
}

// In the container window: the statement's button clicked, the values typed into its window,
// which is closed with its OK button.
inline void typeStatement(QWidget* container, const QString& button, const QString& window, const QString& ok,
                          const StatementValues& values)
{
    const auto seen = std::make_shared<bool>(false);
    createtest::answerModal(
        createtest::named(window),
        [values, ok](QWidget* w) {
            for (const auto& [field, text] : values)
                typeStatementBox(w, field, text);
            support::clickButton(w, ok);
        },
        seen);
    support::clickButton(container, button);
    EXPECT_TRUE(*seen) << window.toStdString() << " did not come up";
}

} // namespace vz::roadtest
