/*
 * Tests the SQL layer over keyed SQLite files: opening, binding, transactions, error texts, schema
 * lookup and the limits set on what a file's own schema may do. Most tests call makeDatabase(),
 * which writes a small keyed file and drops its connection, then open that file again with a
 * Database of their own. Where the file must be read or altered by something other than the layer,
 * runTool() passes a script to the sqlcipher tool under the same password. Failures surface as
 * exceptions, and the tests look at the message for what it must and must not contain.
 */
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Errors.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
using vz::PlatformError;
using vz::sql::Database;
using vz::sql::Transaction;

namespace {

// Latin and Cyrillic letters together make the key non-ASCII, so the layer and the sqlcipher tool
// must encode it alike to read each other's files.
const QString kPassword = u"Sekr3t-Пароль"_s;

class SqlDatabaseTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a directory
    // that was never made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::filesystem::path path(const QString& name) const { return vz::files::toPath(dir_.filePath(name)); }

    // A keyed database with one table and one row.
    std::filesystem::path makeDatabase(const QString& name = u"Reference.mdb"_s)
    {
        // `db` is local and ends with this call, so the caller gets a path with no connection left
        // from here.
        const auto file = path(name);
        Database db;
        db.open(file, kPassword, true);
        // Kv.Value has no declared type on purpose: SQLite then applies no conversion on insert,
        // and typeof() shows the type that was really bound. A TEXT column would turn the integer
        // 1 into '1'.
        db.execScript(u"CREATE TABLE Country (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL);"
                      u"CREATE TABLE Kv (Code TEXT, Value);"_s);
        // Id is left out, so SQLite numbers the row itself; the first one gets 1, which later
        // tests rely on.
        db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Україна"_s});
        return file;
    }

    // What the sqlcipher tool prints running `script` on the keyed file; its exit code in `code`.
    static QString runTool(const std::filesystem::path& file, const QString& script, int& code)
    {
        // Output and error text are joined so that a failing script shows its reason in the test
        // log.
        const vz::support::ProcessResult r = vz::support::sqlcipher(vz::files::fromPath(file), kPassword, script);
        code = r.exitCode;
        return r.out + r.err;
    }

    QTemporaryDir dir_;
};

TEST_F(SqlDatabaseTest, KeyedDatabaseReopensWithTheRightPassword)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.scalar(u"SELECT Name FROM Country WHERE Id = ?"_s, {1}).toString(), u"Україна"_s);
    db.close();
    EXPECT_FALSE(db.isOpen());
}

TEST_F(SqlDatabaseTest, FileOnDiskIsEncrypted)
{
    const auto file = makeDatabase();
    QFile f(vz::files::fromPath(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // An empty file would pass the three negative checks below without proving anything.
    ASSERT_GT(bytes.size(), 0);
    // An unencrypted SQLite file begins with this text and holds its CREATE statements and UTF-8
    // values in readable form, so one of these checks would find them.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("CREATE TABLE"));
    EXPECT_FALSE(bytes.contains(u"Україна"_s.toUtf8()));
}

TEST_F(SqlDatabaseTest, WrongPasswordOrForeignFileIsRefusedWithoutShowingThePassword)
{
    const auto file = makeDatabase();
    const QString wrong = u"wrong-Пароль-42"_s;
    Database db;
    // The wrong key has to be noticed by open() itself, not by the first query after it.
    const QString msg = vz::support::expectedError([&] { db.open(file, wrong); });
    EXPECT_TRUE(msg.contains(u"пароль бази даних інший"_s)) << msg.toStdString();
    EXPECT_FALSE(msg.contains(wrong));
    EXPECT_FALSE(msg.contains(kPassword));
    EXPECT_FALSE(db.isOpen());

    const auto text = path(u"notes.mdb"_s);
    QFile f(vz::files::fromPath(text));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain 'x' bytes are no database at all, yet the same message is expected: without the right
    // key an encrypted file can't be told from noise.
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QString msg2 = vz::support::expectedError([&] { db.open(text, kPassword); });
    EXPECT_TRUE(msg2.contains(u"пароль бази даних інший"_s)) << msg2.toStdString();
    EXPECT_FALSE(msg2.contains(kPassword));
}

TEST_F(SqlDatabaseTest, MissingFileIsAnErrorUnlessCreating)
{
    const auto file = path(u"Osoblyva.mdb"_s);
    Database db;
    const QString msg = vz::support::expectedError([&] { db.open(file, kPassword); });
    EXPECT_TRUE(msg.contains(u"Osoblyva.mdb"_s)) << msg.toStdString();
    EXPECT_FALSE(msg.contains(kPassword));
    // SQLite can create a missing file on open, so a mistyped path must not leave an empty
    // database behind.
    EXPECT_FALSE(std::filesystem::exists(file));

    // The same object is used again, which shows that a failed open leaves it fit for another try.
    db.open(file, kPassword, true);
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(db.tables().isEmpty());
}

// One value on its way through SQLite: `in` is bound, `storedType` is what typeof() reports, and
// `out` is what the query returns. The two ends may differ: true goes in, is stored as an integer
// and comes back as qlonglong 1.
struct BindCase {
    const char* what;
    QVariant in;
    const char* storedType; // typeof() in SQLite
    QVariant out;
};

TEST_F(SqlDatabaseTest, ParametersAreBoundByTypeAndReadBack)
{
    // The length is given because the data starts with a zero byte; measured as a C string it
    // would be empty.
    const QByteArray blob("\x00\x01\xFF'\"", 5);
    // The edges matter most here. 9000000000 does not fit in 32 bits, a null QString is stored as
    // empty text while an invalid QDate becomes NULL, and text with quotes and SQL in it comes
    // back unchanged because it is bound, not pasted into the statement.
    const BindCase cases[] = {
        {"null", QVariant(), "null", QVariant()},
        {"true", QVariant(true), "integer", QVariant(qlonglong(1))},
        {"false", QVariant(false), "integer", QVariant(qlonglong(0))},
        {"int", QVariant(-42), "integer", QVariant(qlonglong(-42))},
        {"long long", QVariant(qlonglong(9000000000LL)), "integer", QVariant(qlonglong(9000000000LL))},
        {"double", QVariant(2.5), "real", QVariant(2.5)},
        {"quotes and Cyrillic apostrophe", QVariant(u"Кот-д'Івуар \"ТОВ\" ' OR 1=1 --"_s), "text",
         QVariant(u"Кот-д'Івуар \"ТОВ\" ' OR 1=1 --"_s)},
        {"typographic apostrophes", QVariant(u"м\u2019ята Кот-д\u02BCІвуар"_s), "text",
         QVariant(u"м\u2019ята Кот-д\u02BCІвуар"_s)},
        {"empty text stays text", QVariant(QString()), "text", QVariant(u""_s)},
        {"date", QVariant(QDate(2024, 4, 1)), "text", QVariant(u"2024-04-01"_s)},
        {"date time", QVariant(QDateTime(QDate(2024, 3, 31), QTime(23, 5, 9))), "text",
         QVariant(u"2024-03-31 23:05:09"_s)},
        {"invalid date", QVariant(QDate()), "null", QVariant()},
        {"blob", QVariant(blob), "blob", QVariant(blob)},
    };
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's row, since each case stores its value under the same code
        // 'k'.
        db.exec(u"DELETE FROM Kv"_s);
        db.exec(u"INSERT INTO Kv (Code, Value) VALUES (?, ?)"_s, {u"k"_s, c.in});
        const auto r = db.query(u"SELECT typeof(Value), Value FROM Kv WHERE Code = ?"_s, {u"k"_s});
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.rows[0][0].toString(), QString::fromLatin1(c.storedType));
        const QVariant got = r.rows[0][1];
        EXPECT_EQ(got.isNull(), c.out.isNull());
        // Compared on its own because QVariant equality converts between number types: an int 1
        // equals a qlonglong 1, so the line below would miss a changed type.
        EXPECT_EQ(got.typeId(), c.out.typeId());
        EXPECT_EQ(got, c.out);
    }
}

TEST_F(SqlDatabaseTest, QueryReportsColumnsAndDeclaredTypes)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    const auto r = db.query(u"SELECT Id, Name, Name || '!' AS Shout FROM Country ORDER BY Id"_s);
    EXPECT_EQ(r.columns, (QStringList{u"Id"_s, u"Name"_s, u"Shout"_s}));
    // Shout is an expression and not a table column, so it has no declared type and yields an
    // empty string.
    EXPECT_EQ(r.declaredTypes, (QStringList{u"INTEGER"_s, u"TEXT"_s, QString()}));
    // The lookup ignores case, and an unknown name gives -1.
    EXPECT_EQ(r.columnIndex(u"name"_s), 1);
    EXPECT_EQ(r.columnIndex(u"absent"_s), -1);
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][2].toString(), u"Україна!"_s);
    // No row has Id 99; a scalar without a row is a null QVariant and not an error.
    EXPECT_TRUE(db.scalar(u"SELECT Name FROM Country WHERE Id = ?"_s, {99}).isNull());
}

TEST_F(SqlDatabaseTest, LastInsertIdAndChanges)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Польща"_s});
    // makeDatabase() already used Id 1, so this insert gets 2.
    EXPECT_EQ(db.lastInsertId(), 2);
    EXPECT_EQ(db.changes(), 1);
    db.exec(u"UPDATE Country SET Name = Name || ?"_s, {u"."_s});
    // The UPDATE has no WHERE and touches both rows, the first one and the one just added.
    EXPECT_EQ(db.changes(), 2);
}

TEST_F(SqlDatabaseTest, TransactionRollsBackUnlessCommitted)
{
    const auto file = makeDatabase();
    {
        // The inner block ends this connection, so the checks at the end read what reached the
        // file.
        Database db;
        db.open(file, kPassword);
        {
            // Leaving the block without commit() rolls back: the count is 2 inside, where the
            // connection sees its own insert, and 1 again after it.
            Transaction t(db);
            db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Молдова"_s});
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Country"_s).toLongLong(), 2);
        } // no commit
        EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Country"_s).toLongLong(), 1);
        {
            Transaction t(db);
            db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Румунія"_s});
            t.commit();
        }
    }
    Database db;
    db.open(file, kPassword);
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Country"_s).toLongLong(), 2);
    // The row rolled back leaves no gap: without AUTOINCREMENT SQLite takes the highest Id plus
    // one, so the committed row gets 2.
    EXPECT_EQ(db.scalar(u"SELECT Name FROM Country WHERE Id = 2"_s).toString(), u"Румунія"_s);
}

TEST_F(SqlDatabaseTest, RollbackUndoesEveryStatementAfterAFailure)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    EXPECT_THROW(
        {
            Transaction t(db);
            db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Словаччина"_s});
            db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {QVariant()}); // NOT NULL fails
            t.commit();
        },
        PlatformError);
    // The first insert had succeeded when the second one threw. The exception skips commit() and
    // unwinds `t`, which takes the first insert back too, leaving the row of makeDatabase().
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Country"_s).toLongLong(), 1);
    // The connection is usable for a new transaction afterwards.
    Transaction t(db);
    t.commit();
}

TEST_F(SqlDatabaseTest, ErrorsCarrySqliteMessageAndStatementButNoValues)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    // Makes a repeated name an error, which the second insert of `personal` below needs.
    db.execScript(u"CREATE UNIQUE INDEX ixName ON Country (Name);"_s);

    const QString bad = u"SELEC Name FROM Country"_s;
    const QString m1 = vz::support::expectedError([&] { db.query(bad); });
    EXPECT_TRUE(m1.contains(u"синтаксична помилка в запиті"_s)) << m1.toStdString();
    EXPECT_TRUE(m1.contains(bad)) << m1.toStdString();

    const QString personal = u"Іваненко 1234567890"_s;
    // This first insert succeeds; the second breaks the unique index. The message may name the
    // column but not the value, which stands for personal data.
    db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {personal});
    const QString m2 = vz::support::expectedError([&] { db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {personal}); });
    EXPECT_TRUE(m2.contains(u"запис з такими значеннями вже є (Country.Name)"_s)) << m2.toStdString();
    EXPECT_FALSE(m2.contains(u"1234567890"_s)) << m2.toStdString();

    // Two placeholders and one value: the mismatch is an error and does not quietly bind NULL to
    // the second.
    const QString m3 = vz::support::expectedError([&] { db.exec(u"SELECT ?, ?"_s, {personal}); });
    EXPECT_FALSE(m3.contains(u"1234567890"_s)) << m3.toStdString();

    // The first CREATE succeeds and the second one meets its table, so an error in a later
    // statement of a script is reported as well.
    const QString m4 = vz::support::expectedError([&] { db.execScript(u"CREATE TABLE x (a); CREATE TABLE x (a);"_s); });
    EXPECT_TRUE(m4.contains(u"таблиця x вже є"_s)) << m4.toStdString();
}

TEST_F(SqlDatabaseTest, OneStatementPerCallOnly)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    // The whole text is refused before its first statement runs. The DELETE alone would have
    // removed row 1, so the count of 1 below shows that it did not.
    EXPECT_THROW(db.exec(u"DELETE FROM Country WHERE Id = ?; DROP TABLE Country"_s, {1}), PlatformError);
    EXPECT_TRUE(db.hasTable(u"Country"_s));
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Country"_s).toLongLong(), 1);
    // A trailing semicolon or comment is no second statement.
    EXPECT_NO_THROW(db.exec(u"UPDATE Country SET Name = ? WHERE Id = 1; -- rename"_s, {u"X"_s}));
}

TEST_F(SqlDatabaseTest, TablesAndColumnsAreFoundWithoutRegardToCase)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    // Inside a quoted SQL name a doubled quote stands for one, so the table is called Odd"Name,
    // and tables() returns it in that plain form.
    db.execScript(u"CREATE TABLE \"Odd\"\"Name\" (A INTEGER, B TEXT);"_s);
    EXPECT_EQ(db.tables(), (QStringList{u"Country"_s, u"Kv"_s, u"Odd\"Name"_s}));
    EXPECT_TRUE(db.hasTable(u"COUNTRY"_s));
    // A mere beginning of a name is no match.
    EXPECT_FALSE(db.hasTable(u"Countr"_s));

    const auto cols = db.columns(u"country"_s);
    ASSERT_EQ(cols.size(), 2);
    EXPECT_EQ(cols[0].name, u"Id"_s);
    EXPECT_EQ(cols[0].declaredType, u"INTEGER"_s);
    EXPECT_TRUE(cols[0].primaryKey);
    EXPECT_EQ(cols[1].name, u"Name"_s);
    EXPECT_FALSE(cols[1].primaryKey);
    EXPECT_EQ(db.columns(u"odd\"name"_s).size(), 2);

    // A name that is no table never reaches the statement.
    EXPECT_TRUE(db.columns(u"Country); DROP TABLE Country; --"_s).isEmpty());
    EXPECT_TRUE(db.hasTable(u"Country"_s));
}

TEST_F(SqlDatabaseTest, StatementsOnAClosedDatabaseThrow)
{
    Database db;
    // No file was opened, so even a statement that needs no table has to throw.
    EXPECT_THROW(db.exec(u"SELECT 1"_s), PlatformError);
    EXPECT_THROW(db.execScript(u"SELECT 1;"_s), PlatformError);
}

TEST_F(SqlDatabaseTest, SqlcipherToolReadsWhatTheLayerWrote)
{
    const auto file = makeDatabase();
    {
        // The block ends the connection before the tool, a process of its own, opens the same
        // file.
        Database db;
        db.open(file, kPassword);
        db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Кот-д'Івуар"_s});
    }
    // Starts at a value that can't be taken for success.
    int code = -1;
    const QString out = runTool(file, u"SELECT Id || '|' || Name FROM Country ORDER BY Id;"_s, code);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains(u"1|Україна"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"2|Кот-д'Івуар"_s)) << out.toStdString();
}

// ---- a file from outside cannot turn the connection against the file ----

TEST_F(SqlDatabaseTest, TheSchemaCannotBeWrittenThroughPragmas)
{
    const auto file = makeDatabase();
    Database db;
    db.open(file, kPassword);
    for (const QString& pragma :
         {u"PRAGMA writable_schema = ON"_s, u"PRAGMA schema_version = 7"_s, u"PRAGMA journal_mode = OFF"_s}) {
        const QString message = vz::support::expectedError([&] { db.exec(pragma); });
        EXPECT_TRUE(message.contains(u"немає доступу до бази даних"_s)) << message.toStdString();
    }
    // With the schema read-only sqlite_master stays as SQLite keeps it.
    EXPECT_THROW(db.exec(u"UPDATE sqlite_master SET sql = 'CREATE TABLE Country (x)' WHERE name = 'Country'"_s),
                 PlatformError);
    EXPECT_EQ(db.columns(u"Country"_s).size(), 2);
    // The pragmas the program reads or sets itself still work.
    EXPECT_NO_THROW(db.exec(u"PRAGMA user_version = 0"_s));
    // table_info gives one row per column, and Country has two.
    EXPECT_EQ(db.query(u"PRAGMA table_info(Country)"_s).rows.size(), 2);
}

// A file with a trigger and views made by another program, as a hostile drop-in would have them.
TEST_F(SqlDatabaseTest, TheFilesTriggersNeverFireAndItsViewsCallOnlyPlainFunctions)
{
    // The trigger and the views are created by the tool because the test needs a schema that the
    // layer had no part in writing.
    const auto file = makeDatabase();
    int code = -1;
    const QString out = runTool(file,
                                u"CREATE TABLE Loot (what TEXT);\n"
                                "CREATE TRIGGER Grab AFTER INSERT ON Country BEGIN INSERT INTO Loot VALUES (new.Name); END;\n"
                                "CREATE VIEW Names AS SELECT upper(substr(Name, 1, 2)) || length(Name) AS Name FROM Country;\n"
                                "CREATE VIEW Export AS SELECT sqlcipher_export('main') AS done;\n"
                                "CREATE VIEW Noise AS SELECT hex(randomblob(8)) AS x;"_s,
                                code);
    ASSERT_EQ(code, 0) << out.toStdString();

    Database db;
    db.open(file, kPassword);
    // This insert is the event Grab waits for; had the trigger fired, Loot would hold one row.
    db.exec(u"INSERT INTO Country (Name) VALUES (?)"_s, {u"Польща"_s});
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Loot"_s).toLongLong(), 0);
    // Plain functions in a view still work. Польща has six letters and begins with По, giving По6;
    // Україна gives Ук7. SQLite's own upper() changes ASCII letters only, so the second letter
    // stays small.
    EXPECT_EQ(db.query(u"SELECT Name FROM Names ORDER BY Name"_s).rows,
              (QList<QVariantList>{{u"По6"_s}, {u"Ук7"_s}}));
    for (const QString& view : {u"Export"_s, u"Noise"_s}) {
        // The file opens although it holds these views; the refusal comes when one of them is
        // queried and its function would run.
        const QString message = vz::support::expectedError([&] { db.query(u"SELECT * FROM "_s + view); });
        EXPECT_TRUE(message.contains(u"немає доступу до бази даних"_s)) << message.toStdString();
    }
    // The same function called by the program itself is the program's own choice.
    EXPECT_EQ(db.scalar(u"SELECT length(randomblob(8))"_s).toLongLong(), 8);
}

TEST_F(SqlDatabaseTest, AnyNameIsQuotedAsOneIdentifier)
{
    // Quoting wraps the name and doubles each quote inside it: o"pf becomes "o""pf".
    const std::pair<QString, QString> cases[] = {
        {u"Kv"_s, u"\"Kv\""_s},
        {u"my kinds"_s, u"\"my kinds\""_s},
        {u"o\"pf"_s, u"\"o\"\"pf\""_s},
        {u"x\"; DROP TABLE Country; --"_s, u"\"x\"\"; DROP TABLE Country; --\""_s},
    };
    for (const auto& [name, quoted] : cases)
        EXPECT_EQ(vz::sql::quoteIdentifier(name), quoted) << name.toStdString();
    Database db;
    db.open(makeDatabase(), kPassword);
    for (const auto& [name, quoted] : cases) {
        // IF NOT EXISTS is needed for Kv, which makeDatabase() has already created.
        db.exec(u"CREATE TABLE IF NOT EXISTS "_s + quoted + u" (kd TEXT)"_s);
        EXPECT_TRUE(db.hasTable(name)) << name.toStdString();
    }
    // The last name contains a DROP of this table; it was taken as part of the name and not run.
    EXPECT_TRUE(db.hasTable(u"Country"_s));
}

} // namespace
