#pragma once
// Driving the windows as a user does: controls found by object name, text typed key by key,
// contents lines ticked and opened, and the tools that read what the program wrote.

#include "test_create_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uQuarterContents.h"
#include "framework/MessageBoxes.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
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
        responder.reset();
        shell::setOpener({});
        AppTest::TearDown();
    }

    // What the desktop is asked to open is kept in `opened` instead.
    void keepOpened()
    {
        shell::setOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }

    // Message boxes are kept in `boxes` and answered by their default button, except the close
    // question of the quarterly contents window, which saves nothing.
    void answerBoxes()
    {
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            boxes.append(r);
            if (r.text == u"Зберегти проміжну інформацію?"_s)
                return msg::Answer::No;
            return msg::answersOf(r.buttons).first();
        });
    }

    // Program start as a user meets it: the session made, the main window shown.
    QWidget* showProgram()
    {
        session = std::make_unique<app::ProgramSession>();
        QWidget* main = &session->main();
        main->show();
        QCoreApplication::processEvents();
        return main;
    }

    // "Додати новий" with the issuer's code typed into its dialog.
    static void addIssuer(QWidget* main, const QString& code = createtest::Code)
    {
        createtest::answerModal(createtest::named(u"fNewEmitent"_s), [code](QWidget* d) {
            QTest::keyClicks(childOf<QLineEdit>(d, u"eEdrpou"_s), code);
            clickButton(d, u"bOk"_s);
        });
        apptest::click(childOf<QPushButton>(main, u"bbNewEmitent"_s));
    }

    std::unique_ptr<createtest::AnswerScope> answers;
    std::unique_ptr<app::ProgramSession> session;
    QList<QUrl> opened;
    QList<msg::MessageRequest> boxes;
    std::unique_ptr<msg::ResponderGuard> responder;
};

} // namespace vz::guitest
