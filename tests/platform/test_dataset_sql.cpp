// Datasets over a keyed database: field kinds, updatable table selects, read-only queries.

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Errors.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using vz::PlatformError;
using vz::data::DataSet;
using vz::data::FieldKind;
using vz::data::SqlConnection;
using vz::sql::Database;

namespace {

const QString Password = u"k3y4testonly1"_s;

using vz::support::errorOf;

// Every test starts from a newly built encrypted database with three documents, numbered 1 to 3.
// The rows differ on purpose: the first has a date without a time, the second a date with one, and
// the third leaves nearly everything null.
class DataSetSql : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Database db;
        // The third argument is needed here because the file does not exist yet; query() opens the
        // finished file without it.
        db.open(file(), Password, true);
        db.execScript(uR"sql(
CREATE TABLE EDocs (
    ed_id INTEGER PRIMARY KEY AUTOINCREMENT,
    ed_edrpou VARCHAR(10) NOT NULL,
    ed_regnum TEXT(20),
    ed_regdate DATETIME,
    ed_description MEMO,
    ed_ok BIT,
    ed_kind BYTE,
    ed_sum DOUBLE,
    ed_count INTEGER,
    ed_misc);
INSERT INTO EDocs (ed_edrpou, ed_regnum, ed_regdate, ed_description, ed_ok, ed_kind, ed_sum, ed_count)
    VALUES ('12345678', 'R-1', '2024-03-05', 'Опис', 1, 2, 10.5, 7);
INSERT INTO EDocs (ed_edrpou, ed_regnum, ed_regdate, ed_ok) VALUES ('12345678', 'R-2', '2024-03-06 10:20:30', 0);
INSERT INTO EDocs (ed_edrpou, ed_regnum) VALUES ('87654321', 'R-3');
)sql"_s);
        // The setup handle is closed before the connection under test is pointed at the same file.
        db.close();
        conn.setDatabase(file());
        conn.setPasswordSource([] { return Password; });
    }

    std::filesystem::path file() const { return vz::files::toPath(dir.filePath(u"Reference.mdb"_s)); }

    // Returns an open dataset that holds a pointer to the fixture's connection, so it must not
    // outlive the test. A failure in open() passes through to the caller, which the missing-table
    // check relies on.
    std::unique_ptr<DataSet> open(const QString& command, const QVariantList& params = {})
    {
        auto ds = std::make_unique<DataSet>(u"adoqReference"_s);
        ds->setConnection(&conn);
        ds->setCommandText(command);
        ds->setParameters(params);
        ds->open();
        return ds;
    }

    // Reads through a second database handle, so a test sees what has been committed to the file
    // and not what the dataset still holds in its cache.
    QList<QVariantList> query(const QString& sql)
    {
        Database db;
        db.open(file(), Password);
        return db.query(sql).rows;
    }

    QTemporaryDir dir;
    SqlConnection conn{u"adocReference"_s};
};

TEST_F(DataSetSql, TheConnectionIsKeyedAndKeepsThePasswordOutOfMessages)
{
    SqlConnection wrong(u"adocWrong"_s);
    wrong.setDatabase(file());
    const QString badPassword = u"wrongpassw0rd"_s;
    wrong.setPasswordSource([&] { return badPassword; });
    const QString err = errorOf([&] { wrong.open(); });
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(err.contains(badPassword)) << err.toStdString();
    EXPECT_FALSE(wrong.isOpen());
    // After the failed open, asking for the database is an error too, rather than a handle that
    // cannot be used.
    EXPECT_FALSE(errorOf([&] { wrong.database(); }).isEmpty());

    conn.open();
    EXPECT_TRUE(conn.isOpen());
    // The table was created as EDocs, so this also shows that the lookup ignores case.
    EXPECT_TRUE(conn.database().hasTable(u"edocs"_s));
    conn.close();
    EXPECT_FALSE(conn.isOpen());
}

TEST_F(DataSetSql, FieldKindsFollowTheDeclaredTypes)
{
    auto ds = open(u"select * from EDocs"_s); // opens the connection itself
    struct Kind {
        const char* field;
        FieldKind kind;
        int size;
    };
    // The expected kind comes from the declared column type: the size is kept for VARCHAR(10) and
    // TEXT(20) and is 0 elsewhere, and ed_misc, declared without a type, falls to Other.
    const Kind kinds[] = {
        {"ed_id", FieldKind::AutoInc, 0},   {"ed_edrpou", FieldKind::String, 10},
        {"ed_regnum", FieldKind::String, 20}, {"ed_regdate", FieldKind::DateTime, 0},
        {"ed_description", FieldKind::Memo, 0}, {"ed_ok", FieldKind::Boolean, 0},
        {"ed_kind", FieldKind::SmallInt, 0}, {"ed_sum", FieldKind::Float, 0},
        {"ed_count", FieldKind::Integer, 0}, {"ed_misc", FieldKind::Other, 0},
    };
    ASSERT_EQ(ds->fieldCount(), 10); // the rowid is not a field
    for (const Kind& k : kinds) {
        const auto f = ds->findField(QString::fromLatin1(k.field));
        // A missing field has to stop the test here, since the lines below go through the result.
        ASSERT_TRUE(f) << k.field;
        EXPECT_EQ(f->kind(), k.kind) << k.field;
        EXPECT_EQ(f->info().size, k.size) << k.field;
    }
    EXPECT_TRUE(ds->isUpdatable());
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(ds->value(u"ed_id"_s), QVariant(1));
    // The stored 1 comes back as a boolean because the column is declared BIT, while the BYTE
    // column beside it stays a number.
    EXPECT_EQ(ds->value(u"ed_ok"_s), QVariant(true));
    EXPECT_EQ(ds->value(u"ed_kind"_s), QVariant(2));
    EXPECT_EQ(ds->fieldByName(u"ed_sum"_s).displayText(), u"10,5"_s);
}

TEST_F(DataSetSql, DatesAreReadFromEitherTextForm)
{
    auto ds = open(u"select * from EDocs"_s);
    EXPECT_EQ(ds->value(u"ed_regdate"_s).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // A time of midnight is left out of the displayed text; the second row, with 10:20:30, shows
    // both parts.
    EXPECT_EQ(ds->fieldByName(u"ed_regdate"_s).displayText(), u"05.03.2024"_s);
    EXPECT_EQ(ds->fieldByName(u"ed_regdate"_s).asDate(), QDate(2024, 3, 5));
    ds->next();
    EXPECT_EQ(ds->value(u"ed_regdate"_s).toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(10, 20, 30)));
    EXPECT_EQ(ds->fieldByName(u"ed_regdate"_s).displayText(), u"06.03.2024 10:20:30"_s);
    ds->next();
    EXPECT_TRUE(ds->fieldByName(u"ed_regdate"_s).isNull());
}

TEST_F(DataSetSql, AnUpdatableSelectWritesInsertsUpdatesAndDeletes)
{
    // Capitals and the closing semicolon do not stop the statement from being recognised as an
    // updatable select of a whole table.
    auto ds = open(u"SELECT * FROM EDocs;"_s);
    ds->edit();
    ds->setValue(u"ed_regnum"_s, u"R-1 змінено"_s);
    ds->setValue(u"ed_sum"_s, u"2,25"_s);
    // Moving on without post() must keep the edit of the first row, as its new values are looked
    // for in the file below.
    ds->next();
    // The cursor is on R-2 now, so that is the row deleted.
    ds->deleteRecord();
    ds->append();
    ds->setValue(u"ed_edrpou"_s, u"11111111"_s);
    ds->setValue(u"ed_regnum"_s, u"R-4"_s);
    ds->setValue(u"ed_regdate"_s, QDate(2025, 1, 2));
    ds->setValue(u"ed_ok"_s, true);
    EXPECT_FALSE(ds->value(u"ed_id"_s).isValid()); // the database gives the id
    // The appended row has not been posted either; applying the updates takes it along with the
    // edit and the deletion.
    ds->applyUpdates();

    EXPECT_FALSE(ds->hasPendingUpdates());
    EXPECT_EQ(ds->value(u"ed_regnum"_s).toString(), u"R-4"_s); // still on the new row
    // The id goes on from the highest one given, 3, even though a row was deleted, and it is read
    // back into the dataset's row.
    EXPECT_EQ(ds->value(u"ed_id"_s), QVariant(4));
    const QList<QVariantList> rows =
        query(u"SELECT ed_id, ed_regnum, ed_sum, ed_regdate, ed_ok FROM EDocs ORDER BY ed_id"_s);
    // Three rows, less the deleted one, plus the new one.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][1].toString(), u"R-1 змінено"_s);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 2.25);
    EXPECT_EQ(rows[0][3].toString(), u"2024-03-05"_s); // an unchanged column is not rewritten
    EXPECT_EQ(rows[1][1].toString(), u"R-3"_s);
    EXPECT_EQ(rows[2][0].toLongLong(), 4);
    // A plain date is written in the long form with a zero time, unlike the seeded text of the
    // first row.
    EXPECT_EQ(rows[2][3].toString(), u"2025-01-02 00:00:00"_s);
    EXPECT_EQ(rows[2][4].toLongLong(), 1);
}

TEST_F(DataSetSql, SqlcipherReadsTheAppliedRows)
{
    // The check needs the command-line tool, so a machine without it skips the test instead of
    // failing it.
    if (!QFile::exists(u"/usr/bin/sqlcipher"_s))
        GTEST_SKIP() << "no sqlcipher command";
    auto ds = open(u"select * from EDocs"_s);
    ds->append();
    ds->setValue(u"ed_edrpou"_s, u"22222222"_s);
    ds->setValue(u"ed_regnum"_s, u"Нова"_s);
    ds->applyUpdates();

    const vz::support::ProcessResult r = vz::support::sqlcipher(
        dir.filePath(u"Reference.mdb"_s), Password, u"SELECT ed_id || '|' || ed_regnum FROM EDocs WHERE ed_edrpou = '22222222';"_s);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Only the last output line is compared, so whatever the tool prints before the result does
    // not matter. The id is 4 after the three seeded rows.
    EXPECT_EQ(r.out.trimmed().split(u'\n').last(), u"4|Нова"_s) << r.err.toStdString();
}

TEST_F(DataSetSql, ARefusedRowRollsEverythingBackAndKeepsTheCache)
{
    auto ds = open(u"select * from EDocs"_s);
    ds->edit();
    ds->setValue(u"ed_regnum"_s, u"R-1 новий"_s);
    ds->append();
    ds->setValue(u"ed_regnum"_s, u"без коду"_s); // ed_edrpou is NOT NULL
    // Posting accepts the incomplete row into the cache; the NOT NULL rule is the database's and
    // shows only when the updates are applied.
    ds->post();

    const QString err = errorOf([&] { ds->applyUpdates(); });
    // The message names the row by its place in the dataset: three seeded rows, then the appended
    // one.
    EXPECT_TRUE(err.contains(u"рядок 4"_s)) << err.toStdString();
    EXPECT_TRUE(err.contains(u"не заповнено обов'язкове значення (EDocs.ed_edrpou)"_s)) << err.toStdString();
    // The edit of the first row was valid, yet it must not be in the file, because all updates of
    // one call stand or fall together.
    EXPECT_EQ(query(u"SELECT ed_regnum FROM EDocs WHERE ed_id = 1"_s)[0][0].toString(), u"R-1"_s);
    EXPECT_EQ(query(u"SELECT count(*) FROM EDocs"_s)[0][0].toLongLong(), 3);
    EXPECT_TRUE(ds->hasPendingUpdates());

    // The cursor is still on the refused row, so filling in its code is enough. The second attempt
    // then writes both this row and the edit of the first one, which stayed in the cache.
    ds->edit();
    ds->setValue(u"ed_edrpou"_s, u"33333333"_s);
    ds->applyUpdates();
    EXPECT_EQ(query(u"SELECT ed_regnum FROM EDocs WHERE ed_id = 1"_s)[0][0].toString(), u"R-1 новий"_s);
    EXPECT_EQ(query(u"SELECT count(*) FROM EDocs"_s)[0][0].toLongLong(), 4);
}

TEST_F(DataSetSql, OtherQueriesTakeParametersAndAreReadOnly)
{
    auto ds = open(u"select ed_regnum, ed_sum from EDocs where ed_edrpou = ? order by ed_id desc"_s,
                   {u"12345678"_s});
    // A column list with a condition is not a plain select of a table, so its rows cannot be
    // written back.
    EXPECT_FALSE(ds->isUpdatable());
    ASSERT_EQ(ds->recordCount(), 2);
    // Two documents match, and the descending order puts id 2 first.
    EXPECT_EQ(ds->value(u"ed_regnum"_s).toString(), u"R-2"_s);
    EXPECT_EQ(ds->fieldByName(u"ed_regnum"_s).kind(), FieldKind::String);

    // A value is never text of the statement: a quote in it is just a character.
    auto none = open(u"select * from EDocs where ed_edrpou = ?"_s, {u"x' or '1'='1"_s});
    EXPECT_EQ(none->recordCount(), 0);
    EXPECT_TRUE(none->eof());

    // Editing works in memory even for a read-only query; it is applyUpdates() that refuses, and
    // the file keeps its old value.
    ds->edit();
    ds->setValue(u"ed_regnum"_s, u"змінено в пам'яті"_s);
    ds->post();
    EXPECT_FALSE(errorOf([&] { ds->applyUpdates(); }).isEmpty());
    EXPECT_EQ(query(u"SELECT count(*) FROM EDocs WHERE ed_regnum = 'R-2'"_s)[0][0].toLongLong(), 1);

    auto agg = open(u"select max(ed_id) as mid from EDocs"_s);
    // A computed column has no declared type, so its kind is Other, yet its value can still be
    // read as an integer.
    EXPECT_EQ(agg->fieldByName(u"MID"_s).kind(), FieldKind::Other);
    EXPECT_EQ(agg->fieldByName(u"mid"_s).asInteger(), 3);

    EXPECT_FALSE(errorOf([&] { open(u"select * from NoSuchTable"_s); }).isEmpty());
}

TEST_F(DataSetSql, MaxRecordsLimitsTheRowsOfAQuery)
{
    DataSet ds(u"adoqPIE1"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from EDocs"_s);
    // The limit is set before open(), which is when the rows are fetched.
    ds.setMaxRecords(1);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.value(u"ed_regnum"_s).toString(), u"R-1"_s);
}

} // namespace
