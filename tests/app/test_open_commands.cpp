// Opening a saved report: the refusals of a folder that does not hold the report asked for, the
// rebuild of a missing title table from Report.xml, the main window's choices put back from the
// title table, and the hand-over to the contents window of the report's kind.

#include "test_create_support.h"
#include "quarterly/test_uQTitlist_support.h"

#include "annual/current/uAZmist854.h"
#include "annual/older/uAZmist.h"
#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uOpenCommands.h"
#include "app/uReportList.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/contents/ReportSchemes.h"
#include "framework/widgets/uSetEmitent.h"
#include "quarterly/uQZmist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using createtest::answerModal;
using createtest::named;
using qtitlisttest::Row;

// The second issuer code. SetUp enters it in the Emitent table beside qtitlisttest::Code, so a
// title row that carries it names a registered issuer, just not the one selected in the main
// window.
const QString Other = u"87654321"_s;

// Each entry gives a field's name, its type letter, its width and, for numbers, its decimals.
// ZVIT_KV is left out on purpose of the annual kind: annualFolder adds it through extraFields when
// a case needs a title table that looks quarterly.
const QStringList AnnualTitleFields = {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"E_OZN N 1 0"_s,
                                       u"E_TYPE C 1"_s,    u"ROZM_IO N 1 0"_s,  u"ROZM_IS N 1 0"_s,
                                       u"ROZM_FON N 1 0"_s, u"ROZM_PRI N 1 0"_s, u"ROZM_PUB N 1 0"_s};

// What a modal handler saw of a window. The flag stays false when the window never appears, so a
// test can tell an opening that was refused from one that went through.
struct Shown {
    bool shown = false;
    QString caption;
};

// Has to be called before the command that opens the window, because a modal window holds up the
// caller until it is closed. The result is shared between the handler and the test, so it stays
// valid whichever of the two lets go of it last.
std::shared_ptr<Shown> closeWhenShown(const QString& objectName)
{
    auto seen = std::make_shared<Shown>();
    answerModal(named(objectName), [seen](QWidget* w) {
        seen->shown = true;
        seen->caption = w->windowTitle();
        // The cast is unchecked, so objectName must be the name of a QDialog. Rejecting it ends
        // the modal loop and lets the open command return to the test.
        static_cast<QDialog*>(w)->reject();
    });
    return seen;
}

// Answers the close queries of the contents windows with "No".
msg::ResponderGuard closeWithoutSaving(QStringList* texts)
{
    // The guard stores the bare pointer, so the list must outlive it. The tests declare the list
    // first, and locals are destroyed in reverse order.
    return msg::ResponderGuard([texts](const msg::MessageRequest& r) {
        texts->append(r.text);
        if (r.buttons == msg::Buttons::YesNoCancel || r.buttons == msg::Buttons::YesNo)
            return msg::Answer::No;
        // A message that is not a yes-or-no question gets the first answer its buttons allow, so
        // an unexpected refusal is recorded in the list and does not stop the test on an open box.
        return msg::answersOf(r.buttons).first();
    });
}

// Gives each test a database with two issuers, a program session and a main window where
// qtitlisttest::Code is selected. The folder helpers then lay files under the temporary root and
// point Selection::WorkDir at them, and the open commands take the report from there.
class OpenTest : public apptest::AppTest {
public:
    void SetUp() override
    {
        apptest::AppTest::SetUp();
        answers = std::make_unique<createtest::AnswerScope>();
        app::HandleDropIns();
        // The issuers go in before the session is made and before the grid is filled, so that
        // FillEmitentGrid below has a row for the code it is asked to select.
        onReference([](sql::Database& db) {
            for (const QString& code : {qtitlisttest::Code, Other})
                db.exec(u"insert into Emitent (em_edrpou, em_paper_type) values (?, 0)"_s, {code});
        });
        // main() dereferences this pointer, so nothing may ask for the main window before this
        // line or after TearDown resets it.
        session = std::make_unique<app::ProgramSession>();
        dmGeneral().pointReference();
        // As the open command leaves the report modules before the list calls a routine.
        dmAnnual().pointReference();
        PointReportReferences(dmQuarter());
        main().FillEmitentGrid(qtitlisttest::Code);
        main().UpdateSelection();
    }

    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp. The contents windows go first, while
        // the session they were opened under still exists; the answer scope goes after the
        // session, so it still covers whatever the session does while closing.
        app::FreeQuarterContentsWindows();
        session.reset();
        answers.reset();
        apptest::AppTest::TearDown();
    }

    app::TfMain& main() { return session->main(); }

    // The helpers are public: the tables of cases call them on the fixture.

    QString folder(const QString& name)
    {
        // Creating a folder also makes it the work folder, so the last call decides what the next
        // open command reads. A test that needs a helper folder must create it before the one it
        // means to open.
        const QString dir = root.filePath(name);
        EXPECT_TRUE(QDir().mkpath(dir));
        Selection::instance().WorkDir = dir;
        return dir;
    }

    static void lay(const QString& templates, const QString& file, const QString& dir)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // with the file missing, and the failure is still reported with the file's name.
        ASSERT_TRUE(Folders::CopyFileDbf(Folders::AppendSlash(Folders::GetTemplatesPath(templates)) + file,
                                         dir + u'/' + file, false))
            << file.toStdString();
    }

    // A quarterly folder of the current edition: its title row and an empty contents table.
    QString quarterFolder(const QString& name, const Row& title)
    {
        // Lays the template of the current edition whatever year the title row holds. A test of an
        // older year has to lay the older Titlist.dbf itself, as the statement type test does.
        const QString dir = folder(name);
        lay(u"Quarter/854"_s, u"Titlist.dbf"_s, dir);
        lay(u"Quarter"_s, u"Zmist.dbf"_s, dir);
        lay(u"Quarter"_s, u"Zmist.dbt"_s, dir);
        // An empty row means that nothing is written, and the title table keeps no report row. The
        // EmptyTitle case depends on this.
        if (!title.isEmpty())
            qtitlisttest::writeRows(dir, u"Titlist"_s, {title});
        return dir;
    }

    static Row quarterTitle(const QString& code, int year, int quarter, int eOzn)
    {
        // In the flag fields 1 stands for a ticked box and 2 for an unticked one. The values
        // alternate, so an opening that mixed up two neighbouring boxes would show in the checks.
        // E_OZN is stored as the radio index plus one, with 0 for no stored type.
        return {{u"E_EDRPOU"_s, code}, {u"ZVIT_GOD"_s, year}, {u"ZVIT_KV"_s, quarter}, {u"E_OZN"_s, eOzn},
                {u"E_ATDCH"_s, 1},     {u"E_DAT"_s, 2},       {u"E_HKDCH"_s, 1},        {u"E_PIDPR"_s, 2},
                {u"ROZM_OP"_s, 1},     {u"ROZM_IO"_s, 2},     {u"ROZM_IS"_s, 1},        {u"ROZM_FON"_s, 2}};
    }

    QString annualFolder(const QString& name, const Row& title, const QStringList& extraFields = {})
    {
        // The title table is built from the field list and not copied from a template, and no
        // contents table is laid. A case that needs Zmist files has to add them.
        const QString dir = folder(name);
        qtitlisttest::createTable(dir, u"Titlist"_s, AnnualTitleFields + extraFields);
        qtitlisttest::writeRows(dir, u"Titlist"_s, {title});
        return dir;
    }

    // A Report.xml whose document element is in `ns`, with the title rows of `dir`'s table.
    static void reportXmlIn(const QString& dir, const QString& ns, const QString& std = u"2012-04-01T00:00:00"_s,
                            const QString& body = {})
    {
        // The parameter ns is a full namespace and hides the function of the same name, which
        // turns a schema name into one. The body is inserted unescaped, so it must be well-formed
        // and use the z prefix. STD is the first day of the period: 2012-04-01 gives quarter 2 of
        // 2012, and 2016-07-01 gives quarter 3 of 2016.
        QFile f(QDir(dir).filePath(u"Report.xml"_s));
        // Truncating lets a test write the file again in the same folder, as the mended report and
        // the table of statement types do, with no tail of a longer earlier text left behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\""_s + ns + u"\" D_EDRPOU=\""_s +
                 qtitlisttest::Code + u"\" STD=\""_s + std + u"\">"_s + body + u"</z:root>\n"_s)
                    .toUtf8());
    }

    static QString ns(const QString& schema) { return settings::schemaNamespace(schema); }

    // Opens the work folder from the quarterly list; true when the contents window showed (it is
    // closed without saving). The messages on the way go to `texts`.
    bool openQuarterly(QStringList* texts)
    {
        main().rgReportType->setItemIndex(rtQuarter);
        // The click routine is called by hand after the index is set, so that the main window
        // takes on the quarterly choice before UpdateSelection reads it.
        main().rgReportTypeClick();
        main().UpdateSelection();
        // Both the responder and the window watcher must be in place before the open command runs,
        // since that call returns only when the contents window has been closed.
        const msg::ResponderGuard responder = closeWithoutSaving(texts);
        const auto shown = closeWhenShown(u"fQZmist"_s);
        app::open::OpenQuarterZvit(main());
        return shown->shown;
    }

    // Declared before the session, so that it is destroyed after it, in the same order that
    // TearDown uses.
    std::unique_ptr<createtest::AnswerScope> answers;
    std::unique_ptr<app::ProgramSession> session;
};

// ---- refusals ----

TEST_F(OpenTest, AQuarterlyFolderThatDoesNotHoldAQuarterlyReportOfTheIssuerIsRefusedWithItsMessage)
{
    // The lay function builds the folder and leaves it as the work folder; the other fields
    // describe the one message expected. Kind and buttons are part of the case because the
    // quarterly refusals differ in both.
    struct Case {
        const char* name;
        std::function<void(OpenTest&)> lay;
        msg::Kind kind;
        msg::Buttons buttons;
        QString text;
    };
    const Case cases[] = {
        {"OlderQuarterlyNamespace",
         [](OpenTest& t) {
             // Title and contents tables are in order here and in the next case, so the namespace
             // of Report.xml is the only ground for refusal.
             const QString dir = t.quarterFolder(u"q1"_s, quarterTitle(qtitlisttest::Code, 2012, 2, 0));
             reportXmlIn(dir, u"http://www.ssmsc.gov.ua/Schem/QwartEm"_s);
         },
         msg::Kind::Information, msg::Buttons::Yes, app::open::QuarterSchemeText},
        {"AnnualNamespace",
         [](OpenTest& t) {
             const QString dir = t.quarterFolder(u"q2"_s, quarterTitle(qtitlisttest::Code, 2012, 2, 0));
             reportXmlIn(dir, ns(u"YearEmEs"_s));
         },
         msg::Kind::Information, msg::Buttons::Yes, app::open::QuarterSchemeText},
        {"NeitherTitleNorXml", [](OpenTest& t) { t.folder(u"q3"_s); }, msg::Kind::Warning, msg::Buttons::Yes,
         app::open::NoTitlistText},
        {"NoContentsTable",
         [](OpenTest& t) {
             // Only the table goes and its memo file stays. The NoContentsMemo case does the
             // opposite, which shows that the two files are looked for separately and named in
             // different messages.
             const QString dir = t.quarterFolder(u"q4"_s, quarterTitle(qtitlisttest::Code, 2012, 2, 0));
             QFile::remove(dir + u"/Zmist.dbf"_s);
         },
         msg::Kind::Warning, msg::Buttons::Yes, app::open::NoZmistDbfText},
        {"NoContentsMemo",
         [](OpenTest& t) {
             const QString dir = t.quarterFolder(u"q5"_s, quarterTitle(qtitlisttest::Code, 2012, 2, 0));
             QFile::remove(dir + u"/Zmist.dbt"_s);
         },
         msg::Kind::Warning, msg::Buttons::Yes, app::open::NoZmistDbtText},
        {"EmptyTitle", [](OpenTest& t) { t.quarterFolder(u"q6"_s, {}); }, msg::Kind::Information,
         msg::Buttons::Ok, app::open::NoTitleRowsText},
        {"OtherIssuer", [](OpenTest& t) { t.quarterFolder(u"q7"_s, quarterTitle(Other, 2012, 2, 0)); },
         msg::Kind::Information, msg::Buttons::Ok,
         u"У вказаній директорії знаходиться звіт іншого підприємства (ідентифікаційний код 87654321)."_s},
        {"AnnualTitle",
         [](OpenTest& t) {
             // This title table has no ZVIT_KV field. The contents files are laid beside it so
             // that the refusal comes from the title and not from a missing Zmist.dbf.
             const QString dir = t.annualFolder(u"q8"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2012}});
             lay(u"Quarter"_s, u"Zmist.dbf"_s, dir);
             lay(u"Quarter"_s, u"Zmist.dbt"_s, dir);
         },
         msg::Kind::Information, msg::Buttons::Yes, app::open::AnnualAsQuarterText},
    };
    for (const Case& c : cases) {
        c.lay(*this);
        const QString dir = Selection::instance().WorkDir;
        // Taken before the opening and compared after it: a refused folder must hold the same file
        // names as before, with nothing added or removed.
        const QStringList before = QDir(dir).entryList(QDir::Files);
        msg::Recorder recorder;
        app::open::OpenQuarterZvit(main());
        // Asserted before the request is indexed, because an empty list would make the next lines
        // read past its end. A count of one also shows that a refusal is not followed by a second
        // message.
        ASSERT_EQ(recorder.requests.size(), 1) << c.name;
        EXPECT_EQ(recorder.requests[0].kind, c.kind) << c.name;
        EXPECT_EQ(recorder.requests[0].buttons, c.buttons) << c.name;
        EXPECT_EQ(recorder.requests[0].text, c.text) << c.name;
        EXPECT_EQ(fQZmist(), nullptr) << c.name;
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), before) << c.name;
    }
}

TEST_F(OpenTest, AnAnnualFolderThatDoesNotHoldAnAnnualReportOfTheIssuerIsRefusedWithItsMessage)
{
    struct Case {
        const char* name;
        std::function<void(OpenTest&)> lay;
        QString text;
    };
    // All annual refusals share one kind and one button, so a case carries only its text. The last
    // case has the year 2008, for which the contents table is required; a 2011 report further down
    // opens without one.
    const Case cases[] = {
        {"QuarterlyNamespace",
         [](OpenTest& t) {
             const QString dir = t.annualFolder(u"a1"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2015}});
             reportXmlIn(dir, ns(u"QwartEmEs"_s));
         },
         app::open::AnnualSchemeText},
        {"NeitherTitleNorXml", [](OpenTest& t) { t.folder(u"a2"_s); }, app::open::NoAnnualTitlistText},
        {"OtherIssuer",
         [](OpenTest& t) {
             // E_TYPE is filled in so that the title is complete apart from its issuer. A title
             // without it leads to a question about the issuer's type, which has its own test
             // below.
             t.annualFolder(u"a3"_s, {{u"E_EDRPOU"_s, Other}, {u"ZVIT_GOD"_s, 2015}, {u"E_TYPE"_s, u"1"_s}});
         },
         u"У вказаній директорії знаходиться звіт іншого підприємства (код за ЄДРПОУ 87654321)."_s},
        {"QuarterlyTitle",
         [](OpenTest& t) {
             // The row gives ZVIT_KV no value. Having the field in the table is enough for it to
             // be taken as a quarterly title.
             t.annualFolder(u"a4"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2015}, {u"E_TYPE"_s, u"0"_s}},
                            {u"ZVIT_KV N 1 0"_s});
         },
         app::open::QuarterAsAnnualText},
        {"OlderWithoutContents",
         [](OpenTest& t) { t.annualFolder(u"a5"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2008}}); },
         u"У вказаній директорії немає файлу ZMIST.DBF. Завантажити цей звіт неможливо."_s},
    };
    for (const Case& c : cases) {
        c.lay(*this);
        msg::Recorder recorder;
        app::open::OpenAnnualZvit(main());
        ASSERT_EQ(recorder.requests.size(), 1) << c.name;
        EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Information) << c.name;
        EXPECT_EQ(recorder.requests[0].buttons, msg::Buttons::Yes) << c.name;
        EXPECT_EQ(recorder.requests[0].text, c.text) << c.name;
    }
}

TEST_F(OpenTest, ATitleTableThatTheDriverCannotOpenIsShownAsTheProvidersError)
{
    const QString dir = folder(u"broken"_s);
    // All three files exist, so the checks for missing files pass and the failure comes from
    // opening the table. The 11 bytes written are shorter than a dBASE header, which takes 32.
    for (const QString& f : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Zmist.dbt"_s}) {
        QFile file(dir + u'/' + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a table");
    }
    msg::Recorder recorder;
    app::open::OpenQuarterZvit(main());
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(recorder.requests[0].buttons, msg::Buttons::Ok);
    // Only the opening words are compared, since the rest of the message is the provider's own
    // description of the error.
    EXPECT_TRUE(recorder.requests[0].text.startsWith(u"Помилка при підключенні до даних звіту:"_s))
        << recorder.requests[0].text.toStdString();
    EXPECT_EQ(fQZmist(), nullptr);
}

TEST_F(OpenTest, ADamagedTitleTableOpensAndItsFaultIsToldOnce)
{
    const QString dir = quarterFolder(u"cut"_s, quarterTitle(qtitlisttest::Code, 2012, 3, 0));
    const QString title = dir + u"/Titlist.dbf"_s;
    {
        // The inner block closes the file before the report is opened, so the changed header is on
        // disk by then.
        QFile f(title);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Bytes 4 to 7 of a dBASE header hold the record count, lowest byte first, so 03 00 00 00
        // reads as 3. The length is passed to QByteArray because the text would otherwise end at
        // the first zero byte.
        f.seek(4);
        f.write(QByteArray("\x03\0\0\0", 4)); // three records, where the file holds one
    }
    QStringList texts;
    EXPECT_TRUE(openQuarterly(&texts)) << texts.join(u" / "_s).toStdString();
    const QString told = u"Пошкоджено таблицю \"%1\": у заголовку записано 3 записів, а у файлі є лише 1; прочитано 1"_s
                             .arg(QDir::toNativeSeparators(title));
    // Counted and not compared with the whole list, because the save query of the contents window
    // is recorded there too. The table may be read more than once during an opening, yet the fault
    // must be told a single time.
    EXPECT_EQ(texts.count(told), 1) << texts.join(u" / "_s).toStdString();
}

// ---- the quarterly and consolidated reports ----

TEST_F(OpenTest, TheStatementTypeAndTheFlagsComeBackFromTheQuarterlyTitleTable)
{
    // The stored code and the radio index it should become: 3 gives 2 and 5 gives 4, while 0, no
    // stored type, gives the first entry and not -1.
    struct Case {
        int year;
        int eOzn;
        int index;
    };
    // The stored code is turned into the radio index whatever the year: the title page stores the
    // index plus one in every year.
    for (const Case c : {Case{2012, 3, 2}, Case{2012, 0, 0}, Case{2012, 5, 4}, Case{2009, 3, 2}, Case{2009, 0, 0}}) {
        // Every case has a folder of its own, such as q_2012_3, so no table from an earlier turn
        // can be read in its place.
        const QString dir = folder(QStringLiteral("q_%1_%2").arg(c.year).arg(c.eOzn));
        if (c.year < NewEditionYear)
            lay(u"Quarter"_s, u"Titlist.dbf"_s, dir);
        else
            lay(u"Quarter/854"_s, u"Titlist.dbf"_s, dir);
        lay(u"Quarter"_s, u"Zmist.dbf"_s, dir);
        lay(u"Quarter"_s, u"Zmist.dbt"_s, dir);
        qtitlisttest::writeRows(dir, u"Titlist"_s, {quarterTitle(qtitlisttest::Code, c.year, 3, c.eOzn)});
        // Ticked beforehand, so that the check further down proves the opening cleared it and did
        // not merely find it clear.
        main().chkCons->setChecked(true);

        QStringList texts;
        const msg::ResponderGuard responder = closeWithoutSaving(&texts);
        const auto shown = closeWhenShown(u"fQZmist"_s);
        app::open::OpenQuarterZvit(main());
        EXPECT_TRUE(shown->shown) << c.year << ' ' << c.eOzn << ' ' << texts.join(u" / "_s).toStdString();
        EXPECT_EQ(shown->caption, QStringLiteral("Зміст. Звіт за 3 квартал %1 року емітента 12345678").arg(c.year));
        EXPECT_EQ(main().rgQE_OZN->itemIndex(), c.index) << c.year << ' ' << c.eOzn;
        EXPECT_EQ(main().cbQZvit_god->currentText(), QString::number(c.year));
        EXPECT_EQ(main().cbQZvit_kv->currentText(), u"3"_s);
        EXPECT_FALSE(main().chkCons->isChecked());
        EXPECT_TRUE(main().cbQE_atdch->isChecked());
        EXPECT_FALSE(main().cbQE_DAT->isChecked());
        EXPECT_TRUE(main().cbQE_HKDCH->isChecked());
        EXPECT_FALSE(main().cbQE_PIDPR->isChecked());
        EXPECT_TRUE(main().chkE_PSI->isChecked());
        EXPECT_TRUE(main().chkE_PSI->isEnabled());
        EXPECT_TRUE(main().cbQRozm_op->isChecked());
        EXPECT_FALSE(main().cbQRozm_io->isChecked());
        EXPECT_TRUE(main().cbQRozm_is->isChecked());
        EXPECT_FALSE(main().cbQRozm_fon->isChecked());
        const Selection& s = Selection::instance();
        EXPECT_EQ(s.qZvitGod, QString::number(c.year));
        // Selection keeps the radio index and not the stored code, so a title with code 3 leaves 2
        // here.
        EXPECT_EQ(s.qE_OZN, c.index);
        EXPECT_EQ(dmFinzvit73().AnnualMode, false);
        // TearDown would free the windows only once, after the last turn. Freed here, each turn
        // has to build its contents window anew and cannot show that of the previous year.
        app::FreeQuarterContentsWindows();
    }
}

TEST_F(OpenTest, AConsolidatedReportXmlPickedFromTheQuarterlyListOpensTheConsolidatedWindow)
{
    // The title row is an ordinary quarterly one with several flags set to 1. The namespace of
    // Report.xml alone makes the report consolidated.
    const QString dir = quarterFolder(u"12345678_2c_2012"_s, quarterTitle(qtitlisttest::Code, 2012, 2, 5));
    reportXmlIn(dir, ns(u"QwartEmEs_Cons"_s));
    EXPECT_TRUE(CheckQuarterConsZvit(dir));

    QStringList texts;
    const msg::ResponderGuard responder = closeWithoutSaving(&texts);
    const auto shown = closeWhenShown(u"fQZmist854Cons"_s);
    app::open::OpenQuarterZvit(main());
    EXPECT_TRUE(shown->shown) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(main().chkCons->isChecked());
    EXPECT_EQ(main().rgQE_OZN->itemIndex(), 4); // code 5, whatever the year
    // The title row holds 1 in E_ATDCH, E_HKDCH, ROZM_OP and ROZM_IS, so these checks show that a
    // consolidated report leaves the boxes clear whatever its title stores.
    for (QCheckBox* box : {main().cbQE_atdch, main().cbQE_DAT, main().cbQE_HKDCH, main().cbQE_PIDPR,
                           main().chkE_CPINBR, main().cbQRozm_op, main().cbQRozm_io, main().cbQRozm_is,
                           main().cbQRozm_fon})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(dmQuarter().IsConsolidated);
}

TEST_F(OpenTest, AConsolidatedFolderWithOnlyItsReportXmlGetsItsTitleBack)
{
    const QString dir = folder(u"12345678_3c_2016"_s);
    // The body gives only a phone number. Year 2016 and quarter 3 of the rebuilt title have to
    // come from the STD attribute.
    reportXmlIn(dir, ns(u"QwartEmEs_Cons"_s), u"2016-07-01T00:00:00"_s,
                u"<z:DTSTITLIST><z:row E_PHONE=\"044 321\"/></z:DTSTITLIST>"_s);
    main().rgReportType->setItemIndex(rtQuarter);
    main().rgReportTypeClick();
    QStringList texts;
    const msg::ResponderGuard responder = closeWithoutSaving(&texts);
    const auto shown = closeWhenShown(u"fQZmist854Cons"_s);
    app::open::OpenQuarterZvit(main());
    ASSERT_TRUE(shown->shown) << texts.join(u" / "_s).toStdString();
    const QList<Row> title = qtitlisttest::readRows(dir, u"Titlist"_s);
    ASSERT_EQ(title.size(), 1);
    // Trimmed because character fields in a dBASE table are padded with spaces to their full
    // width.
    EXPECT_EQ(title[0].value(u"E_PHONE"_s).toString().trimmed(), u"044 321"_s);
    EXPECT_EQ(title[0].value(u"ZVIT_KV"_s).toInt(), 3);
    EXPECT_FALSE(files::existsNoCase(files::toPath(dir), u"Zmist.dbf"_s)); // the consolidated report has none
    EXPECT_EQ(main().cbQZvit_god->currentText(), u"2016"_s);
}

TEST_F(OpenTest, AConsolidatedFolderWithoutReportXmlIsTakenForAQuarterlyOne)
{
    // The "2c" in the folder name counts for nothing without a Report.xml. The folder goes through
    // the quarterly checks and stops at the missing Zmist.dbf, which a consolidated report would
    // not need.
    const QString dir = folder(u"12345678_2c_2012"_s);
    lay(u"Quarter/854"_s, u"Titlist.dbf"_s, dir);
    qtitlisttest::writeRows(dir, u"Titlist"_s, {quarterTitle(qtitlisttest::Code, 2012, 2, 5)});
    msg::Recorder recorder;
    app::open::OpenQuarterZvit(main());
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].text, app::open::NoZmistDbfText);
}

TEST_F(OpenTest, AQuarterlyFolderWithOnlyItsReportXmlGetsItsTitleAndContentsTablesBack)
{
    // The Report.xml of a report of 2012 written by the program's own table writer.
    Row title = quarterTitle(qtitlisttest::Code, 2012, 2, 0);
    title.insert(u"E_NAME"_s, u"ПрАТ Відкриття"_s);
    // The source folder is created first, because the later call for the target folder must be the
    // one that leaves its path in WorkDir. The table is written out from here and then rebuilt
    // over there.
    const QString source = quarterFolder(u"source"_s, title);
    xml::Document doc = qtitlisttest::reportDocument(u"ПрАТ Відкриття"_s, u"2012-04-01T00:00:00"_s);
    qtitlisttest::Writer writer(2);
    writer.ZvitGod = 2012;
    qtitlisttest::appendTable(writer, doc.documentElement(), source, u"Titlist"_s);
    const QString dir = folder(u"12345678_2_2012"_s);
    doc.save(files::toPath(dir) / "Report.xml");
    QStringList texts;
    ASSERT_TRUE(openQuarterly(&texts)) << texts.join(u" / "_s).toStdString();

    for (const QString& f : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Zmist.dbt"_s})
        EXPECT_TRUE(files::existsNoCase(files::toPath(dir), f)) << f.toStdString();
    // Read back with a separate reader and not with the program's own, so an error shared by its
    // writer and reader would not go unnoticed. This reader gives the values as text, hence "2012"
    // as a string.
    const QJsonArray rebuilt = support::dbfreadRows(dir + u"/Titlist.dbf"_s);
    ASSERT_EQ(rebuilt.size(), 1);
    EXPECT_EQ(rebuilt[0].toObject()[u"E_NAME"_s].toString(), u"ПрАТ Вiдкриття"_s); // "і" as the readers store it
    EXPECT_EQ(rebuilt[0].toObject()[u"ZVIT_GOD"_s].toString(), u"2012"_s);
    EXPECT_EQ(main().cbQZvit_god->currentText(), u"2012"_s);
    EXPECT_EQ(main().cbQZvit_kv->currentText(), u"2"_s);
}

TEST_F(OpenTest, ARefusedRebuildTakesBackWhatTheOpeningLaidAndTheNextOpeningRebuildsAgain)
{
    const QString dir = folder(u"12345678_2_2012"_s);
    // A valid title row, so that the rebuild gets past the title before it fails on the external
    // parts table. Only then is there something to take back.
    const QString title = u"<z:DTSTITLIST><z:row E_OZN=\"0\" ROZM_OP=\"1\" ROZM_IO=\"2\" ROZM_IS=\"2\" "
                          u"ROZM_FON=\"2\"/></z:DTSTITLIST>"_s;
    // The second NN holds a word where a number belongs. The row before it is good, so the failure
    // comes in the middle of a table.
    reportXmlIn(dir, ns(u"QwartEmEs"_s), u"2012-04-01T00:00:00"_s,
                title + u"<z:extparts><z:row NN=\"1\"/><z:row NN=\"два\"/></z:extparts>"_s);
    // A snapshot of the contents and not just the names of the files, so a leftover table and a
    // changed Report.xml would both show in the comparison after the refusal.
    const QMap<QString, QByteArray> before = qtitlisttest::bytesUnder(dir);
    QStringList texts;
    EXPECT_FALSE(openQuarterly(&texts));
    ASSERT_EQ(texts.size(), 1) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts[0].startsWith(u"Не вдалося завантажити звіт з файлу \""_s + dir + u"/Report.xml\": елемент z:extparts: "_s))
        << texts[0].toStdString();
    EXPECT_EQ(qtitlisttest::bytesUnder(dir), before);

    // Mended, the file rebuilds the folder at the next opening.
    reportXmlIn(dir, ns(u"QwartEmEs"_s), u"2012-04-01T00:00:00"_s,
                title + u"<z:extparts><z:row NN=\"1\"/><z:row NN=\"2\"/></z:extparts>"_s);
    texts.clear();
    openQuarterly(&texts); // the contents window shows and is closed without saving
    // The result of the opening is not checked above, because this list does it: the save query
    // comes from the contents window, and its being the only text means that the rebuild raised no
    // message.
    EXPECT_EQ(texts, QStringList{u"Зберегти проміжну інформацію?"_s});
    EXPECT_EQ(support::dbfreadRows(dir + u"/Titlist.dbf"_s).size(), 1);
    EXPECT_EQ(support::dbfreadRows(dir + u"/Extparts.dbf"_s).size(), 2);
}

TEST_F(OpenTest, AQuarterlyReportBefore2010WithOnlyItsReportXmlGetsTheOlderTitleAndContentsTables)
{
    const QString dir = folder(u"12345678_2_2009"_s);
    // E_OZN is given in the row, while the year 2009 and quarter 2 come from STD. That year
    // selects the older templates for both tables.
    reportXmlIn(dir, ns(u"QwartEmEs"_s), u"2009-04-01T00:00:00"_s,
                u"<z:DTSTITLIST><z:row E_PHONE=\"044 123\" E_OZN=\"3\"/></z:DTSTITLIST>"_s);
    QStringList texts;
    ASSERT_TRUE(openQuarterly(&texts)) << texts.join(u" / "_s).toStdString();
    const QList<Row> title = qtitlisttest::readRows(dir, u"Titlist"_s);
    ASSERT_EQ(title.size(), 1);
    // The older title table, without the fields of the current edition.
    EXPECT_FALSE(title[0].contains(u"E_ATTYPE"_s));
    EXPECT_EQ(title[0].value(u"E_PHONE"_s).toString().trimmed(), u"044 123"_s);
    EXPECT_EQ(title[0].value(u"ZVIT_GOD"_s).toInt(), 2009);
    EXPECT_EQ(title[0].value(u"ZVIT_KV"_s).toInt(), 2);
    EXPECT_TRUE(files::existsNoCase(files::toPath(dir), u"Zmist.dbt"_s));
    EXPECT_EQ(main().cbQZvit_god->currentText(), u"2009"_s);
    EXPECT_EQ(main().rgQE_OZN->itemIndex(), 2); // code 3, the micro enterprise, also before 2010
}

// ---- the annual report ----

TEST_F(OpenTest, AnAnnualTitleWithoutItsIssuerTypeAsksForItAndCancelEndsTheOpenQuietly)
{
    // E_TYPE is left blank, which is what makes the opening ask for the issuer's type.
    annualFolder(u"12345678_2015"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2015}});
    auto asked = std::make_shared<bool>(false);
    answerModal(named(u"SetEmitentForm"_s), [asked](QWidget* w) {
        *asked = true;
        static_cast<QDialog*>(w)->reject();
    });
    msg::Recorder recorder;
    app::open::OpenAnnualZvit(main());
    EXPECT_TRUE(*asked);
    // Cancelling is the user's own choice, so the opening stops without any message. The annual
    // mode checked next stays switched on, as it is set before the question is asked.
    EXPECT_TRUE(recorder.requests.isEmpty()) << recorder.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(dmFinzvit73().AnnualMode, true);
}

TEST_F(OpenTest, AnAnnualReportOfTheCurrentEditionPutsItsChoicesBackAndOpensItsContents)
{
    // The two codes are read back differently: E_TYPE is the radio index itself, so "3" gives 3,
    // while E_OZN is the index plus one, so 4 gives 3.
    annualFolder(u"12345678_2011"_s, {{u"E_EDRPOU"_s, qtitlisttest::Code},
                                      {u"ZVIT_GOD"_s, 2011},
                                      {u"E_TYPE"_s, u"3"_s},
                                      {u"E_OZN"_s, 4},
                                      {u"ROZM_IO"_s, 1},
                                      {u"ROZM_IS"_s, 2},
                                      {u"ROZM_FON"_s, 1}});
    // A precondition: the flag must be off here for the later check to prove that the opening
    // turned it on.
    ASSERT_FALSE(Selection::instance().ForceNewFormat);
    // The year box still shows an older report's year, whose list of issuer kinds has three.
    main().cbAZvit_god->setCurrentText(u"2008"_s);
    // The handler copies what it needs into this struct while the window is open, so the checks
    // after the opening never touch the window itself.
    struct Seen {
        bool shown = false;
        QString caption;
        bool bonds = false;    // item 100, the mortgage bonds placed
        bool fon = false;      // item 108, the FON certificates placed
        bool holdings = false; // item 40, not of issuer type 3
        QString statements;    // item 116's window
    };
    auto seen = std::make_shared<Seen>();
    answerModal(named(u"TfAZmist854"_s), [seen](QWidget* w) {
        auto* z = static_cast<TfAZmist854*>(w);
        seen->shown = true;
        seen->caption = z->windowTitle();
        seen->bonds = z->isLineEnabled(100);
        seen->fon = z->isLineEnabled(108);
        seen->holdings = z->isLineEnabled(40);
        // An item may have no window attached. The empty name then fails the comparison below and
        // does not crash the handler.
        seen->statements = z->lineForm(116) ? z->lineForm(116)->objectName() : QString();
        z->reject();
    });
    QStringList texts;
    const msg::ResponderGuard answers = closeWithoutSaving(&texts);
    app::open::OpenAnnualZvit(main());
    ASSERT_TRUE(seen->shown) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(texts, QStringList{u"Зберегти річну інформацію?"_s});
    EXPECT_EQ(seen->caption, u"Зміст. Річна регулярна інформація за 2011 рік емітента 12345678"_s);
    EXPECT_TRUE(seen->bonds);
    EXPECT_TRUE(seen->fon);
    EXPECT_FALSE(seen->holdings);
    EXPECT_EQ(seen->statements, u"TfFinzvitISB"_s);
    EXPECT_TRUE(Selection::instance().ForceNewFormat);
    EXPECT_EQ(main().cbAZvit_god->currentText(), u"2011"_s);
    // With three kinds in the list of 2008, the indexes run from 0 to 2. Index 3 can be chosen
    // only if the opening changes the year to 2011 before it sets the type.
    EXPECT_EQ(main().rgAE_type->itemIndex(), 3);
    EXPECT_EQ(main().rgAE_OZN->itemIndex(), 3);
    EXPECT_TRUE(main().cbARozm_io->isChecked());
    EXPECT_FALSE(main().cbARozm_is->isChecked());
    EXPECT_TRUE(main().cbARozm_fon->isChecked());
}

TEST_F(OpenTest, AnOlderAnnualReportOfAPrivatePlacementShowsItsKindAndOpensTheSecuritiesIssuersContents)
{
    const QString dir = folder(u"12345678_2008"_s);
    lay(u"Annual/cp"_s, u"Titlist.dbf"_s, dir);
    lay(u"Annual/cp"_s, u"Zmist.dbf"_s, dir);
    lay(u"Annual/cp"_s, u"Zmist.dbt"_s, dir);
    // ROZM_PRI is 1 and ROZM_PUB is 2, so the placement is private only. That becomes index 2 in
    // the type group, though the report is opened as kind 0.
    qtitlisttest::writeRows(dir, u"Titlist"_s, {{{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2008},
                                                 {u"E_OZN"_s, 2}, {u"ROZM_PRI"_s, 1}, {u"ROZM_PUB"_s, 2},
                                                 {u"ROZM_IO"_s, 1}}});
    qtitlisttest::writeRows(dir, u"Zmist"_s, {{{u"E_EDRPOU"_s, qtitlisttest::Code}, {u"ZVIT_GOD"_s, 2008},
                                               {u"INF_1"_s, 1}, {u"INF_43"_s, 1}}});
    main().rgReportType->setItemIndex(rtAnnual);
    main().rgReportTypeClick();

    struct Seen {
        bool shown = false;
        int lines = 0;
        bool bondsOpen = false;
        bool item1Ticked = false;
        bool statementsTicked = false;
    };
    auto seen = std::make_shared<Seen>();
    answerModal(named(u"TfAZmist"_s), [seen](QWidget* w) {
        auto* z = static_cast<TfAZmist*>(w);
        seen->shown = true;
        seen->lines = z->lineCount();
        seen->bondsOpen = z->isLineEnabled(33);
        seen->item1Ticked = z->isTicked(1);
        seen->statementsTicked = z->isTicked(50);
        z->reject();
    });
    QStringList texts;
    const msg::ResponderGuard answers = closeWithoutSaving(&texts);
    app::open::OpenAnnualZvit(main());
    ASSERT_TRUE(seen->shown) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(main().cbAZvit_god->currentText(), u"2008"_s);
    EXPECT_EQ(main().rgAE_type->itemIndex(), 2); // the private placement, shown as stored
    EXPECT_EQ(Selection::instance().AnnualKind, 0); // opened as a securities issuer
    EXPECT_EQ(main().rgAE_OZN->itemIndex(), 1);    // code 2, the small enterprise, also before 2010
    EXPECT_TRUE(main().cbARozm_io->isChecked());
    EXPECT_EQ(seen->lines, 54);
    EXPECT_TRUE(seen->bondsOpen);
    EXPECT_TRUE(seen->item1Ticked);
    EXPECT_TRUE(seen->statementsTicked);
}

TEST_F(OpenTest, AnOlderAnnualReportThatHasOnlyItsReportXmlGetsTheSecuritiesIssuersTablesBack)
{
    const QString dir = folder(u"12345678_2007"_s);
    // ROZM_OMP is 2 here and the report opens as kind 0; in the next test it is 1 and the report
    // opens as kind 1. The row holds no year, so 2007 has to come from STD.
    reportXmlIn(dir, ns(u"YearEmEs"_s), u"2007-01-01T00:00:00"_s,
                u"<z:DTSTITLIST><z:row ROZM_OMP=\"2\" E_OZN=\"0\"/></z:DTSTITLIST>"_s);
    main().rgReportType->setItemIndex(rtAnnual);
    main().rgReportTypeClick();
    main().UpdateSelection();

    const auto shown = closeWhenShown(u"TfAZmist"_s);
    QStringList texts;
    const msg::ResponderGuard answers = closeWithoutSaving(&texts);
    app::open::OpenAnnualZvit(main());
    ASSERT_TRUE(shown->shown) << texts.join(u" / "_s).toStdString();
    for (const QString& f : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Zmist.dbt"_s})
        EXPECT_TRUE(files::existsNoCase(files::toPath(dir), f)) << f.toStdString();
    const QList<Row> title = qtitlisttest::readRows(dir, u"Titlist"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].value(u"ZVIT_GOD"_s).toInt(), 2007);
    EXPECT_EQ(Selection::instance().AnnualKind, 0);
}

TEST_F(OpenTest, AnOlderLocalLoanBondReportThatHasOnlyItsReportXmlOpensWithItsTwoEntriesTicked)
{
    const QString dir = folder(u"12345678_2009"_s);
    reportXmlIn(dir, ns(u"YearEmEs"_s), u"2009-01-01T00:00:00"_s,
                u"<z:DTSTITLIST><z:row E_EDRPOU=\"12345678\" ZVIT_GOD=\"2009\" ROZM_OMP=\"1\"/></z:DTSTITLIST>"_s);
    main().rgReportType->setItemIndex(rtAnnual);
    main().rgReportTypeClick();
    main().UpdateSelection();

    // Collects the tick of every line in the window. Comparing the whole list with two true values
    // checks the number of lines as well, and a window that never opened leaves it empty and
    // fails.
    auto ticks = std::make_shared<QList<bool>>();
    answerModal(named(u"TfAZmist"_s), [ticks](QWidget* w) {
        auto* z = static_cast<TfAZmist*>(w);
        for (int i = 0; i < z->lineCount(); ++i)
            ticks->append(z->isTicked(i));
        z->reject();
    });
    QStringList texts;
    const msg::ResponderGuard answers = closeWithoutSaving(&texts);
    app::open::OpenAnnualZvit(main());
    EXPECT_EQ(*ticks, (QList<bool>{true, true})) << texts.join(u" / "_s).toStdString();
    // This kind gets Obl_inf.dbf beside its title, where the securities issuer's report of the
    // previous test gets the two Zmist files.
    for (const QString& f : {u"Titlist.dbf"_s, u"Obl_inf.dbf"_s})
        EXPECT_TRUE(files::existsNoCase(files::toPath(dir), f)) << f.toStdString();
    EXPECT_EQ(main().rgAE_type->itemIndex(), 1);
    EXPECT_EQ(Selection::instance().AnnualKind, 1);
}

// ---- the helpers ----

TEST_F(OpenTest, TheStatementTypeOfAReportXmlIsTheFirstStatementsElementThatHasRows)
{
    struct Case {
        const char* body;
        int code;
    };
    // The cases cover an empty element passed over in favour of the next one, and the bank
    // element, whose code depends on the table inside it: DTSISFB gives 4 and DTSISSD gives 5. A
    // table element without rows counts as nothing, so the result is -1.
    const Case cases[] = {
        {"<z:Fin-general><z:DTSBP73_A><z:row/></z:DTSBP73_A></z:Fin-general>", 0},
        {"<z:Fin-general/><z:Fin-small><z:DTSBM48><z:row/></z:DTSBM48></z:Fin-small>", 2},
        {"<z:Fin-smallsimple><z:X/></z:Fin-smallsimple>", 3},
        {"<z:Fin-bank><z:DTSISFB><z:row/></z:DTSISFB></z:Fin-bank>", 4},
        {"<z:Fin-bank><z:DTSISSD><z:row/></z:DTSISSD></z:Fin-bank>", 5},
        {"<z:Fin-bank><z:DTSISFB/></z:Fin-bank>", -1},
        {"<z:Fin><z:DTSBMS><z:row/></z:DTSBMS></z:Fin>", 3},
        {"<z:Fin><z:DTSFB_PZ><z:row/></z:DTSFB_PZ></z:Fin>", 5},
        {"<z:Fin-empty/>", -1},
    };
    const QString dir = folder(u"xml"_s);
    // Has to stand before the loop, because its first turn writes a Report.xml into this folder.
    EXPECT_EQ(GetEOznFromXML(dir), -1); // no file
    for (const Case& c : cases) {
        reportXmlIn(dir, ns(u"QwartEmEs"_s), u"2012-04-01T00:00:00"_s, QString::fromUtf8(c.body));
        EXPECT_EQ(GetEOznFromXML(dir), c.code) << c.body;
    }
    // These checks read the file left by the last turn of the loop. Its body has no statements,
    // but its namespace is the quarterly one, and that alone decides the answers here.
    EXPECT_TRUE(CheckXMLScheme(skQuarter, dir));
    EXPECT_FALSE(CheckXMLScheme(skAnnual, dir));
    EXPECT_FALSE(CheckXMLScheme(0, dir));
    EXPECT_FALSE(CheckQuarterConsZvit(dir));
}

TEST_F(OpenTest, TheOpenCommandRemembersTheChoiceAndShowsTheReportList)
{
    main().rgReportType->setItemIndex(rtQuarter);
    main().rgReportTypeClick();
    // Gives the list one quarterly report of the selected issuer. Its folder is never created,
    // which does no harm, as the list is closed without opening anything.
    dmGeneral().ADOCommand1->exec(
        u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_path) values (?, ?, ?, ?, ?)"_s,
        {qtitlisttest::Code, int(rtQuarter), 2012, 2, root.filePath(u"r"_s)});
    const auto shown = closeWhenShown(u"fReportList"_s);
    app::open::bOpenZvitClick(main());
    EXPECT_TRUE(shown->shown);
    const sql::QueryResult last = dmGeneral().ADOCommand1->query(u"select em_edrpou, r_type from LastOpened"_s);
    // The choice is stored although the list was cancelled, so it does not depend on a report
    // being opened. The single row shows that only the latest choice is kept.
    ASSERT_EQ(last.rows.size(), 1);
    EXPECT_EQ(last.rows[0][0].toString(), qtitlisttest::Code);
    EXPECT_EQ(last.rows[0][1].toInt(), int(rtQuarter));
}

TEST_F(OpenTest, AnAuditorNoticeMissingFromTheDatabaseSaysSoAndOpensNoWindow)
{
    msg::Recorder recorder;
    // The test enters no notice in the database, so number 7 cannot be found. The number has to
    // appear in the message.
    app::open::OpenAuditorZvit(main(), 7);
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].text,
              u"Повідомлення не вдалося відкрити.\nПовідомлення з номером 7 немає в базі даних"_s);
    // The message was answered by the recorder, so a modal widget still active at this point would
    // be a notice window that should not have opened.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace vz
