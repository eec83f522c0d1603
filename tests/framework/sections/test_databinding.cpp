// Single-row editors bound to dataset fields: loading is never an edit, user edits write back.

#include "framework/sections/DataBinding.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vz::BindOptions;
using vz::DataBinding;
using vz::data::DataSet;
using vz::data::DbfConnection;
using vz::dbf::Table;

namespace {

// Gives each test its own temporary folder with a two-row table and an open dataset standing on
// the first row, so edits in one test can't reach another.
class DataBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        conn.setFolder(vz::files::toPath(dir.path()));
        // The rows differ in every field, so a widget that fails to follow the cursor shows a
        // stale value. The second row also leaves the date, memo and number empty.
        makeTable(u"TITLIST.DBF"_s,
                  {{u"NAME"_s, 'C', 20}, {u"FLAG"_s, 'N', 1}, {u"YES"_s, 'C', 1}, {u"KOD"_s, 'C', 2},
                   {u"DAT"_s, 'D'}, {u"OPYS"_s, 'M'}, {u"KILK"_s, 'N', 5}, {u"OK"_s, 'L'}},
                  {{u"Перший"_s, 1.0, u"Т"_s, u"02"_s, QDate(2024, 3, 5), u"Опис"_s, 7.0, true},
                   {u"Другий"_s, 2.0, u"Н"_s, u"01"_s, QVariant(), QString(), QVariant(), false}});
        ds.setConnection(&conn);
        // The file on disk is TITLIST.DBF, so opening also relies on the table name matching in
        // another letter case.
        ds.setCommandText(u"select * from Titlist"_s);
        ds.open();
    }

    // Each row lists its values in the order of `fields`. The table is created first, then opened
    // a second time to append the rows.
    void makeTable(const QString& name, const QList<vz::dbf::FieldDef>& fields, const QList<QVariantList>& rows)
    {
        const auto file = vz::files::toPath(dir.filePath(name));
        Table::create(file, fields);
        Table t = Table::open(file, true);
        for (const QVariantList& r : rows)
            t.appendRecord(r);
        t.close();
    }

    // Members are destroyed in reverse order: the dataset goes before the connection it points to,
    // and the folder goes last.
    QTemporaryDir dir;
    DbfConnection conn{u"adocKvartal"_s};
    DataSet ds{u"adodsTitlist"_s};
};

TEST_F(DataBindingTest, ALineEditShowsTheRowAndWritesWhatTheUserTypes)
{
    QLineEdit edit;
    edit.setObjectName(u"NAME"_s);
    DataBinding binding;
    // The spy is attached before bind(), so a signal sent while the first value loads would be
    // counted too.
    QSignalSpy edited(&binding, &DataBinding::edited);
    binding.bind(&edit, &ds, u"name"_s);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));

    EXPECT_EQ(edit.text(), u"Перший"_s);
    // The limit comes from the width of the field, C 20.
    EXPECT_EQ(edit.maxLength(), 20);
    EXPECT_EQ(ds.state(), DataSet::State::Browse); // loading is not an edit
    EXPECT_FALSE(ds.hasPendingUpdates());
    EXPECT_EQ(edited.count(), 0);

    // Puts the cursor after the text with nothing selected; typing over a selection would leave
    // just "XY".
    edit.end(false);
    QTest::keyClicks(&edit, u"XY"_s);
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"ПершийXY"_s); // there before anything reads the row
    // One signal per key typed.
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(edit.text(), u"ПершийXY"_s);

    ds.next(); // posts, and the widget follows the cursor
    EXPECT_EQ(edit.text(), u"Другий"_s);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    ds.prior();
    EXPECT_EQ(edit.text(), u"ПершийXY"_s);

    // next() posted the change but left it pending, so cancelling still brings back the stored
    // name.
    ds.cancelUpdates();
    EXPECT_EQ(edit.text(), u"Перший"_s);
    ds.close();
    EXPECT_EQ(edit.text(), QString());
    ds.open();
    EXPECT_EQ(edit.text(), u"Перший"_s);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
}

TEST_F(DataBindingTest, ACheckBoxStoresOneWhenTickedAndTwoWhenNot)
{
    QCheckBox box(u"Так"_s);
    QCheckBox custom(u"Так"_s);
    QCheckBox logical(u"Так"_s);
    DataBinding binding;
    // With no options given, the numeric field holds 1 for ticked and 2 for unticked; the logical
    // field below holds true and false.
    binding.bind(&box, &ds, u"FLAG"_s);
    binding.bind(&custom, &ds, u"YES"_s, BindOptions{u"Т"_s, u"Н"_s});
    binding.bind(&logical, &ds, u"OK"_s);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    custom.show();
    logical.show();

    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(custom.isChecked());
    EXPECT_TRUE(logical.isChecked());
    ds.next();
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(custom.isChecked());
    EXPECT_FALSE(logical.isChecked());
    EXPECT_EQ(ds.state(), DataSet::State::Browse);

    // The cursor is on the second row, where FLAG is 2: the first click stores 1, the next one 2
    // again.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    EXPECT_EQ(ds.value(u"FLAG"_s), QVariant(1));
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(ds.value(u"FLAG"_s), QVariant(2));

    QTest::mouseClick(&custom, Qt::LeftButton);
    EXPECT_EQ(ds.value(u"YES"_s).toString(), u"Т"_s);
    QTest::mouseClick(&logical, Qt::LeftButton);
    EXPECT_EQ(ds.value(u"OK"_s), QVariant(true));

    ds.applyUpdates();
    // The last row is the second one, where the clicks were made.
    ds.last();
    EXPECT_EQ(ds.value(u"FLAG"_s), QVariant(2));
    EXPECT_TRUE(custom.isChecked());
    EXPECT_TRUE(logical.isChecked());
}

TEST_F(DataBindingTest, OtherEditorsLoadWithoutEditingAndWriteBackUserChanges)
{
    QComboBox combo;
    // The item's data is matched with the field and its text is shown: "02" in the first row
    // selects the second item.
    combo.addItem(u"Перша категорія"_s, u"01"_s);
    combo.addItem(u"Друга категорія"_s, u"02"_s);
    QDateEdit date;
    // The widget can't hold "no date", so its minimum stands for an empty field and its text shows
    // as a blank.
    date.setMinimumDate(QDate(1900, 1, 1));
    QPlainTextEdit memo;
    QSpinBox spin;
    spin.setRange(0, 99999);
    DataBinding binding;
    binding.bind(&combo, &ds, u"KOD"_s);
    binding.bind(&date, &ds, u"DAT"_s);
    binding.bind(&memo, &ds, u"OPYS"_s);
    binding.bind(&spin, &ds, u"KILK"_s);

    EXPECT_EQ(combo.currentText(), u"Друга категорія"_s);
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
    EXPECT_EQ(memo.toPlainText(), u"Опис"_s);
    EXPECT_EQ(spin.value(), 7);
    ds.next();
    EXPECT_EQ(combo.currentText(), u"Перша категорія"_s);
    EXPECT_EQ(date.date(), date.minimumDate()); // an empty date
    EXPECT_EQ(date.text(), u" "_s);
    EXPECT_EQ(memo.toPlainText(), QString());
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    EXPECT_FALSE(ds.hasPendingUpdates());

    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    // Down moves the selection from "01" to the next item, "02".
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(ds.value(u"KOD"_s).toString(), u"02"_s);

    // Set from code, not typed, yet it reaches the field: the binding reacts to the changed value
    // and has to tell its own loading apart.
    date.setDate(QDate(2025, 12, 31));
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2025, 12, 31));

    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClicks(&memo, u"abc"_s);
    EXPECT_EQ(ds.value(u"OPYS"_s).toString(), u"abc"_s);

    spin.setValue(42);
    EXPECT_EQ(ds.value(u"KILK"_s), QVariant(42));
    // All four edits fell on the same row and nothing posted it in between.
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
}

TEST_F(DataBindingTest, TypingIntoAnEmptyDatasetAddsItsRow)
{
    makeTable(u"ZMIST.DBF"_s, {{u"NAME"_s, 'C', 30}, {u"ZVIT_GOD"_s, 'N', 4}}, {});
    DataSet zmist(u"adodsZmist"_s);
    zmist.setConnection(&conn);
    zmist.setCommandText(u"select * from Zmist"_s);
    // Connected before any row is added, so the handler can fill the year as soon as the first key
    // creates one.
    QObject::connect(&zmist, &DataSet::newRecord, [&] { zmist.setValue(u"ZVIT_GOD"_s, 2024); });
    zmist.open();

    QLineEdit name;
    QLineEdit year;
    DataBinding binding;
    binding.bind(&name, &zmist, u"NAME"_s);
    binding.bind(&year, &zmist, u"ZVIT_GOD"_s);
    name.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&name));
    EXPECT_EQ(name.text(), QString());

    QTest::keyClicks(&name, u"Zmist"_s);
    EXPECT_EQ(zmist.state(), DataSet::State::Insert);
    // The first key inserts the row and the other four go on editing it, so five keys make one
    // record.
    EXPECT_EQ(zmist.recordCount(), 1);
    EXPECT_EQ(zmist.value(u"NAME"_s).toString(), u"Zmist"_s);
    // The new row starts with an empty NAME; reloading the editor from it before the typed letter
    // is stored would lose the "Z".
    EXPECT_EQ(name.text(), u"Zmist"_s);
    EXPECT_EQ(year.text(), u"2024"_s); // the default set by the new-record handler shows

    // Also posts the row still being inserted, which takes the dataset back to Browse with the
    // text kept.
    zmist.applyUpdates();
    EXPECT_EQ(name.text(), u"Zmist"_s);
    EXPECT_EQ(zmist.state(), DataSet::State::Browse);
}

} // namespace
