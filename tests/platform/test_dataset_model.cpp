// The table model over a dataset: rows, chosen columns with captions, edits through the model.

#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using vz::data::DataSet;
using vz::data::DataSetModel;
using vz::data::DbfConnection;
using vz::dbf::Table;

namespace {

// Each test gets its own folder and a fresh two-row table, so an edit in one test cannot reach
// another. Members are destroyed in reverse order: the dataset goes before the connection it was
// given by pointer, and the folder goes last.
class DataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const auto file = vz::files::toPath(dir.filePath(u"PERSON_P.DBF"_s));
        Table::create(file, {{u"P_I_B"_s, 'C', 40}, {u"SUMA"_s, 'N', 12, 2}, {u"DAT"_s, 'D'}});
        Table t = Table::open(file, true);
        t.appendRecord({u"Коваль Петро"_s, 1500.25, QDate(2024, 1, 31)});
        // The nulls in SUMA and DAT supply the blank cells that the empty-value check reads.
        t.appendRecord({u"Шевченко Олена"_s, QVariant(), QVariant()});
        // Appended rows reach the disk on closing, so the table is closed before the dataset opens
        // the same file.
        t.close();
        conn.setFolder(vz::files::toPath(dir.path()));
        ds.setConnection(&conn);
        // The command spells the table differently from the file PERSON_P.DBF, so opening it also
        // relies on the lookup ignoring case.
        ds.setCommandText(u"select * from Person_p"_s);
        ds.open();
    }

    QTemporaryDir dir;
    DbfConnection conn{u"adocKvartal"_s};
    DataSet ds{u"adodsPerson_p"_s};
};

TEST_F(DataSetModelTest, RowsAndColumnsAreTheDatasetsRowsAndFields)
{
    DataSetModel m(&ds);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), u"P_I_B"_s);
    // Row headers count from 1, so section 1 reads 2.
    EXPECT_EQ(m.headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), u"Коваль Петро"_s);
    // The display role gives text with a decimal comma, while the edit role below keeps the number
    // itself; dates split the same way.
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), u"1500,25"_s);
    EXPECT_DOUBLE_EQ(m.data(m.index(0, 1), Qt::EditRole).toDouble(), 1500.25);
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), u"31.01.2024"_s);
    EXPECT_EQ(m.data(m.index(0, 2), Qt::EditRole).toDate(), QDate(2024, 1, 31));
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QString());
    EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(DataSetModelTest, ChosenColumnsShowInTheirOrderWithCaptions)
{
    DataSetModel m(&ds);
    // Names match fields without regard to case. An empty caption falls back to the name as
    // spelled here, p_i_b, not to the table's P_I_B.
    m.setColumns(QList<DataSetModel::Column>{{u"dat"_s, u"Дата"_s}, {u"p_i_b"_s, QString()}});
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), u"Дата"_s);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), u"p_i_b"_s);
    m.setColumnCaption(u"P_I_B"_s, u"Прізвище, ім'я, по батькові"_s);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), u"Прізвище, ім'я, по батькові"_s);
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), u"Шевченко Олена"_s);
    EXPECT_EQ(m.columnOfField(u"DAT"_s), 0);
    // A field that was not chosen has no column, which is told as -1.
    EXPECT_EQ(m.columnOfField(u"SUMA"_s), -1);
    EXPECT_EQ(m.fieldOfColumn(1), 0);
}

TEST_F(DataSetModelTest, SetDataEditsThatRowOfTheDataset)
{
    DataSetModel m(&ds);
    // The typed text with its comma is parsed to 250.5. The edit moves the dataset to the second
    // record, counted from 1, and posts it, so the state is Browse again.
    EXPECT_TRUE(m.setData(m.index(1, 1), u"250,5"_s));
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    EXPECT_DOUBLE_EQ(ds.value(u"SUMA"_s).toDouble(), 250.5);
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), u"250,5"_s);
    EXPECT_TRUE(ds.hasPendingUpdates());
    // An edit through the display role is refused.
    EXPECT_FALSE(m.setData(m.index(1, 1), 1, Qt::DisplayRole));
}

TEST_F(DataSetModelTest, TheModelFollowsTheDatasetsSignals)
{
    DataSetModel m(&ds);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);

    ds.append();
    // At least one reset is asked for, not an exact number, so extra resets do not break the test.
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(m.rowCount(), 3);
    ds.setValue(u"P_I_B"_s, u"Новий"_s);
    // This has to be a fatal check, because last() on an empty list is invalid.
    ASSERT_GE(changes.count(), 1);
    const QModelIndex changed = changes.last().at(0).toModelIndex();
    EXPECT_EQ(changed.row(), 2);
    EXPECT_EQ(changed.column(), 0);
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), u"Новий"_s);

    // The spy is emptied so that the count below belongs to close() alone.
    resets.clear();
    ds.close();
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(m.rowCount(), 0);
}

} // namespace
