// Qt's own texts read in Ukrainian: the standard buttons of the "Додати новий" dialog and of the
// message boxes come from Qt's translation, which the program loads at its start.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

class QtTexts : public guitest::RoadTest {};

TEST_F(QtTexts, TheAddNewDialogFromTheMainWindowHasUkrainianButtons)
{
    session = std::make_unique<app::ProgramSession>();
    QWidget* main = &session->main();
    main->show();
    QCoreApplication::processEvents();

    QStringList texts;
    const auto seen = std::make_shared<bool>(false);
    answerModal(named(u"fNewEmitent"_s), [&texts](QWidget* d) {
        for (const char* name : {"bOk", "bCancel"})
            if (auto* b = childOf<QPushButton>(d, QString::fromLatin1(name)))
                texts << b->text();
        clickButton(d, u"bCancel"_s);
    }, seen);
    apptest::click(childOf<QPushButton>(main, u"bbNewEmitent"_s));
    ASSERT_TRUE(*seen);
    EXPECT_EQ(texts, (QStringList{u"OK"_s, u"Скасувати"_s})); // Qt's Ukrainian keeps "OK"
}

struct BoxCase {
    msg::Buttons buttons;
    QStringList texts; // in the order shown, the shortcut marks removed
};

TEST_F(QtTexts, TheMessageBoxesHaveUkrainianButtons)
{
    const BoxCase cases[] = {
        {msg::Buttons::Ok, {u"OK"_s}},
        {msg::Buttons::YesNo, {u"Так"_s, u"Ні"_s}},
        {msg::Buttons::YesNoCancel, {u"Так"_s, u"Ні"_s, u"Скасувати"_s}},
    };
    for (const BoxCase& c : cases) {
        const auto box = msg::makeBox({msg::Kind::Confirm, msg::caption(msg::Kind::Confirm), u"?"_s, c.buttons});
        QStringList texts;
        for (msg::Answer a : msg::answersOf(c.buttons)) {
            const QMessageBox::StandardButton standard = a == msg::Answer::Yes  ? QMessageBox::Yes
                                                         : a == msg::Answer::No ? QMessageBox::No
                                                         : a == msg::Answer::Cancel ? QMessageBox::Cancel
                                                                                    : QMessageBox::Ok;
            QAbstractButton* b = box->button(standard);
            texts << (b ? b->text().remove(u'&') : QString());
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(box->windowTitle(), u"Confirm"_s); // the captions stay the program's own
    }
}

} // namespace
