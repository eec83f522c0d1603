// "Створити новий звіт": the last opened choice, the refused kinds, the period warnings, the folder
// dialog, the connections pointed at the new folder, the contents window shown, and the provider
// error warnings.

#include "test_create_support.h"

#include "app/uCreateCommands.h"
#include "framework/files/Folders.h"
#include "framework/widgets/uSetDir.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
namespace create = vz::app::create;

namespace {

// Calls the new-report command directly, without the main window, and follows it to each point
// where it can stop: a refused kind, a bad period, a cancelled folder dialog, a failing
// connection, or a contents window opened and closed. A test sets Selection, queues handlers for
// the modal windows, records the messages and only then makes the call, because the call does not
// return while a dialog is open. Left as the fixture sets it, the selection is a quarterly report
// for quarter 2 of 2024. The LastOpened row is written even when the command goes no further.
class CreateCommand : public CreateTest {
protected:
    // Expects the table to hold exactly one row, so a command that added a row instead of
    // replacing it would fail here. With no row the result is an empty code and 0, which matches
    // none of the expected pairs.
    std::pair<QString, int> lastOpened()
    {
        std::pair<QString, int> row;
        onReference([&row](sql::Database& db) {
            const sql::QueryResult r = db.query(u"select em_edrpou, r_type from LastOpened"_s);
            EXPECT_EQ(r.rows.size(), 1);
            // The expectation above does not stop the function, so the row is read only if there
            // is one.
            if (!r.rows.isEmpty())
                row = {r.rows[0][0].toString(), r.rows[0][1].toInt()};
        });
        return row;
    }

    // Chooses the parent folder in the new-report folder dialog and clicks OK.
    std::shared_ptr<bool> answerSetDir(const QString& parent)
    {
        // Shared by the handler and the caller; it turns true once the dialog has been answered,
        // so a test can tell an answered dialog from one that never came.
        auto seen = std::make_shared<bool>(false);
        createtest::answerModal(ofType<TfSetDir>(), [parent](QWidget* w) {
            auto* d = static_cast<TfSetDir*>(w);
            d->setSelectedFolder(parent);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        }, seen);
        return seen;
    }

    // Any folder dialog that shows up is cancelled and counted.
    std::shared_ptr<bool> cancelSetDir()
    {
        auto seen = std::make_shared<bool>(false);
        createtest::answerModal(ofType<TfSetDir>(), [](QWidget* w) {
            // The limit of 30 tries ends the polling when no dialog comes, which is the expected
            // outcome in the refusal tests.
            QTest::mouseClick(static_cast<TfSetDir*>(w)->bCancel, Qt::LeftButton);
        }, seen, 30);
        return seen;
    }

    // Lets the event loop run long enough for a polling answer to have fired.
    static void settle()
    {
        // Needed before expecting such a flag to be false: without the wait it could be false only
        // because the poll had not run yet. Weigh this time against the try limit when changing
        // either.
        QTest::qWait(400);
    }
};

// ---- refused kinds and missing period ----

TEST_F(CreateCommand, SpecialInformationAndAuditorNoticesAreRefusedAfterLastOpenedIsWritten)
{
    for (int kind : {rtOsoblyva, rtAuditor}) {
        Selection::instance().reportType = kind;
        // Made anew for each kind, so the count of one message below belongs to this kind alone.
        msg::Recorder recorder;
        const auto dialog = cancelSetDir();
        create::bNewZvitClick(nullptr);
        settle();
        EXPECT_FALSE(*dialog) << kind;
        // Fatal, because the lines below index the first request.
        ASSERT_EQ(recorder.requests.size(), 1) << kind;
        EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Warning);
        EXPECT_EQ(recorder.requests[0].caption, u"Warning"_s);
        EXPECT_EQ(recorder.requests[0].text, u"Програмне забезпечення застаріло! Скористайтеся ПЗ Ведар:Звіт 2.0"_s);
        EXPECT_EQ(recorder.requests[0].buttons, msg::Buttons::Yes);
        EXPECT_EQ(lastOpened(), std::make_pair(Code, kind));
    }
}

// One faulty period and the message it must bring. The quarterly fields and the annual year are
// separate, and the period of the kind not under test is always valid, so the message can only
// come from the period the chosen kind uses.
struct PeriodCase {
    const char* what;
    int kind;
    QString qYear, quarter, aYear;
    // The quarterly refusals are warnings with a Yes button, the annual ones plain boxes with Ok,
    // even where the text is the same.
    msg::Kind box;
    QString text;
    msg::Buttons buttons;
};

TEST_F(CreateCommand, AMissingOrMalformedYearOrQuarterIsRefusedAndNoFolderDialogShows)
{
    // Used for a year that is present but malformed; an empty year has a text of its own. The
    // value is not trimmed, so " 2024" with its leading blank is refused too.
    const QString badYear = u"Звітний рік вказано невірно. Вкажіть рік чотирма цифрами!"_s;
    const QString badQuarter = u"Звітний квартал вказано невірно. Вкажіть квартал від 1 до 4!"_s;
    // The whole text of a field is judged, not its first character: quarter "12" begins with a
    // valid 1 and "2/x" with a valid 2, yet both are refused. The quarter becomes part of the
    // folder name, as in 12345678_2_2024, where a separator would split the path.
    const PeriodCase cases[] = {
        {"quarterly, no year", rtQuarter, u""_s, u"2"_s, u"2023"_s, msg::Kind::Warning, u"Вкажіть звітний рік!"_s,
         msg::Buttons::Yes},
        {"quarterly, no quarter", rtQuarter, u"2024"_s, u""_s, u"2023"_s, msg::Kind::Warning,
         u"Вкажіть звітний квартал!"_s, msg::Buttons::Yes},
        {"annual, no year", rtAnnual, u"2024"_s, u"2"_s, u""_s, msg::Kind::Plain, u"Вкажіть звітний рік!"_s,
         msg::Buttons::Ok},
        {"quarterly, year with a letter", rtQuarter, u"20x4"_s, u"2"_s, u"2023"_s, msg::Kind::Warning, badYear,
         msg::Buttons::Yes},
        {"quarterly, year of three digits", rtQuarter, u"202"_s, u"2"_s, u"2023"_s, msg::Kind::Warning, badYear,
         msg::Buttons::Yes},
        {"quarterly, year of five digits", rtQuarter, u"20245"_s, u"2"_s, u"2023"_s, msg::Kind::Warning, badYear,
         msg::Buttons::Yes},
        {"quarterly, year with a blank", rtQuarter, u" 2024"_s, u"2"_s, u"2023"_s, msg::Kind::Warning, badYear,
         msg::Buttons::Yes},
        {"quarterly, quarter 7", rtQuarter, u"2024"_s, u"7"_s, u"2023"_s, msg::Kind::Warning, badQuarter,
         msg::Buttons::Yes},
        {"quarterly, quarter 0", rtQuarter, u"2024"_s, u"0"_s, u"2023"_s, msg::Kind::Warning, badQuarter,
         msg::Buttons::Yes},
        {"quarterly, quarter 12", rtQuarter, u"2024"_s, u"12"_s, u"2023"_s, msg::Kind::Warning, badQuarter,
         msg::Buttons::Yes},
        {"quarterly, quarter with a separator", rtQuarter, u"2024"_s, u"2/x"_s, u"2023"_s, msg::Kind::Warning,
         badQuarter, msg::Buttons::Yes},
        {"annual, year with a letter", rtAnnual, u"2024"_s, u"2"_s, u"20a"_s, msg::Kind::Plain, badYear,
         msg::Buttons::Ok},
        {"annual, year of two digits", rtAnnual, u"2024"_s, u"2"_s, u"09"_s, msg::Kind::Plain, badYear,
         msg::Buttons::Ok},
    };
    for (const PeriodCase& c : cases) {
        Selection& s = Selection::instance();
        s.reportType = c.kind;
        s.qZvitGod = c.qYear;
        s.qZvitKv = c.quarter;
        s.aZvitGod = c.aYear;
        // Cleared for each case, so that finding it empty afterwards says something about this
        // call.
        s.WorkDir.clear();
        msg::Recorder recorder;
        const auto dialog = cancelSetDir();
        create::bNewZvitClick(nullptr);
        settle();
        EXPECT_FALSE(*dialog) << c.what;
        ASSERT_EQ(recorder.requests.size(), 1) << c.what;
        EXPECT_EQ(recorder.requests[0].kind, c.box) << c.what;
        EXPECT_EQ(recorder.requests[0].text, c.text) << c.what;
        EXPECT_EQ(recorder.requests[0].buttons, c.buttons) << c.what;
        if (c.box == msg::Kind::Plain) {
            EXPECT_EQ(recorder.requests[0].caption, u"Ведар:Звіт"_s) << c.what;
        }
        EXPECT_EQ(lastOpened(), std::make_pair(Code, c.kind)) << c.what;
        EXPECT_TRUE(s.WorkDir.isEmpty()) << c.what;
    }
}

// The dialog is modal, so the command returns only after the cancel and no settling is needed
// before the flag is read. The null contents window and the empty parent folder show that nothing
// is built or laid before a folder is accepted.
TEST_F(CreateCommand, CancellingTheFolderDialogChangesNothingElse)
{
    msg::Recorder recorder;
    const auto dialog = cancelSetDir();
    create::bNewZvitClick(nullptr);
    EXPECT_TRUE(*dialog);
    EXPECT_TRUE(recorder.requests.isEmpty());
    EXPECT_EQ(fQZmist(), nullptr);
    EXPECT_TRUE(Selection::instance().WorkDir.isEmpty());
    EXPECT_TRUE(QDir(parentFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(lastOpened(), std::make_pair(Code, int(rtQuarter)));
}

// ---- a new quarterly report ----

TEST_F(CreateCommand, ANewQuarterlyReportIsMadeInItsFolderAndItsContentsWindowShown)
{
    Selection& s = Selection::instance();
    s.qRozm_fon = true;
    msg::Recorder recorder;
    recorder.answers = {msg::Answer::No}; // "Зберегти проміжну інформацію?" when the window closes

    const auto dialog = answerSetDir(parentFolder);
    QString caption;
    int lines = 0;
    bool enabled19 = false, enabled21 = false;
    const auto contents = std::make_shared<bool>(false);
    // The values are copied out while the window is open and compared after the command has
    // returned. Rejecting the window brings up the save question, which takes the recorder's No.
    createtest::answerModal(ofType<TfQZmist>(), [&](QWidget* w) {
        auto* z = static_cast<TfQZmist*>(w);
        caption = z->windowTitle();
        lines = z->lineCount();
        enabled19 = z->isLineEnabled(19);
        enabled21 = z->isLineEnabled(21);
        z->reject();
    }, contents);

    create::bNewZvitClick(nullptr);

    EXPECT_TRUE(*dialog);
    ASSERT_TRUE(*contents);
    // The folder is named by issuer code, quarter and year: 12345678, 2 and 2024 give
    // 12345678_2_2024.
    const QString dir = parentFolder + u"/12345678_2_2024"_s;
    EXPECT_EQ(s.WorkDir, dir);
    EXPECT_EQ(caption, u"Зміст. Звіт за 2 квартал 2024 року емітента 12345678"_s);
    EXPECT_EQ(lines, 37);
    EXPECT_TRUE(enabled19);
    EXPECT_FALSE(enabled21);
    EXPECT_EQ(recorder.texts(), QStringList{u"Зберегти проміжну інформацію?"_s});
    EXPECT_EQ(lastOpened(), std::make_pair(Code, int(rtQuarter)));

    // The report's own tables and the three sets of statement tables have separate connections;
    // each must be open on the new folder, or a section would read another report's data.
    for (data::DbfConnection* c : {dmQuarter().adocKvartal, dmFinzvit73().adocFinzvit73,
                                   dmFinzvit48().adocFinzvit48, dmFinzvitISB().adocFinzvitISB}) {
        EXPECT_TRUE(c->isOpen());
        EXPECT_EQ(files::fromPath(c->folder()), dir);
    }
    // The casts give the list a single element type; pointers to three different classes could not
    // be deduced as one.
    for (StatementDataModule* m : {static_cast<StatementDataModule*>(&dmFinzvit73()),
                                   static_cast<StatementDataModule*>(&dmFinzvit48()),
                                   static_cast<StatementDataModule*>(&dmFinzvitISB())})
        EXPECT_FALSE(m->AnnualMode);
    // The window object outlives its closing and is merely hidden, so a non-null pointer marks
    // that contents were built. The tests that stop earlier expect null here.
    ASSERT_NE(fQZmist(), nullptr);
    EXPECT_EQ(fQZmist()->Edrpou, Code);
    EXPECT_FALSE(fQZmist()->isVisible());
    for (const QString& file : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Extparts.dbf"_s})
        EXPECT_TRUE(holds(dir, file)) << file.toStdString();
}

TEST_F(CreateCommand, AFolderThatHoldsAReportIsBackedUpBeforeItIsEmptied)
{
    const QString dir = parentFolder + u"/12345678_2_2024"_s;
    ASSERT_TRUE(QDir().mkpath(dir));
    // Each file holds its own name as its content, so the bytes tell an old file from a table laid
    // from the templates.
    for (const QString& name : {u"Report.xml"_s, u"Ker_ip.dbf"_s, u"notes.rtf"_s}) {
        QFile f(dir + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
    msg::Recorder recorder;
    recorder.answers = {msg::Answer::No};
    answerSetDir(parentFolder);
    createtest::answerModal(ofType<TfQZmist>(), [](QWidget* w) { static_cast<TfQZmist*>(w)->reject(); });

    create::bNewZvitClick(nullptr);

    EXPECT_EQ(fileBytes(dir + u"/backup/Report.xml"_s), QByteArray("Report.xml"));
    EXPECT_EQ(fileBytes(dir + u"/backup/Ker_ip.dbf"_s), QByteArray("Ker_ip.dbf"));
    EXPECT_FALSE(holds(dir, u"Report.xml"_s));
    // Emptying does not remove everything: the report's XML goes, while this document stays where
    // it was.
    EXPECT_TRUE(holds(dir, u"notes.rtf"_s));
    // The section's table is laid afresh from the templates.
    EXPECT_EQ(fileBytes(dir + u"/Ker_ip.dbf"_s), fileBytes(Folders::GetTemplatesPath(u"Quarter"_s) + u"/Ker_ip.dbf"_s));
}

TEST_F(CreateCommand, TheConsolidatedBoxBuildsTheConsolidatedContentsInItsOwnFolder)
{
    Selection& s = Selection::instance();
    s.cons = true;
    s.qRozm_io = true; // disabled in the main window and not passed on
    msg::Recorder recorder;
    recorder.answers = {msg::Answer::No}; // a close query of the contents window saves nothing
    answerSetDir(parentFolder);
    const auto shown = std::make_shared<bool>(false);
    QString titleClass, finCaption;
    // Matched by exact class name, so the ordinary quarterly contents window would not be taken
    // for this one and the flag would stay false.
    createtest::answerModal([](QWidget* w) { return classOf(w) == u"TfQZmist854Cons"_s; },
                            [&](QWidget* w) {
                                // Its entries live while it is open; closing it frees them.
                                titleClass = classOf(QuarterConsForms[0]);
                                // A missing entry gives an empty caption, which fails the
                                // comparison below instead of crashing inside the handler.
                                finCaption = QuarterConsForms[1] ? QuarterConsForms[1]->windowTitle() : QString();
                                static_cast<QDialog*>(w)->reject();
                            },
                            shown);

    create::bNewZvitClick(nullptr);

    EXPECT_TRUE(*shown);
    EXPECT_EQ(titleClass, u"TfQTitlist854"_s);
    EXPECT_EQ(finCaption, u"Консолідована проміжна фінансова звітність емітента"_s);
    // The "c" after the quarter keeps the consolidated report apart from the ordinary one of the
    // same period, which would be 12345678_2_2024.
    EXPECT_EQ(s.WorkDir, parentFolder + u"/12345678_2c_2024"_s);
    EXPECT_TRUE(dmQuarter().IsConsolidated);
    // The consolidated contents have a window pointer of their own; the ordinary one must stay
    // null, and no Zmist.dbf is laid for them.
    ASSERT_NE(app::fQZmist854Cons(), nullptr);
    EXPECT_EQ(app::fQZmist854Cons()->Edrpou, Code);
    EXPECT_EQ(app::fQZmist854Cons()->ZvitGod, 2024);
    EXPECT_EQ(fQZmist(), nullptr);
    EXPECT_TRUE(holds(s.WorkDir, u"Titlist.dbf"_s));
    EXPECT_FALSE(holds(s.WorkDir, u"Zmist.dbf"_s));
}

// ---- the annual report ----

TEST_F(CreateCommand, AnAnnualReportFrom2010AsksForItsFolderAndACancelLaysNothing)
{
    Selection& s = Selection::instance();
    s.reportType = rtAnnual;
    s.aZvitGod = u"2023"_s;
    msg::Recorder recorder;
    const auto dialog = cancelSetDir();

    create::bNewZvitClick(nullptr);
    settle();

    EXPECT_TRUE(*dialog);
    EXPECT_TRUE(recorder.requests.isEmpty()) << recorder.texts().join(u" / "_s).toStdString();
    EXPECT_TRUE(QDir(parentFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The connection to the annual tables must not be opened before a folder is accepted.
    EXPECT_FALSE(dmAnnual().adocRik->isOpen());
    EXPECT_EQ(lastOpened(), std::make_pair(Code, int(rtAnnual)));
    EXPECT_EQ(fQZmist(), nullptr);
}

// ---- provider errors ----

struct ProviderErrorCase {
    const char* what;
    QString folder; // under the parent folder; never made
    // True where the path holds the Ukrainian letter і, small or capital. The fixed text about
    // that letter is then expected instead of the one that carries the driver's own words.
    bool driverText;
};

TEST_F(CreateCommand, AReportFolderTheDriverCannotOpenGivesTheProviderWarning)
{
    // The first path has only Latin letters and the other two differ in the case of the letter, so
    // both cases of it are covered. The parent folder must not contain the letter itself, or the
    // first case would get the other text.
    const ProviderErrorCase cases[] = {
        {"plain path", u"gone/12345678_2_2024"_s, false},
        {"path with і", u"звіти/12345678_2_2024"_s, true},
        {"path with І", u"Інше/12345678_2_2024"_s, true},
    };
    for (const ProviderErrorCase& c : cases) {
        const QString workDir = parentFolder + u'/' + c.folder;
        msg::Recorder recorder;
        // The dialog hands over a folder that is gone by the time the connections open.
        createtest::answerModal(ofType<TfSetDir>(), [workDir](QWidget* w) {
            Selection::instance().WorkDir = workDir;
            static_cast<QDialog*>(w)->accept();
        });
        create::bNewZvitClick(nullptr);

        // A single message is expected: the first connection that fails ends the command, with no
        // further warning for the others.
        ASSERT_EQ(recorder.requests.size(), 1) << c.what;
        const msg::MessageRequest& r = recorder.requests[0];
        EXPECT_EQ(r.kind, msg::Kind::Warning) << c.what;
        EXPECT_EQ(r.buttons, msg::Buttons::Ok) << c.what;
        if (c.driverText) {
            EXPECT_EQ(r.text, u"Помилка драйвера бази даних.\nВказаний шлях мість українську літеру \"і\""_s) << c.what;
        } else {
            EXPECT_TRUE(r.text.startsWith(u"Помилка при підключенні до даних звіту:"_s)) << c.what;
            // Some driver text must follow the prefix; its wording is left open, since it comes
            // from below the command.
            EXPECT_GT(r.text.size(), u"Помилка при підключенні до даних звіту:"_s.size()) << c.what;
        }
        EXPECT_EQ(fQZmist(), nullptr) << c.what;
    }
    // Checked directly with a path free of the letter: the driver's text follows the colon without
    // a space, and the path itself is not shown.
    EXPECT_EQ(create::ProviderErrorText(u"/tmp/a"_s, u"no such folder"_s),
              u"Помилка при підключенні до даних звіту:no such folder"_s);
}

TEST_F(CreateCommand, ATableTheDriverCannotReadWhileTheContentsAreBuiltGivesTheProviderWarning)
{
    const QString workDir = parentFolder + u"/12345678_2_2024"_s;
    ASSERT_TRUE(QDir().mkpath(workDir));
    {
        // The inner block closes the file, so its bytes are on disk before the command reads it.
        // They are no valid table header, so the folder can be opened but this table cannot be
        // read.
        QFile f(workDir + u"/Ker_ip.dbf"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    msg::Recorder recorder;
    // The folder is taken as it is: the dialog's emptying is passed by.
    createtest::answerModal(ofType<TfSetDir>(), [workDir](QWidget* w) {
        Selection::instance().WorkDir = workDir;
        static_cast<QDialog*>(w)->accept();
    });
    const auto contents = std::make_shared<bool>(false);
    // Registered although the window should not appear: if it did, it would be closed and the flag
    // set, rather than the test hanging in a modal window.
    createtest::answerModal(ofType<TfQZmist>(), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, contents, 50);

    create::bNewZvitClick(nullptr);
    // Gives the poll time to find a window, so that a false flag below means none was shown.
    QTest::qWait(600);

    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Warning);
    EXPECT_TRUE(recorder.requests[0].text.startsWith(u"Помилка при підключенні до даних звіту:"_s));
    EXPECT_FALSE(*contents);
    // The failure comes while the contents are being built, so this also shows that no half-built
    // window is left behind for later commands to find.
    EXPECT_EQ(fQZmist(), nullptr);
}

} // namespace
