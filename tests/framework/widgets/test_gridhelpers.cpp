// Moving and duplicating rows of grid sections.

#include "framework/widgets/GridHelpers.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

// Gives each test an open, empty data set over a real table in a temporary folder, with a number,
// a text and a date column.
class GridHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbf::Table::create(QDir(dir.path()).filePath(u"OWNER.DBF"_s).toStdString(),
                           {{u"NN"_s, 'N', 4, 0}, {u"NAME"_s, 'C', 20, 0}, {u"DAT"_s, 'D', 8, 0}});
        conn.setFolder(dir.path().toStdString());
        ds.setConnection(&conn);
        // The query says Owner while the file is OWNER.DBF, so the table has to be found without
        // regard to letter case.
        ds.setCommandText(u"select * from Owner"_s);
        ds.open();
    }

    // The row number is also the day in January, so n may be at most 31 if the dates are to be
    // valid.
    void addRows(int n)
    {
        for (int i = 1; i <= n; ++i) {
            ds.append();
            ds.setValue(u"NN"_s, i);
            ds.setValue(u"NAME"_s, u"Рядок %1"_s.arg(i));
            ds.setValue(u"DAT"_s, QDate(2024, 1, i));
            ds.post();
        }
    }

    QStringList names()
    {
        // Reading the names moves the cursor through the whole set. The record number is put back,
        // so a caller can still check the position afterwards.
        const int at = ds.recNo();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out.append(ds.value(u"NAME"_s).toString());
        ds.setRecNo(at);
        return out;
    }

    // Members are destroyed in reverse order: the data set goes first, then its connection, then
    // the folder holding their files.
    QTemporaryDir dir;
    data::DbfConnection conn{u"adocKvartal"_s};
    data::DataSet ds{u"adodsOwner"_s};
};

struct MoveCase {
    const char* name;
    int from;
    bool down;
    QStringList expected;
    // The record number expected after the move, counted from 1. At either end it equals the
    // starting one, since there is no neighbour to swap with.
    int cursor;
};

TEST_F(GridHelpers, MoveRecordSwapsWithTheNeighbourAndFollowsTheRow)
{
    const MoveCase cases[] = {
        {"first down", 1, true, {u"Рядок 2"_s, u"Рядок 1"_s, u"Рядок 3"_s}, 2},
        {"middle up", 2, false, {u"Рядок 2"_s, u"Рядок 1"_s, u"Рядок 3"_s}, 1},
        {"middle down", 2, true, {u"Рядок 1"_s, u"Рядок 3"_s, u"Рядок 2"_s}, 3},
        {"last down", 3, true, {u"Рядок 1"_s, u"Рядок 2"_s, u"Рядок 3"_s}, 3},
        {"first up", 1, false, {u"Рядок 1"_s, u"Рядок 2"_s, u"Рядок 3"_s}, 1},
    };
    addRows(3);
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rows added so far, which are still pending changes, so each case starts from
        // the same three rows whatever the last one did.
        ds.cancelUpdates();
        addRows(3);
        ds.setRecNo(c.from);
        MoveRecord(ds, c.down);
        EXPECT_EQ(ds.recNo(), c.cursor);
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(ds.state(), data::DataSet::State::Browse);
        // The move switches the controls off while it works and must switch them on again, also
        // when there was nothing to swap.
        EXPECT_FALSE(ds.controlsDisabled());
    }
}

TEST_F(GridHelpers, MoveRecordExchangesEveryFieldAndSignalsNothingMeanwhile)
{
    addRows(2);
    ds.first();
    int changes = 0, scrolls = 0, resets = 0;
    QObject::connect(&ds, &data::DataSet::dataChanged, [&] { ++changes; });
    QObject::connect(&ds, &data::DataSet::scrolled, [&] { ++scrolls; });
    QObject::connect(&ds, &data::DataSet::rowsReset, [&] { ++resets; });
    MoveRecord(ds, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(resets, 1); // once, when the controls come back
    // The cursor is now on the second place and holds the row that was first. Number and date are
    // checked as well, so a swap of the name alone would fail.
    EXPECT_EQ(ds.value(u"NN"_s).toInt(), 1);
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2024, 1, 1));
    ds.first();
    EXPECT_EQ(ds.value(u"NN"_s).toInt(), 2);
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2024, 1, 2));
}

TEST_F(GridHelpers, MoveRecordLeavesAnEmptyDataSetAlone)
{
    MoveRecord(ds, true);
    MoveRecord(ds, false);
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_EQ(ds.state(), data::DataSet::State::Browse);
}

TEST_F(GridHelpers, DuplicateRecordAppendsACopyLeftInInsertState)
{
    addRows(3);
    ds.setRecNo(2);
    DuplicateRecord(ds);
    EXPECT_EQ(ds.state(), data::DataSet::State::Insert);
    // The copy of row 2 goes to the end as record 4, not next to its source.
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.value(u"NN"_s).toInt(), 2);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Рядок 2"_s);
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2024, 1, 2));
    // The copy is left unposted so that it can still be edited; posting it here shows that it
    // becomes an ordinary fourth row.
    ds.post();
    EXPECT_EQ(names(), (QStringList{u"Рядок 1"_s, u"Рядок 2"_s, u"Рядок 3"_s, u"Рядок 2"_s}));
}

TEST_F(GridHelpers, DuplicateRecordLeavesAnEmptyOrClosedDataSetAlone)
{
    DuplicateRecord(ds);
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_EQ(ds.state(), data::DataSet::State::Browse);
    // A closed set must be left closed: the call may neither open it nor fail on the missing rows.
    ds.close();
    DuplicateRecord(ds);
    EXPECT_FALSE(ds.isActive());
}

} // namespace
