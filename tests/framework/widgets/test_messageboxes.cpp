/*
 * Checks the message functions along both of their paths: a request handed to an installed
 * responder, and a real modal QMessageBox when none is installed. The responder tests read back
 * the kind, caption, text and buttons of each request, and guards restore the previous responder
 * when their scope ends. A real box blocks its caller, so a polling timer has to be started before
 * the call and answers from inside the box's event loop. Boxes from makeBox are inspected without
 * being shown.
 */
#include "framework/widgets/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace vz::msg;

namespace {

// Spelled out here, apart from the code under test, to serve as the expected side of the
// comparisons. A new button set needs a case here too, or it maps to no buttons.
QMessageBox::StandardButtons standardButtonsOf(Buttons b)
{
    switch (b) {
    case Buttons::Yes:
        return QMessageBox::Yes;
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return {};
}

// What a test found on the box it answered.
struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the modal box that the code under test shows and hands it to `act`; rejects
// any box left after five seconds rather than hang.
void onNextBox(std::function<void(QMessageBox*)> act)
{
    // Allocated on the heap because it must go on running after this function returns. It removes
    // itself once it has met a box or given up.
    auto* timer = new QTimer;
    // The lambda outlives this call, so the counter is shared with it rather than captured by
    // reference.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Tries are counted only while no box is up. At 10 ms each, 500 of them give the five
        // seconds, and the next one gives up.
        if (!box && ++*tries <= 500)
            return;
        // Stopped before the box is answered, since answering can process events and fire the
        // timer again. Deletion is deferred because the running lambda and its captures belong to
        // the timer's connection.
        timer->stop();
        timer->deleteLater();
        if (box) {
            act(box);
            return;
        }
        // Giving up looks at all top-level widgets, so a box that never became the active modal
        // one is closed too and its caller can return.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w))
                b->reject();
    });
    timer->start(10);
}

// Notes what the next box offers and clicks `button`.
void answerNextBox(QMessageBox::StandardButton button, SeenBox& seen)
{
    // The result is held by reference, so it must stay alive until the box has been answered.
    onNextBox([button, &seen](QMessageBox* box) {
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->standardButtons();
        seen.icon = box->icon();
        // If the wanted button is not offered, the box is rejected so that the test fails on its
        // checks instead of waiting.
        if (QAbstractButton* b = box->button(button))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            box->reject();
    });
}

} // namespace

TEST(MessageBoxes, TheResponderSeesTheCaptionAndTheText)
{
    const QString text = QString::fromUtf8("Файл /tmp/Звіт.rtf відкритий іншою програмою. <b>not markup</b>");
    const struct {
        // The pointer type picks the overload that takes the text first. Default arguments are
        // lost through a pointer, so buttons and parent are passed explicitly.
        Answer (*show)(const QString&, Buttons, QWidget*);
        Kind kind;
        const char* caption;
    } cases[] = {
        {&warning, Kind::Warning, "Warning"},
        {&error, Kind::Error, "Error"},
        {&information, Kind::Information, "Information"},
        {&confirm, Kind::Confirm, "Confirm"},
        {&plain, Kind::Plain, "Ведар:Звіт"},
    };
    for (const auto& c : cases) {
        QList<MessageRequest> seen;
        // While the guard lives, the lambda is asked in place of a box and its answer is returned
        // to the caller unchanged.
        ResponderGuard guard([&](const MessageRequest& r) {
            seen.append(r);
            return Answer::No;
        });
        EXPECT_EQ(c.show(text, Buttons::YesNo, nullptr), Answer::No);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].kind, c.kind);
        EXPECT_EQ(seen[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen[0].text, text);
        EXPECT_EQ(seen[0].buttons, Buttons::YesNo);
        EXPECT_EQ(caption(c.kind), QString::fromUtf8(c.caption));
    }
}

TEST(MessageBoxes, DefaultButtonSetsFollowTheKind)
{
    Recorder r;
    warning(QStringLiteral("w"));
    error(QStringLiteral("e"));
    information(QStringLiteral("i"));
    confirm(QStringLiteral("c"));
    plain(QStringLiteral("p"));
    QWidget parent;
    // The overload with the parent first reaches the recorder as well, and an explicit button set
    // replaces the kind's default of Ok.
    warning(&parent, QStringLiteral("with a parent"), Buttons::YesCancel);
    ASSERT_EQ(r.requests.size(), 6);
    EXPECT_EQ(r.requests[0].buttons, Buttons::Ok);
    EXPECT_EQ(r.requests[1].buttons, Buttons::Ok);
    EXPECT_EQ(r.requests[2].buttons, Buttons::Ok);
    EXPECT_EQ(r.requests[3].buttons, Buttons::YesNo);
    EXPECT_EQ(r.requests[4].buttons, Buttons::Ok);
    EXPECT_EQ(r.requests[5].buttons, Buttons::YesCancel);
    EXPECT_EQ(r.requests[5].caption, u"Warning");
    EXPECT_EQ(r.texts(), QStringList({"w", "e", "i", "c", "p", "with a parent"}));
}

TEST(MessageBoxes, TheRecorderAnswersInTurnThenWithTheDefaultButton)
{
    Recorder r;
    // The queue is used up in order, Cancel and then No. After that the default button answers:
    // Yes for a confirmation, Ok for an information.
    r.answers = {Answer::Cancel, Answer::No};
    EXPECT_EQ(confirm(QStringLiteral("1"), Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(confirm(QStringLiteral("2")), Answer::No);
    EXPECT_EQ(confirm(QStringLiteral("3")), Answer::Yes);
    EXPECT_EQ(information(QStringLiteral("4")), Answer::Ok);
    EXPECT_EQ(r.requests.size(), 4);
}

TEST(MessageBoxes, GuardsPutThePreviousResponderBack)
{
    Recorder outer;
    {
        Recorder inner;
        information(QStringLiteral("inner"));
        EXPECT_EQ(inner.texts(), QStringList({"inner"}));
    }
    // Only the outer recorder is left at this point. Its list holds just this text, so the message
    // sent while the inner one was alive did not reach it.
    information(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList({"outer"}));
}

TEST(MessageBoxes, EachButtonSetMakesItsBox)
{
    const struct {
        Buttons buttons;
        QMessageBox::StandardButton defaultButton;
        // Where the set has Cancel, Escape means Cancel; with Yes and No it means No. A single
        // button serves as both default and escape.
        QMessageBox::StandardButton escapeButton;
    } cases[] = {
        {Buttons::Yes, QMessageBox::Yes, QMessageBox::Yes},
        {Buttons::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {Buttons::YesCancel, QMessageBox::Yes, QMessageBox::Cancel},
        {Buttons::YesNo, QMessageBox::Yes, QMessageBox::No},
        {Buttons::YesNoCancel, QMessageBox::Yes, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        const auto box = makeBox({Kind::Confirm, QStringLiteral("Confirm"), QStringLiteral("Зберегти?"), c.buttons});
        EXPECT_EQ(box->standardButtons(), standardButtonsOf(c.buttons));
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
        EXPECT_EQ(box->escapeButton(), box->button(c.escapeButton));
        EXPECT_EQ(box->windowTitle(), u"Confirm");
        EXPECT_EQ(box->text(), QString::fromUtf8("Зберегти?"));
        // Plain text keeps file names and other data with angle brackets from being read as
        // markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
}

TEST(MessageBoxes, EachKindHasItsIcon)
{
    const struct {
        Kind kind;
        QMessageBox::Icon icon;
    } cases[] = {
        {Kind::Warning, QMessageBox::Warning}, {Kind::Error, QMessageBox::Critical},
        {Kind::Information, QMessageBox::Information}, {Kind::Confirm, QMessageBox::Question},
        {Kind::Plain, QMessageBox::NoIcon},
    };
    for (const auto& c : cases)
        EXPECT_EQ(makeBox({c.kind, caption(c.kind), QStringLiteral("x"), Buttons::Ok})->icon(), c.icon);
}

TEST(MessageBoxes, ARealBoxIsAnsweredByTheButtonClicked)
{
    const QString text = QString::fromUtf8("Звіт буде перезаписано. Продовжити?");
    const struct {
        Answer (*show)(const QString&, Buttons, QWidget*);
        Buttons buttons;
        QMessageBox::StandardButton click;
        Answer answer;
        const char* caption;
        QMessageBox::Icon icon;
    } cases[] = {
        {&confirm, Buttons::YesNoCancel, QMessageBox::No, Answer::No, "Confirm", QMessageBox::Question},
        {&confirm, Buttons::YesNoCancel, QMessageBox::Cancel, Answer::Cancel, "Confirm", QMessageBox::Question},
        {&warning, Buttons::YesCancel, QMessageBox::Yes, Answer::Yes, "Warning", QMessageBox::Warning},
        {&confirm, Buttons::YesNo, QMessageBox::No, Answer::No, "Confirm", QMessageBox::Question},
        {&error, Buttons::Ok, QMessageBox::Ok, Answer::Ok, "Error", QMessageBox::Critical},
        {&information, Buttons::Yes, QMessageBox::Yes, Answer::Yes, "Information", QMessageBox::Information},
        {&plain, Buttons::Ok, QMessageBox::Ok, Answer::Ok, "Ведар:Звіт", QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        SeenBox seen;
        // Must come before the call that shows the box, because that call does not return until
        // the box is closed.
        answerNextBox(c.click, seen);
        EXPECT_EQ(c.show(text, c.buttons, nullptr), c.answer) << c.caption;
        // Without this stop, a box that was never met would produce a row of misleading failures
        // from the empty fields below.
        ASSERT_TRUE(seen.found) << c.caption;
        EXPECT_EQ(seen.title, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.buttons, standardButtonsOf(c.buttons)) << c.caption;
        EXPECT_EQ(seen.icon, c.icon) << c.caption;
    }
}

TEST(MessageBoxes, EscapeOnARealBoxAnswersCancelOrNo)
{
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {
        {Buttons::YesNoCancel, Answer::Cancel},
        {Buttons::YesNo, Answer::No},
        {Buttons::Ok, Answer::Ok},
    };
    for (const auto& c : cases) {
        // With Ok as the sole button, Escape has nothing else to fall back on and answers Ok.
        onNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(confirm(QStringLiteral("Esc"), c.buttons), c.answer);
    }
    // A box freed with its parent while it is up answers as Escape does, the freed box untouched.
    auto* parent = new QWidget;
    parent->show();
    // Deleting the parent also deletes the box, its child, while the box is still waiting for an
    // answer. The parent is therefore gone after the call and must not be deleted again.
    onNextBox([parent](QMessageBox*) { delete parent; });
    EXPECT_EQ(confirm(parent, QStringLiteral("Esc"), Buttons::YesNo), Answer::No);
}
