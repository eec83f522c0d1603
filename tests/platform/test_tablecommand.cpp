// The named operations over report tables: insert a row, set one field everywhere, empty a table.

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using vz::PlatformError;
using vz::data::DbfConnection;
using vz::data::TableCommand;
using vz::dbf::Table;

namespace {

using vz::support::errorOf;

// Gives each test a fresh folder with one empty table, ZMIST.DBF, that has a field for each type
// the command must convert to. Tests write through `cmd` and read back through a separate Table,
// so the result is judged from the file.
class TableCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        conn.setFolder(vz::files::toPath(dir.path()));
        conn.open();
        // Tests read the fields by position: 0 E_EDRPOU, 1 ZVIT_GOD, 2 ZVIT_KV, 3 SUMA, 4 KILK, 5
        // DAT, 6 OK, 7 OPYS. A field added in the middle would shift them.
        Table::create(path(), {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1},
                               {u"SUMA"_s, 'N', 12, 2}, {u"KILK"_s, 'I'}, {u"DAT"_s, 'D'},
                               {u"OK"_s, 'L'}, {u"OPYS"_s, 'M'}});
    }

    std::filesystem::path path() const { return vz::files::toPath(dir.filePath(u"ZMIST.DBF"_s)); }

    // Opens the table anew at each call and skips records marked as deleted, which a DBF file
    // keeps among the others.
    QList<QVariantList> rows() const
    {
        QList<QVariantList> out;
        Table t = Table::open(path());
        for (int i = 0; i < t.recordCount(); ++i)
            if (!t.isDeleted(i))
                out.append(t.record(i));
        return out;
    }

    // Covers the bytes of ZMIST.DBF, header included, so a changed record count shows as well as a
    // changed value.
    QByteArray hash() const
    {
        QFile f(dir.filePath(u"ZMIST.DBF"_s));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

    QTemporaryDir dir;
    // Declared before `cmd`, which is constructed from it.
    DbfConnection conn{u"adocKvartal"_s};
    TableCommand cmd{conn};
};

TEST_F(TableCommandTest, InsertRowWritesTheNamedFieldsAndLeavesTheRestBlank)
{
    cmd.insertRow(u"Zmist"_s, {{u"e_edrpou"_s, u"12345678"_s}, {u"zvit_god"_s, 2024}, {u"Zvit_Kv"_s, 3}});
    // Text is converted to the type of its field: "1 234,56", with a space between thousands and a
    // decimal comma, is read as 1234.56, and the number 1 as true.
    cmd.insertRow(u"ZMIST"_s, {{u"SUMA"_s, u"1 234,56"_s}, {u"KILK"_s, u"42"_s}, {u"DAT"_s, QDate(2024, 9, 30)},
                               {u"OK"_s, 1}, {u"OPYS"_s, u"Довгий опис"_s}});
    // Other types are narrowed: the date field keeps the day and drops 09:30, and 3.0 is stored in
    // the integer field as 3.
    cmd.insertRow(u"zmist"_s, {{u"SUMA"_s, 7.5}, {u"DAT"_s, QDateTime(QDate(2024, 1, 2), QTime(9, 30))},
                               {u"OK"_s, false}, {u"KILK"_s, 3.0}});

    const QList<QVariantList> r = rows();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0][0].toString(), u"12345678"_s);
    EXPECT_DOUBLE_EQ(r[0][1].toDouble(), 2024.0);
    EXPECT_DOUBLE_EQ(r[0][2].toDouble(), 3.0);
    EXPECT_FALSE(r[0][3].isValid()); // not named: blank
    EXPECT_FALSE(r[0][5].isValid());

    EXPECT_DOUBLE_EQ(r[1][3].toDouble(), 1234.56);
    EXPECT_EQ(r[1][4].toInt(), 42);
    EXPECT_EQ(r[1][5].toDate(), QDate(2024, 9, 30));
    EXPECT_EQ(r[1][6], QVariant(true));
    EXPECT_EQ(r[1][7].toString(), u"Довгий опис"_s);

    EXPECT_DOUBLE_EQ(r[2][3].toDouble(), 7.5);
    EXPECT_EQ(r[2][4].toInt(), 3);
    EXPECT_EQ(r[2][5].toDate(), QDate(2024, 1, 2));
    EXPECT_EQ(r[2][6], QVariant(false));
}

TEST_F(TableCommandTest, ARefusedInsertAddsNothing)
{
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"1"_s}});
    // Taken with one row present, so the comparison also guards existing data.
    const QByteArray before = hash();
    struct Case {
        const char* what;
        QString field;
        QVariant value;
        const char* named; // what the message names
    };
    // Widths count as well as types: eleven characters don't fit E_EDRPOU, which holds ten, and 12
    // doesn't fit ZVIT_KV, which has one digit.
    const Case cases[] = {
        {"unknown field", u"NOSUCH"_s, 1, "NOSUCH"},
        {"text too wide", u"E_EDRPOU"_s, u"12345678901"_s, "E_EDRPOU"},
        {"not a number", u"SUMA"_s, u"багато"_s, "SUMA"},
        {"number too wide", u"ZVIT_KV"_s, 12, "ZVIT_KV"},
        {"not a date", u"DAT"_s, u"вчора"_s, "DAT"},
        {"not a logical value", u"OK"_s, u"можливо"_s, "OK"},
    };
    for (const Case& c : cases) {
        // ZVIT_GOD is valid and comes first, so a command that wrote values one by one would leave
        // half a row behind.
        const QString err = errorOf([&] { cmd.insertRow(u"Zmist"_s, {{u"ZVIT_GOD"_s, 2024}, {c.field, c.value}}); });
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.named))) << c.what << ": " << err.toStdString();
        EXPECT_EQ(hash(), before) << c.what;
    }
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(TableCommandTest, UpdateFieldSetsTheFieldInEveryRow)
{
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"1"_s}, {u"SUMA"_s, 1.0}});
    // SUMA is left out here, so the update below has to fill a blank field as well as replace a
    // value.
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"2"_s}});
    cmd.updateField(u"zmist"_s, u"suma"_s, u"99,5"_s);
    cmd.updateField(u"Zmist"_s, u"OPYS"_s, u"загальний опис"_s);
    const QList<QVariantList> r = rows();
    ASSERT_EQ(r.size(), 2);
    for (const QVariantList& row : r) {
        EXPECT_DOUBLE_EQ(row[3].toDouble(), 99.5);
        EXPECT_EQ(row[7].toString(), u"загальний опис"_s);
    }
    EXPECT_EQ(r[1][0].toString(), u"2"_s);
    EXPECT_TRUE(errorOf([&] { cmd.updateField(u"Zmist"_s, u"NOSUCH"_s, 1); }).contains(u"NOSUCH"_s));
}

TEST_F(TableCommandTest, DeleteRowsEmptiesTheTable)
{
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"1"_s}});
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"2"_s}});
    cmd.deleteRows(u"Zmist"_s);
    Table t = Table::open(path());
    // recordCount() also counts records marked as deleted, as rows() shows by testing each index;
    // 0 means that the records are gone and not just marked.
    EXPECT_EQ(t.recordCount(), 0);
    // Lets go of the test's own handle before the command writes to the file again.
    t.close();
    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"3"_s}});
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(TableCommandTest, AMissingTableIsNamedAndNothingStaysOpen)
{
    // A name that leads out of the folder is refused like an unknown one, though ../Zmist ends in
    // the name of a real table. The message repeats the name as it was given.
    for (const QString& table : {u"Nosuch"_s, u"../Zmist"_s}) {
        const QString err = errorOf([&] { cmd.insertRow(table, {}); });
        EXPECT_TRUE(err.contains(table)) << err.toStdString();
    }
    EXPECT_FALSE(errorOf([&] { cmd.deleteRows(u"Nosuch"_s); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { cmd.updateField(u"Nosuch"_s, u"A"_s, 1); }).isEmpty());

    cmd.insertRow(u"Zmist"_s, {{u"E_EDRPOU"_s, u"1"_s}});
    cmd.updateField(u"Zmist"_s, u"ZVIT_GOD"_s, 2024);
    // On Linux this directory holds a link for each open descriptor of the process. After failed
    // and successful commands alike, none may still point at ZMIST.DBF.
    const QDir fds(u"/proc/self/fd"_s);
    for (const QString& e : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        EXPECT_FALSE(QFile::symLinkTarget(fds.filePath(e)).contains(u"ZMIST"_s)) << e.toStdString();
}

TEST_F(TableCommandTest, RowsOfFieldsNamedOnceWriteAndRefuseAsNamedValuesDo)
{
    Table::create(vz::files::toPath(dir.filePath(u"OTHER.DBF"_s)), {{u"SUMA"_s, 'N', 12, 2}, {u"NAME"_s, 'C', 10}});
    // The names are given once and each row's values are matched to them by position. NONE is not
    // in the table, and naming it here is no error yet.
    const vz::data::InsertFields fields({u"e_edrpou"_s, u"SUMA"_s, u"NONE"_s, u"OPYS"_s});
    const QString noField = u"Таблиця \"Zmist\" не має поля \"NONE\""_s;
    // Both passes must end with the same rows and the same messages, so a batch changes nothing
    // that the caller can see.
    for (const bool batch : {true, false}) {
        SCOPED_TRACE(batch ? "in a batch" : "without one");
        // Removes the rows of the first pass; the count of 2 below holds for each pass alone.
        cmd.deleteRows(u"Zmist"_s);
        if (batch)
            cmd.beginBatch(u"Zmist"_s);
        // A field the table lacks is refused only when it is given a value; a value left out
        // (invalid) leaves its field blank.
        cmd.insertRow(u"Zmist"_s, fields, {u"12345678"_s, 1.5, QVariant(), u"опис"_s});
        // An empty text counts as a value, unlike an invalid QVariant, so NONE is refused here.
        EXPECT_EQ(errorOf([&] { cmd.insertRow(u"Zmist"_s, fields, {u"1"_s, 2.0, u""_s, QVariant()}); }), noField);
        // Both SUMA and NONE are wrong in this row. The two forms of insertRow must agree on which
        // one they report.
        EXPECT_EQ(errorOf([&] { cmd.insertRow(u"Zmist"_s, fields, {u"1"_s, u"x"_s, 1, QVariant()}); }),
                  errorOf([&] { cmd.insertRow(u"Zmist"_s, {{u"e_edrpou"_s, u"1"_s}, {u"SUMA"_s, u"x"_s}, {u"NONE"_s, 1}}); }));
        // The list may be shorter than the names: SUMA, NONE and OPYS get no value and stay blank.
        cmd.insertRow(u"Zmist"_s, fields, {u"87654321"_s});
        if (batch)
            cmd.endBatch();
        const QList<QVariantList> r = rows();
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r[0][0], QVariant(u"12345678"_s));
        EXPECT_EQ(r[0][3], QVariant(1.5));
        EXPECT_EQ(r[0][7], QVariant(u"опис"_s));
        EXPECT_EQ(r[1][0], QVariant(u"87654321"_s));
        EXPECT_FALSE(r[1][3].isValid());
    }
    // The same fields in a batch of another table are looked up in that table.
    const vz::data::InsertFields other({u"NAME"_s, u"SUMA"_s});
    // The same `other` object is used with two tables in turn. SUMA is at position 3 in Zmist and
    // 0 in Other, so positions kept from the first batch would be wrong in the second.
    cmd.beginBatch(u"Zmist"_s);
    EXPECT_EQ(errorOf([&] { cmd.insertRow(u"Zmist"_s, other, {u"a"_s, 1.0}); }),
              u"Таблиця \"Zmist\" не має поля \"NAME\""_s);
    cmd.endBatch();
    cmd.beginBatch(u"Other"_s);
    cmd.insertRow(u"Other"_s, other, {u"a"_s, 1.0});
    cmd.endBatch();
    Table t = Table::open(vz::files::toPath(dir.filePath(u"OTHER.DBF"_s)));
    ASSERT_EQ(t.recordCount(), 1);
    // The record follows the table's order, SUMA then NAME, although `other` names them the other
    // way round.
    EXPECT_EQ(t.record(0), (QVariantList{1.0, u"a"_s}));
}

} // namespace
