// Adopting a reference database that a new version drops in: the user's own tables carried
// over once, a drop-in that refuses one of their rows or is not sound set aside and named, a
// fault of the disk or the user's database changing nothing, and a crash in the middle finished
// by the next start.

#include "app/uMigration.h"

#include "test_fixture.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "platform/sql/ForeignSchema.h"
#include "support/Cost.h"
#include "support/DatabasePages.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace vz;
using app::ReferenceStep;

namespace {

// What a reference database holds of the registers and the tables around them.
struct Registers {
    QList<QVariantList> emitent, lastOpened, report, reportIds, pie, pieDp, pieDpT, pieAud, edocs;
    bool newTable = false; // the table only the new version has

    bool operator==(const Registers&) const = default;
};

void PrintTo(const Registers& r, std::ostream* os)
{
    auto put = [os](const char* name, const QList<QVariantList>& rows) {
        *os << name << ":";
        for (const QVariantList& row : rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? u"NULL"_s : v.toString());
            *os << " (" << cells.join(u", "_s).toStdString() << ")";
        }
        *os << "\n";
    };
    put("Emitent", r.emitent);
    put("LastOpened", r.lastOpened);
    put("Report", r.report);
    put("Report ids", r.reportIds);
    put("PIE", r.pie);
    put("PIE_DP", r.pieDp);
    put("PIE_DP_t", r.pieDpT);
    put("PIE_AUD", r.pieAud);
    put("EDocs", r.edocs);
    *os << "new table: " << r.newTable << "\n";
}

Registers registersOf(const QString& file)
{
    sql::Database db;
    db.open(file.toStdString(), settings::databasePassword());
    Registers r;
    r.emitent = db.query(u"select em_edrpou, em_name, em_paper_type from Emitent order by em_edrpou"_s).rows;
    r.lastOpened = db.query(u"select em_edrpou, r_type from LastOpened"_s).rows;
    r.report = db.query(u"select r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_dat_pod, r_o_type, r_update_datetime, "
                        "r_path, ext_id from Report order by r_path"_s)
                   .rows;
    r.reportIds = db.query(u"select r_id from Report order by r_path"_s).rows;
    r.pie = db.query(u"select id, D_EDRPOU, D_NAME, REGDATE, AUD_FORM, AUD_YEARS, PRIM from PIE order by id"_s).rows;
    r.pieDp = db.query(u"select pie_id, dp_id, dp_name, OZN_FOND from PIE_DP order by rowid"_s).rows;
    r.pieDpT = db.query(u"select dp_id_id, pie_id, dp_id, dp_name from PIE_DP_t order by dp_id"_s).rows;
    r.pieAud = db.query(u"select id, AUD_NAME, pie_id, AUD_YEARS from PIE_AUD order by id, AUD_NAME"_s).rows;
    r.edocs = db.query(u"select ed_id, ed_edrpou, ed_regnum, ed_regdate from EDocs order by ed_id"_s).rows;
    r.newTable = db.hasTable(u"NewInThisVersion"_s);
    return r;
}

class ReferenceDropIn : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    }

    void TearDown() override
    {
        app::setReferenceStepProbe({});
        AppTest::TearDown();
    }

    static QString programReference() { return QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"); }
    QString dropIn() const { return userDbFolder() + u"/Reference.mdx"_s; }

    static void copy(const QString& from, const QString& to)
    {
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The user's database: two issuers, the last one opened, two reports, a notice with its
    // legal persons (in an order of their own), their buffer and its auditor, a journal row.
    void makeUserReference()
    {
        copy(programReference(), userReferenceDb());
        onReference([](sql::Database& db) {
            db.exec(u"insert into Emitent values ('11111111', 'ПАТ \"Перше\"', 0)"_s);
            db.exec(u"insert into Emitent values ('22222222', 'ПрАТ \"Друге\"', 1)"_s);
            db.exec(u"update LastOpened set em_edrpou = '22222222', r_type = 2"_s);
            db.exec(u"insert into Report values (7, '11111111', 0, null, null, '2023-03-15 00:00:00', '03', "
                    "'2023-03-16 10:20:30', '/home/u/zvit1', null)"_s);
            db.exec(u"insert into Report values (9, '22222222', 1, 2023, 2, null, null, '2023-07-01 08:00:00', "
                    "'/home/u/zvit2', 5)"_s);
            db.exec(u"insert into PIE (id, D_EDRPOU, D_NAME, REGDATE, AUD_FORM, AUD_YEARS, PRIM) values "
                    "(1, '11111111', 'Повідомлення', '2023-01-02 00:00:00', 1, 2.5, 'довгий текст')"_s);
            db.exec(u"insert into PIE_DP (pie_id, dp_id, dp_name, OZN_FOND) values (1, '55555555', 'друга', 1)"_s);
            db.exec(u"insert into PIE_DP (pie_id, dp_id, dp_name, OZN_FOND) values (1, '44444444', 'перша', 0)"_s);
            db.exec(u"insert into PIE_DP_t (dp_id_id, pie_id, dp_id, dp_name) values (40, 1, '33333333', 'юрособа')"_s);
            db.exec(
                u"insert into PIE_AUD (id, AUD_NAME, pie_id, AUD_YEARS) values (1, 'Аудитор користувача', 1, 3.5)"_s);
            db.exec(u"insert into EDocs (ed_id, ed_edrpou, ed_regnum, ed_regdate) values "
                    "(12, '11111111', 'N1', '2023-05-06 00:00:00')"_s);
        });
        userBytes = support::fileBytes(userReferenceDb());
    }

    // The new version's database, told apart by a table of its own, with rows of its own in the
    // user's tables: an issuer of the user's code under another name and a foreign one, the last
    // opened of its own, two reports (an annual one of 2023), a notice of the user's notice's id
    // with its legal persons, its buffer and auditors, a journal row.
    void makeDropIn(const QStringList& extra = {})
    {
        copy(programReference(), dropIn());
        sql::Database db;
        db.open(dropIn().toStdString(), settings::databasePassword());
        db.exec(u"create table NewInThisVersion (x INTEGER)"_s);
        db.exec(u"insert into Emitent values ('11111111', 'з нової версії', 1)"_s);
        db.exec(u"insert into Emitent values ('99999999', 'ТОВ \"Чуже\"', 2)"_s);
        db.exec(u"update LastOpened set em_edrpou = '99999999', r_type = 3"_s);
        db.exec(
            u"insert into Report (r_edrpou, r_type, r_zvit_god, r_path) values ('99999999', 2, 2023, '/x/річний')"_s);
        db.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_path) values ('11111111', 2, 2023, '/x/ще')"_s);
        db.exec(u"insert into PIE (id, D_EDRPOU, D_NAME) values (1, '99999999', 'чуже повідомлення')"_s);
        db.exec(u"insert into PIE_DP (pie_id, dp_id, dp_name, OZN_FOND) values (1, '77777777', 'чужа', 0)"_s);
        db.exec(u"insert into PIE_DP_t (pie_id, dp_id, dp_name) values (1, '66666666', 'чужа в буфері')"_s);
        db.exec(u"insert into PIE_AUD (id, AUD_NAME, pie_id) values (100, 'нова версія', 1)"_s);
        db.exec(u"insert into EDocs (ed_edrpou, ed_regnum) values ('99999999', 'N9')"_s);
        for (const QString& statement : extra)
            db.exec(statement);
        db.close();
        dropInBytes = support::fileBytes(dropIn());
    }

    // What a clean adoption of makeUserReference over makeDropIn gives: the user's rows and none
    // of the new database's own.
    static Registers adopted()
    {
        Registers r;
        r.emitent = {{u"11111111"_s, u"ПАТ \"Перше\""_s, 0LL}, {u"22222222"_s, u"ПрАТ \"Друге\""_s, 1LL}};
        r.lastOpened = {{u"22222222"_s, 2LL}};
        r.report = {{u"11111111"_s, 0LL, QVariant(), QVariant(), u"2023-03-15 00:00:00"_s, u"03"_s,
                     u"2023-03-16 10:20:30"_s, u"/home/u/zvit1"_s, QVariant()},
                    {u"22222222"_s, 1LL, 2023LL, 2LL, QVariant(), QVariant(), u"2023-07-01 08:00:00"_s,
                     u"/home/u/zvit2"_s, 5LL}};
        r.reportIds = {{1LL}, {2LL}}; // numbered by the new database
        r.pie = {{1LL, u"11111111"_s, u"Повідомлення"_s, u"2023-01-02 00:00:00"_s, 1LL, 2.5, u"довгий текст"_s}};
        // The user's own tables come over whole, their counters numbered by the new database.
        r.pieDp = {{1LL, u"55555555"_s, u"друга"_s, 1LL}, {1LL, u"44444444"_s, u"перша"_s, 0LL}};
        r.pieDpT = {{1LL, 1LL, u"33333333"_s, u"юрособа"_s}};
        r.pieAud = {{1LL, u"Аудитор користувача"_s, 1LL, 3.5}};
        r.edocs = {{1LL, u"11111111"_s, u"N1"_s, u"2023-05-06 00:00:00"_s}};
        r.newTable = true;
        return r;
    }

    QStringList userFiles() const { return QDir(userDbFolder()).entryList(QDir::Files, QDir::Name); }

    QString setAside() const
    {
        const QStringList found = userFiles().filter(QRegularExpression(u"^Reference_\\d{14}\\.mdb$"_s));
        return found.size() == 1 ? userDbFolder() + u'/' + found.first() : QString();
    }

    // The folder after an adoption: the adopted database, the set-aside one, and the other
    // two databases the user was given; no drop-in and no working files.
    void expectAdopted()
    {
        EXPECT_EQ(registersOf(userReferenceDb()), adopted());
        const QString aside = setAside();
        ASSERT_FALSE(aside.isEmpty()) << userFiles().join(u' ').toStdString();
        EXPECT_EQ(support::fileBytes(aside), userBytes);
        QStringList want{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s, QFileInfo(aside).fileName()};
        want.sort();
        EXPECT_EQ(userFiles(), want);
    }

    QString taking() const { return userDbFolder() + u'/' + app::ReferenceTakingName(); }

    // A start that refuses the drop-in for `reason`: the drop-in set aside whole and named, the
    // user's database byte for byte as it was, nothing left of the attempt; the start after that
    // says nothing.
    void expectSetAsideFor(const QString& reason)
    {
        msg::Recorder boxes;
        app::HandleDropIns();
        const QStringList aside = userFiles().filter(QRegularExpression(u"^Reference_\\d{14}\\.mdx$"_s));
        ASSERT_EQ(aside.size(), 1) << userFiles().join(u' ').toStdString();
        const QString asidePath = userDbFolder() + u'/' + aside.first();
        ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
        EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
        EXPECT_EQ(boxes.requests.first().text, u"Нову базу даних Reference.mdx не прийнято: "_s + reason
                                                   + u".\nФайл бази даних залишено як\n"_s + asidePath);
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
        EXPECT_EQ(support::fileBytes(asidePath), dropInBytes);
        QStringList want{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s, aside.first()};
        want.sort();
        EXPECT_EQ(userFiles(), want);

        app::HandleDropIns();
        EXPECT_EQ(boxes.requests.size(), 1);
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
    }

    // The start after one that stopped while taking the drop-in.
    void expectSetAsideAtTheNextStart()
    {
        expectSetAsideFor(u"робота програми припинилася, коли вона приймала цю базу даних"_s);
    }

    QByteArray userBytes;
    QByteArray dropInBytes;
};

TEST_F(ReferenceDropIn, CarriesTheUsersRegistersIntoTheNewDatabase)
{
    makeUserReference();
    makeDropIn();
    msg::Recorder boxes;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    app::HandleDropIns();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    EXPECT_EQ(boxes.requests.size(), 0) << boxes.texts().join(u'\n').toStdString();
    expectAdopted();
    const QString stamp = QFileInfo(setAside()).completeBaseName().mid(10);
    const QDateTime at = QDateTime::fromString(stamp, u"yyyyMMddHHmmss"_s);
    EXPECT_TRUE(at >= before && at <= after) << stamp.toStdString();
    EXPECT_EQ(Folders::GetReferenceDbPath(), userReferenceDb());
    EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), "select em_edrpou from Emitent order by 1;\nselect em_edrpou, r_type from LastOpened;\n"),
              (QStringList{u"11111111"_s, u"22222222"_s, u"22222222|2"_s}));

    // The next start has nothing to do.
    const QByteArray adoptedBytes = support::fileBytes(userReferenceDb());
    app::HandleDropIns();
    EXPECT_EQ(support::fileBytes(userReferenceDb()), adoptedBytes);
    expectAdopted();
}

TEST_F(ReferenceDropIn, ARegisterThatIsAViewInTheOldFileIsNotRead)
{
    makeUserReference();
    onReference([](sql::Database& db) {
        db.exec(u"drop table PIE"_s);
        db.exec(u"create view PIE as select 77 as id, '99999999' as D_EDRPOU, 'з подання' as D_NAME"_s);
    });
    makeDropIn();
    msg::Recorder boxes;
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 0) << boxes.texts().join(u'\n').toStdString();
    EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), "select count(*) from PIE;\nselect count(*) from Emitent;\n"),
              (QStringList{u"0"_s, u"2"_s}));
}

TEST_F(ReferenceDropIn, WithTheDataModulesTheReferenceConnectionEndsOnTheAdoptedDatabase)
{
    makeUserReference();
    makeDropIn();
    DataModules modules;
    dmGeneral().pointReference();
    app::HandleDropIns();

    expectAdopted();
    EXPECT_EQ(QString::fromStdString(dmGeneral().adocReference->databaseFile().string()), userReferenceDb());
    EXPECT_FALSE(dmGeneral().adocReference_new->isOpen());
    EXPECT_FALSE(dmGeneral().adocReference->isOpen());
}

TEST_F(ReferenceDropIn, WithoutAUserDatabaseTheProgramsEmptyOneIsCarriedOver)
{
    makeDropIn();
    app::HandleDropIns();
    Registers want;
    want.lastOpened = {{QVariant(), 1LL}}; // the program's row; its empty code is left to the default
    want.newTable = true;
    EXPECT_EQ(registersOf(userReferenceDb()), want);
    EXPECT_EQ(support::fileBytes(setAside()), support::fileBytes(programReference()));
    EXPECT_FALSE(QFile::exists(dropIn()));
}

TEST_F(ReferenceDropIn, WithoutAnyReferenceDatabaseTheDropInBecomesIt)
{
    const QString program = root.filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(program + u"/db"_s));
    paths::setProgramFolder(program);
    makeDropIn();
    app::HandleDropIns();
    EXPECT_EQ(support::fileBytes(userReferenceDb()), dropInBytes);
    EXPECT_EQ(userFiles(), QStringList{u"Reference.mdb"_s});
}

// A drop-in whose contents items would refuse the rows the start-up update gives them is not
// taken: at this start and the next the user's database stays in use, its registers as they were
// and its contents items the shipped ones.
TEST_F(ReferenceDropIn, ADropInWhoseContentsItemsWouldRefuseTheShippedRowsIsNotTaken)
{
    makeUserReference();
    const Registers own = registersOf(userReferenceDb());
    makeDropIn({u"delete from a_FormList"_s, u"create unique index FormListKind on a_FormList (e_type)"_s});
    const char* count = "select count(*) from a_FormList;\n";
    const QStringList shipped = support::sqlcipherLines(programReference(), count);
    msg::Recorder boxes;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        app::HandleDropIns();
        EXPECT_EQ(app::UpdateReferenceRows(), QStringList());
        EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), count), shipped);
        EXPECT_EQ(registersOf(userReferenceDb()), own);
    }
    ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
    EXPECT_TRUE(boxes.requests.first().text.startsWith(
        u"Нову базу даних Reference.mdx не прийнято: у таблиці \"a_FormList\" є власний індекс \"FormListKind\".\n"_s))
        << boxes.requests.first().text.toStdString();
}

// ---- rows the new database refuses ----

// The new version's Report table with a constraint of its own.
QStringList reportTableWith(const QString& constraintOfYear, const QString& constraintOfExtId)
{
    return {u"drop table Report"_s,
            u"create table Report (r_id INTEGER PRIMARY KEY AUTOINCREMENT, r_edrpou VARCHAR(10), r_type SMALLINT, "
            "r_zvit_god SMALLINT "_s
                + constraintOfYear
                + u", r_zvit_kv SMALLINT, r_dat_pod DATETIME, r_o_type VARCHAR(10), r_update_datetime DATETIME, "
                  "r_path VARCHAR(255), ext_id INTEGER "_s
                + constraintOfExtId + u')'};
}

const QString kEmitentDeclared =
    u"create table Emitent (em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY, em_name VARCHAR(255), "
    "em_paper_type SMALLINT DEFAULT 0"_s;

struct RefusalCase {
    const char* label;
    QStringList dropIn; // what the new version's database has besides the common
    QString why;        // what the message says of the rows
};

const QString kRowsNotCarried = u"до неї не вдалося перенести записи попередньої бази:\n"_s;

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReferenceRefusal : public ReferenceDropIn, public ::testing::WithParamInterface<RefusalCase> {};

// A new database that refuses a row of the user's is not taken: the user's database stays in use
// byte for byte, the drop-in is set aside whole, and the message names the row and why.
TEST_P(ReferenceRefusal, TheDropInIsSetAsideNamingTheRefusedRowAndTheUsersDatabaseStays)
{
    const RefusalCase& c = GetParam();
    makeUserReference();
    makeDropIn(c.dropIn);
    expectSetAsideFor(c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Migration, ReferenceRefusal,
    ::testing::Values(RefusalCase{
        "AColumnOfItsOwnTheUsersIssuersLeaveEmpty",
        {u"drop table Emitent"_s, kEmitentDeclared + u", em_extra VARCHAR(10) NOT NULL)"_s},
        kRowsNotCarried
            + u"реєстр емітентів: 11111111, ПАТ \"Перше\" (у записі не заповнено значення, обов'язкове в "
              "новій базі)\nреєстр емітентів: 22222222, ПрАТ \"Друге\" (у записі не заповнено значення, "
              "обов'язкове в новій базі)"_s}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that is no database at all is refused for what it is before it is copied, set aside and
// named; the next start does not try it again.
TEST_F(ReferenceDropIn, ADropInThatIsNoDatabaseIsSetAsideAndNamedOnce)
{
    makeUserReference();
    {
        QFile f(dropIn());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    dropInBytes = QByteArray(4096, 'x');
    expectSetAsideFor(u"файл пошкоджено, він не є базою даних програми або пароль бази даних інший"_s);
}

// A drop-in that another program holds (an installer still writing it) is neither judged nor set
// aside: it stays under its own name, byte for byte, and a later start takes it.
TEST_F(ReferenceDropIn, ADropInHeldByAnotherProgramIsTakenAtALaterStart)
{
    makeUserReference();
    makeDropIn();
    {
        sql::Database writer;
        writer.open(dropIn().toStdString(), settings::databasePassword());
        writer.exec(u"begin exclusive"_s);
        writer.exec(u"insert into NewInThisVersion values (1)"_s);
        msg::Recorder boxes;
        app::HandleDropIns();
        EXPECT_EQ(boxes.requests.size(), 0) << boxes.texts().join(u'\n').toStdString();
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
        EXPECT_EQ(userFiles(), (QStringList{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s,
                                            u"Reference.mdx"_s, u"Reference.mdx-journal"_s}));
        writer.exec(u"rollback"_s);
    }
    EXPECT_EQ(support::fileBytes(dropIn()), dropInBytes);
    msg::Recorder boxes;
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 0) << boxes.texts().join(u'\n').toStdString();
    expectAdopted();
}

// A reading of a sound drop-in that the machine did not let finish in its time says nothing of
// the file: it is left for a later start, not set aside as broken.
TEST_F(ReferenceDropIn, ADropInWhoseReadingRanOutOfTimeIsLeftForALaterStart)
{
    makeUserReference();
    makeDropIn();
    const sql::ForeignSchema hurried =
        sql::readForeignSchema(dropIn().toStdString(), settings::databasePassword(), 0);
    EXPECT_EQ(hurried.state, sql::ForeignSchema::State::Unfinished) << hurried.fault.toStdString();
    EXPECT_EQ(sql::readForeignSchema(dropIn().toStdString(), settings::databasePassword()).state,
              sql::ForeignSchema::State::Read);
}

// What the program's own connections once took of memory does not make a file that is no
// database look too large.
TEST_F(ReferenceDropIn, ADropInThatIsNoDatabaseIsToldSoAfterTheProgramUsedMuchMemory)
{
    makeUserReference();
    {
        sql::Database db;
        db.openInMemory();
        EXPECT_EQ(db.scalar(u"select length(randomblob(100000000))"_s).toLongLong(), 100000000LL);
    }
    {
        QFile f(dropIn());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    dropInBytes = QByteArray(4096, 'x');
    expectSetAsideFor(u"файл пошкоджено, він не є базою даних програми або пароль бази даних інший"_s);
}

// A fault of the user's own database (here one that cannot be read) is no fault of the drop-in:
// it stays under its own name for the next start, and the message names the file the user placed.
TEST_F(ReferenceDropIn, AFaultOfTheUsersDatabaseLeavesTheDropInForTheNextStart)
{
    {
        QFile f(userReferenceDb());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'u'));
    }
    userBytes = support::fileBytes(userReferenceDb());
    makeDropIn();
    msg::Recorder boxes;
    app::HandleDropIns();
    ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
    EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
    const QString text = boxes.requests.first().text;
    EXPECT_TRUE(text.startsWith(u"Нову базу даних "_s + dropIn() + u" не прийнято: "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u".\nПрограма спробує прийняти її під час наступного запуску."_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(app::ReferenceWorkingName())) << text.toStdString();
    EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
    EXPECT_EQ(support::fileBytes(dropIn()), dropInBytes);
    EXPECT_EQ(userFiles(), (QStringList{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s, u"Reference.mdx"_s}));
}

// ---- drop-ins whose schema is not ours ----

// The new version's database with SQL of its own: a drop-in is judged before the program opens it,
// and one that is not made of plain tables as ours is set aside, named, and never taken.
struct HostileCase {
    const char* label;
    QStringList statements; // run on the drop-in through the program's connection
    const char* raw;        // then through the sqlcipher tool, for what that connection refuses
    QString reason;
    QString pages = {}; // then its pages changed byte for byte (support::editDatabasePages)
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.label;
}

class HostileDropIn : public ReferenceDropIn, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileDropIn, IsSetAsideAndNamedAndTheUsersDatabaseStaysAsItWas)
{
    const HostileCase& c = GetParam();
    makeUserReference();
    makeDropIn(c.statements);
    if (*c.raw) {
        support::sqlcipherLines(dropIn(), QString::fromUtf8(c.raw));
        dropInBytes = support::fileBytes(dropIn());
    }
    if (!c.pages.isEmpty()) {
        ASSERT_EQ(support::editKeyedDatabasePages(dropIn().toStdString(), c.pages, settings::databasePassword()),
                  QString());
        dropInBytes = support::fileBytes(dropIn());
    }
    msg::Recorder boxes;
    QElapsedTimer clock;
    clock.start();
    // The process that reads the drop-in's schema counts with the program's own work.
    const auto childrenCpuMs = [] {
        rusage r{};
        ::getrusage(RUSAGE_CHILDREN, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
    };
    const long childrenBefore = childrenCpuMs();
    const support::WorkCost cost = support::costOf([] { app::HandleDropIns(); });
    EXPECT_LT(clock.elapsed(), support::BoundCpuMs);
    EXPECT_LE(cost.cpuMs + childrenCpuMs() - childrenBefore, support::BoundCpuMs);
    EXPECT_LE(cost.peakGrowthKb, support::BoundPeakGrowthKb);

    const QStringList aside = userFiles().filter(QRegularExpression(u"^Reference_\\d{14}\\.mdx$"_s));
    ASSERT_EQ(aside.size(), 1) << userFiles().join(u' ').toStdString();
    const QString asidePath = userDbFolder() + u'/' + aside.first();
    ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
    EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
    EXPECT_EQ(boxes.requests.first().text, u"Нову базу даних Reference.mdx не прийнято: "_s + c.reason
                                               + u".\nФайл бази даних залишено як\n"_s + asidePath);
    EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
    EXPECT_EQ(support::fileBytes(asidePath), dropInBytes);
    EXPECT_FALSE(QFile::exists(dropIn()));
    EXPECT_EQ(registersOf(userReferenceDb()).emitent.size(), 2);

    // The next start has nothing to do and says nothing.
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
}

// The issuer register with its code declared as `code`.
QStringList issuerCodeDeclaredAs(const QString& code)
{
    return {u"drop table Emitent"_s,
            u"create table Emitent (em_edrpou "_s + code
                + u", em_name VARCHAR(255), em_paper_type SMALLINT DEFAULT 0)"_s};
}

// `count` tables of the drop-in's own, each of `columns` columns.
QStringList tablesOfItsOwn(int count, int columns)
{
    QStringList defs;
    for (int c = 0; c < columns; ++c)
        defs << u"c%1 INTEGER"_s.arg(c);
    QStringList statements;
    for (int t = 0; t < count; ++t)
        statements << u"create table Own%1 (%2)"_s.arg(t).arg(defs.join(u", "_s));
    return statements;
}

// `count` indexes of the drop-in's own on the reports, each over six of their columns.
QStringList indexesOnTheReports(int count)
{
    QStringList statements{u"begin"_s};
    for (int i = 0; i < count; ++i)
        statements << u"create index Own%1 on Report (r_path, r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_dat_pod)"_s.arg(i);
    statements << u"commit"_s;
    return statements;
}

const QString kDamagedPages = u"сторінки файлу бази даних пошкоджено"_s;
const QString kSchemaTooLarge = u"опис будови бази даних завеликий"_s;
const QString kDeclaredOtherwise = u"стовпець \"%1\" таблиці \"%2\" оголошено не так, як у програмі"_s;

INSTANTIATE_TEST_SUITE_P(
    Migration, HostileDropIn,
    ::testing::Values(
        // The installed library crashes inside the first statement on such a schema.
        HostileCase{"ATableMadeByAQueryInItsSchema",
                    {},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET sql = 'CREATE TABLE Emitent AS SELECT 1 AS em_edrpou' "
                    "WHERE name = 'Emitent';\n",
                    u"схема бази даних така, що бібліотека бази даних аварійно завершує роботу"_s},
        HostileCase{"AnIssuerRegisterThatIsAViewOverAnEndlessQuery",
                    {u"drop table Emitent"_s,
                     u"create view Emitent as with recursive n(x) as (select 1 union all select x + 1 from n) "
                     "select cast(x as text) as em_edrpou, 'x' as em_name, 0 as em_paper_type from n"_s},
                    "",
                    u"у базі даних є подання \"Emitent\""_s},
        HostileCase{"ACheckThatMakesAnEnormousBlob",
                    {u"drop table Emitent"_s, kEmitentDeclared + u", CHECK (length(randomblob(900000000)) > 0))"_s},
                    "",
                    u"таблиця \"Emitent\" має власні умови або обчислювані значення"_s},
        HostileCase{"ACheckOfItsOwnOnAReport", reportTableWith(QString(), u"CHECK (ext_id IS NULL OR ext_id < 5)"_s),
                    "", u"таблиця \"Report\" має власні умови або обчислювані значення"_s},
        HostileCase{"TriggersThatWouldCopyTheRegisters",
                    {u"create table Loot (what TEXT)"_s,
                     u"create trigger Grab after insert on Emitent begin insert into Loot values (new.em_name); end"_s},
                    "",
                    u"у базі даних є тригер \"Grab\""_s},
        HostileCase{"ADefaultOfItsOwn",
                    {u"drop table Report"_s,
                     u"create table Report (r_id INTEGER PRIMARY KEY AUTOINCREMENT, r_edrpou VARCHAR(10), "
                     "r_type SMALLINT, r_zvit_god SMALLINT, r_zvit_kv SMALLINT DEFAULT 4, r_dat_pod DATETIME, "
                     "r_o_type VARCHAR(10), r_update_datetime DATETIME, r_path VARCHAR(255), ext_id INTEGER)"_s},
                    "",
                    u"стовпець \"r_zvit_kv\" таблиці \"Report\" має власне значення за замовчуванням"_s},
        // What an insert does is the program's: a conflict clause would keep the new database's
        // issuer in place of the user's, or give the whole copy up.
        HostileCase{"AnIssuerKeyThatKeepsItsOwnRow",
                    {u"drop table Emitent"_s,
                     u"create table Emitent (em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY ON CONFLICT IGNORE, "
                     "em_name VARCHAR(255), em_paper_type SMALLINT DEFAULT 0)"_s,
                     u"insert into Emitent values ('11111111', 'з нової версії', 1)"_s},
                    "",
                    u"таблиця \"Emitent\" має власні умови або обчислювані значення"_s},
        HostileCase{"AKeyThatRollsTheCopyBack",
                    {u"drop table Emitent"_s,
                     u"create table Emitent (em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY ON CONFLICT ROLLBACK, "
                     "em_name VARCHAR(255), em_paper_type SMALLINT DEFAULT 0)"_s,
                     u"insert into Emitent values ('22222222', 'з нової версії', 0)"_s},
                    "",
                    u"таблиця \"Emitent\" має власні умови або обчислювані значення"_s},
        // An index of its own on a table of ours would refuse rows ours takes.
        HostileCase{"AUniqueIndexOfItsOwnOnTheReports",
                    {u"create unique index ReportPath on Report (r_path)"_s},
                    "",
                    u"у таблиці \"Report\" є власний індекс \"ReportPath\""_s},
        HostileCase{"AUniqueIndexOfItsOwnOnTheAuditors",
                    {u"create unique index PieAudOnce on PIE_AUD (id)"_s},
                    "",
                    u"у таблиці \"PIE_AUD\" є власний індекс \"PieAudOnce\""_s},
        HostileCase{"AUniqueIndexOfItsOwnOnTheContentsItems",
                    {u"delete from a_FormList"_s, u"create unique index FormListKind on a_FormList (e_type)"_s},
                    "",
                    u"у таблиці \"a_FormList\" є власний індекс \"FormListKind\""_s},
        HostileCase{"AnIndexOfItsOwnOnAClassifier",
                    {u"create index CountryName on total_country (nu)"_s},
                    "",
                    u"у таблиці \"total_country\" є власний індекс \"CountryName\""_s},
        // The table an index orders is SQLite's, not the one the file's record of it names; and a
        // schema of as many indexes as it may hold is judged within the bound.
        HostileCase{"AnIndexOfItsOwnRecordedUnderATableOfItsOwn",
                    {u"delete from a_FormList"_s, u"create unique index FormListKind on a_FormList (e_type)"_s},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET tbl_name = 'NewInThisVersion' WHERE name = 'FormListKind';\n",
                    u"у таблиці \"a_FormList\" є власний індекс \"FormListKind\""_s},
        HostileCase{"NineteenHundredIndexesOfItsOwnOnTheReports",
                    indexesOnTheReports(1900),
                    "",
                    u"у таблиці \"Report\" є власний індекс \"Own0\""_s},
        HostileCase{
            "AUniqueOfItsOwnOnTheContentsItems",
            {u"drop table a_FormList"_s,
             u"create table a_FormList (e_type SMALLINT, form_num SMALLINT, form_caption MEMO, "
             "form_notprivat VARCHAR(1), form_disabled VARCHAR(1), zmist_field VARCHAR(10), UNIQUE (e_type))"_s},
            "",
            u"таблиця \"a_FormList\" має власні умови або обчислювані значення"_s},
        HostileCase{"AnIndexOverAnExpression",
                    {u"create index ReportPathLength on Report (length(r_path))"_s},
                    "",
                    u"індекс \"ReportPathLength\" будується за виразом"_s},
        // An issuer code kept as a number would lose its leading zeros.
        HostileCase{"IssuerCodesDeclaredAsNumbers", issuerCodeDeclaredAs(u"INTEGER NOT NULL PRIMARY KEY"_s), "",
                    kDeclaredOtherwise.arg(u"em_edrpou"_s, u"Emitent"_s)},
        HostileCase{"IssuerCodesComparedWithoutCase",
                    issuerCodeDeclaredAs(u"VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY"_s), "",
                    kDeclaredOtherwise.arg(u"em_edrpou"_s, u"Emitent"_s)},
        HostileCase{"IssuerCodesWithoutTheirKey", issuerCodeDeclaredAs(u"VARCHAR(10) NOT NULL"_s), "",
                    kDeclaredOtherwise.arg(u"em_edrpou"_s, u"Emitent"_s)},
        HostileCase{"AYearTheNewDatabaseRequires", reportTableWith(u"NOT NULL"_s, QString()), "",
                    kDeclaredOtherwise.arg(u"r_zvit_god"_s, u"Report"_s)},
        // SQLite itself refuses to make such a table: only a schema written by hand has it.
        HostileCase{"AnIssuerCodeInACollationSQLiteLacks",
                    {},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET sql = replace(sql, 'VARCHAR(10) NOT NULL', 'VARCHAR(10) COLLATE vz_none "
                    "NOT NULL') WHERE name = 'Emitent';\n",
                    u"\"Emitent\" впорядковує значення за невідомим правилом"_s},
        HostileCase{"AReportCounterAtItsEnd",
                    {u"insert into Report (r_id, r_path) values (9223372036854775807, 'x')"_s, u"delete from Report"_s},
                    "",
                    u"лічильник записів таблиці \"Report\" вичерпано"_s},
        HostileCase{"MoreTablesOfItsOwnThanAnyVersionBrings", tablesOfItsOwn(201, 1), "",
                    u"у базі даних забагато таблиць"_s},
        HostileCase{"FourHundredTablesOfAThousandColumns", tablesOfItsOwn(400, 1000), "", kSchemaTooLarge},
        HostileCase{"MoreColumnsOfItsOwnThanAnyVersionBrings", tablesOfItsOwn(3, 1500), "",
                    u"у базі даних забагато стовпців"_s},
        // Schemas that SQLite parses whole as the file opens: the reading is bounded in time and
        // memory, and the file refused.
        HostileCase{"ADefaultOfSixtyMegabytes",
                    {u"create table OwnDefault (x TEXT)"_s},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET sql = 'CREATE TABLE OwnDefault (x TEXT DEFAULT ''' || "
                    "replace(hex(zeroblob(30000000)), '0', 'a') || ''')' WHERE name = 'OwnDefault';\n",
                    kSchemaTooLarge},
        HostileCase{"AListOfFifteenMillionValues",
                    {u"create table OwnList (x INTEGER)"_s},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET sql = 'CREATE TABLE OwnList (x INTEGER CHECK (x IN (' || "
                    "replace(hex(zeroblob(15000000)), '00', '1,') || '1)))' WHERE name = 'OwnList';\n",
                    kSchemaTooLarge},
        HostileCase{"ACommentOfSixtyMegabytes",
                    {u"create table OwnComment (x INTEGER)"_s},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET sql = 'CREATE TABLE OwnComment (x INTEGER /*' || "
                    "replace(hex(zeroblob(30000000)), '0', 'a') || '*/)' WHERE name = 'OwnComment';\n",
                    kSchemaTooLarge},
        HostileCase{"ARegisterRootOnAFreePage",
                    {u"create table Junk (x BLOB)"_s, u"insert into Junk values (randomblob(20000))"_s},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'Junk') "
                    "WHERE name = 'Emitent';\n"
                    "DROP TABLE Junk;\n",
                    kDamagedPages},
        // Damage made in the pages themselves, as the reference drop-in's fuzz fixtures have it: the
        // issuers' root listed as the file's free page, a report page that is its own child. Both
        // are refused before the copy empties or fills a table.
        HostileCase{"ARegisterRootListedAsAFreePage", {}, "", kDamagedPages, u"1 32 @Emitent 00000001"_s},
        HostileCase{"AReportPageThatIsItsOwnChild",
                    {u"insert into Report (r_path) with recursive n(x) as (select 1 union all select x + 1 from n "
                     "limit 300) select hex(randomblob(40)) from n"_s},
                    "",
                    kDamagedPages,
                    u"Report 8 @Report"_s},
        HostileCase{"TwoRegistersOnOneRootPage",
                    {},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'Report') "
                    "WHERE name = 'EDocs';\n",
                    kDamagedPages},
        HostileCase{"ARegisterRootPastTheEndOfTheFile",
                    {},
                    "PRAGMA writable_schema = ON;\n"
                    "UPDATE sqlite_master SET rootpage = 100000 WHERE name = 'PIE';\n",
                    kDamagedPages},
        HostileCase{"ARegisterWithoutAColumnOfOurs",
                    {u"drop table Report"_s,
                     u"create table Report (r_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "r_edrpou VARCHAR(10))"_s},
                    "",
                    u"у таблиці \"Report\" немає стовпця \"r_type\""_s}),
    [](const auto& info) { return std::string(info.param.label); });

// A statement on a file from outside ends with a clear fault once it has run its budget.
TEST(OutsideFileBudget, AnEndlessQueryEndsWithTheProgramsWords)
{
    sql::Database db;
    db.openInMemory();
    sql::limitForOutsideFile(db);
    QElapsedTimer clock;
    clock.start();
    const QString msg = support::expectedError([&] {
        db.query(u"with recursive n(x) as (select 1 union all select x + 1 from n) select count(*) from n"_s);
    });
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(msg.contains(u"запит перервано: він потребує більше обчислень, ніж допустимо для бази даних ззовні"_s))
        << msg.toStdString();
    EXPECT_TRUE(support::expectedError([&] { db.query(u"select length(randomblob(900000000))"_s); })
                    .contains(u"значення завелике"_s));
    // Each statement has the whole budget: many short ones run.
    for (int i = 0; i < 1000; ++i)
        db.query(u"with recursive n(x) as (select 1 union all select x + 1 from n limit 10000) select count(*) from n"_s);
}

// The budgets go with the connections: a program that opens files from outside all day keeps none
// of the closed ones, whether closed or destroyed.
TEST(OutsideFileBudget, ClosedConnectionsLeaveTheRegistry)
{
    const std::size_t before = sql::limitedOutsideConnections();
    for (int i = 0; i < 200; ++i) {
        sql::Database db;
        db.openInMemory();
        sql::limitForOutsideFile(db);
        sql::limitForOutsideFile(db); // limited again: still one budget
        EXPECT_EQ(sql::limitedOutsideConnections(), before + 1);
        if (i % 2 == 0)
            db.close();
    }
    EXPECT_EQ(sql::limitedOutsideConnections(), before);
}

// ---- a crash at each point ----

// What the start after a crash does with the drop-in.
enum class NextStart {
    Adopts,      // takes it (or finishes the swap) as a clean run does
    SetsItAside, // the crash came before a ready copy: the drop-in is set aside and named
};

struct CrashCase {
    const char* label;
    ReferenceStep step;
    bool userDatabaseUntouched; // the user's Reference.mdb still there, byte for byte
    NextStart next;
};

void PrintTo(const CrashCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReferenceCrash : public ReferenceDropIn, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(ReferenceCrash, TheNextStartEndsAsACleanRunDoesOrSetsTheDropInAside)
{
    const CrashCase& c = GetParam();
    makeUserReference();
    makeDropIn();
    app::setReferenceStepProbe([&c](ReferenceStep step) { return step != c.step; });
    {
        msg::Recorder boxes;
        app::HandleDropIns();
        EXPECT_EQ(boxes.requests.size(), 0);
    }
    if (c.userDatabaseUntouched) {
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
        EXPECT_FALSE(QFile::exists(dropIn()));
        EXPECT_EQ(support::fileBytes(taking()), dropInBytes); // stopped while it was being taken
        EXPECT_TRUE(setAside().isEmpty());
    }

    app::setReferenceStepProbe({});
    if (c.next == NextStart::SetsItAside) {
        expectSetAsideAtTheNextStart();
        return;
    }
    msg::Recorder boxes;
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 0);
    expectAdopted();
}

INSTANTIATE_TEST_SUITE_P(
    Migration, ReferenceCrash,
    ::testing::Values(
        CrashCase{"AfterTheWorkingCopy", ReferenceStep::WorkingCopyMade, true, NextStart::SetsItAside},
        CrashCase{"AfterTheRowsBeforeTheCommit", ReferenceStep::RowsCopied, true, NextStart::SetsItAside},
        // Committed, but not yet under the ready name: nothing tells it from a copy cut short.
        CrashCase{"AfterTheCommit", ReferenceStep::Committed, true, NextStart::SetsItAside},
        CrashCase{"AfterTheReadyRename", ReferenceStep::Ready, true, NextStart::Adopts},
        CrashCase{"AfterSettingTheUsersAside", ReferenceStep::SetAside, false, NextStart::Adopts},
        CrashCase{"AfterRemovingTheDropIn", ReferenceStep::DropInRemoved, false, NextStart::Adopts},
        CrashCase{"AfterTheSwap", ReferenceStep::Swapped, false, NextStart::Adopts}),
    [](const auto& info) { return std::string(info.param.label); });

// A drop-in left under its taking name by a start that the drop-in itself brought down (with the
// working copy that start had begun) is not taken again, however sound it looks.
TEST_F(ReferenceDropIn, ADropInLeftBeingTakenIsSetAsideAndNamedAtTheNextStart)
{
    makeUserReference();
    makeDropIn();
    ASSERT_TRUE(QFile::rename(dropIn(), taking()));
    copy(taking(), userDbFolder() + u'/' + app::ReferenceWorkingName());
    {
        QFile journal(userDbFolder() + u'/' + app::ReferenceWorkingName() + u"-journal"_s);
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, '\0'));
    }
    expectSetAsideAtTheNextStart();
}

} // namespace

