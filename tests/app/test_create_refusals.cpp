// "Створити новий звіт" refused from the main window: a kind this version cannot make yet and a
// period that is no period are turned down before any folder is chosen, made, backed up or emptied.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "support/Files.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

// Every entry under `dir` with its bytes (folders with none).
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    support::waitForFileWork();
    QMap<QString, QByteArray> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(QDir(dir).relativeFilePath(path), it.fileInfo().isDir() ? QByteArray() : fileBytes(path));
    }
    return entries;
}

// Drives the real main window: SetUp opens the program, adds an issuer and makes an empty parent
// folder for reports. Each test then fills in the period as a user would and presses the button
// for a new report, with answers for modal windows armed beforehand.
class CreateRefused : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        parent = root.filePath(u"reports"_s);
        // The parent folder starts empty, which lets the period test prove that nothing was
        // created by listing it.
        ASSERT_TRUE(QDir().mkpath(parent));
        main = showProgram();
        addIssuer(main);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // selected issuer.
        ASSERT_EQ(Selection::instance().edrpou, Code);
    }

    // Sends single key presses to the box's line edit, so whatever the window does on each change
    // runs as it would for a user. Setting the text in one go would skip the half-typed states.
    static void typeInto(QComboBox* box, const QString& keys)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), keys);
    }

    // Clicks "Створити новий звіт"; a folder dialog, should one come, is answered with OK on the
    // parent folder (which would touch the folders) and counted, and so would a contents window.
    void createNew()
    {
        // The flag is shared with the handler, which may still be waiting after this method
        // returns. The handlers are armed before the click, because a modal window would hold the
        // click until it is answered.
        folderDialog = std::make_shared<bool>(false);
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        }, folderDialog, 60);
        contents = std::make_shared<bool>(false);
        // Takes any modal window except the folder dialog and rejects it, so an unexpected window
        // is noted instead of blocking the test.
        answerModal([](QWidget* w) { return w->objectName() != u"fSetDir"_s; },
                    [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, contents, 60);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        // Keeps the event loop running for a while after the click, so a window that opens late is
        // still caught before the flags are read.
        QTest::qWait(700);
    }

    QString parent;
    QWidget* main = nullptr;
    std::shared_ptr<bool> folderDialog;
    std::shared_ptr<bool> contents;
};

// Here the creation goes through: the annual report is made over a folder in use, and the files
// found there must end up in its backup folder.
TEST_F(CreateRefused, AnAnnualReportFrom2010OverAnExistingReportFolderKeepsTheSavedReportInItsBackup)
{
    const struct {
        const char* what;
        bool reportXml;
    } cases[] = {{"a saved report", true}, {"tables without Report.xml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = parent + u"/12345678_2023"_s;
        // Clears what the previous case left, or the second case would find the first one's
        // Report.xml in the backup.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder + u"/backup"_s));
        if (c.reportXml)
            support::writeFile(folder + u"/Report.xml"_s, "<?xml version=\"1.0\"?><Zvit/>");
        support::writeFile(folder + u"/Titlist.dbf"_s, "titlist table");
        support::writeFile(folder + u"/Zmist.DBF"_s, "contents table");
        support::writeFile(folder + u"/zmist.dbt"_s, "contents memo");
        // An older backup with other bytes, so the check at the end can tell a refreshed backup
        // from an untouched one.
        support::writeFile(folder + u"/backup/Titlist.dbf"_s, "an earlier backup");

        apptest::click(childOf<QRadioButton>(main, u"rgReportType_2"_s));
        typeInto(childOf<QComboBox>(main, u"cbAZvit_god"_s), u"2023"_s);
        ASSERT_EQ(Selection::instance().aZvitGod, u"2023"_s);

        // The contents window of the new report comes up and is closed without saving.
        const auto shown = std::make_shared<bool>(false);
        // Two answers are armed before the click: the folder dialog gets the parent folder, and
        // the contents window that follows is rejected.
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        answerModal(
            named(u"TfAZmist854"_s), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, shown);
        // Answers No where Yes, No and Cancel are offered, and otherwise takes the first answer on
        // offer. The guard lasts until the end of this pass.
        msg::ResponderGuard no([](const msg::MessageRequest& r) {
            return r.buttons == msg::Buttons::YesNoCancel ? msg::Answer::No : msg::answersOf(r.buttons).first();
        });
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

        EXPECT_TRUE(*shown);
        EXPECT_NE(fileBytes(folder + u"/Titlist.dbf"_s), QByteArray("titlist table"));
        EXPECT_TRUE(QFile::exists(folder + u"/Toc.dbf"_s));
        // Tables without Report.xml are a report all the same.
        EXPECT_EQ(QFile::exists(folder + u"/backup/Report.xml"_s), c.reportXml);
        if (c.reportXml)
            EXPECT_EQ(fileBytes(folder + u"/backup/Report.xml"_s), QByteArray("<?xml version=\"1.0\"?><Zvit/>"));
        // The folder's own table has replaced "an earlier backup", and Zmist.DBF keeps the case of
        // its name.
        EXPECT_EQ(fileBytes(folder + u"/backup/Titlist.dbf"_s), QByteArray("titlist table"));
        EXPECT_EQ(fileBytes(folder + u"/backup/Zmist.DBF"_s), QByteArray("contents table"));
    }
}

TEST_F(CreateRefused, APeriodThatIsNoPeriodMakesNoFolderAndNoContentsWindow)
{
    const QString noQuarter = u"Вкажіть звітний квартал!"_s;
    const QString badYear = u"Звітний рік вказано невірно. Вкажіть рік чотирма цифрами!"_s;
    // Each case breaks one thing only: a quarter outside 1 to 4, or a year that is not four
    // digits. The year message is the same for both reports, but it comes as a Warning for the
    // quarterly one and as a Plain box for the annual one.
    const struct {
        const char* what;
        int kind;
        QString year, quarter; // typed key by key; the quarter only for the quarterly report
        msg::Kind box;
        QString text;
    } cases[] = {
        {"quarter 7", rtQuarter, u"2024"_s, u"7"_s, msg::Kind::Warning, noQuarter},
        {"quarter 0", rtQuarter, u"2024"_s, u"0"_s, msg::Kind::Warning, noQuarter},
        {"quarterly year 20a4", rtQuarter, u"20a4"_s, u"2"_s, msg::Kind::Warning, badYear},
        {"quarterly year 24", rtQuarter, u"24"_s, u"2"_s, msg::Kind::Warning, badYear},
        {"annual year 20a4", rtAnnual, u"20a4"_s, {}, msg::Kind::Plain, badYear},
        {"annual year 209", rtAnnual, u"209"_s, {}, msg::Kind::Plain, badYear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        msg::Recorder recorder;
        // The report kind's number completes the name of its radio button.
        apptest::click(childOf<QRadioButton>(main, u"rgReportType_%1"_s.arg(c.kind)));
        if (c.kind == rtQuarter) {
            typeInto(childOf<QComboBox>(main, u"cbQZvit_god"_s), c.year);
            typeInto(childOf<QComboBox>(main, u"cbQZvit_kv"_s), c.quarter);
        } else {
            typeInto(childOf<QComboBox>(main, u"cbAZvit_god"_s), c.year);
        }
        // Typing raised no box of its own.
        EXPECT_TRUE(recorder.requests.isEmpty()) << recorder.texts().join(u" | "_s).toStdString();
        // Emptied so that the count below covers only the boxes raised by pressing the button.
        recorder.requests.clear();

        createNew();

        EXPECT_FALSE(*folderDialog);
        EXPECT_FALSE(*contents);
        // Exactly one box, and a fatal check, since the next lines read the first request.
        ASSERT_EQ(recorder.requests.size(), 1) << recorder.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(recorder.requests[0].kind, c.box);
        EXPECT_EQ(recorder.requests[0].text, c.text);
        EXPECT_TRUE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // No working folder was selected either, so the refusal came before the selection was
        // touched.
        EXPECT_TRUE(Selection::instance().WorkDir.isEmpty());
    }
}

} // namespace
