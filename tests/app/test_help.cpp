// Help in the running program: the main window's help button, and the help button (or F1) of a
// section window opened from the contents list of a new quarterly report.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/files/Selection.h"
#include "quarterly/uQZmist.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

class Help : public guitest::RoadTest {};

TEST_F(Help, TheMainWindowAndASectionWindowAnswerTheirHelpButtons)
{
    keepOpened();
    answerBoxes();
    const QString parent = root.filePath(u"reports"_s);
    ASSERT_TRUE(QDir().mkpath(parent));
    QWidget* main = showProgram();
    addIssuer(main);
    apptest::click(childOf<QRadioButton>(main, u"rgReportType_1"_s));

    // The main window: the program folder has no help file, and says so.
    boxes.clear();
    apptest::click(childOf<QToolButton>(main, u"sbHelp"_s));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, msg::Kind::Warning);
    EXPECT_EQ(boxes[0].text, u"Файл довідки не знайдено:\n"_s + QStringLiteral(VZ_PROGRAM_DIR) + u"/VedarHelp.chm"_s);
    EXPECT_TRUE(opened.isEmpty());

    // A quarterly report of the period the main window offers, with mortgage certificates placed,
    // so that the mortgage manager's item is open.
    ASSERT_FALSE(Selection::instance().qZvitGod.isEmpty());
    ASSERT_FALSE(Selection::instance().qZvitKv.isEmpty());
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_is"_s));
    answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clickButton(d, u"bOk"_s);
    });

    struct Seen {
        bool sectionShown = false;
        QList<msg::MessageRequest> byButton;
        QList<msg::MessageRequest> byKey;
        QString helpText;
        bool titleHasHelp = true;
    };
    auto seen = std::make_shared<Seen>();
    const auto contentsAnswered = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [this, seen](QWidget* z) {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        if (!list || list->count() != 37) {
            ADD_FAILURE() << "contents list";
            static_cast<QDialog*>(z)->reject();
            return;
        }
        // The title page has no help of its own.
        tickLine(list, 0);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQTitlist854"_s; }, [seen](QWidget* t) {
            seen->titleHasHelp = t->findChild<QToolButton*>(u"sbHelp"_s) != nullptr;
            static_cast<QDialog*>(t)->accept();
        });
        doubleClickLine(list, 0);

        tickLine(list, 21);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQKer_ip"_s; }, [this, seen](QWidget* k) {
            seen->sectionShown = true;
            // No help text for the topic yet: the window says so, naming the section.
            boxes.clear();
            clickButton(k, u"sbHelp"_s);
            seen->byButton = boxes;
            // With the topic's text in the reference database, F1 shows it.
            dmGeneral().ADOCommand1->exec(u"insert into q_help (kd, nu, punkt, help) values (?, ?, ?, ?)"_s,
                                          {36, u"Довідка"_s, u"14. Керуючий іпотекою"_s, u"Текст довідки"_s});
            boxes.clear();
            QTest::keyClick(k->focusWidget() ? k->focusWidget() : k, Qt::Key_F1);
            seen->byKey = boxes;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* h = qobject_cast<TfQHelp*>(w); h && h->isVisible()) {
                    seen->helpText = h->dbreHelp->toPlainText();
                    h->close();
                }
            static_cast<QDialog*>(k)->accept();
        });
        doubleClickLine(list, 21);
        static_cast<QDialog*>(z)->reject();
    }, contentsAnswered);
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

    QStringList texts;
    for (const msg::MessageRequest& r : boxes)
        texts << r.text;
    ASSERT_TRUE(*contentsAnswered) << texts.join(u" / "_s).toStdString();
    EXPECT_FALSE(seen->titleHasHelp);
    ASSERT_TRUE(seen->sectionShown);
    ASSERT_EQ(seen->byButton.size(), 1);
    EXPECT_EQ(seen->byButton[0].kind, msg::Kind::Information);
    EXPECT_EQ(seen->byButton[0].text, u"Довідка до розділу \"14. Інформація про керуючого іпотекою\" відсутня."_s);
    EXPECT_TRUE(seen->byKey.isEmpty());
    EXPECT_EQ(seen->helpText, u"Текст довідки"_s);
}

} // namespace
