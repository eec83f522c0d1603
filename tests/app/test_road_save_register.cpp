// What a save leaves in the main window and the registers, on the user's road: the issuer grid
// shows the short name the save registered at once, and a save whose folder cannot take the
// report keeps the register on the earlier save and says which file failed.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "support/Files.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

const QString SavedText = u"Проміжну інформацію збережено"_s;

class RoadSave : public guitest::RoadTest {
protected:
    // Message boxes are answered by their default button, except the close query, which saves nothing.
    void SetUp() override
    {
        RoadTest::SetUp();
        answerBoxes();
    }
    void TearDown() override
    {
        responder.reset();
        RoadTest::TearDown();
    }

    // The main window, a new issuer 12345678, the quarterly report of quarter 2 of 2024 made with
    // "Створити новий звіт"; `inContents` runs in its contents window, which is closed after it.
    void road(const std::function<void(QWidget*)>& inContents)
    {
        const QString parent = root.filePath(u"reports"_s);
        ASSERT_TRUE(QDir().mkpath(parent));
        main = showProgram();
        addIssuer(main);
        apptest::click(childOf<QRadioButton>(main, u"rgReportType_1"_s));
        for (const auto& [name, value] : {std::pair{u"cbQZvit_god"_s, u"2024"_s}, std::pair{u"cbQZvit_kv"_s, u"2"_s}}) {
            auto* box = childOf<QComboBox>(main, name);
            box->lineEdit()->clear();
            QTest::keyClicks(box->lineEdit(), value);
        }

        answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto contentsAnswered = std::make_shared<bool>(false);
        answerModal(named(u"fQZmist"_s), [inContents](QWidget* z) {
            inContents(z);
            static_cast<QDialog*>(z)->reject();
        }, contentsAnswered);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*contentsAnswered);
    }

    // The title page opened from the contents list, the issuer's full name typed into it, OK.
    static void typeTitleName(QWidget* contents, const QString& name)
    {
        auto* list = childOf<QListWidget>(contents, u"clbZmist"_s);
        if (!list)
            return;
        tickLine(list, 0);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQTitlist854"_s; }, [name](QWidget* t) {
            if (auto* edit = childOf<QLineEdit>(t, u"dbedtE_NAME"_s)) {
                edit->setFocus();
                typeText(edit, name);
            }
            clickButton(t, u"Button1"_s);
        });
        doubleClickLine(list, 0);
    }

    // "Зберегти звіт" into `folder`.
    static void saveInto(QWidget* contents, const QString& folder)
    {
        answerModal(named(u"fSetResultDir"_s), [folder](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
        clickButton(contents, u"bSaveResult"_s);
    }

    // Column 1 of the main window's current issuer row.
    QString gridName() const
    {
        auto* grid = childOf<QTableWidget>(main, u"sgE_edrpou"_s);
        const QTableWidgetItem* item = grid ? grid->item(grid->currentRow(), 1) : nullptr;
        return item ? item->text() : u"(no row)"_s;
    }

    QStringList texts() const
    {
        QStringList t;
        for (const msg::MessageRequest& r : boxes)
            t << r.text;
        return t;
    }

    // The entries of a folder whose names start with a dot.
    static QStringList hiddenEntries(const QString& folder)
    {
        support::waitForFileWork();
        QStringList out;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.startsWith(u'.'))
                out << name;
        return out;
    }

    // Every file of the folders and their subfolders with its bytes, by its path under its folder.
    static QMap<QString, QByteArray> filesOf(const QStringList& folders)
    {
        support::waitForFileWork();
        QMap<QString, QByteArray> out;
        for (const QString& folder : folders)
            for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
                const QString file = it.next();
                out.insert(QDir(folder).dirName() + u'/' + QDir(folder).relativeFilePath(file),
                           support::fileBytes(file));
            }
        return out;
    }

    QWidget* main = nullptr;
};

TEST_F(RoadSave, TheIssuerGridShowsTheRegisteredShortNameRightAfterTheSave)
{
    const QString saved = root.filePath(u"saved"_s);
    ASSERT_TRUE(QDir().mkpath(saved));
    QString before;
    QString after;
    road([&](QWidget* z) {
        before = gridName();
        typeTitleName(z, u"Публічне акціонерне товариство «Х»"_s);
        saveInto(z, saved);
        after = gridName();
    });

    ASSERT_TRUE(texts().contains(SavedText)) << texts().join(u" / "_s).toStdString();
    EXPECT_EQ(before, QString()); // a new issuer has no name yet
    // Code page 866 of the title table has no angle quotes: the register holds plain ones.
    const QString shortName = u"ПАТ \"Х\""_s;
    EXPECT_EQ(registerRow(u"select em_name from Emitent where em_edrpou = ?"_s), QVariantList{shortName});
    EXPECT_EQ(after, shortName);
    EXPECT_EQ(gridName(), shortName);
    EXPECT_EQ(Selection::instance().emitentName, shortName);
    EXPECT_EQ(Selection::instance().edrpou, Code);
    // The tables were written aside and moved in: no staging folder is left in either folder.
    for (const QString& folder : {saved, Selection::instance().WorkDir})
        EXPECT_EQ(hiddenEntries(folder), QStringList()) << folder.toStdString();
}

// Either folder of a save read-only: the chosen one or the report's own, whose backup of the
// report it holds cannot be made. One message names it, and neither folder loses anything of the
// earlier save (the chosen folder's backup of it aside).
class RoadSaveReadOnly : public RoadSave, public ::testing::WithParamInterface<bool> {};

TEST_P(RoadSaveReadOnly, SaysSoAndLosesNothingOfTheEarlierSave)
{
    const bool lockWork = GetParam();
    const QString saved = root.filePath(u"saved"_s);
    ASSERT_TRUE(QDir().mkpath(saved));
    QString work;
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> after;
    bool readOnly = false;
    qsizetype firstSave = -1;
    qsizetype secondSave = -1;
    road([&](QWidget* z) {
        typeTitleName(z, u"ПрАТ Дорога"_s);
        saveInto(z, saved);
        firstSave = boxes.size();
        work = Selection::instance().WorkDir;
        const QString locked = lockWork ? work : saved;
        before = filesOf({work, saved});
        ReadOnlyFolder lock(locked);
        readOnly = lock.holds();
        if (readOnly)
            saveInto(z, saved);
        secondSave = boxes.size();
        after = filesOf({work, saved});
    });
    if (!readOnly)
        GTEST_SKIP() << "no way to make a folder this user cannot write into";

    ASSERT_GT(firstSave, 0);
    QStringList shown;
    for (const msg::MessageRequest& r : boxes.mid(firstSave, secondSave - firstSave))
        shown << r.text;
    ASSERT_EQ(shown.size(), 2) << shown.join(u" / "_s).toStdString(); // the question, then one message
    EXPECT_EQ(boxes[secondSave - 1].kind, msg::Kind::Error);
    EXPECT_TRUE(shown.last().startsWith(u"Не вдалося зберегти попередній звіт у папку "_s + (lockWork ? work : saved)))
        << shown.last().toStdString();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!it.key().contains(u"/backup/"_s))
            EXPECT_TRUE(before.value(it.key()) == it.value()) << it.key().toStdString();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(after.contains(it.key())) << it.key().toStdString();
    EXPECT_EQ(registerRow(u"select r_path from Report where r_edrpou = ? and r_type = 1"_s), QVariantList{saved});
}

INSTANTIATE_TEST_SUITE_P(Folders, RoadSaveReadOnly, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TheReportFolder" : "TheChosenFolder"; });

TEST_F(RoadSave, ASaveIntoAFolderThatCannotTakeTheTitleTableKeepsTheRegisterOnTheEarlierSave)
{
    const QString saved = root.filePath(u"saved"_s);
    const QString blocked = root.filePath(u"blocked"_s);
    // A folder where the title table must go: no user, root included, can write the file there.
    ASSERT_TRUE(QDir().mkpath(blocked + u"/Titlist.dbf"_s));
    ASSERT_TRUE(QDir().mkpath(saved));
    qsizetype firstSave = -1;
    road([&](QWidget* z) {
        typeTitleName(z, u"ПрАТ Дорога"_s);
        saveInto(z, saved);
        firstSave = boxes.size();
        saveInto(z, blocked);
    });

    const QStringList all = texts();
    ASSERT_GT(firstSave, 0);
    ASSERT_TRUE(all.mid(0, firstSave).contains(SavedText)) << all.join(u" / "_s).toStdString();
    QStringList errors;
    for (const msg::MessageRequest& r : boxes.mid(firstSave))
        if (r.kind == msg::Kind::Error)
            errors << r.text;
    EXPECT_EQ(errors,
              QStringList{u"Звіт не збережено:\nНе вдалося записати файл \"%1/Titlist.dbf\": "
                          u"Це папка, а не файл"_s.arg(blocked)});
    EXPECT_FALSE(all.mid(firstSave).contains(SavedText)) << all.join(u" / "_s).toStdString();
    EXPECT_EQ(registerRow(u"select r_path from Report where r_edrpou = ? and r_type = 1"_s), QVariantList{saved});
    EXPECT_EQ(support::dbfreadRows(saved + u"/Titlist.dbf"_s).size(), 1);
    EXPECT_EQ(xmllint(saved + u"/Report.xml"_s).exitCode, 0);
}

} // namespace
