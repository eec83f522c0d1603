// Datasets over report tables: reading, the cursor, cached edits and how they reach the table.

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldValues.h"
#include "platform/dbf/DbfTable.h"
#include "support/Errors.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;
using vz::PlatformError;
using vz::data::DataSet;
using vz::data::DbfConnection;
using vz::data::FieldKind;
using vz::dbf::FieldDef;
using vz::dbf::Table;

namespace {

using vz::support::errorOf;

// A file that cannot be opened gives an empty array and no failure, while an empty but readable
// file still gives a 32-byte digest. Tests take the hash before and after a refused write to show
// that not one byte of the file moved.
QByteArray hashOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Paths of the files this process holds open.
QStringList openFiles()
{
    QStringList out;
    const QDir fds(u"/proc/self/fd"_s);
    // Each entry of the folder is a link named after a descriptor number, and its target is the
    // open file. QDir::System keeps the entries that are neither plain files nor folders, such as
    // descriptors of pipes and sockets. This works only where /proc exists; elsewhere the list is
    // empty.
    for (const QString& e : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        out.append(QFile::symLinkTarget(fds.filePath(e)));
    return out;
}

// Gives each test an empty temporary folder and a connection that looks for its tables there.
// Tests write a table with makeTable or makeTitlist, work on it through a DataSet, and read the
// file again with tableRows, which goes past the dataset to what is on disk.
class DataSetDbf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // was not made.
        ASSERT_TRUE(dir.isValid());
        conn.setFolder(folder());
    }

    std::filesystem::path folder() const { return vz::files::toPath(dir.path()); }
    QString file(const QString& name) const { return dir.filePath(name); }

    // Creates the table, opens it again for writing, appends the rows and only then marks the
    // deleted ones, since a mark needs its record to exist. The numbers in deleted count from 0,
    // and a marked record stays in the file. Calling this again with the same name puts a new
    // table in place of the old one.
    void makeTable(const QString& fileName, const QList<FieldDef>& fields, const QList<QVariantList>& rows,
                   const QList<int>& deleted = {})
    {
        const auto path = vz::files::toPath(file(fileName));
        Table::create(path, fields);
        Table t = Table::open(path, true);
        for (const QVariantList& r : rows)
            t.appendRecord(r);
        for (int d : deleted)
            t.setDeleted(d, true);
        t.close();
    }

    // TITLIST-like: a key, a year, a name, money, a wide whole number, a date, a flag, a memo.
    void makeTitlist(const QList<QVariantList>& rows, const QList<int>& deleted = {})
    {
        // A row may be shorter than the eight fields: several tests pass just the first three
        // values. The memo field is what puts a TITLIST.DBT beside the TITLIST.DBF, so tests that
        // replace, hash or count the files deal with two of them.
        makeTable(u"TITLIST.DBF"_s,
                  {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"NAME"_s, 'C', 20},
                   {u"SUMA"_s, 'N', 15, 2}, {u"KILK"_s, 'N', 12}, {u"DAT"_s, 'D'}, {u"OK"_s, 'L'},
                   {u"OPYS"_s, 'M'}},
                  rows, deleted);
    }

    // Returns the live records in file order. Deleted ones are skipped, so an index into the
    // result equals the record number only while no deleted record stands before it.
    QList<QVariantList> tableRows(const QString& fileName)
    {
        QList<QVariantList> out;
        Table t = Table::open(vz::files::toPath(file(fileName)));
        for (int i = 0; i < t.recordCount(); ++i)
            if (!t.isDeleted(i))
                out.append(t.record(i));
        return out;
    }

    // The dataset is named after the table as the caller spells it, and that name opens its error
    // messages, as in "adodsTITLIST: поле ...". It refers to the fixture's connection, so it must
    // not outlive the test; a local variable in the test body does not.
    std::unique_ptr<DataSet> openTable(const QString& table)
    {
        auto ds = std::make_unique<DataSet>(u"adods"_s + table);
        ds->setConnection(&conn);
        ds->setCommandText(u"select * from "_s + table);
        ds->open();
        return ds;
    }

    // Declared before the connection, so it is destroyed after it and the folder outlasts
    // everything that works in it.
    QTemporaryDir dir;
    DbfConnection conn{u"adocKvartal"_s};
};

// The first row fills every field, the second has no money, whole number or date, and the third
// has a negative fraction and no flag. KILK holds 100000000000 in the first row, which is past the
// range of a 32-bit integer. Many tests rely on the order and the names Перший, Другий, Третя.
const QList<QVariantList> ThreeRows{
    {u"12345678"_s, 2024.0, u"Перший"_s, 1234.5, 100000000000.0, QDate(2024, 3, 5), true, u"Опис першого"_s},
    {u"12345678"_s, 2024.0, u"Другий"_s, QVariant(), QVariant(), QVariant(), false, QString()},
    {u"12345678"_s, 2023.0, u"Третя"_s, -0.25, 7.0, QDate(2023, 12, 31), QVariant(), u"x"_s},
};

TEST_F(DataSetDbf, OpenReadsEveryLiveRecordWithKindsFromTheDbfTypes)
{
    // The fourth row is record 3 counting from 0. It is marked deleted but still in the file, so a
    // count of 3 below shows that the dataset passed over it.
    makeTitlist(ThreeRows + QList<QVariantList>{{u"99999999"_s, 2020.0, u"Видалений"_s}}, {3});
    auto ds = openTable(u"Titlist"_s); // the file is TITLIST.DBF

    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(ds->tableName(), u"Titlist"_s);
    EXPECT_TRUE(ds->isUpdatable());

    struct Kind {
        const char* field;
        FieldKind kind;
        int size;
    };
    // The kind of an N field depends on its width and decimals: four digits without decimals give
    // Integer, while twelve digits give Float, because such values can exceed 32 bits. SUMA is
    // Float for its decimals. The sizes of the date, flag and memo fields are their widths in the
    // record: 8, 1 and 10.
    const Kind kinds[] = {
        {"E_EDRPOU", FieldKind::String, 10}, {"ZVIT_GOD", FieldKind::Integer, 4},
        {"NAME", FieldKind::String, 20},     {"SUMA", FieldKind::Float, 15},
        {"KILK", FieldKind::Float, 12},      {"DAT", FieldKind::Date, 8},
        {"OK", FieldKind::Boolean, 1},       {"OPYS", FieldKind::Memo, 10},
    };
    ASSERT_EQ(ds->fieldCount(), 8);
    for (const Kind& k : kinds) {
        // The name is put in lower case here although the table spells it in capitals, so the
        // lookup has to ignore case.
        const auto f = ds->findField(QString::fromLatin1(k.field).toLower());
        ASSERT_TRUE(f) << k.field;
        EXPECT_EQ(f->kind(), k.kind) << k.field;
        EXPECT_EQ(f->info().size, k.size) << k.field;
    }

    EXPECT_EQ(ds->value(u"name"_s).toString(), u"Перший"_s);
    EXPECT_EQ(ds->value(u"ZVIT_GOD"_s), QVariant(2024));
    EXPECT_DOUBLE_EQ(ds->value(u"SUMA"_s).toDouble(), 1234.5);
    EXPECT_EQ(ds->value(u"DAT"_s).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(ds->value(u"OK"_s).toBool(), true);
    EXPECT_EQ(ds->value(u"OPYS"_s).toString(), u"Опис першого"_s);
    // The second row was stored without money and date. They must come back as null and not as
    // zero or some default date.
    ds->next();
    EXPECT_TRUE(ds->fieldByName(u"SUMA"_s).isNull());
    EXPECT_TRUE(ds->fieldByName(u"DAT"_s).isNull());
    ds->last();
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Третя"_s);
}

TEST_F(DataSetDbf, FieldTextsFollowTheProgramsFormats)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    struct Case {
        int row;
        const char* field;
        const char* display;
        const char* text;
    };
    // Rows count from 1. The display text is for people, with a decimal comma and the day first;
    // the plain text has a decimal point and an ISO date. So 1234.5 shows as "1234,5", without a
    // padded second decimal. A missing value is blank in both, which keeps an unset flag (row 3)
    // apart from a false one (row 2).
    const Case cases[] = {
        {1, "SUMA", "1234,5", "1234.5"},
        {1, "KILK", "100000000000", "100000000000"},
        {1, "ZVIT_GOD", "2024", "2024"},
        {1, "DAT", "05.03.2024", "2024-03-05"},
        {1, "OK", "True", "True"},
        {2, "OK", "False", "False"},
        {2, "SUMA", "", ""},
        {2, "DAT", "", ""},
        {3, "SUMA", "-0,25", "-0.25"},
        {3, "OK", "", ""},
    };
    for (const Case& c : cases) {
        ds->setRecNo(c.row);
        const auto f = ds->fieldByName(QString::fromLatin1(c.field));
        EXPECT_EQ(f.displayText(), QString::fromUtf8(c.display)) << c.row << c.field;
        EXPECT_EQ(f.asString(), QString::fromUtf8(c.text)) << c.row << c.field;
    }
    ds->setRecNo(1);
    EXPECT_EQ(ds->fieldByName(u"KILK"_s).asInteger(), 100000000000LL);
    EXPECT_DOUBLE_EQ(ds->fieldByName(u"SUMA"_s).asFloat(), 1234.5);
    EXPECT_EQ(ds->fieldByName(u"DAT"_s).asDate(), QDate(2024, 3, 5));
    // fieldByName throws for an unknown field and names both dataset and field, while findField
    // answers with something that tests false. Code that can do without the field needs the
    // second.
    EXPECT_EQ(errorOf([&] { ds->fieldByName(u"NOSUCH"_s); }), u"adodsTITLIST: поле 'NOSUCH' не знайдено"_s);
    EXPECT_FALSE(ds->findField(u"NOSUCH"_s));
}

TEST_F(DataSetDbf, OnlyASelectOfAWholeTableRunsOnAReportTable)
{
    makeTitlist(ThreeRows);
    struct Case {
        const char* command;
        bool accepted;
    };
    // Letter case, extra spaces, a closing semicolon and square brackets round the name make no
    // difference. A list of fields, a condition, another statement or a path in place of a table
    // name is refused.
    const Case cases[] = {
        {"select * from Titlist", true},
        {"SELECT * FROM titlist;", true},
        {"  Select  *  From  TITLIST  ", true},
        {"select * from [Titlist]", true},
        {"select NAME from Titlist", false},
        {"select * from Titlist where ZVIT_GOD = 2024", false},
        {"delete from Titlist", false},
        {"select * from ../Titlist", false},
    };
    for (const Case& c : cases) {
        // A new dataset for each command, so that one accepted earlier cannot leave the next case
        // active.
        DataSet ds(u"adodsTry"_s);
        ds.setConnection(&conn);
        ds.setCommandText(QString::fromLatin1(c.command));
        const QString err = errorOf([&] { ds.open(); });
        EXPECT_EQ(err.isEmpty(), c.accepted) << c.command << " -> " << err.toStdString();
        EXPECT_EQ(ds.isActive(), c.accepted) << c.command;
    }
}

TEST_F(DataSetDbf, AMissingTableOrFolderIsAnErrorNamingIt)
{
    DataSet ds(u"adodsNosuch"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from Nosuch"_s);
    const QString err = errorOf([&] { ds.open(); });
    EXPECT_TRUE(err.contains(u"Nosuch"_s)) << err.toStdString();
    EXPECT_FALSE(ds.isActive());

    DbfConnection gone(u"adocGone"_s);
    // Pointing a connection at a folder that does not exist raises nothing by itself; the error
    // comes from open, and the connection then stays closed.
    gone.setFolder(folder() / "absent");
    const QString folderErr = errorOf([&] { gone.open(); });
    EXPECT_TRUE(folderErr.contains(u"absent"_s)) << folderErr.toStdString();
    EXPECT_FALSE(gone.isOpen());
}

TEST_F(DataSetDbf, TableFileFindsTheExistingSpellingOrNamesANewFile)
{
    makeTitlist({});
    // The name asked for differs in case from the file on disk, and the path returned has the
    // spelling on disk. For a table that does not exist, the path is the asked name as it stands
    // with ".dbf" added.
    EXPECT_EQ(conn.tableFile(u"Titlist"_s), folder() / "TITLIST.DBF");
    EXPECT_TRUE(conn.hasTable(u"titlist"_s));
    EXPECT_EQ(conn.tableFile(u"Zmist"_s), folder() / "Zmist.dbf");
    EXPECT_FALSE(conn.hasTable(u"Zmist"_s));
    // A name that leads out of the folder is answered in two ways: hasTable says false, and
    // tableFile throws, since it has no path to give.
    EXPECT_FALSE(conn.hasTable(u"../TITLIST"_s));
    EXPECT_FALSE(errorOf([&] { conn.tableFile(u"../TITLIST"_s); }).isEmpty());
}

TEST_F(DataSetDbf, TheCursorStopsAtBothEnds)
{
    makeTitlist({});
    auto empty = openTable(u"TITLIST"_s);
    // With no rows both ends are reached at once and the row number is 0, a value no real row has.
    // Moving changes nothing, and a field read gives an invalid QVariant instead of an error.
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(empty->recNo(), 0);
    empty->next();
    empty->prior();
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recNo(), 0);
    EXPECT_FALSE(empty->fieldByName(u"NAME"_s).value().isValid());

    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    // Right after opening, the cursor is on row 1 and bof is already true. So bof does not mean
    // that there is no row; only eof and bof together do that here.
    EXPECT_TRUE(ds->bof());
    EXPECT_FALSE(ds->eof());
    EXPECT_EQ(ds->recNo(), 1);

    QStringList walked;
    for (ds->first(); !ds->eof(); ds->next())
        walked.append(ds->value(u"NAME"_s).toString());
    EXPECT_EQ(walked, (QStringList{u"Перший"_s, u"Другий"_s, u"Третя"_s}));
    EXPECT_EQ(ds->recNo(), 3); // eof leaves the cursor on the last row

    // Since eof left the cursor on row 3 and not behind it, one step back lands on row 2 and
    // clears eof.
    ds->prior();
    EXPECT_FALSE(ds->eof());
    EXPECT_EQ(ds->recNo(), 2);
    // The first step reaches row 1; the second finds nothing before it, stays there and gives bof.
    ds->prior();
    ds->prior();
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(ds->recNo(), 1);

    ds->setRecNo(3);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Третя"_s);
    // A number past the last row raises no error: the cursor is on row 3 afterwards.
    ds->setRecNo(99);
    EXPECT_EQ(ds->recNo(), 3);

    ds->close();
    EXPECT_FALSE(ds->isActive());
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(ds->recordCount(), 0);
}

TEST_F(DataSetDbf, ValuesAreSetOnlyInEditOrInsertState)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    // In browse state setValue throws before it touches the row, so the name read next is the old
    // one.
    EXPECT_EQ(errorOf([&] { ds->setValue(u"NAME"_s, u"x"_s); }), u"Набір даних не в режимі редагування чи додавання"_s);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Перший"_s);

    ds->edit();
    EXPECT_EQ(ds->state(), DataSet::State::Edit);
    ds->setValue(u"NAME"_s, u"Оновлений"_s);
    ds->setValue(u"SUMA"_s, u"1 234,75"_s); // typed as a window shows it
    // Day before month: this is 1 February. The money above is read with its grouping space and
    // decimal comma, giving 1234.75.
    ds->setValue(u"DAT"_s, u"01.02.2024"_s);
    EXPECT_DOUBLE_EQ(ds->value(u"SUMA"_s).toDouble(), 1234.75);
    EXPECT_EQ(ds->value(u"DAT"_s).toDate(), QDate(2024, 2, 1));
    // Cancel drops the three values set since edit and leaves nothing pending, as if the row had
    // never been opened for editing.
    ds->cancel();
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Перший"_s);
    EXPECT_FALSE(ds->hasPendingUpdates());

    // Moving the cursor posts the edit.
    ds->edit();
    ds->setValue(u"NAME"_s, u"Оновлений"_s);
    // The move posts the edit into the dataset's cache, not into the table, which is why there are
    // pending updates afterwards.
    ds->next();
    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    ds->prior();
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Оновлений"_s);
    EXPECT_TRUE(ds->hasPendingUpdates());
}

TEST_F(DataSetDbf, InsertAndAppendPlaceTheNewRowAndCancelRemovesIt)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    ds->setRecNo(2);
    // The new row takes the place of the current one: inserted at row 2, it becomes row 2 and
    // Другий moves to row 3. After the cancel Другий is row 2 again, with the cursor on it.
    ds->insert();
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->recordCount(), 4);
    ds->cancel();
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Другий"_s);

    ds->append();
    EXPECT_EQ(ds->recNo(), 4);
    ds->setValue(u"NAME"_s, u"Четвертий"_s);
    ds->post();
    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_EQ(ds->recordCount(), 4);

    // Deleting in insert state drops the new row.
    ds->append();
    // The dropped row was the last, so the cursor falls back on the row before it, Четвертий.
    ds->deleteRecord();
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Четвертий"_s);

    // Editing an empty set adds its first row, as the one-row sections expect.
    makeTable(u"ZMIST.DBF"_s, {{u"NAME"_s, 'C', 20}}, {});
    auto zmist = openTable(u"Zmist"_s);
    // With no row to edit, edit acts as an insert, so the state is Insert and the row count goes
    // from 0 to 1.
    zmist->edit();
    EXPECT_EQ(zmist->state(), DataSet::State::Insert);
    EXPECT_EQ(zmist->recordCount(), 1);
}

TEST_F(DataSetDbf, AppliedUpdatesReachTheTableInOneStep)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    // The steps below mix an edit, an insert, a deletion and an append, with no post before the
    // last one: each move of the cursor posts the row it leaves. The dataset then holds Оновлений,
    // Вставлений, Другий, Доданий, in this order.
    ds->edit();
    ds->setValue(u"NAME"_s, u"Оновлений"_s);
    ds->setValue(u"OPYS"_s, QString(3000, u'ж'));
    ds->setRecNo(2);
    ds->insert();
    ds->setValue(u"E_EDRPOU"_s, u"87654321"_s);
    ds->setValue(u"NAME"_s, u"Вставлений"_s);
    ds->setValue(u"SUMA"_s, 10.5);
    // A date field keeps only the date of a date with time. The flag below takes the number 1 as
    // true, and the year further down takes the text "2025" as a number.
    ds->setValue(u"DAT"_s, QDateTime(QDate(2024, 6, 30), QTime(12, 0)));
    ds->setValue(u"OK"_s, 1);
    // Posts the inserted row and goes to the last one, which is still Третя because the insert was
    // made above it.
    ds->last();
    ds->deleteRecord(); // Третя
    ds->append();
    ds->setValue(u"NAME"_s, u"Доданий"_s);
    ds->setValue(u"ZVIT_GOD"_s, u"2025"_s);
    ds->post();

    // Nothing is written before the updates are applied.
    EXPECT_EQ(tableRows(u"TITLIST.DBF"_s).size(), 3);
    EXPECT_TRUE(ds->hasPendingUpdates());
    ds->applyUpdates();
    EXPECT_FALSE(ds->hasPendingUpdates());

    // The file order differs from the order the dataset had: Другий keeps its place as an existing
    // record, and Вставлений, inserted above it, now stands after it. The result is Оновлений,
    // Другий, Вставлений, Доданий.
    const QList<QVariantList> rows = tableRows(u"TITLIST.DBF"_s);
    ASSERT_EQ(rows.size(), 4);
    Table t = Table::open(vz::files::toPath(file(u"TITLIST.DBF"_s)));
    // This count includes records marked deleted, unlike the rows above, so 4 shows that the
    // record of Третя is really gone from the file.
    EXPECT_EQ(t.recordCount(), 4); // the deleted record is packed away
    t.close();
    EXPECT_EQ(rows[0][2].toString(), u"Оновлений"_s);
    EXPECT_EQ(rows[0][7].toString(), QString(3000, u'ж'));
    EXPECT_EQ(rows[1][2].toString(), u"Другий"_s);
    // New rows go to the end of the table, in dataset order.
    EXPECT_EQ(rows[2][0].toString(), u"87654321"_s);
    EXPECT_EQ(rows[2][2].toString(), u"Вставлений"_s);
    EXPECT_DOUBLE_EQ(rows[2][3].toDouble(), 10.5);
    EXPECT_EQ(rows[2][5].toDate(), QDate(2024, 6, 30));
    EXPECT_EQ(rows[2][6].toBool(), true);
    EXPECT_EQ(rows[3][2].toString(), u"Доданий"_s);
    EXPECT_DOUBLE_EQ(rows[3][1].toDouble(), 2025.0);

    // The dataset shows what the table holds, the cursor on the row it was on.
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Доданий"_s);
    // The dataset has taken over the file's order: Вставлений was row 2 before the updates were
    // applied and is row 3 now.
    ds->setRecNo(3);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Вставлений"_s);
    // No work files are left in the report folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"TITLIST.DBF"_s, u"TITLIST.DBT"_s}));
}

TEST_F(DataSetDbf, DbfreadReadsTheAppliedRows)
{
    // The written table is read here by the Python library dbfread, a reader that shares no code
    // with the one under test. Without Python there is nothing to compare, so the test is skipped
    // and not failed.
    if (!QFile::exists(u"/usr/bin/python3"_s))
        GTEST_SKIP() << "no /usr/bin/python3";
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    ds->first();
    ds->deleteRecord();
    // After the deletion the cursor is on the following row, Другий, which becomes the first
    // record of the file.
    ds->edit();
    ds->setValue(u"NAME"_s, u"Банк «Надія»"_s);
    ds->setValue(u"SUMA"_s, u"99,99"_s);
    ds->append();
    ds->setValue(u"NAME"_s, u"Новий"_s);
    ds->setValue(u"DAT"_s, QDate(2025, 1, 15));
    ds->setValue(u"OPYS"_s, u"Примітка"_s);
    ds->applyUpdates();

    const QJsonArray read = vz::support::dbfreadRows(file(u"TITLIST.DBF"_s), vz::support::DbfValues::AsRead);
    QJsonArray rows;
    for (const QJsonValue& r : read) {
        const QJsonObject o = r.toObject();
        rows.append(QJsonArray{o[u"NAME"_s], o[u"SUMA"_s], o[u"DAT"_s], o[u"OPYS"_s]});
    }
    ASSERT_EQ(rows.size(), 3);
    // Code page 866 has no «»: the engine writes plain quotes.
    EXPECT_EQ(rows[0].toArray(), (QJsonArray{u"Банк \"Надiя\""_s, 99.99, QJsonValue(), QJsonValue()}));
    EXPECT_EQ(rows[1][0].toString(), u"Третя"_s);
    // Code page 866 has no Ukrainian і either. It is written as a Latin i, so the texts expected
    // here and in the first row are spelt with that letter.
    EXPECT_EQ(rows[2].toArray(), (QJsonArray{u"Новий"_s, QJsonValue(), u"2025-01-15"_s, u"Примiтка"_s}));
}

TEST_F(DataSetDbf, ARefusedRowIsNamedAndLosesNothing)
{
    makeTitlist(ThreeRows);
    // Both files are hashed, since a refused save must leave the memo file as it was too. The
    // append below carries a memo, so there is memo text to write.
    const QByteArray dbfBefore = hashOf(file(u"TITLIST.DBF"_s));
    const QByteArray dbtBefore = hashOf(file(u"TITLIST.DBT"_s));
    auto ds = openTable(u"TITLIST"_s);
    ds->edit();
    ds->setValue(u"NAME"_s, u"Добре"_s);
    ds->next();
    // The text is too long for its field, yet neither setValue nor the post made by append
    // objects. Lengths are judged only when the updates are applied.
    ds->edit();
    ds->setValue(u"NAME"_s, u"Задовга назва, що не влазить у поле"_s); // 35 characters in a C(20)
    ds->append();
    ds->setValue(u"OPYS"_s, u"memo of a new row"_s);
    ds->post();

    const QString err = errorOf([&] { ds->applyUpdates(); });
    // The number is the row's place in the dataset, counting from 1, so that the user can find it.
    EXPECT_TRUE(err.contains(u"рядок 2"_s)) << err.toStdString();
    EXPECT_TRUE(err.contains(u"NAME"_s)) << err.toStdString(); // the engine's message names the field
    // Row 1 had a valid change and was not written either: one refused row stops the whole save.
    // Two entries in the folder, the table and its memo file, mean that no work file stayed
    // behind.
    EXPECT_EQ(hashOf(file(u"TITLIST.DBF"_s)), dbfBefore);
    EXPECT_EQ(hashOf(file(u"TITLIST.DBT"_s)), dbtBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // The edits are still there to be fixed and saved again.
    EXPECT_TRUE(ds->hasPendingUpdates());
    EXPECT_EQ(ds->recordCount(), 4);
    // Only the refused row needs to be corrected. The change of row 1 and the appended row are
    // still pending and go out with the same second call.
    ds->setRecNo(2);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Задовга назва, що не влазить у поле"_s);
    ds->edit();
    ds->setValue(u"NAME"_s, u"Коротка"_s);
    ds->applyUpdates();

    const QList<QVariantList> rows = tableRows(u"TITLIST.DBF"_s);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][2].toString(), u"Добре"_s);
    EXPECT_EQ(rows[1][2].toString(), u"Коротка"_s);
    EXPECT_EQ(rows[3][7].toString(), u"memo of a new row"_s);
}

TEST_F(DataSetDbf, CancelUpdatesShowsTheTableRowsAgain)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    ds->edit();
    ds->setValue(u"NAME"_s, u"Оновлений"_s);
    ds->next();
    ds->deleteRecord();
    ds->append();
    ds->setValue(u"NAME"_s, u"Новий"_s);
    // At this point there is a posted edit of row 1, a deleted row 2 and an appended row not yet
    // posted. All three are dropped, and the state goes from Insert back to Browse.
    ds->cancelUpdates();

    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_FALSE(ds->hasPendingUpdates());
    QStringList names;
    for (ds->first(); !ds->eof(); ds->next())
        names.append(ds->value(u"NAME"_s).toString());
    EXPECT_EQ(names, (QStringList{u"Перший"_s, u"Другий"_s, u"Третя"_s}));
    ds->applyUpdates(); // nothing to write
    EXPECT_EQ(tableRows(u"TITLIST.DBF"_s).size(), 3);
}

// What a dataset holds, its pending changes included, is kept and given back whole after changes
// of its rows, a reread of its table and a close; the changes kept still go into the table.
TEST_F(DataSetDbf, AKeptDatasetIsGivenBackWithItsPendingChangesAfterItsTableChanged)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    ds->edit();
    ds->setValue(u"NAME"_s, u"Оновлений"_s);
    ds->post();
    ds->next();
    ds->deleteRecord();
    // Taken in browse state, with one changed row and one deletion pending. Nothing done to the
    // dataset later may alter what is kept.
    const std::shared_ptr<const DataSet::Kept> kept = ds->keep();
    const auto names = [&ds] {
        QStringList out;
        for (ds->first(); !ds->eof(); ds->next())
            out.append(ds->value(u"NAME"_s).toString());
        return out;
    };
    // Reading the names walks the cursor through the rows, so the position is not part of what
    // this test compares.
    const QStringList held = names();
    ASSERT_EQ(held, (QStringList{u"Оновлений"_s, u"Третя"_s}));

    // The same kept state is restored twice, so a restore must not use it up. The first round puts
    // it back over rows reread from the table, the second into a dataset that is closed and
    // becomes active again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ds->first();
        ds->edit();
        ds->setValue(u"NAME"_s, u"Інший"_s);
        ds->post();
        ds->append();
        ds->setValue(u"NAME"_s, u"Доданий"_s);
        ds->post();
        if (round == 0)
            ds->refresh();
        else
            ds->close();
        ds->restore(*kept);
        EXPECT_EQ(ds->state(), DataSet::State::Browse);
        EXPECT_TRUE(ds->hasPendingUpdates());
        EXPECT_EQ(names(), held);
    }
    // The restored changes must still know their records: the new name goes into the first record
    // and the deletion takes out Другий, which leaves two.
    ds->applyUpdates();
    const QList<QVariantList> rows = tableRows(u"TITLIST.DBF"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][2].toString(), u"Оновлений"_s);
    EXPECT_EQ(rows[1][2].toString(), u"Третя"_s);

    // A dataset kept closed is closed again.
    DataSet closed(u"adodsTitlist"_s);
    closed.setConnection(&conn);
    closed.setCommandText(u"select * from TITLIST"_s);
    // Kept before the dataset was ever opened, so restoring it has to close what open brought in.
    const std::shared_ptr<const DataSet::Kept> none = closed.keep();
    closed.open();
    closed.restore(*none);
    EXPECT_FALSE(closed.isActive());
}

TEST_F(DataSetDbf, MaxRecordsOneReadsOnlyTheFirstRow)
{
    // Record 0 is deleted, so the limit of one has to count live records; if it counted deleted
    // ones the dataset would be empty.
    makeTitlist(ThreeRows, {0});
    DataSet ds(u"adodsKorp_sec"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from Titlist"_s);
    ds.setMaxRecords(1);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Другий"_s); // the first live record

    ds.edit();
    ds.setValue(u"NAME"_s, u"Один"_s);
    // The single row shown is the second record of the file. The change must go to that record,
    // and Третя, which the dataset never read, must survive the rewrite.
    ds.applyUpdates();
    const QList<QVariantList> rows = tableRows(u"TITLIST.DBF"_s);
    ASSERT_EQ(rows.size(), 2); // the unread row stays
    EXPECT_EQ(rows[0][2].toString(), u"Один"_s);
    EXPECT_EQ(rows[1][2].toString(), u"Третя"_s);
}

TEST_F(DataSetDbf, TheDatasetHoldsNoFileOpenAndSurvivesATableReplacedUnderIt)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    // The dataset is open at this moment, so a table or memo file left open would be listed among
    // the descriptors.
    for (const QString& f : openFiles())
        EXPECT_FALSE(f.contains(u"TITLIST"_s, Qt::CaseInsensitive)) << f.toStdString();

    // A save lays a fresh table under the open dataset; the dataset still shows what it read.
    QFile::remove(file(u"TITLIST.DBF"_s));
    // The memo goes as well, so that both files are new. Until refresh the dataset answers from
    // the rows it keeps in memory, hence the old count of 3 below.
    QFile::remove(file(u"TITLIST.DBT"_s));
    makeTitlist({{u"1"_s, 2020.0, u"Новий файл"_s}});
    EXPECT_EQ(ds->recordCount(), 3);
    ds->refresh();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Новий файл"_s);
}

TEST_F(DataSetDbf, ManyRowsLetGoAreFreedOnceTheEventLoopRunsAndTheTableReadsAgainAtOnce)
{
    QList<QVariantList> rows;
    for (int i = 0; i < 600; ++i)
        rows.append({u"12345678"_s, 2024.0, u"Рядок %1"_s.arg(i), double(i)});
    makeTitlist(rows);
    auto ds = openTable(u"TITLIST"_s);
    ASSERT_EQ(ds->recordCount(), 600);
    // QString shares its buffer between copies. While the dataset's row lives, this copy is not
    // the sole owner and isDetached gives false; it turns true when the last other holder is gone.
    // That makes the string a probe for the release of the row.
    const QString kept = ds->rowValue(599, 2).toString();
    EXPECT_FALSE(kept.isDetached()); // shared with the dataset's row

    ds->close();
    EXPECT_FALSE(ds->isActive());
    // Opened again before the event loop had a chance to run, so the rows of the first read may
    // still be waiting to be freed. The new read must neither wait for them nor mix with them.
    ds->open();
    EXPECT_EQ(ds->recordCount(), 600);
    EXPECT_EQ(ds->rowValue(599, 2).toString(), u"Рядок 599"_s);
    ds->close();

    // The rows of both reads go once the event loop has run and the worker is done; nothing of
    // them is kept.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(kept.isDetached());
    EXPECT_EQ(kept, u"Рядок 599"_s);
}

TEST_F(DataSetDbf, UpdatesOfRowsChangedInTheTableSinceTheReadAreRefused)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    {
        // Another writer changes the first record behind the open dataset. The block closes the
        // table before the hash is taken, so that the hash covers this change.
        Table t = Table::open(vz::files::toPath(file(u"TITLIST.DBF"_s)), true);
        t.setValue(0, 2, u"Чужа зміна"_s);
        t.close();
    }
    const QByteArray before = hashOf(file(u"TITLIST.DBF"_s));
    ds->edit();
    ds->setValue(u"NAME"_s, u"Моя зміна"_s);
    // The record no longer holds what the dataset read, so writing would wipe out the other
    // change. The call is refused with the number of the row, the file keeps the foreign value,
    // and the user's edit stays pending.
    const QString err = errorOf([&] { ds->applyUpdates(); });
    EXPECT_TRUE(err.contains(u"рядок 1"_s)) << err.toStdString();
    EXPECT_EQ(hashOf(file(u"TITLIST.DBF"_s)), before);
    EXPECT_TRUE(ds->hasPendingUpdates());
}

TEST_F(DataSetDbf, SignalsFollowTheCursorAndTheValues)
{
    makeTitlist(ThreeRows);
    DataSet ds(u"adodsTitlist"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from TITLIST"_s);
    // The spies are attached before open, so they also hear what opening sends out. For the reset
    // and state signals only a lower bound is checked below, because their exact number is not
    // part of the rule.
    QSignalSpy opened(&ds, &DataSet::afterOpen);
    QSignalSpy scrolled(&ds, &DataSet::scrolled);
    QSignalSpy changed(&ds, &DataSet::dataChanged);
    QSignalSpy reset(&ds, &DataSet::rowsReset);
    QSignalSpy state(&ds, &DataSet::stateChanged);
    ds.open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_GE(reset.count(), 1);
    EXPECT_GE(state.count(), 1);

    // Opening may already have sent this signal, so the spy is emptied to count the one move
    // alone.
    scrolled.clear();
    ds.next();
    EXPECT_EQ(scrolled.count(), 1);
    ds.edit();
    ds.setValue(u"NAME"_s, u"Інший"_s);
    ASSERT_EQ(changed.count(), 1);
    // takeFirst also removes the signal from the spy, so a count of 0 after the second setValue
    // means that this call sent nothing.
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 2);
    ds.setValue(u"NAME"_s, u"Інший"_s); // the same value again changes nothing
    EXPECT_EQ(changed.count(), 0);

    // Disabled controls hear nothing until the outermost enable, which resets once.
    ds.disableControls();
    // The calls nest and are counted: after two disables the first enable changes nothing, and the
    // second one wakes the controls.
    ds.disableControls();
    reset.clear();
    scrolled.clear();
    // One value change and two moves happen in silence. None of them is sent later one by one; a
    // single rowsReset stands for them, and listeners must then read everything anew.
    ds.setValue(u"NAME"_s, u"Ще інший"_s);
    ds.next();
    ds.first();
    ds.enableControls();
    EXPECT_TRUE(ds.controlsDisabled());
    EXPECT_EQ(reset.count(), 0);
    ds.enableControls();
    EXPECT_FALSE(ds.controlsDisabled());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(scrolled.count(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(DataSetDbf, NewRecordLetsAHandlerSetDefaults)
{
    makeTitlist(ThreeRows);
    auto ds = openTable(u"TITLIST"_s);
    // The handler calls setValue, which is refused outside edit and insert state, so the signal
    // has to come after the state has become Insert. It is sent for append and for insert alike.
    QObject::connect(ds.get(), &DataSet::newRecord, [&] {
        ds->setValue(u"E_EDRPOU"_s, u"12345678"_s);
        ds->setValue(u"ZVIT_GOD"_s, 2024);
    });
    ds->append();
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(ds->value(u"ZVIT_GOD"_s), QVariant(2024));
    // Leaving the appended row posts it, so the insert that follows starts from browse state.
    ds->setRecNo(1);
    ds->insert();
    EXPECT_EQ(ds->value(u"ZVIT_GOD"_s), QVariant(2024));
}

// Bank notes: ISPREF rows belong to the ISPRYM row of the same NN.
class MasterDetail : public DataSetDbf {
protected:
    // The base set-up runs first, since the tables are made in its folder. Both handlers are
    // connected before the master is opened, or the afterOpen one would miss its signal. The
    // master opens before the detail, so the detail finds a current master row to filter by.
    void SetUp() override
    {
        DataSetDbf::SetUp();
        makeTable(u"ISPRYM.DBF"_s, {{u"NN"_s, 'N', 4}, {u"NAME"_s, 'C', 30}},
                  {{1.0, u"Перша примітка"_s}, {2.0, u"Друга"_s}, {3.0, u"Третя"_s}});
        makeTable(u"ISPREF.DBF"_s, {{u"NN"_s, 'N', 4}, {u"TXT"_s, 'C', 30}},
                  {{1.0, u"1a"_s}, {2.0, u"2a"_s}, {1.0, u"1b"_s}, {3.0, u"3a"_s}, {1.0, u"1c"_s}, {2.0, u"2b"_s}});
        prym = std::make_unique<DataSet>(u"adodsISPRYM"_s);
        pref = std::make_unique<DataSet>(u"adodsISPREF"_s);
        prym->setConnection(&conn);
        prym->setCommandText(u"select * from ISPRYM"_s);
        pref->setConnection(&conn);
        pref->setCommandText(u"select * from ISPREF"_s);
        // The detail shows only rows whose NN equals the NN of the master's current row. The
        // ISPREF rows are stored mixed, 1, 2, 1, 3, 1, 2, so the filter cannot rely on their
        // order.
        pref->setMaster(prym.get(), u"NN"_s, u"NN"_s);
        // adodsISPRYMAfterOpen and adodsISPRYMBeforeDelete of the bank statements module
        QObject::connect(prym.get(), &DataSet::afterOpen, [this] {
            maxNN = 0;
            for (prym->first(); !prym->eof(); prym->next())
                maxNN = qMax(maxNN, int(prym->fieldByName(u"NN"_s).asInteger()));
            // The walk above left the master on its last row; without this step the detail would
            // start with the rows of NN 3.
            prym->first();
        });
        QObject::connect(prym.get(), &DataSet::beforeDelete, [this] {
            // Read once, before anything is deleted, while the master row is still the current
            // one.
            const auto nn = prym->value(u"NN"_s);
            pref->first();
            while (!pref->eof()) {
                // After a deletion the following row is already under the cursor, so next is
                // called only for a row that stays. Calling it after a deletion too would skip
                // every second matching row.
                if (pref->value(u"NN"_s) == nn)
                    pref->deleteRecord();
                else
                    pref->next();
            }
        });
        prym->open();
        pref->open();
    }

    // Reads by row index from 0, so the detail's cursor stays where the test left it. The count
    // covers only the rows that pass the filter; column 1 is TXT.
    QStringList detailTexts()
    {
        QStringList out;
        for (int r = 0; r < pref->recordCount(); ++r)
            out.append(pref->rowValue(r, 1).toString());
        return out;
    }

    std::unique_ptr<DataSet> prym, pref;
    // Starts at -1, a value the handler cannot produce, as it begins from 0. A 3 in the test
    // therefore proves that the handler ran and saw every master row.
    int maxNN = -1;
};

TEST_F(MasterDetail, TheDetailShowsTheRowsOfTheMastersCurrentRow)
{
    EXPECT_EQ(maxNN, 3);
    EXPECT_EQ(detailTexts(), (QStringList{u"1a"_s, u"1b"_s, u"1c"_s}));
    EXPECT_EQ(pref->recNo(), 1);
    prym->next();
    EXPECT_EQ(detailTexts(), (QStringList{u"2a"_s, u"2b"_s}));
    prym->last();
    EXPECT_EQ(detailTexts(), (QStringList{u"3a"_s}));

    // A new detail row takes the master's key.
    pref->append();
    // The master is on NN 3, and the new row has this key before the test sets any field. Without
    // it the row would not belong to the rows on show.
    EXPECT_EQ(pref->value(u"NN"_s), QVariant(3));
    pref->setValue(u"TXT"_s, u"3b"_s);
    prym->first(); // posts the detail row
    EXPECT_EQ(pref->state(), DataSet::State::Browse);
    EXPECT_EQ(detailTexts(), (QStringList{u"1a"_s, u"1b"_s, u"1c"_s}));

    // Hidden rows are kept and written.
    pref->applyUpdates();
    const QList<QVariantList> rows = tableRows(u"ISPREF.DBF"_s);
    // Six records from the set-up and one new. Only the three rows of NN 1 are visible during the
    // save, so the file would come out short if the filter limited what is written.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_DOUBLE_EQ(rows[6][0].toDouble(), 3.0);
    EXPECT_EQ(rows[6][1].toString(), u"3b"_s);
    EXPECT_EQ(detailTexts(), (QStringList{u"1a"_s, u"1b"_s, u"1c"_s}));
}

TEST_F(MasterDetail, DeletingAMasterRowRemovesItsDetailRowsOnly)
{
    prym->first(); // NN 1, with three detail rows
    // The detail rows are deleted by the beforeDelete handler, while NN 1 is still current. Then
    // the next master row moves up, and the detail shows the rows of NN 2.
    prym->deleteRecord();
    EXPECT_EQ(prym->recordCount(), 2);
    EXPECT_EQ(prym->value(u"NN"_s), QVariant(2));
    EXPECT_EQ(detailTexts(), (QStringList{u"2a"_s, u"2b"_s}));

    // Each dataset writes its own table. Saving the master does not save the deletions in the
    // detail, so both calls are needed.
    prym->applyUpdates();
    pref->applyUpdates();
    QStringList left;
    for (const QVariantList& r : tableRows(u"ISPREF.DBF"_s))
        left.append(r[1].toString());
    EXPECT_EQ(left, (QStringList{u"2a"_s, u"3a"_s, u"2b"_s}));
    EXPECT_EQ(tableRows(u"ISPRYM.DBF"_s).size(), 2);
}

TEST_F(MasterDetail, ChangingTheMastersKeyRefiltersTheDetail)
{
    prym->edit();
    prym->setValue(u"NN"_s, 2);
    // The filter follows the value as soon as it is set, before any post, and cancel brings the
    // old key and its rows back.
    EXPECT_EQ(detailTexts(), (QStringList{u"2a"_s, u"2b"_s}));
    prym->cancel();
    EXPECT_EQ(detailTexts(), (QStringList{u"1a"_s, u"1b"_s, u"1c"_s}));

    prym->close();
    EXPECT_EQ(pref->recordCount(), 0); // no master row, no detail rows
    EXPECT_TRUE(pref->eof());
}

// ---- damaged and linked tables ----

TEST_F(DataSetDbf, ADamagedTableOpensAsFarAsItIsSoundAndItsFaultsAreTold)
{
    makeTitlist({{u"1"_s, 2024, u"Перша"_s}, {u"2"_s, 2024, u"Друга"_s}, {u"3"_s, 2024, u"Третя"_s}});
    {
        QFile f(file(u"TITLIST.DBF"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A record takes 81 bytes: the deletion mark and fields of 10, 4, 20, 15, 12, 8, 1 and 10.
        // Cutting 20 bytes takes the end byte and 19 bytes of record 3, which keeps 62 of its 81.
        ASSERT_TRUE(f.resize(f.size() - 20)); // the end-of-file byte and part of the last record
    }
    QList<QStringList> told;
    const vz::data::ProblemReporter previous =
        vz::data::setProblemReporter([&told](const QStringList& problems) { told.append(problems); });
    auto ds = openTable(u"TITLIST"_s);
    // The reporter refers to the local list, so the previous one is put back as soon as the table
    // has been opened.
    vz::data::setProblemReporter(previous);

    EXPECT_EQ(ds->recordCount(), 2);
    const QStringList expected = {
        u"Пошкоджено таблицю \"%1\": файл закінчується посеред запису 3; прочитано 2 цілих записів"_s.arg(
            QDir::toNativeSeparators(file(u"TITLIST.DBF"_s)))};
    EXPECT_EQ(ds->problems(), expected);
    // The reporter was called once, with the same list that the dataset itself gives.
    EXPECT_EQ(told, QList<QStringList>{expected});

    // A save writes the whole records back and leaves a sound table.
    ds->last();
    ds->edit();
    ds->setValue(u"NAME"_s, u"Інша"_s);
    ds->post();
    ds->applyUpdates();
    ds->refresh();
    EXPECT_TRUE(ds->problems().isEmpty());
    // The reread puts the cursor on the first row, so this reads Перша and not the row just
    // changed.
    EXPECT_EQ(ds->value(u"NAME"_s), QVariant(u"Перша"_s));
}

// What a dataset shows: each value of each row with its type.
QList<QVariantList> shown(const DataSet& ds)
{
    QList<QVariantList> out;
    // Goes by row index, so the dataset's cursor does not move and the comparison does not disturb
    // the test.
    for (int r = 0; r < ds.recordCount(); ++r) {
        QVariantList row;
        for (int f = 0; f < ds.fieldCount(); ++f)
            row.append(ds.rowValue(r, f));
        out.append(row);
    }
    return out;
}

void expectSameRows(const QList<QVariantList>& a, const QList<QVariantList>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype r = 0; r < a.size(); ++r) {
        ASSERT_EQ(a[r].size(), b[r].size()) << "row " << r;
        for (qsizetype f = 0; f < a[r].size(); ++f) {
            // The types are compared as well because equality of QVariant converts between
            // numbers: an int 2024 equals a double 2024.0, and a difference in kind would go
            // unnoticed.
            EXPECT_EQ(a[r][f].typeId(), b[r][f].typeId()) << "row " << r << ", field " << f;
            EXPECT_EQ(a[r][f], b[r][f]) << "row " << r << ", field " << f;
        }
    }
}

TEST_F(DataSetDbf, RefreshFromTheTableJustWrittenGivesWhatReadingItsFileGives)
{
    // A row read from the file (its memo too), then rows appended and written, with the memos
    // of a memo file that had blocks before them.
    makeTitlist({ThreeRows[0], ThreeRows[1]}, {1});
    const auto path = vz::files::toPath(file(u"TITLIST.DBF"_s));
    auto ds = openTable(u"Titlist"_s);
    Table t = Table::open(path, true);
    for (const QVariantList& r : ThreeRows)
        t.appendRecord(r);
    // Values at the edges: a missing number, a name that fills its twenty characters, a whole
    // number beyond 32 bits, a zero, the date 1.1.0001, a false flag and a memo of 2400
    // characters.
    t.appendRecord({u"1"_s, QVariant(), QString(u"x"_s).repeated(20), 1e11, 0.0, QDate(1, 1, 1), false,
                    QString(u"довгий опис "_s).repeated(200)});
    t.flush();
    // Attached after the first open, so the one signal counted below comes from refreshFrom.
    QSignalSpy opened(ds.get(), &DataSet::afterOpen);
    ds->next();
    ASSERT_TRUE(ds->refreshFrom(t));
    t.close();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(ds->recNo(), 1);
    // The file has six records: one live, one deleted, and four appended. The deleted one is left
    // out, which gives five rows.
    EXPECT_EQ(ds->recordCount(), 5);
    const QList<QVariantList> fromTable = shown(*ds);
    ds->refresh();
    expectSameRows(fromTable, shown(*ds));
    // The rows keep their records: a change reaches the record it was read from.
    ds->setRecNo(5);
    ds->edit();
    ds->setValue(u"NAME"_s, u"Новий"_s);
    ds->post();
    ds->applyUpdates();
    EXPECT_EQ(tableRows(u"TITLIST.DBF"_s).last().at(2).toString(), u"Новий"_s);
}

TEST_F(DataSetDbf, RefreshFromAnotherFileOrADamagedTableIsLeftToAReadOfTheFile)
{
    makeTitlist(ThreeRows);
    makeTable(u"OTHER.DBF"_s, {{u"NAME"_s, 'C', 20}}, {{u"x"_s}});
    auto ds = openTable(u"Titlist"_s);
    const QList<QVariantList> before = shown(*ds);
    {
        Table other = Table::open(vz::files::toPath(file(u"OTHER.DBF"_s)), true);
        // The table belongs to another file, so refreshFrom answers false and leaves the rows as
        // they were. The caller learns from the answer that the file has to be read instead.
        EXPECT_FALSE(ds->refreshFrom(other));
    }
    expectSameRows(before, shown(*ds));

    {
        QFile f(file(u"TITLIST.DBF"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - 20)); // a record cut off
    }
    Table damaged = Table::open(vz::files::toPath(file(u"TITLIST.DBF"_s)), true);
    ASSERT_FALSE(damaged.problems().isEmpty());
    // A damaged table is turned down in the same way, although the file is the right one, and the
    // dataset keeps the three rows it had.
    EXPECT_FALSE(ds->refreshFrom(damaged));
    expectSameRows(before, shown(*ds));
}

TEST_F(DataSetDbf, ALinkedTableOrMemoIsNeitherReadNorWrittenThrough)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // Each round links one of the two files and leaves the other a plain file. Linking the memo
    // alone must be enough for both the save and the read to be refused.
    for (const QString& linked : {u"TITLIST.DBF"_s, u"TITLIST.DBT"_s}) {
        SCOPED_TRACE(linked.toStdString());
        makeTitlist({{u"1"_s, 2024, u"Перша"_s, 1.5, 2, QDate(2024, 1, 2), true, u"опис"_s}});
        auto ds = openTable(u"TITLIST"_s);
        const QString target = outside.filePath(linked);
        QFile::remove(target);
        ASSERT_TRUE(QFile::rename(file(linked), target));
        // The first argument is the file linked to, the second the name of the new link. From here
        // the name in the report folder leads to the file outside it.
        ASSERT_TRUE(QFile::link(target, file(linked)));
        const QByteArray before = hashOf(target);

        // Read before the link was laid, the rows are not written through it either.
        ds->edit();
        // The changed field is the memo, so the save concerns both the table and its memo file.
        ds->setValue(u"OPYS"_s, u"змінений"_s);
        ds->post();
        EXPECT_EQ(errorOf([&] { ds->applyUpdates(); }),
                  u"Не вдалося записати файл \"%1\": Файл є символьним посиланням, а програма не записує через посилання"_s
                      .arg(QDir::toNativeSeparators(file(linked))));
        ds->close();
        EXPECT_EQ(errorOf([&] { ds->open(); }),
                  u"Не вдалося прочитати файл \"%1\": Файл є символьним посиланням, а програма не читає через посилання"_s
                      .arg(QDir::toNativeSeparators(file(linked))));
        // Neither the refused save nor the refused read touched the file outside, and the link
        // itself was not replaced by a plain file.
        EXPECT_EQ(hashOf(target), before);
        EXPECT_TRUE(QFileInfo(file(linked)).isSymLink());
        EXPECT_TRUE(QDir(dir.path()).entryList({u".vzsave*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());
        // Removes the link, not its target, so the next round can lay a plain table under this
        // name.
        QFile::remove(file(linked));
    }
}

} // namespace

namespace {

// A value from outside the program goes into a table's number field whole or is refused, naming
// the field and the value; what the field keeps whole, other fields and blanks pass.
TEST(FieldValuesWhole, ANumberItsFieldWouldRoundOrCannotHoldIsRefusedNamingTheFieldAndTheValue)
{
    using vz::data::values::fieldFromDbf;
    // The field is given as the table declares it; its type, width and decimals decide whether the
    // value fits. The value is either a number or a text, and a text is judged by its own digits.
    struct WholeCase {
        vz::dbf::FieldDef field;
        QVariant value;
        QString refusal; // empty: taken
    };
    const WholeCase cases[] = {
        {{u"SUMA"_s, 'N', 17, 3}, u"12.125"_s, {}},
        {{u"SUMA"_s, 'N', 17, 3}, 12.1256, u"Число 12.1256 не вміщується в поле SUMA без округлення (знаків після коми не більше 3)"_s},
        {{u"SUMA"_s, 'N', 17, 3}, u" 7.00005 "_s, u"Число 7.00005 не вміщується в поле SUMA без округлення (знаків після коми не більше 3)"_s},
        {{u"KL"_s, 'N', 4, 0}, u"2.5"_s, u"Число 2.5 не вміщується в поле KL без округлення (знаків після коми не більше 0)"_s},
        {{u"KL"_s, 'N', 4, 0}, 12345, u"Число 12345 не вміщується в поле KL (ширина поля 4)"_s},
        {{u"N"_s, 'I', 4, 0}, 3000000000.0, u"Число 3000000000 не вміщується в поле N (ширина поля 10)"_s},
        {{u"N"_s, 'I', 4, 0}, 0.5, u"Число 0.5 не вміщується в поле N без округлення (знаків після коми не більше 0)"_s},
        {{u"N"_s, 'I', 4, 0}, -7, {}},
        {{u"NAME"_s, 'C', 3, 0}, u"1.23456"_s, {}},
        {{u"SUMA"_s, 'N', 17, 3}, QVariant(), {}},
        {{u"SUMA"_s, 'N', 17, 3}, u"  "_s, {}},
        {{u"SUMA"_s, 'N', 17, 3}, u"не число"_s, {}}, // the write refuses it itself
        // A text is judged by its digits as written, before a double rounds them: sixteen and
        // seventeen significant digits are more than a table keeps, and the decimals are counted
        // as they stand.
        {{u"SUMA"_s, 'N', 20, 2}, u"12345678901234.56"_s,
         u"Число 12345678901234.56 не вміщується в поле SUMA без округлення (значущих цифр не більше 15)"_s},
        {{u"SUMA"_s, 'N', 20, 2}, u"9999999999999.995"_s,
         u"Число 9999999999999.995 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 20, 2}, u"1234.567"_s,
         u"Число 1234.567 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 20, 2}, u"1234567890123.45"_s, {}},
        {{u"SUMA"_s, 'N', 20, 2}, u"1234,50"_s, {}},
        {{u"SUMA"_s, 'N', 20, 2}, u"-0.000"_s, {}},
        {{u"SUMA"_s, 'N', 20, 2}, u"+00012.10"_s, {}},
        {{u"SUMA"_s, 'N', 6, 2}, u"-123.4"_s, u"Число -123.4 не вміщується в поле SUMA (ширина поля 6)"_s},
        {{u"SUMA"_s, 'N', 6, 2}, u"123.4"_s, {}},
        {{u"KL"_s, 'N', 4, 0}, u"0012"_s, {}},
        {{u"N"_s, 'I', 4, 0}, u"2147483648"_s, u"Число 2147483648 не вміщується в поле N (ширина поля 10)"_s},
        // Every spelling the reader takes is judged on its digits: an exponent shifts the point,
        // a space of any kind groups digits, U+2212 is a minus. The general format's exponent
        // form of the program's older files still reads.
        {{u"SUMA"_s, 'N', 17, 2}, u"9999999999999.995e0"_s,
         u"Число 9999999999999.995e0 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"9 999999999999.995"_s,
         u"Число 9 999999999999.995 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"9\u00A0999999999999.995"_s,
         u"Число 9\u00A0999999999999.995 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"9\u2009999999999999,995"_s,
         u"Число 9\u2009999999999999,995 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"\u22129999999999999.995"_s,
         u"Число \u22129999999999999.995 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"1.2345678901234567e13"_s,
         u"Число 1.2345678901234567e13 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"999999999999999995e-5"_s,
         u"Число 999999999999999995e-5 не вміщується в поле SUMA без округлення (знаків після коми не більше 2)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"1e14"_s, u"Число 1e14 не вміщується в поле SUMA (ширина поля 17)"_s},
        {{u"SUMA"_s, 'N', 17, 2}, u"\u22129 999 999 999 999,99"_s, {}},
        {{u"SUMA"_s, 'N', 17, 2}, u"9999999999999.99e0"_s, {}},
        {{u"SUMA"_s, 'N', 17, 2}, u"+1.23E+3"_s, {}},
        {{u"SUMA"_s, 'N', 17, 2}, u"12345E\u22122"_s, {}},
        {{u"SUMA"_s, 'N', 20, 6}, u"1E-6"_s, {}},
        {{u"SUMA"_s, 'N', 20, 4}, u"1E-6"_s,
         u"Число 1E-6 не вміщується в поле SUMA без округлення (знаків після коми не більше 4)"_s},
        {{u"KL"_s, 'N', 4, 0}, u"1.5E3"_s, {}},
        {{u"KL"_s, 'N', 4, 0}, u"1.5E4"_s, u"Число 1.5E4 не вміщується в поле KL (ширина поля 4)"_s},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE((c.field.name + u' ' + c.value.toString()).toStdString());
        // Stays empty if nothing is thrown, which is what an accepted case expects. Only
        // PlatformError is caught; another exception fails the test.
        QString refusal;
        try {
            vz::data::values::requireWhole(fieldFromDbf(c.field), c.value);
        } catch (const vz::PlatformError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(refusal, c.refusal);
    }
}

// Every figure a field takes is written into Report.xml as a text that the same field takes when it
// is read back: the writer keeps at most the fifteen digits the reader allows.
TEST(FieldValuesWhole, AFigureAFieldTakesIsTakenAgainAsReportXmlWritesIt)
{
    using vz::data::values::fieldFromDbf;
    struct HeldCase {
        vz::dbf::FieldDef field;
        double value;
    };
    // The numbers need more digits than a text may have, or sit at the edge of their field. For
    // example, 0.1 + 0.2 is 0.30000000000000004 as a double, but fifteen digits give 0.3, which
    // suits three decimals. The last one is the lowest 32-bit integer.
    const HeldCase cases[] = {
        {{u"SUMA"_s, 'N', 20, 4}, 1234567890123.4567}, // thirteen whole digits and decimals
        {{u"SUMA"_s, 'N', 20, 2}, 9999999999999.99},    {{u"SUMA"_s, 'N', 20, 2}, -1234567890123.45},
        {{u"SUMA"_s, 'N', 20, 15}, 0.000000000000001},  {{u"SUMA"_s, 'N', 20, 6}, 0.000001},
        {{u"SUMA"_s, 'N', 20, 0}, 12345678901234567.0}, {{u"SUMA"_s, 'N', 20, 0}, 1e19},
        {{u"SUMA"_s, 'N', 17, 3}, 0.1 + 0.2},           {{u"KL"_s, 'N', 9, 0}, 999999999},
        {{u"N"_s, 'I', 4, 0}, -2147483648.0},
    };
    for (const HeldCase& c : cases) {
        const QString written = vz::fmt::XmlNumber(c.value);
        SCOPED_TRACE((c.field.name + u' ' + written).toStdString());
        const vz::data::FieldInfo f = fieldFromDbf(c.field);
        // First the field must take the figure as a number; otherwise the case says nothing about
        // the text. Then the text made from it goes through the same check, as it would on reading
        // the report back.
        ASSERT_NO_THROW(vz::data::values::requireWhole(f, c.value));
        EXPECT_NO_THROW(vz::data::values::requireWhole(f, written));
    }
}

} // namespace
