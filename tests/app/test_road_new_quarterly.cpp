// The whole road of a new quarterly report as a user takes it: the main window, a new issuer, the
// report kind and period, "Створити новий звіт", the folder, the contents window, the title page,
// the check, the save into a second folder and the printout. Every modal window is answered by a
// timer that finds it as the active modal window and its controls by object name.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/files/Folders.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/sections/uWrongs.h"
#include "platform/Shell.h"
#include "quarterly/QuarterForms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

class Road : public guitest::RoadTest {};

TEST_F(Road, ANewQuarterlyReportFromTheMainWindowToTheSavedXmlAndThePrintout)
{
    keepOpened();
    answerBoxes();

    const QString parent = root.filePath(u"reports"_s);
    const QString saved = root.filePath(u"saved"_s);
    ASSERT_TRUE(QDir().mkpath(parent));
    ASSERT_TRUE(QDir().mkpath(saved));

    // 1. The main window, a new issuer, the quarterly report of quarter 2 of 2024.
    QWidget* main = showProgram();

    addIssuer(main);
    ASSERT_EQ(Selection::instance().edrpou, Code);

    apptest::click(childOf<QRadioButton>(main, u"rgReportType_1"_s));
    ASSERT_TRUE(childOf<QWidget>(main, u"pQuarter"_s)->isVisible());
    typePeriod(main, u"2024"_s, u"2"_s);
    ASSERT_EQ(Selection::instance().reportType, int(rtQuarter));
    ASSERT_EQ(Selection::instance().qZvitGod, u"2024"_s);
    ASSERT_EQ(Selection::instance().qZvitKv, u"2"_s);

    // 2. "Створити новий звіт": the folder dialog, then the contents window.
    const auto folderAnswered = std::make_shared<bool>(false);
    answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clickButton(d, u"bOk"_s);
    }, folderAnswered);

    struct Seen {
        QString caption;
        bool titleShown = false;
        QString titleName;
        bool resultFolderShown = false;
        QString printout;
        bool printoutExists = false;
        QString checkFindings;
    };
    auto seen = std::make_shared<Seen>();
    const auto contentsAnswered = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [seen, saved](QWidget* z) {
        seen->caption = z->windowTitle();
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        if (!list || list->count() != 37) {
            ADD_FAILURE() << "contents list";
            static_cast<QDialog*>(z)->reject();
            return;
        }

        // 3. The title page from the contents list: ticked, then opened with a double click.
        tickLine(list, 0);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQTitlist854"_s; }, [seen](QWidget* t) {
            seen->titleShown = true;
            if (auto* name = t->findChild<QLineEdit*>(u"dbedtE_NAME"_s)) {
                name->setFocus();
                typeText(name, u"ПрАТ Дорога"_s);
                seen->titleName = name->text();
            }
            if (auto* ok = t->findChild<QPushButton*>(u"Button1"_s))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                static_cast<QDialog*>(t)->accept();
        });
        doubleClickLine(list, 0);

        // 4. One more item ticked, and the note that says why the others are missing.
        tickLine(list, 15);
        EXPECT_EQ(list->item(15)->checkState(), Qt::Checked);
        if (auto* note = z->findChild<QPlainTextEdit*>(u"dbmPrim"_s)) {
            note->setFocus();
            typeText(note, u"Решта не стосується"_s);
        }

        // 5. "Перевірити звіт": the findings go to the error list, or the report passes.
        clickButton(z, u"bCheckzvit"_s);
        seen->checkFindings = fWrongs()->isVisible() ? fWrongs()->text() : QString();

        // 6. "Зберегти звіт" into the second folder.
        answerModal(named(u"fSetResultDir"_s), [seen, saved](QWidget* d) {
            seen->resultFolderShown = true;
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(saved);
            clickButton(d, u"bOk"_s);
        });
        clickButton(z, u"bSaveResult"_s);

        // 7. "Переглянути текстовий звіт".
        clickButton(z, u"bShowReport"_s);
        seen->printout = Folders::AppendSlash(Folders::GetProgramTempPath()) + u"12345678_2_2024.rtf"_s;
        seen->printoutExists = QFileInfo::exists(seen->printout);

        static_cast<QDialog*>(z)->reject();
    }, contentsAnswered);

    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

    ASSERT_TRUE(*folderAnswered);
    ASSERT_TRUE(*contentsAnswered);

    QStringList texts;
    for (const msg::MessageRequest& r : boxes)
        texts << r.text;

    // The report folder is named after the issuer and the period.
    const QString work = parent + u"/12345678_2_2024"_s;
    EXPECT_TRUE(QFileInfo(work).isDir());
    EXPECT_EQ(Selection::instance().WorkDir, work);
    EXPECT_EQ(seen->caption, u"Зміст. Звіт за 2 квартал 2024 року емітента 12345678"_s);
    EXPECT_TRUE(seen->titleShown);
    EXPECT_EQ(seen->titleName, u"ПрАТ Дорога"_s);
    EXPECT_TRUE(seen->resultFolderShown);
    // Only the name was typed on the title page: the check lists the other empty fields, not the name.
    EXPECT_TRUE(seen->checkFindings.startsWith(u"Титульний аркуш:"_s)) << seen->checkFindings.toStdString();
    EXPECT_TRUE(seen->checkFindings.contains(u"   Не заповнене поле \"Область\""_s));
    EXPECT_FALSE(seen->checkFindings.contains(u"Повне найменування емітента"_s));

    EXPECT_TRUE(texts.contains(u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s))
        << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    for (const msg::MessageRequest& r : boxes)
        EXPECT_NE(r.kind, msg::Kind::Error) << r.text.toStdString();

    // The saved report: its tables and a well-formed Report.xml.
    const QString xml = saved + u"/Report.xml"_s;
    ASSERT_TRUE(QFileInfo::exists(xml));
    const ProcessResult lint = xmllint(xml);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(createtest::fileBytes(xml).startsWith("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>"));
    for (const QString& file : {u"Titlist.dbf"_s, u"Zmist.dbf"_s})
        EXPECT_TRUE(files::existsNoCase(files::toPath(saved), file)) << file.toStdString();
    const QJsonArray title = support::dbfreadRows(saved + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].toObject()[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(title[0].toObject()[u"E_NAME"_s].toString(), u"ПрАТ Дорога"_s);
    const QJsonArray zmist = support::dbfreadRows(saved + u"/Zmist.dbf"_s);
    ASSERT_EQ(zmist.size(), 1);
    // Line 15, the significant transactions, is ticked: saved present, though it holds no row.
    EXPECT_EQ(zmist[0].toObject()[u"INF_59"_s].toString(), u"1"_s);
    EXPECT_EQ(zmist[0].toObject()[u"INF_10"_s].toString(), u"2"_s);

    // The printout lies in the private temporary folder and was handed to the desktop.
    EXPECT_TRUE(seen->printoutExists) << seen->printout.toStdString();
    EXPECT_TRUE(seen->printout.startsWith(root.filePath(u"tmp"_s))) << seen->printout.toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), seen->printout);
    EXPECT_TRUE(createtest::fileBytes(seen->printout).startsWith("{\\rtf1"));
}

} // namespace
