#pragma once
// Driving the windows as a user does: controls found by object name, text typed key by key,
// contents lines ticked and opened, and the tools that read what the program wrote.

#include "test_create_support.h"

#include "app/Application.h"
#include "app/uQuarterContents.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace vz::guitest {

using namespace Qt::StringLiterals;

template <class T>
T* childOf(QWidget* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Types text as key presses (QTest::keyClicks knows only ASCII keys).
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void clickButton(QWidget* window, const QString& name)
{
    auto* b = childOf<QAbstractButton>(window, name);
    if (b)
        QTest::mouseClick(b, Qt::LeftButton);
}

// Ticks a contents line as a user does: the line made current, then the space bar.
inline void tickLine(QListWidget* list, int line)
{
    list->setFocus();
    list->setCurrentRow(line);
    QTest::keyClick(list, Qt::Key_Space);
}

inline void doubleClickLine(QListWidget* list, int line)
{
    list->scrollToItem(list->item(line));
    const QPoint at = list->visualItemRect(list->item(line)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

struct ProcessResult {
    int exitCode = -1;
    QString err;
};

inline ProcessResult xmllint(const QString& file)
{
    QProcess p;
    p.start(u"xmllint"_s, {u"--noout"_s, file});
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// A user's road through the program: a session of its own, modal windows answered by timers that
// cannot outlive the test, the desktop opener put back afterwards.
class RoadTest : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        answers = std::make_unique<createtest::AnswerScope>();
    }
    void TearDown() override
    {
        answers.reset();
        app::FreeQuarterContentsWindows();
        session.reset();
        shell::setOpener({});
        AppTest::TearDown();
    }

    std::unique_ptr<createtest::AnswerScope> answers;
    std::unique_ptr<app::ProgramSession> session;
};

} // namespace vz::guitest
