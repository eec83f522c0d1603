// The main window driven through its controls: issuers, report kinds, years, flags, help and
// support links, closing, and the selection that the other windows read.

#include "annual/older/OlderAnnualContents.h"
#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uNewEmitent.h"

#include "test_fixture.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/RadioGroup.h"
#include "platform/Shell.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace vz;
using vz::app::TfMain;
using vz::apptest::click;
using vz::apptest::whenModal;

namespace {

// One issuer as the tests write it into Emitent and read it back from the grid. The field order
// matters: the braces in prepare() and gridRows() fill the code first and the name second,
// matching grid columns 0 and 1.
struct Issuer {
    QString code;
    QString name;
};

// The usual order in a test is prepare(), which fills the user's reference database, then start(),
// which builds the session and shows its window, then the helpers that act on that window. A test
// that skips prepare() starts with whatever the base fixture leaves in the user folder.
class MainWindow : public apptest::AppTest {
protected:
    // The session, and the main window with it, goes before the base fixture tears down. The
    // opener is shared by the whole process, so it is cleared here as well, and a test that stops
    // early does not hand its own to the next one.
    void TearDown() override
    {
        session.reset();
        shell::setOpener({});
        AppTest::TearDown();
    }

    // The user's reference database with these issuers and LastOpened rows.
    void prepare(const QList<Issuer>& issuers, const std::optional<std::pair<QString, int>>& lastOpened)
    {
        // Drop-ins are handled before any row is written, so the inserts below go into the
        // database as that step leaves it.
        app::HandleDropIns();
        onReference([&](sql::Database& db) {
            for (const Issuer& i : issuers)
                db.exec(u"insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"_s,
                        {i.code, i.name});
            // After this LastOpened holds exactly the row the test asked for, or none when
            // lastOpened is null. Without the delete, a row that was already in the table would
            // stay beside the test's own and could decide which report kind and issuer the window
            // picks.
            db.exec(u"delete from LastOpened"_s);
            if (lastOpened)
                db.exec(u"insert into LastOpened (em_edrpou, r_type) values (?, ?)"_s,
                        {lastOpened->first, lastOpened->second});
        });
    }

    // The program's start path without the splash: session, then the main window shown.
    TfMain& start()
    {
        // The assignment builds the new session first and only then destroys the one held before.
        // A test that starts the program twice therefore calls session.reset() beforehand, so that
        // two sessions never exist side by side.
        session = std::make_unique<app::ProgramSession>();
        TfMain& w = session->main();
        w.show();
        // Lets the events queued by show() be handled, so that the tests read visibility and
        // positions after the window has been laid out.
        QCoreApplication::processEvents();
        return w;
    }

    // Finds a control by type and object name. A missing one records a failure that gives the
    // name, but the test goes on and gets null, so a caller that dereferences the result at once
    // would crash. It needs a running session: before start() there is no window to search.
    template <class T>
    T* child(const QString& name) const
    {
        T* c = session->main().findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The buttons of a radio group carry the group's name, an underscore and their index from 0:
    // radio("rgReportType", 2) finds "rgReportType_2", the annual kind.
    QAbstractButton* radio(const QString& group, int index) const
    {
        return child<QRadioButton>(group + u'_' + QString::number(index));
    }
    // Replaces the text of an editable box key by key. Without the clear() the keys would be added
    // to the old text. The box passes through each partial text on the way, so "2015" is seen as
    // empty, "2", "20", "201" and "2015", and handlers that react to text changes run for these
    // too. The quarter box is typed into the same way.
    void typeYear(QComboBox* box, const QString& text)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }
    void addIssuer(const QString& code)
    {
        // The answer is arranged before the click, because the dialog is modal and the click does
        // not return until it has been closed.
        whenModal<app::TfNewEmitent>([code](app::TfNewEmitent* d) {
            QTest::keyClicks(d->eEdrpou, code);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        });
        click(child<QPushButton>(u"bbNewEmitent"_s));
    }
    // Reads the issuers in the order shown. Grid row 0 is the hidden header, so reading starts at
    // 1 and gridRows()[0] is grid row 1. With no issuers the grid still keeps one blank row, so a
    // single row alone does not prove that an issuer is there.
    QList<Issuer> gridRows() const
    {
        const QTableWidget* grid = child<QTableWidget>(u"sgE_edrpou"_s);
        QList<Issuer> rows;
        for (int r = 1; r < grid->rowCount(); ++r)
            rows.append({grid->item(r, 0)->text(), grid->item(r, 1)->text()});
        return rows;
    }

    // Owns the main window. It is null until start() and again after a reset, and references
    // returned by start() end with it.
    std::unique_ptr<app::ProgramSession> session;
};

// ---- start with an empty user folder, and the first issuer ----

TEST_F(MainWindow, AFirstStartShowsOneEmptyIssuerRowAndTheFirstIssuerEnablesTheCommands)
{
    // Guards the premise of the test: had the folder been there already, this would not be a first
    // start.
    ASSERT_FALSE(QDir(userDbFolder()).exists());
    TfMain& w = start();

    EXPECT_EQ(w.objectName(), u"fMain"_s);
    EXPECT_EQ(w.windowTitle(), u"Ведар:Звіт"_s);
    EXPECT_EQ(w.width(), 672);
    EXPECT_TRUE(w.isVisible());
    QTableWidget* grid = child<QTableWidget>(u"sgE_edrpou"_s);
    EXPECT_EQ(grid->columnCount(), 2);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(grid->isRowHidden(0)); // the header row of height 0
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->item(1, 0)->text(), QString());
    EXPECT_EQ(w.GetEdrpouSelected(), QString());
    QPushButton* bNewZvit = child<QPushButton>(u"bNewZvit"_s);
    QPushButton* bOpenZvit = child<QPushButton>(u"bOpenZvit"_s);
    EXPECT_FALSE(bNewZvit->isEnabled());
    EXPECT_FALSE(bOpenZvit->isEnabled());
    EXPECT_EQ(child<RadioGroup>(u"rgReportType"_s)->itemIndex(), 0);

    addIssuer(u"12345678"_s);

    EXPECT_TRUE(bNewZvit->isEnabled());
    EXPECT_TRUE(bOpenZvit->isEnabled());
    // Still two rows: the first issuer takes the place of the blank row and is not added below it.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), u"12345678"_s);
    EXPECT_EQ(w.GetEdrpouSelected(), u"12345678"_s);
    EXPECT_EQ(Selection::instance().edrpou, u"12345678"_s);

    // What another program reads from the user's reference database.
    const QStringList lines = support::sqlcipherLines(userReferenceDb(), u"select em_edrpou, em_paper_type from Emitent;"_s);
    EXPECT_TRUE(lines.contains(u"12345678|0"_s)) << lines.join(u" / "_s).toStdString();
    // Each issuer is printed as two columns joined by a bar, so keeping only lines with a bar
    // counts the rows and ignores whatever else the tool prints.
    EXPECT_EQ(lines.filter(u"|"_s).size(), 1);
}

TEST_F(MainWindow, AddingAKnownCodeOnlySelectsItsRowAndCancelChangesNothing)
{
    prepare({{u"11111111"_s, u"ПАТ Перше"_s}, {u"22222222"_s, u"ПрАТ Друге"_s}}, std::nullopt);
    TfMain& w = start();
    // With no last opened report the first issuer is current. This is asserted so that the move to
    // the second row below can only come from adding the known code.
    ASSERT_EQ(w.GetEdrpouSelected(), u"11111111"_s);

    addIssuer(u"22222222"_s);
    EXPECT_EQ(gridRows().size(), 2);
    EXPECT_EQ(w.GetEdrpouSelected(), u"22222222"_s);
    // Only the code was typed into the dialog, so the name in the selection has to come from the
    // register.
    EXPECT_EQ(Selection::instance().emitentName, u"ПрАТ Друге"_s);

    // Starts as true, so the expectation below also fails if the dialog never appears and the
    // lambda never runs.
    bool okWasEnabled = true;
    whenModal<app::TfNewEmitent>([&okWasEnabled](app::TfNewEmitent* d) {
        QTest::keyClicks(d->eEdrpou, u"ab/"_s); // letters and separators are not taken
        okWasEnabled = d->bOk->isEnabled();
        // A full code is typed before cancelling, so it is the Cancel button, and not an empty
        // field, that leaves the register at two issuers.
        QTest::keyClicks(d->eEdrpou, u"33333333"_s);
        QTest::mouseClick(d->bCancel, Qt::LeftButton);
    });
    click(child<QPushButton>(u"bbNewEmitent"_s));
    EXPECT_FALSE(okWasEnabled);
    EXPECT_EQ(gridRows().size(), 2);
    EXPECT_EQ(w.GetEdrpouSelected(), u"22222222"_s);
    onReference([](sql::Database& db) {
        EXPECT_EQ(db.scalar(u"select count(*) from Emitent"_s).toInt(), 2);
    });

    addIssuer(u"00012345"_s);
    ASSERT_EQ(gridRows().size(), 3);
    EXPECT_EQ(gridRows()[0].code, u"00012345"_s); // issuers in code order
    // The new code sorts first, so it stands in grid row 1, directly under the hidden header, and
    // the current row has moved up to it from the second issuer.
    EXPECT_EQ(child<QTableWidget>(u"sgE_edrpou"_s)->currentRow(), 1);
    EXPECT_EQ(w.GetEdrpouSelected(), u"00012345"_s);
}

// ---- the last opened report picks the kind and the issuer ----

struct LastOpenedCase {
    const char* what;
    // Null leaves the LastOpened table empty, which differs from a row naming an issuer that is
    // not in Emitent. Both are among the cases.
    std::optional<std::pair<QString, int>> lastOpened;
    // The expected index in the report type group. It is also the position of the one panel that
    // should be visible.
    int kind;
    QString current;
};

TEST_F(MainWindow, TheLastOpenedReportPicksTheKindAndTheIssuerRow)
{
    const QList<Issuer> issuers = {
        {u"11111111"_s, u"Перше"_s}, {u"22222222"_s, u"Друге"_s}, {u"33333333"_s, u"Третє"_s}};
    // Two rules show in the numbers. A stored kind above 3 opens as 1 but still selects its
    // issuer: 5 with "33333333" gives kind 1 on that row. A row whose issuer is unknown is dropped
    // as a whole: 2 with "99999999" gives kind 0 and the first issuer, not kind 2.
    const LastOpenedCase cases[] = {
        {"no row", std::nullopt, 0, u"11111111"_s},
        {"issuer not in Emitent", std::pair{u"99999999"_s, 2}, 0, u"11111111"_s},
        {"annual report", std::pair{u"22222222"_s, 2}, 2, u"22222222"_s},
        {"stored above 3", std::pair{u"33333333"_s, 5}, 1, u"33333333"_s},
        {"auditor notice", std::pair{u"11111111"_s, 3}, 3, u"11111111"_s},
        {"special information", std::pair{u"33333333"_s, 0}, 0, u"33333333"_s},
    };
    for (const LastOpenedCase& c : cases) {
        // Each case begins without a user database. Otherwise prepare() would insert the same
        // three issuers into the copy left by the case before.
        QDir(userDbFolder()).removeRecursively();
        prepare(issuers, c.lastOpened);
        TfMain& w = start();
        EXPECT_EQ(child<RadioGroup>(u"rgReportType"_s)->itemIndex(), c.kind) << c.what;
        EXPECT_EQ(w.GetEdrpouSelected(), c.current) << c.what;
        EXPECT_EQ(Selection::instance().reportType, c.kind) << c.what;
        EXPECT_EQ(Selection::instance().edrpou, c.current) << c.what;
        EXPECT_TRUE(child<QPushButton>(u"bNewZvit"_s)->isEnabled()) << c.what;
        // Listed in the order of the report kinds, so that the index of a panel can be compared
        // directly with the expected kind.
        QFrame* panels[] = {w.pOsoblyva, w.pQuarter, w.pAnnual, w.pnlPIE};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(panels[k]->isVisible(), k == c.kind) << c.what << " panel " << k;
        // The session is ended before the next pass removes the folder that holds its database.
        session.reset();
    }
}

TEST_F(MainWindow, WithoutIssuersTheEmptyLastOpenedJoinGivesSpecialInformationAndDisabledCommands)
{
    prepare({}, std::pair{u""_s, 1}); // the row of an empty reference database
    TfMain& w = start();
    EXPECT_EQ(child<RadioGroup>(u"rgReportType"_s)->itemIndex(), 0);
    EXPECT_TRUE(w.pOsoblyva->isVisible());
    EXPECT_EQ(child<QTableWidget>(u"sgE_edrpou"_s)->rowCount(), 2);
    EXPECT_FALSE(child<QPushButton>(u"bNewZvit"_s)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(u"bOpenZvit"_s)->isEnabled());
    EXPECT_EQ(child<QDateEdit>(u"dtpDAT_POD"_s)->date(), QDate::currentDate());
}

// A working copy an earlier version filled: the older contents' flags by item number, no regions
// of the older edition, no KATOTTG table at all, and the user's own issuers, reports and help.
TEST_F(MainWindow, AnEarlierWorkingCopyGetsTheShippedRowsAtStartAndKeepsTheUsersOwn)
{
    prepare({{u"11111111"_s, u"ПАТ \"Перше\""_s}, {u"22222222"_s, u"ПрАТ \"Друге\""_s}}, {{u"22222222"_s, 2}});
    // Gathers everything the start must not touch into one list, taken before and after. The
    // queries that can return several rows are ordered, so comparing the lists compares content
    // and not storage order.
    const auto userRows = [this] {
        QList<QVariantList> rows;
        onReference([&rows](sql::Database& db) {
            rows += db.query(u"select em_edrpou, em_name from Emitent order by em_edrpou"_s).rows;
            rows += db.query(u"select em_edrpou, r_type from LastOpened"_s).rows;
            rows += db.query(u"select r_edrpou, r_type, r_zvit_god, r_path from Report order by r_path"_s).rows;
            rows += db.query(u"select kd, nu from a_help order by kd"_s).rows;
        });
        return rows;
    };
    onReference([](sql::Database& db) {
        // Gives the items flags built from their own numbers, so item 11 gets 'INF_11'. The four
        // numbers left out, and items numbered 0 or below, keep the value they had.
        db.exec(u"update a_FormList set zmist_field = 'INF_' || form_num where e_type = 0 and form_num > 0 "
                "and form_num not in (7, 14, 21, 34)"_s);
        db.exec(u"delete from a_obl"_s);
        // The two region tables cover two different states: a_obl is there but empty, while this
        // one is missing and has to be created before it can be filled.
        db.exec(u"drop table a_obl_katottg"_s);
        db.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_path) values ('11111111', 2, 2008, '/home/u/z')"_s);
        db.exec(u"insert into a_help (kd, nu) values (22, 'Довідка користувача')"_s);
        // A classifier a drop-in brought newer than the program's own.
        db.exec(u"insert into total_country (kd, nu) values ('999', 'Країна з новішого довідника')"_s);
    });
    // Read apart from the region tables because the expectation is the opposite: the regions must
    // end up equal to the shipped rows, while this classifier must stay as it is, row '999'
    // included.
    const auto countries = [this] {
        QList<QVariantList> rows;
        onReference([&rows](sql::Database& db) { rows = db.query(u"select kd, nu from total_country order by kd"_s).rows; });
        return rows;
    };
    // Both snapshots are taken after the changes above and before the start, so they hold the
    // state that has to survive it.
    const QList<QVariantList> droppedIn = countries();
    const QList<QVariantList> own = userRows();
    // Reads the expected rows from the database in the program folder, so the test follows the
    // shipped data and keeps no copy of it.
    const auto shippedRows = [](const QString& query) {
        sql::Database db;
        db.open((QStringLiteral(VZ_PROGRAM_DIR) + u"/db/Reference.mdb"_s).toStdString(), settings::databasePassword());
        return db.query(query).rows;
    };

    msg::Recorder recorder;
    start();
    EXPECT_TRUE(recorder.requests.isEmpty());

    onReference([&](sql::Database& db) {
        const QList<QVariantList> flags =
            db.query(u"select form_num, zmist_field from a_FormList where e_type = 0 order by form_num"_s).rows;
        ASSERT_EQ(flags.size(), 54);
        for (const QVariantList& row : flags) {
            const QString flag = older::IssuerFlag(row[0].toInt());
            EXPECT_EQ(row[1].toString(), flag) << row[0].toInt();
            // A null and an empty string both read as "" through toString(), so the line above
            // cannot tell them apart. This one requires an item without a flag to be stored as
            // NULL.
            EXPECT_EQ(row[1].isNull(), flag.isEmpty()) << row[0].toInt();
        }
        // The loop takes its expected values from older::IssuerFlag, so a mistake there would pass
        // unnoticed. These four written-out values do not depend on that function.
        EXPECT_EQ(flags[8][1].toString(), u"INF_11"_s);
        EXPECT_EQ(flags[11][1].toString(), u"INF_14"_s);
        EXPECT_EQ(flags[50][1].toString(), u"INF_43"_s);
        EXPECT_EQ(flags[51][1].toString(), u"INF_46"_s);
        const QString regions = u"select kd, nu from a_obl order by kd"_s;
        // The fixed count keeps the next comparison from passing on two empty lists.
        EXPECT_EQ(db.query(regions).rows.size(), 27);
        EXPECT_EQ(db.query(regions).rows, shippedRows(regions));
        const QString katottg = u"select kd, nu from a_obl_katottg order by kd"_s;
        EXPECT_EQ(db.query(katottg).rows, shippedRows(katottg));
    });
    EXPECT_EQ(userRows(), own);
    EXPECT_EQ(countries(), droppedIn);
    ASSERT_EQ(gridRows().size(), 2);
    EXPECT_EQ(gridRows()[1].code, u"22222222"_s);

    // The next start finds nothing to change.
    session.reset();
    // Taken after the session has ended, so that the first start has finished with the file.
    // Comparing bytes instead of rows can also catch a start that writes the same values again.
    const QByteArray upgraded = support::fileBytes(userReferenceDb());
    start();
    EXPECT_EQ(support::fileBytes(userReferenceDb()), upgraded);
}

// A working copy whose contents table a drop-in filled with far more rows than ours: the start
// reads no more of it than it needs to tell it from ours, and gives it the shipped rows.
TEST_F(MainWindow, AWorkingCopyWithAVastContentsTableGetsTheShippedRowsWithinTheStartsBound)
{
    prepare({{u"11111111"_s, u"ПАТ \"Перше\""_s}}, {{u"11111111"_s, 2}});
    onReference([](sql::Database& db) {
        // The recursion counts x from 1 to 300000 and the remainder gives the item number, so
        // numbers 0 to 99 occur 3000 times each, all with e_type 0. For x = 250 the row is item 50
        // with the caption 'пункт 250'.
        db.exec(u"insert into a_FormList (e_type, form_num, form_caption) with recursive n(x) as (select 1 "
                "union all select x + 1 from n limit 300000) select 0, x % 100, 'пункт ' || x from n"_s);
    });
    msg::Recorder recorder;
    // On Linux this clock counts the processor time of the process, so a busy machine that keeps
    // the test waiting does not use up the two seconds.
    const std::clock_t before = std::clock();
    // Called directly, without a session, so that the measured time holds the update alone and not
    // the building of the window.
    app::UpdateReferenceRows();
    // The difference is made a double before the division. In whole numbers 2.9 seconds would
    // become 2.
    EXPECT_LT(double(std::clock() - before) / CLOCKS_PER_SEC, 2.0);
    EXPECT_TRUE(recorder.requests.isEmpty());
    sql::Database program;
    program.open((QStringLiteral(VZ_PROGRAM_DIR) + u"/db/Reference.mdb"_s).toStdString(), settings::databasePassword());
    const QString count = u"select count(*) from a_FormList"_s;
    onReference([&](sql::Database& db) { EXPECT_EQ(db.scalar(count), program.scalar(count)); });
}

// A working copy whose tables are not as the program expects them (a key of its own on the
// contents items, a view for a classifier): told in one message, those tables keep the rows they
// have, and the other tables get the shipped rows.
struct NotAsExpectedCase {
    // Also becomes the last part of the test's name, so it has to be unique among the cases and
    // made of letters, digits or underscores only, as GoogleTest requires.
    const char* label;
    QStringList formListKey; // what gives the working copy's contents items a key of their own
};

// GoogleTest finds this function by its name and the argument's namespace and uses it to print the
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const NotAsExpectedCase& c, std::ostream* os)
{
    *os << c.label;
}

// MainWindow is already a GoogleTest fixture, so only the parameter interface is added. Deriving
// from TestWithParam as well would bring in a second Test base.
class TablesNotAsExpected : public MainWindow, public ::testing::WithParamInterface<NotAsExpectedCase> {};

TEST_P(TablesNotAsExpected, AreToldInOneMessageAndTheOthersAreUpdated)
{
    prepare({{u"11111111"_s, u"ПАТ \"Перше\""_s}}, {{u"11111111"_s, 2}});
    onReference([](sql::Database& db) {
        // Thins the items out before the key is added. Both cases make e_type unique, and that
        // would fail while several items share one e_type.
        db.exec(u"delete from a_FormList where form_num > 0"_s);
        for (const QString& statement : GetParam().formListKey)
            db.exec(statement);
        db.exec(u"drop table a_obl_katottg"_s);
        // A view under the table's name can be read like the table, but SQLite refuses inserts and
        // deletes on it unless it has triggers. Its single row shows later that nothing was
        // replaced.
        db.exec(u"create view a_obl_katottg as select '1' as kd, 'подання' as nu"_s);
        // This table keeps its expected structure and is only emptied, so it stands for the other
        // tables, which must still be filled when two of them fail.
        db.exec(u"delete from a_obl"_s);
    });
    const auto rowsOf = [this](const QString& query) {
        QList<QVariantList> rows;
        onReference([&](sql::Database& db) { rows = db.query(query).rows; });
        return rows;
    };
    // All columns are selected, so the comparison after the start covers whole rows and not just
    // the item numbers.
    const QString formList = u"select * from a_FormList order by e_type, form_num"_s;
    const QList<QVariantList> items = rowsOf(formList);
    msg::Recorder recorder;
    start();
    ASSERT_EQ(recorder.requests.size(), 1) << recorder.texts().join(u'\n').toStdString();
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error);
    EXPECT_EQ(recorder.requests[0].text,
              u"Довідкові дані таблиць a_FormList, a_obl_katottg бази даних "_s + userReferenceDb()
                  + u" не оновлено: будова цих таблиць не така, як очікує програма; у них залишено записи, які там "
                    "були"_s);
    EXPECT_EQ(rowsOf(formList), items);
    // All 27 regions arrive although two other tables failed. In the ROLLBACK case the failing
    // insert undoes everything in its transaction, so this also shows that the rows of a_obl are
    // not lost along with it.
    EXPECT_EQ(rowsOf(u"select count(*) from a_obl"_s), (QList<QVariantList>{{27LL}}));
    EXPECT_EQ(rowsOf(u"select kd, nu from a_obl_katottg"_s), (QList<QVariantList>{{u"1"_s, u"подання"_s}}));
}

// The first case adds a plain unique index, whose violation undoes only the failing statement.
// SQLite cannot add a table constraint to an existing table, so the second case renames the table,
// creates it anew, copies the rows and drops the old one. That copy uses select *, so the new
// table must list its columns in the order of the old one.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, TablesNotAsExpected,
    ::testing::Values(NotAsExpectedCase{"AUniqueIndexOfItsOwn",
                                        {u"create unique index OneItemPerKind on a_FormList (e_type)"_s}},
                      // A conflict clause that gives the whole transaction up, not the one statement.
                      NotAsExpectedCase{"AKeyThatRollsTheWholeUpdateBack",
                                        {u"alter table a_FormList rename to a_FormList_old"_s,
                                         u"create table a_FormList (e_type SMALLINT, form_num SMALLINT, form_caption "
                                         "MEMO, form_notprivat VARCHAR(1), form_disabled VARCHAR(1), zmist_field "
                                         "VARCHAR(10), UNIQUE (e_type) ON CONFLICT ROLLBACK)"_s,
                                         u"insert into a_FormList select * from a_FormList_old"_s,
                                         u"drop table a_FormList_old"_s}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindow, AReferenceDatabaseThatCannotBeReadIsReportedByTheErrorHandler)
{
    // There is no prepare() here, so the folder has to be made by hand before the file can be put
    // into it.
    ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    {
        // The inner block closes the file, so all its bytes are on disk before the program tries
        // to open it.
        QFile f(userReferenceDb());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x')); // not a database
    }
    msg::Recorder recorder;
    start();
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error);
    // The failure concerns a database opened with a password, and the text shown to the user must
    // not contain it.
    EXPECT_FALSE(recorder.requests[0].text.contains(settings::databasePassword()));
    EXPECT_FALSE(child<QPushButton>(u"bNewZvit"_s)->isEnabled());
}

// ---- the window's texts and layout ----

TEST_F(MainWindow, ShowsTheProgramsCaptions)
{
    TfMain& w = start();
    const std::pair<const char*, QString> texts[] = {
        {"lEdrpou", u"Ідентифікаційний  код емітента"_s},
        {"bbNewEmitent", u"Додати новий"_s},
        {"bNewZvit", u"Створити новий звіт"_s},
        {"bOpenZvit", u"Відкрити існуючий звіт"_s},
        {"lSupport", u"Технічна підтримка:"_s},
        {"chkCons", u"Консолідована проміжна фінансова звітність"_s},
        {"cbQE_DAT", u"Державне (національне) акціонерне товариство"_s},
        {"chkE_CPINBR", u"Цінні папери перебувають у біржовому реєстрі фондової біржі"_s},
        {"cbQRozm_op", u"Облігацій підприємств"_s},
        {"cbQRozm_fon", u"Сертифікатів ФОН"_s},
        {"cbARozm_is", u"Іпотечних сертифікатів"_s},
    };
    for (const auto& [name, text] : texts) {
        // Looked up as a plain QObject and read through the "text" property, so labels, buttons
        // and check boxes can share one table.
        QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->property("text").toString(), text) << name;
    }
    EXPECT_TRUE(w.cbQE_PIDPR->text().startsWith(u"Підприємство, пакети акцій (частки, паї)"_s));
    EXPECT_TRUE(w.cbQE_PIDPR->text().contains(u"компаній,що мають"_s));
    EXPECT_EQ(w.gbQEmitent->title(), u" Емітент "_s);
    EXPECT_EQ(w.gbQRozm->title(), u" Емітент здійснив публічне розміщення "_s);
    EXPECT_EQ(w.gbARozm->title(), u" Емітент здійснив розміщення "_s);
    EXPECT_EQ(w.eSupport->text(), settings::supportEmail());
    EXPECT_TRUE(w.eSupport->isReadOnly());
    EXPECT_EQ(w.lVersion->text(), settings::versionLabel());

    // Titles are compared exactly, so the spaces at their ends count: the first four groups have
    // them and the last has none.
    const std::tuple<const char*, QString, QStringList> groups[] = {
        {"rgReportType", u" Тип інформації "_s, {u"Особлива"_s, u"Проміжна"_s, u"Річна"_s, u"Інф. про САД"_s}},
        {"rgQE_OZN", u" Тип фінансової звітності "_s,
         {u"Підприємство"_s, u"Мале підприємство"_s, u"Мікропідприємство"_s, u"Банк (Ф.2 в одному звіті)"_s,
          u"Банк (Ф.2 в двох звітах)"_s}},
        {"rgAE_OZN", u" Тип фінансової звітності "_s,
         {u"Підприємство"_s, u"Мале підприємство"_s, u"Мікропідприємство"_s, u"Банк, П.373, єдиний звіт"_s,
          u"Банк, П.373, два звіти"_s}},
        {"rgAE_type", u" Емітент "_s,
         {u"ПАТ, банк"_s, u"ПрАТ, щодо інших ЦП не здійснено ПП"_s, u"ПрАТ/ТОВ, щодо інших ЦП здійснено ПП"_s,
          u"ТОВ, щодо ЦП не здійснено ПП"_s}},
        {"rgPIE", u"Тип повідомлення"_s,
         {u"Підприємство, що становить суспільний інтерес"_s,
          u"Юридична особа, що подає повідомлення за підприємство, що становить суспільний інтерес"_s,
          u"Пайовий інвестиційний фонд, інвестиційні сертифікати якого допущені до торгів на регульованому "
          u"ринку капіталу "_s}},
    };
    for (const auto& [name, title, items] : groups) {
        RadioGroup* g = child<RadioGroup>(QString::fromLatin1(name));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->title(), title) << name;
        EXPECT_EQ(g->items(), items) << name;
    }

    // Order counts as well as content: years run from the newest down. The lists end at 2012 and
    // 2010, and an earlier year such as 2009 can only be typed, which is why the boxes must be
    // editable.
    const std::pair<const char*, QStringList> combos[] = {
        {"cbQZvit_god", {u"2024"_s, u"2023"_s, u"2022"_s, u"2021"_s, u"2020"_s, u"2019"_s, u"2018"_s, u"2017"_s,
                         u"2016"_s, u"2015"_s, u"2014"_s, u"2013"_s, u"2012"_s}},
        {"cbQZvit_kv", {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {"cbAZvit_god", {u"2023"_s, u"2022"_s, u"2021"_s, u"2020"_s, u"2019"_s, u"2018"_s, u"2017"_s, u"2016"_s,
                         u"2015"_s, u"2014"_s, u"2013"_s, u"2012"_s, u"2011"_s, u"2010"_s}},
    };
    for (const auto& [name, items] : combos) {
        QComboBox* box = child<QComboBox>(QString::fromLatin1(name));
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        EXPECT_EQ(shown, items) << name;
        EXPECT_TRUE(box->isEditable()) << name;
    }
}

TEST_F(MainWindow, StacksTheShownPanelTheButtonsAndTheSupportLineAndFitsTheHeightToThem)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::nullopt);
    TfMain& w = start();
    QFrame* panels[] = {w.pOsoblyva, w.pQuarter, w.pAnnual, w.pnlPIE};
    // The window opens on kind 0, so the order starts with 1 and ends with 0. This way each click
    // really changes the panel, and the return to the first one is covered too.
    for (int kind : {1, 2, 3, 0}) {
        click(radio(u"rgReportType"_s, kind));
        const QFrame* shown = panels[kind];
        ASSERT_TRUE(shown->isVisible()) << kind;
        EXPECT_EQ(shown->y(), w.Panel1->geometry().bottom() + 1) << kind;
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first
        // row below it, and then the gap of 4. A panel at y 100 with height 50 has its bottom at
        // 149, which puts the buttons at 154.
        EXPECT_EQ(w.pButtons->y(), shown->geometry().bottom() + 1 + 4) << kind;
        EXPECT_EQ(w.lVersion->y(), w.pButtons->geometry().bottom() + 1 + 8) << kind;
        EXPECT_EQ(w.lSupport->y(), w.lVersion->y()) << kind;
        EXPECT_EQ(w.eSupport->y(), w.lVersion->y()) << kind;
        EXPECT_EQ(w.height(), w.lVersion->y() + 58) << kind;
        // With the minimum and maximum both equal to the current height, the user cannot change
        // the height. Both limits therefore have to move each time another panel is shown.
        EXPECT_EQ(w.minimumHeight(), w.height()) << kind;
        EXPECT_EQ(w.maximumHeight(), w.height()) << kind;
        EXPECT_EQ(w.width(), 672) << kind;
        for (int other = 0; other < 4; ++other) {
            if (other != kind) {
                EXPECT_FALSE(panels[other]->isVisible()) << kind << " " << other;
            }
        }
    }
}

// ---- the quarterly panel ----

TEST_F(MainWindow, AQuarterlyYearBefore2010UnticksAndDisablesTheConsolidatedBox)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::pair{u"11111111"_s, 1});
    TfMain& w = start();
    EXPECT_FALSE(w.chkCons->isEnabled()); // until a year is chosen
    EXPECT_TRUE(w.chkE_PSI->isEnabled());

    typeYear(w.cbQZvit_god, u"2015"_s);
    ASSERT_TRUE(w.chkCons->isEnabled());
    click(w.chkCons);
    ASSERT_TRUE(w.chkCons->isChecked());

    typeYear(w.cbQZvit_god, u"2009"_s);
    EXPECT_FALSE(w.chkCons->isChecked());
    EXPECT_FALSE(w.chkCons->isEnabled());
    // Ticking the consolidated box had cleared and disabled this one. When the year takes that
    // tick away, the same reversal has to follow as when the user unticks it.
    EXPECT_TRUE(w.chkE_PSI->isChecked());
    EXPECT_TRUE(w.chkE_PSI->isEnabled());
    EXPECT_FALSE(Selection::instance().cons);
    EXPECT_EQ(Selection::instance().qZvitGod, u"2009"_s);

    // 2010 is the first year that allows the box. It becomes available again, but the tick lost at
    // 2009 does not come back.
    typeYear(w.cbQZvit_god, u"2010"_s);
    EXPECT_TRUE(w.chkCons->isEnabled());
    EXPECT_FALSE(w.chkCons->isChecked());

    // An empty year counts as from 2010.
    w.cbQZvit_god->lineEdit()->clear();
    EXPECT_TRUE(w.chkCons->isEnabled());
}

TEST_F(MainWindow, TheConsolidatedBoxDisablesTheNineFlagBoxesAndUnticksThePublicInterestBox)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::pair{u"11111111"_s, 1});
    TfMain& w = start();
    const QList<QCheckBox*> nine = {w.cbQE_atdch, w.cbQE_DAT,   w.cbQE_HKDCH, w.cbQE_PIDPR, w.chkE_CPINBR,
                                    w.cbQRozm_op, w.cbQRozm_io, w.cbQRozm_is, w.cbQRozm_fon};
    click(w.cbQE_DAT);
    click(w.cbQRozm_fon);
    click(w.cbQE_PIDPR); // the long caption wraps; a click on it ticks the box
    EXPECT_TRUE(w.cbQE_PIDPR->isChecked());
    // Index 2 is quarter 3. No year is typed in this test, and the consolidated box is disabled
    // right after a start, so this change is the last step before the box is expected to be
    // enabled.
    child<QComboBox>(u"cbQZvit_kv"_s)->setCurrentIndex(2);
    // A disabled box would ignore the click below, and the failures that followed would point at
    // the wrong controls.
    ASSERT_TRUE(w.chkCons->isEnabled());

    click(w.chkCons);
    for (QCheckBox* box : nine)
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(w.cbQE_DAT->isChecked()); // ticks stay as they are
    EXPECT_TRUE(w.cbQRozm_fon->isChecked());
    // This box is handled unlike the nine above: it loses its tick as well as being disabled, and
    // gets the tick back when the consolidated box is cleared.
    EXPECT_FALSE(w.chkE_PSI->isChecked());
    EXPECT_FALSE(w.chkE_PSI->isEnabled());
    EXPECT_TRUE(Selection::instance().cons);
    EXPECT_FALSE(Selection::instance().e_PSI);

    click(w.chkCons);
    for (QCheckBox* box : nine)
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(w.chkE_PSI->isChecked());
    EXPECT_TRUE(w.chkE_PSI->isEnabled());
}

// ---- the annual panel ----

TEST_F(MainWindow, AnAnnualYearBefore2010OffersTheOlderIssuerKinds)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::pair{u"11111111"_s, 2});
    TfMain& w = start();
    RadioGroup* kinds = child<RadioGroup>(u"rgAE_type"_s);
    EXPECT_EQ(kinds->items(), TfMain::CurrentAnnualKinds());
    // Index 3 exists only among the four current kinds. The older list has three, so the index
    // cannot be carried over, and 0 is expected after the change.
    click(radio(u"rgAE_type"_s, 3));

    typeYear(w.cbAZvit_god, u"2009"_s);
    EXPECT_EQ(kinds->items(), QStringList({u"ПАТ, публічне розміщення ЦП"_s, u"Облігації місцевих позик"_s,
                                           u"ПрАТ, приватне розміщення ЦП"_s}));
    EXPECT_EQ(kinds->itemIndex(), 0);

    // Index 2 exists in both lists. Going back to the current kinds is expected to keep it, unlike
    // the change to the older ones, which starts from 0.
    click(radio(u"rgAE_type"_s, 2));
    // Typed, "2011" would pass through "2", "20" and "201", each offering the older kinds from
    // the first one again; picked from the list, it is one change.
    w.cbAZvit_god->setCurrentIndex(w.cbAZvit_god->findText(u"2011"_s));
    EXPECT_EQ(kinds->items(), TfMain::CurrentAnnualKinds());
    EXPECT_EQ(kinds->itemIndex(), 2);
    EXPECT_EQ(Selection::instance().aE_type, 2);
    EXPECT_EQ(Selection::instance().aZvitGod, u"2011"_s);

    click(radio(u"rgAE_type"_s, 3));
    w.cbAZvit_god->lineEdit()->clear(); // an empty year keeps the current kinds
    EXPECT_EQ(kinds->items(), TfMain::CurrentAnnualKinds());
    EXPECT_EQ(kinds->itemIndex(), 3);

    // Choosing the annual kind again starts from the first issuer kind.
    click(radio(u"rgReportType"_s, 1));
    click(radio(u"rgReportType"_s, 2));
    EXPECT_EQ(kinds->itemIndex(), 0);
}

// ---- what the period boxes take ----

TEST_F(MainWindow, TheYearAndQuarterBoxesRefuseWhatIsNoPeriodWithoutAnErrorBox)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::pair{u"11111111"_s, 1});
    TfMain& w = start();

    typeYear(w.cbQZvit_god, u"2015"_s);
    click(w.chkCons);
    // A ticked consolidated box disables this one. The refused key below must leave that state
    // alone, so it is first made certain that the state is there.
    ASSERT_FALSE(w.chkE_CPINBR->isEnabled());
    msg::Recorder recorder;
    // Keys that would make no year or quarter do not reach the box; the handlers stay as they were.
    QTest::keyClicks(w.cbQZvit_god->lineEdit(), u"x"_s);
    EXPECT_EQ(w.cbQZvit_god->currentText(), u"2015"_s);
    EXPECT_TRUE(w.chkCons->isChecked());
    EXPECT_FALSE(w.chkE_CPINBR->isEnabled());

    // Each key is judged by the text it would make. In "20a4" only the letter is dropped, leaving
    // "204". "0815" loses its leading zero, and "20245" loses the fifth digit. The quarter takes a
    // single digit: "23" stops at "2", while "7" and "0" leave the box empty.
    const std::tuple<const char*, QString, QString> typed[] = {
        {"cbQZvit_god", u"20a4"_s, u"204"_s},   {"cbQZvit_god", u"20245"_s, u"2024"_s},
        {"cbQZvit_god", u"0815"_s, u"815"_s},   {"cbQZvit_god", u"-2024"_s, u"2024"_s},
        {"cbQZvit_kv", u"7"_s, u""_s},          {"cbQZvit_kv", u"0"_s, u""_s},
        {"cbQZvit_kv", u"23"_s, u"2"_s},        {"cbQZvit_kv", u"x3"_s, u"3"_s},
    };
    for (const auto& [name, keys, shown] : typed) {
        auto* box = child<QComboBox>(QString::fromLatin1(name));
        typeYear(box, keys);
        EXPECT_EQ(box->currentText(), shown) << name << " " << keys.toStdString();
    }
    // The last row of the table typed "x3", so the selection holds the 3 that got through.
    EXPECT_EQ(Selection::instance().qZvitKv, u"3"_s);

    click(radio(u"rgReportType"_s, 2));
    typeYear(w.cbAZvit_god, u"2009"_s);
    click(radio(u"rgAE_type"_s, 2));
    // A changed early year would offer the older kinds from the first one again. Index 2 still
    // being chosen below shows that the refused key caused no such change.
    QTest::keyClicks(w.cbAZvit_god->lineEdit(), u"y"_s);
    EXPECT_EQ(w.cbAZvit_god->currentText(), u"2009"_s);
    EXPECT_EQ(w.rgAE_type->items(), TfMain::OlderAnnualKinds());
    EXPECT_EQ(w.rgAE_type->itemIndex(), 2);
    typeYear(w.cbAZvit_god, u"20a9"_s);
    EXPECT_EQ(w.cbAZvit_god->currentText(), u"209"_s);
    // Only keys that cannot be part of a year are refused. An unfinished year such as "209" stays
    // in the box and reaches the selection, so readers of aZvitGod must expect fewer than four
    // digits.
    EXPECT_EQ(Selection::instance().aZvitGod, u"209"_s);

    // The recorder has been in place since before the first refused key, so this covers all the
    // typing above.
    EXPECT_TRUE(recorder.requests.isEmpty()) << recorder.texts().join(u" | "_s).toStdString();
}

// ---- help and support ----

class Opened {
public:
    // The opener keeps a pointer to this object, so the object has to stay where it was built.
    // Only one can be in effect at a time, since a later one replaces the opener.
    Opened()
    {
        shell::setOpener([this](const QUrl& url) {
            urls.append(url);
            return true;
        });
    }
    // Takes the opener away before the list is destroyed. Otherwise the next opened address would
    // be appended to a list that no longer exists.
    ~Opened() { shell::setOpener({}); }
    QList<QUrl> urls;
};

TEST_F(MainWindow, HelpOpensTheHelpFileForTheFirstThreeKindsAndDoesNothingForAuditorNotices)
{
    prepare({{u"11111111"_s, u"Перше"_s}}, std::nullopt);
    TfMain& w = start();
    QToolButton* help = child<QToolButton>(u"sbHelp"_s);
    EXPECT_EQ(TfMain::HelpTopic(0), u"Os1"_s);
    EXPECT_EQ(TfMain::HelpTopic(1), u"Kv1"_s);
    EXPECT_EQ(TfMain::HelpTopic(2), u"An1"_s);
    EXPECT_EQ(TfMain::HelpTopic(3), QString());

    const QString helpFile = root.filePath(u"VedarHelp.chm"_s);
    for (int kind : {0, 1, 2, 3}) {
        click(radio(u"rgReportType"_s, kind));
        // The program folder has no help file yet: a clear message says so.
        w.HelpFile = QStringLiteral(VZ_PROGRAM_DIR) + u"/VedarHelp.chm"_s;
        {
            // The recorder and the opener live for a single click, so their counts start from
            // nothing for each kind and for each state of the help file.
            msg::Recorder recorder;
            Opened opened;
            click(help);
            EXPECT_TRUE(opened.urls.isEmpty()) << kind;
            // The auditor notice has an empty topic, and its button stays silent whether the file
            // is missing, as here, or present, as in the second half.
            if (kind == 3) {
                EXPECT_TRUE(recorder.requests.isEmpty());
            } else {
                ASSERT_EQ(recorder.requests.size(), 1) << kind;
                EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Warning);
                EXPECT_EQ(recorder.requests[0].text, u"Файл довідки не знайдено:\n"_s + w.HelpFile);
            }
        }
        // With a help file beside the executable, the desktop opens it.
        QFile f(helpFile);
        // Opening for writing creates an empty file, which is enough: the opener is replaced, so
        // nothing reads the content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // The file stays on disk for the later kinds, but each pass first points HelpFile back to
        // the missing one, so the kinds do not affect each other.
        w.HelpFile = helpFile;
        {
            msg::Recorder recorder;
            Opened opened;
            click(help);
            EXPECT_TRUE(recorder.requests.isEmpty()) << kind;
            if (kind == 3) {
                EXPECT_TRUE(opened.urls.isEmpty());
            } else {
                EXPECT_EQ(opened.urls, QList<QUrl>({QUrl::fromLocalFile(helpFile)})) << kind;
            }
        }
    }
}

TEST_F(MainWindow, TheSupportAddressWritesAnEMailAndTheVersionLabelOpensTheWebSite)
{
    {
        // The inner block ends the QSettings object, which writes its values out when destroyed,
        // before start() reads them.
        QSettings ini(settingsFile(), QSettings::IniFormat);
        ini.setValue(QLatin1StringView(settings::SupportEmailKey), u"help@example.org"_s);
        ini.setValue(QLatin1StringView(settings::WebAddressKey), u"https://example.org/vedar"_s);
        ini.setValue(QLatin1StringView(settings::VersionLabelKey), u"Ведар:Звіт 9.9 (с) Ведар"_s);
    }
    TfMain& w = start();
    EXPECT_EQ(w.eSupport->text(), u"help@example.org"_s);
    EXPECT_EQ(w.lVersion->text(), u"Ведар:Звіт 9.9 (с) Ведар"_s);

    Opened opened;
    QTest::mouseClick(w.eSupport, Qt::LeftButton);
    QTest::mouseClick(w.lVersion, Qt::LeftButton);
    // The list keeps the order of the clicks, so one comparison checks both which control opens
    // which address and that each opens just one.
    EXPECT_EQ(opened.urls, QList<QUrl>({QUrl(u"mailto:help@example.org"_s), QUrl(u"https://example.org/vedar"_s)}));
}

// ---- closing ----

TEST_F(MainWindow, ClosingEmptiesTheSpecialInformationTemporaryFolderAndClosesItsConnections)
{
    TfMain& w = start();
    const QString temp = Folders::GetOsoblyvaTempPath();
    // Closing the window empties this folder. The path is asserted to lie under the test's own
    // root first, so that a wrong path stops the test before anything is deleted.
    ASSERT_TRUE(temp.startsWith(root.path()));
    ASSERT_TRUE(QDir().mkpath(temp));
    for (const char* name : {"a.rtf", "Titul_o.dbf"}) {
        QFile f(temp + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Two of the connections are opened by hand so that closing the window has something to close.
    // The third, adocTemp, is not opened here and is only checked not to be open afterwards.
    TdmOsoblyva& os = dmOsoblyva();
    os.pointOsoblyva();
    os.adocOsoblyva->open();
    os.pointReference();
    os.adocReference->open();
    // Attached before the close, since a spy counts only the signals sent after it was made. The
    // window itself belongs to the session, so it can still be used once closed.
    QSignalSpy closed(&w, &TfMain::closed);

    w.close();
    EXPECT_TRUE(QDir(temp).isEmpty());
    EXPECT_FALSE(os.adocOsoblyva->isOpen());
    EXPECT_FALSE(os.adocReference->isOpen());
    EXPECT_FALSE(os.adocTemp->isOpen());
    EXPECT_EQ(closed.count(), 1);
}

// ---- the selection follows the controls ----

TEST_F(MainWindow, TheSelectionFollowsEveryControl)
{
    prepare({{u"11111111"_s, u"ПАТ Перше"_s}, {u"22222222"_s, u"ПрАТ Друге"_s}}, std::pair{u"11111111"_s, 1});
    TfMain& w = start();
    // A reference and not a copy, so each check below reads what the controls have just written.
    const Selection& s = Selection::instance();
    EXPECT_EQ(s.edrpou, u"11111111"_s);
    EXPECT_EQ(s.emitentName, u"ПАТ Перше"_s);
    EXPECT_EQ(s.reportType, 1);
    EXPECT_EQ(s.qZvitGod, u"2024"_s);
    EXPECT_EQ(s.qZvitKv, u"1"_s);
    EXPECT_TRUE(s.e_PSI);
    EXPECT_EQ(s.datPod, QDate::currentDate());
    EXPECT_FALSE(s.ForceNewFormat);

    QTableWidget* grid = child<QTableWidget>(u"sgE_edrpou"_s);
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the grid. Row 2 is the second issuer, and the click lands in the name column, which must
    // select the row just as the code column does.
    const QRect second = grid->visualItemRect(grid->item(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(s.edrpou, u"22222222"_s);
    EXPECT_EQ(s.emitentName, u"ПрАТ Друге"_s);
    w.SetEmitentNameSelected(u"ПрАТ \"Друге\""_s);
    EXPECT_EQ(s.emitentName, u"ПрАТ \"Друге\""_s);

    typeYear(w.cbQZvit_god, u"2016"_s);
    w.cbQZvit_kv->setCurrentIndex(3);
    EXPECT_EQ(s.quarterlyYear(), 2016);
    EXPECT_EQ(s.quarter(), 4);
    // Each box is paired with the address of its flag, so the flag is read anew after each click.
    // These nine are the boxes a ticked consolidated box disables, which is why that box is
    // clicked only after this loop.
    const std::pair<QCheckBox*, const bool*> flags[] = {
        {w.cbQE_atdch, &s.qE_atdch}, {w.cbQE_DAT, &s.qE_DAT},     {w.cbQE_HKDCH, &s.qE_HKDCH},
        {w.cbQE_PIDPR, &s.qE_PIDPR}, {w.chkE_CPINBR, &s.e_CPINBR}, {w.cbQRozm_op, &s.qRozm_op},
        {w.cbQRozm_io, &s.qRozm_io}, {w.cbQRozm_is, &s.qRozm_is}, {w.cbQRozm_fon, &s.qRozm_fon},
    };
    for (const auto& [box, value] : flags) {
        click(box);
        EXPECT_TRUE(*value) << box->objectName().toStdString();
        // The second click checks the way back to false, and also leaves the box unticked for the
        // steps that follow.
        click(box);
        EXPECT_FALSE(*value) << box->objectName().toStdString();
    }
    // This flag starts as true, so a single click is expected to clear it.
    click(w.chkE_PSI);
    EXPECT_FALSE(s.e_PSI);
    click(radio(u"rgQE_OZN"_s, 4));
    EXPECT_EQ(s.qE_OZN, 4);
    // The selection stores the index of the radio button, and the value made from it is a
    // different number: the fifth button has index 4 and gives 5.
    EXPECT_EQ(Selection::EOznFromIndex(s.qE_OZN), 5);
    click(w.chkCons);
    EXPECT_TRUE(s.cons);

    click(radio(u"rgReportType"_s, 2));
    EXPECT_EQ(s.reportType, 2);
    typeYear(w.cbAZvit_god, u"2012"_s);
    EXPECT_EQ(s.annualYear(), 2012);
    click(radio(u"rgAE_type"_s, 1));
    EXPECT_EQ(s.aE_type, 1);
    const std::pair<QCheckBox*, const bool*> annualFlags[] = {
        {w.cbARozm_io, &s.aRozm_io}, {w.cbARozm_is, &s.aRozm_is}, {w.cbARozm_fon, &s.aRozm_fon}};
    for (const auto& [box, value] : annualFlags) {
        click(box);
        EXPECT_TRUE(*value) << box->objectName().toStdString();
    }
    click(radio(u"rgAE_OZN"_s, 3));
    EXPECT_EQ(s.aE_OZN, 3);

    click(radio(u"rgReportType"_s, 0));
    w.dtpDAT_POD->setFocus();
    w.dtpDAT_POD->setDate(QDate(2024, 5, 17));
    EXPECT_EQ(s.reportType, 0);
    EXPECT_EQ(s.datPod, QDate(2024, 5, 17));
}

// ---- a picture of the window ----

TEST_F(MainWindow, ScreenshotOfTheQuarterlyChoices)
{
    // The middle issuer is the last opened one with kind 1, so the picture shows a selected row
    // between two others and the quarterly panel.
    prepare({{u"00032106"_s, u"ПАТ \"Київський завод\""_s},
             {u"14360570"_s, u"ПрАТ \"Агрохолдинг Поділля\""_s},
             {u"21560766"_s, u"ТОВ \"Ведар\""_s}},
            std::pair{u"14360570"_s, 1});
    TfMain& w = start();
    typeYear(w.cbQZvit_god, u"2024"_s);
    w.cbQZvit_kv->setCurrentIndex(1);
    click(w.cbQE_DAT);
    QCoreApplication::processEvents();
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    // grab() returns device pixels. On a screen with a ratio of 2 the picture of the 672 wide
    // window is 1344 wide.
    EXPECT_EQ(picture.width(), 672 * int(picture.devicePixelRatio()));

    // Without this variable no file is written, and the test still checks that the window can be
    // drawn at its expected width.
    const QString folder = qEnvironmentVariable("VZ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(picture.save(folder + u"/main-window.png"_s, "PNG"));
    }
}

} // namespace
