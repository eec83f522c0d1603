// Adopting a reference database that a new version drops in: the user's registers carried
// over once, the rows it refuses named once and kept in the set-aside copy, a database fault
// changing nothing, and a crash in the middle finished by the next start.

#include "app/uMigration.h"

#include "test_fixture.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "platform/sql/ForeignSchema.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace vz;
using app::ReferenceStep;

namespace {

// What a reference database holds of the registers and the tables around them.
struct Registers {
    QList<QVariantList> emitent, lastOpened, report, reportIds, pie, pieDpT, pieAud, edocs;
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
    r.pieDpT = db.query(u"select pie_id, dp_id, dp_name from PIE_DP_t order by dp_id"_s).rows;
    r.pieAud = db.query(u"select id, AUD_NAME from PIE_AUD order by id"_s).rows;
    r.edocs = db.query(u"select ed_edrpou, ed_regnum from EDocs"_s).rows;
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
    // legal persons' buffer and its auditor, a journal row.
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
            db.exec(u"insert into PIE_DP_t (pie_id, dp_id, dp_name) values (1, '33333333', 'юрособа')"_s);
            db.exec(u"insert into PIE_AUD (id, AUD_NAME, pie_id) values (1, 'Аудитор користувача', 1)"_s);
            db.exec(u"insert into EDocs (ed_edrpou, ed_regnum) values ('11111111', 'N1')"_s);
        });
        userBytes = support::fileBytes(userReferenceDb());
    }

    // The new version's empty database, told apart by a table of its own and a row of its own.
    void makeDropIn(const QStringList& extra = {})
    {
        copy(programReference(), dropIn());
        sql::Database db;
        db.open(dropIn().toStdString(), settings::databasePassword());
        db.exec(u"create table NewInThisVersion (x INTEGER)"_s);
        db.exec(u"insert into PIE_AUD (id, AUD_NAME) values (100, 'нова версія')"_s);
        for (const QString& statement : extra)
            db.exec(statement);
        db.close();
        dropInBytes = support::fileBytes(dropIn());
    }

    // What a clean adoption of makeUserReference over makeDropIn gives.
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
        r.pieAud = {{100LL, u"нова версія"_s}}; // the new database's own; the user's is not carried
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

    // The start after one that stopped while taking the drop-in: the drop-in set aside whole and
    // named, the user's database byte for byte as it was, nothing left of the attempt; the start
    // after that says nothing.
    void expectSetAsideAtTheNextStart()
    {
        msg::Recorder boxes;
        app::HandleDropIns();
        const QStringList aside = userFiles().filter(QRegularExpression(u"^Reference_\\d{14}\\.mdx$"_s));
        ASSERT_EQ(aside.size(), 1) << userFiles().join(u' ').toStdString();
        const QString asidePath = userDbFolder() + u'/' + aside.first();
        ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
        EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
        EXPECT_EQ(boxes.requests.first().text,
                  u"Нову базу даних Reference.mdx не прийнято: робота програми припинилася, коли вона приймала "
                  "цю базу даних.\nФайл бази даних залишено як\n"_s
                      + asidePath);
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
        EXPECT_EQ(support::fileBytes(asidePath), dropInBytes);
        QStringList want{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s, aside.first()};
        want.sort();
        EXPECT_EQ(userFiles(), want);

        app::HandleDropIns();
        EXPECT_EQ(boxes.requests.size(), 1);
        EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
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
    want.pieAud = {{100LL, u"нова версія"_s}};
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

struct RefusalCase {
    const char* label;
    QStringList dropIn;       // what the new version's database has besides the common
    QString refusedRow;       // the line of the warning
    const char* remainingSql; // read back from the adopted database by the sqlcipher tool
    QStringList remaining;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReferenceRefusal : public ReferenceDropIn, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReferenceRefusal, TheRefusedRowIsNamedOnceAndTheNewDatabaseIsAdoptedWithTheOthers)
{
    const RefusalCase& c = GetParam();
    makeUserReference();
    makeDropIn(c.dropIn);
    {
        msg::Recorder boxes;
        app::HandleDropIns();
        const QString aside = setAside();
        ASSERT_FALSE(aside.isEmpty()) << userFiles().join(u' ').toStdString();
        ASSERT_EQ(boxes.requests.size(), 1) << boxes.texts().join(u'\n').toStdString();
        EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Warning);
        EXPECT_EQ(boxes.requests.first().text,
                  u"Нову базу даних Reference.mdb прийнято, але до неї не перенесено записи попередньої бази:\n"_s
                      + c.refusedRow + u"\nЦі записи залишаються в копії попередньої бази даних:\n"_s + aside);
        // The set-aside copy is the user's database as it was, the refused row in it.
        EXPECT_EQ(support::fileBytes(aside), userBytes);
    }
    EXPECT_FALSE(QFile::exists(dropIn()));
    EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), c.remainingSql), c.remaining);
    EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), "select count(*) from NewInThisVersion;\nselect em_edrpou, r_type from LastOpened;\n"),
              (QStringList{u"0"_s, u"22222222|2"_s}));
    const QByteArray adoptedBytes = support::fileBytes(userReferenceDb());

    // The next start has nothing to do and says nothing.
    msg::Recorder boxes;
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 0) << boxes.texts().join(u'\n').toStdString();
    EXPECT_EQ(support::fileBytes(userReferenceDb()), adoptedBytes);
    EXPECT_EQ(userFiles().size(), 4) << userFiles().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Migration, ReferenceRefusal,
    ::testing::Values(
        RefusalCase{"AnIssuerTheNewDatabaseHoldsAlready",
                    {u"insert into Emitent values ('11111111', 'з нової версії', 0)"_s},
                    u"реєстр емітентів: 11111111, ПАТ \"Перше\" (такий запис у новій базі вже є)"_s,
                    "select em_edrpou, em_name from Emitent order by 1;\nselect r_path from Report order by 1;\n",
                    {u"11111111|з нової версії"_s, u"22222222|ПрАТ \"Друге\""_s, u"/home/u/zvit1"_s,
                     u"/home/u/zvit2"_s}},
        RefusalCase{"AReportWithoutTheYearTheNewDatabaseRequires",
                    reportTableWith(u"NOT NULL"_s, QString()),
                    u"реєстр звітів: 11111111, 15.03.2023, /home/u/zvit1 (у записі не заповнено значення, "
                    "обов'язкове в новій базі)"_s,
                    "select r_id, r_path from Report order by 1;\nselect em_edrpou from Emitent order by 1;\n",
                    {u"1|/home/u/zvit2"_s, u"11111111"_s, u"22222222"_s}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReferenceDropIn, EveryRefusedRowIsNamedInTheOneWarning)
{
    makeUserReference();
    makeDropIn({u"insert into Emitent values ('11111111', 'з нової версії', 0)"_s,
                u"insert into Emitent values ('22222222', 'з нової версії', 0)"_s});
    msg::Recorder boxes;
    app::HandleDropIns();
    ASSERT_EQ(boxes.requests.size(), 1);
    const QString text = boxes.requests.first().text;
    EXPECT_TRUE(text.contains(u"\nреєстр емітентів: 11111111, ПАТ \"Перше\" (такий запис у новій базі вже є)\n"
                              "реєстр емітентів: 22222222, ПрАТ \"Друге\" (такий запис у новій базі вже є)\n"_s))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"constraint"_s, Qt::CaseInsensitive));
    EXPECT_FALSE(QFile::exists(dropIn()));
    EXPECT_EQ(support::sqlcipherLines(userReferenceDb(), "select count(*) from Report;\nselect em_name from Emitent order by em_edrpou;\n"),
              (QStringList{u"2"_s, u"з нової версії"_s, u"з нової версії"_s}));
}

TEST_F(ReferenceDropIn, AFaultThatEndsTheCopyChangesNothing)
{
    makeUserReference();
    // The new database gives the whole transaction up at the second issuer: no row's refusal.
    makeDropIn({u"drop table Emitent"_s,
                u"create table Emitent (em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY ON CONFLICT ROLLBACK, "
                "em_name VARCHAR(255), em_paper_type SMALLINT DEFAULT 0)"_s,
                u"insert into Emitent values ('22222222', 'з нової версії', 0)"_s});
    msg::Recorder boxes;
    app::HandleDropIns();
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
    EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
    EXPECT_EQ(support::fileBytes(dropIn()), dropInBytes);
    EXPECT_EQ(userFiles(), (QStringList{u"JurFact.mdb"_s, u"Osoblyva.mdb"_s, u"Reference.mdb"_s, u"Reference.mdx"_s}));
}

TEST_F(ReferenceDropIn, ADropInThatIsNoDatabaseIsShownAndLeftInPlace)
{
    makeUserReference();
    {
        QFile f(dropIn());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    msg::Recorder boxes;
    app::HandleDropIns();
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
    EXPECT_FALSE(boxes.requests.first().text.contains(settings::databasePassword()));
    EXPECT_EQ(support::fileBytes(userReferenceDb()), userBytes);
    EXPECT_TRUE(QFile::exists(dropIn()));
    EXPECT_FALSE(QFile::exists(userDbFolder() + u'/' + app::ReferenceWorkingName()));
    EXPECT_FALSE(QFile::exists(userDbFolder() + u'/' + app::ReferenceReadyName()));
}

// ---- drop-ins whose schema is not ours ----

// The new version's database with SQL of its own: a drop-in is judged before the program opens it,
// and one that is not made of plain tables as ours is set aside, named, and never taken.
struct HostileCase {
    const char* label;
    QStringList statements; // run on the drop-in through the program's connection
    const char* raw;        // then through the sqlcipher tool, for what that connection refuses
    QString reason;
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
    msg::Recorder boxes;
    QElapsedTimer clock;
    clock.start();
    app::HandleDropIns();
    EXPECT_LT(clock.elapsed(), 2000);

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

const QString kEmitentWith =
    u"create table Emitent (em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY, em_name VARCHAR(255), "
    "em_paper_type SMALLINT DEFAULT 0"_s;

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
                    {u"drop table Emitent"_s, kEmitentWith + u", CHECK (length(randomblob(900000000)) > 0))"_s},
                    "",
                    u"таблиця \"Emitent\" має власні умови або обчислювані значення"_s},
        HostileCase{"ACheckOfItsOwnOnAReport",
                    reportTableWith(QString(), u"CHECK (ext_id IS NULL OR ext_id < 5)"_s),
                    "",
                    u"таблиця \"Report\" має власні умови або обчислювані значення"_s},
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
        HostileCase{"AnIndexOverAnExpression",
                    {u"create index ReportPathLength on Report (length(r_path))"_s},
                    "",
                    u"індекс \"ReportPathLength\" будується за виразом"_s},
        HostileCase{"ARegisterWithoutAColumnOfOurs",
                    {u"drop table Report"_s, u"create table Report (r_id INTEGER PRIMARY KEY AUTOINCREMENT, "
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
