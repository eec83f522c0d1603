// The row writers: what a section's rows become in the fresh tables of a report folder.

#include "framework/data/DataModules.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "framework/data/tBaseForm.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

// Runs the row writers on real DBF tables in a temporary folder and checks both the returned
// report and what the tables then hold. A fixture test makes or copies a table, opens a dataset on
// it, types rows through addRow and calls the quarterly, annual or statement writer. The result is
// read back from the writer's own dataset, from a second dataset on the same table, or through
// support::dbfreadRows, whose tests skip when the interpreter named here is absent. The table must
// exist before its dataset is opened, and the form must carry its key before a writer runs. Tests
// without the fixture cover table names, key fields and text cleaning.
const QString Python = u"/usr/bin/python3"_s;

// Compact text lets two whole rows be compared in one check, and a mismatch prints both.
// QJsonObject keeps its keys sorted, so the order in which a test lists the expected fields does
// not matter.
std::string json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Stands first in the tables that use it, so values given by position begin with issuer code, year
// and quarter. ZVIT_KV has room for one digit, enough for quarters 1 to 4.
const QList<dbf::FieldDef> KeyFields{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0}};

// gtest builds a new fixture for each test, so a test starts with an empty folder and no rows or
// key changes left by another.
class RowWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so nothing is written when
        // the folder could not be made.
        ASSERT_TRUE(dir.isValid());
        conn.setFolder(dir.path().toStdString());
        conn.open();
        // Second quarter of 2024 for issuer 12345678. Tests that set no other key expect these
        // three values in the saved rows, whatever key the rows were typed with.
        form.SetKey(u"12345678"_s, 2024, 2);
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    // The name comes without its extension. Callers give it in upper case while datasets ask for
    // it in mixed case, as SUMS.DBF and Sums, so these tests also rely on the table being found
    // without regard to case.
    void makeTable(const QString& name, const QList<dbf::FieldDef>& fields)
    {
        dbf::Table::create(file(name + u".DBF"_s).toStdString(), fields);
    }

    // A dataset of the report folder, as a data module holds it.
    std::unique_ptr<data::DataSet> openDataSet(const QString& component, const QString& table)
    {
        auto ds = std::make_unique<data::DataSet>(component);
        // The dataset gets the address of the fixture's connection, so it must not outlive the
        // test.
        ds->setConnection(&conn);
        // This name decides what is read. The writers derive their target table from the component
        // name, so a test can give two names that differ, as the Csskr one does.
        ds->setCommandText(u"select * from "_s + table);
        ds->open();
        return ds;
    }

    // Appends a cached row, as the user types it.
    static void addRow(data::DataSet& ds, const QList<QPair<QString, QVariant>>& values)
    {
        ds.append();
        for (const auto& [name, value] : values)
            ds.setValue(name, value);
        // The row stays in the dataset's cache until a writer runs. Fields not named in the call
        // stay without a value.
        ds.post();
    }

    // Declared first and so destroyed last: the connection, and the command built on it, are gone
    // before the folder and its tables are deleted.
    QTemporaryDir dir;
    data::DbfConnection conn{u"adocKvartal"_s};
    data::TableCommand command{conn};
    tBaseForm form;
};

// A 300-character name and a foreign key go in; the form's key and a cleaned name of 254
// characters must come out. Each replacement is one character for one, so cutting first or
// cleaning first gives the same text.
TEST_F(RowWriters, QuarterlyWriterCutsAndCleansTextAndStampsTheWindowsKey)
{
    if (!QFile::exists(Python))
        GTEST_SKIP() << "no /usr/bin/python3";
    // Uses a template table instead of makeTable, so the width of 254 checked below is the one
    // that real report folders start with.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, dir.path().toStdString());
    auto ds = openDataSet(u"adodsTitlist"_s, u"Titlist"_s);
    ASSERT_EQ(ds->fieldByName(u"E_NAME"_s).info().size, 254);

    // 300 characters holding the letters and quotes code page 866 lacks.
    QString name = u"Товариство «Дніпро» і Ґудзик ґ І "_s;
    // The padding is a letter that has to be replaced, so the last character kept, number 254,
    // must change too. A writer that cleaned just the start of the text would fail.
    while (name.size() < 300)
        name += u'і';
    name = name.left(300);
    QString expected = name.left(254);
    // Spelled out here and not taken from CleanTableText, because the expectation would otherwise
    // follow any mistake in that function.
    expected.replace(u'і', u'i').replace(u'І', u'I').replace(u'ґ', u'г').replace(u'Ґ', u'Г');
    expected.replace(u'«', u'"').replace(u'»', u'"');

    // Issuer, year and quarter all differ from the form's 12345678, 2024 and 2, so any key part
    // written from the row instead of the form would show.
    addRow(*ds, {{u"E_EDRPOU"_s, u"99999999"_s}, {u"ZVIT_GOD"_s, 1999}, {u"ZVIT_KV"_s, 4}, {u"E_NAME"_s, name},
                 {u"E_POST"_s, u"01001"_s}, {u"REGDATE"_s, QDate(2001, 5, 17)}});
    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);
    EXPECT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();

    // Reads the file itself, so the checks below do not depend on what the dataset remembers.
    const QJsonArray rows = support::dbfreadRows(conn.tableFile(u"Titlist"_s).string().c_str(), support::DbfValues::AsRead);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), u"12345678"_s);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toInt(), 2024);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toInt(), 2);
    EXPECT_EQ(row[u"E_NAME"_s].toString(), expected);
    EXPECT_EQ(row[u"E_POST"_s].toString(), u"01001"_s);
    EXPECT_EQ(row[u"REGDATE"_s].toString(), u"2001-05-17"_s);

    // The dataset was read again: it shows the cleaned text and the window's key.
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_FALSE(ds->hasPendingUpdates());
    EXPECT_EQ(ds->value(u"E_NAME"_s).toString(), expected);
    EXPECT_EQ(ds->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(ds->value(u"ZVIT_KV"_s).toInt(), 2);
}

// Each row succeeds or fails by itself: of five typed rows, 2, 3 and 5 are refused, while 1 and 4
// are saved although refusals come before and after row 4. Row numbers in the report count from 1
// in the dataset's order.
TEST_F(RowWriters, ARefusedRowIsReportedAndTheOtherRowsAreSaved)
{
    makeTable(u"SUMS"_s,
              KeyFields
                  + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 10, 0}, {u"AMOUNT"_s, 'N', 5, 0}, {u"SHARE"_s, 'N', 6, 2}});
    auto ds = openDataSet(u"adodsSums"_s, u"Sums"_s);
    addRow(*ds, {{u"NAME"_s, u"перший"_s}, {u"AMOUNT"_s, 1}});
    addRow(*ds, {{u"NAME"_s, u"надто довга назва"_s}, {u"AMOUNT"_s, 2}}); // 17 characters in C(10)
    addRow(*ds, {{u"NAME"_s, u"третій «і»"_s}, {u"AMOUNT"_s, 1234567}}); // 7 digits in N(5)
    addRow(*ds, {{u"NAME"_s, u"четвертий"_s}, {u"AMOUNT"_s, 4}});
    addRow(*ds, {{u"NAME"_s, u"п'ятий"_s}, {u"SHARE"_s, 1.234}}); // 3 decimals in N(6,2): not rounded in silence

    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);

    // Fatal, because the checks below index refused[0] to refused[2].
    ASSERT_EQ(report.refused.size(), 3);
    EXPECT_EQ(report.refused[0].table, u"Sums"_s);
    EXPECT_EQ(report.refused[0].row, 2);
    EXPECT_TRUE(report.refused[0].message.contains(u"NAME"_s)) << report.refused[0].message.toStdString();
    EXPECT_EQ(report.refused[1].row, 3);
    EXPECT_TRUE(report.refused[1].message.contains(u"AMOUNT"_s)) << report.refused[1].message.toStdString();
    EXPECT_EQ(report.refused[2].row, 5);
    EXPECT_EQ(report.refused[2].message,
              u"Число 1.234 не вміщується в поле SHARE без округлення (знаків після коми не більше 2)"_s);
    // A report line is made of the table, the row number and the message, so the user can find the
    // row in the window.
    EXPECT_TRUE(report.lines()[0].startsWith(u"Sums, рядок 2: "_s)) << report.lines()[0].toStdString();

    // A window that writes its rows itself hands them on as one fault naming each.
    try {
        // Must throw; if it returns, ADD_FAILURE marks the test as failed and the test goes on.
        // The expected message is one heading line followed by the report's lines, one for each
        // refused row.
        ThrowIfRefused(report);
        ADD_FAILURE() << "no fault";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.message(), u"не збережено рядки:\n"_s + report.lines().join(u'\n'));
    }
    // An empty report passes quietly, so a caller can hand over its report without looking into it
    // first.
    EXPECT_NO_THROW(ThrowIfRefused(WriteReport{}));

    // The other rows are in the table.
    auto check = openDataSet(u"adodsCheck"_s, u"Sums"_s);
    // A second dataset is needed here, since ds still shows all five typed rows. The two found are
    // rows 1 and 4.
    ASSERT_EQ(check->recordCount(), 2);
    EXPECT_EQ(check->value(u"NAME"_s).toString(), u"перший"_s);
    check->next();
    EXPECT_EQ(check->value(u"NAME"_s).toString(), u"четвертий"_s);
    EXPECT_EQ(check->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);

    // The user's rows stay in the window, cleaned, to be corrected and saved again.
    ASSERT_EQ(ds->recordCount(), 5);
    // Record numbers start at 1, so this is the row refused for its seven-digit AMOUNT. Its name
    // is cleaned all the same, which shows that cleaning reaches the window's rows even when they
    // are not saved.
    ds->setRecNo(3);
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"третiй \"i\""_s);
    EXPECT_TRUE(ds->hasPendingUpdates());
}

// The table vanishes between opening the dataset and saving it. The writer has to turn that into a
// refusal of the row, with the table's name in the message, and not let an exception out.
TEST_F(RowWriters, AMissingTableRefusesEveryRowByName)
{
    makeTable(u"SUMS"_s, KeyFields + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 10, 0}});
    auto ds = openDataSet(u"adodsSums"_s, u"Sums"_s);
    addRow(*ds, {{u"NAME"_s, u"a"_s}});
    // Comes after openDataSet, which needs the file in place.
    QFile::remove(file(u"SUMS.DBF"_s));
    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);
    ASSERT_EQ(report.refused.size(), 1);
    EXPECT_TRUE(report.refused[0].message.contains(u"Sums"_s)) << report.refused[0].message.toStdString();
}

// Takes the two ends of what a row can hold: a memo of 10000 characters, far beyond the 254 at
// which other text is cut, and rows with nothing but their key.
TEST_F(RowWriters, MemoIsSavedWholeAndEmptyFieldsAreLeftBlank)
{
    if (!QFile::exists(Python))
        GTEST_SKIP() << "no /usr/bin/python3";
    makeTable(u"KER_IP"_s, KeyFields + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 254, 0},
                                                           {u"SUMA"_s, 'N', 12, 2},
                                                           {u"DAT"_s, 'D', 8, 0},
                                                           {u"OPYS"_s, 'M', 10, 0}});
    auto ds = openDataSet(u"adodsKer_ip"_s, u"Ker_ip"_s);
    QString memo;
    while (memo.size() < 10000)
        memo += u"Опис діяльності. "_s;
    // The phrase has 17 characters, so the loop stops at 589 x 17 = 10013 and this cut brings the
    // memo to exactly 10000.
    memo = memo.left(10000);
    addRow(*ds, {{u"OPYS"_s, memo}});
    addRow(*ds, {}); // every non-key field empty
    // The sum is text with a decimal comma, as typed in the window; it must be stored as the
    // number 1234.56.
    addRow(*ds, {{u"SUMA"_s, u"1234,56"_s}, {u"DAT"_s, QDate(2024, 3, 31)}});
    // Values of the field's type that hold nothing are as empty as no value.
    addRow(*ds, {{u"SUMA"_s, QVariant(QMetaType::fromType<double>())}, {u"DAT"_s, QDate()},
                 {u"NAME"_s, QString()}});

    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);
    EXPECT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();

    const QJsonArray rows = support::dbfreadRows(conn.tableFile(u"Ker_ip"_s).string().c_str(), support::DbfValues::AsRead);
    ASSERT_EQ(rows.size(), 4);
    // The phrase holds one kind of character to be cleaned, the letter і, so a single replacement
    // gives the expected memo.
    QString cleanedMemo = memo;
    cleanedMemo.replace(u'і', u'i');
    EXPECT_EQ(rows[0][u"OPYS"_s].toString().size(), 10000);
    EXPECT_EQ(rows[0][u"OPYS"_s].toString(), cleanedMemo);
    // A blank character field is read back as an empty string, while blank number, date and memo
    // fields are read back as null. That is why NAME differs from the other three here.
    EXPECT_EQ(json(rows[1].toObject()), json(QJsonObject{{u"E_EDRPOU"_s, u"12345678"_s},
                                                         {u"ZVIT_GOD"_s, 2024},
                                                         {u"ZVIT_KV"_s, 2},
                                                         {u"NAME"_s, u""_s},
                                                         {u"SUMA"_s, QJsonValue()},
                                                         {u"DAT"_s, QJsonValue()},
                                                         {u"OPYS"_s, QJsonValue()}}));
    EXPECT_DOUBLE_EQ(rows[2][u"SUMA"_s].toDouble(), 1234.56);
    EXPECT_EQ(rows[2][u"DAT"_s].toString(), u"2024-03-31"_s);
    // A null double, an invalid date and a null string must leave the same record as a row where
    // nothing was set: no 0 and no made-up date.
    EXPECT_EQ(json(rows[3].toObject()), json(rows[1].toObject()));
}

// Every shown row of `ds`, each value with its type, as text to compare.
QStringList shownRows(const data::DataSet& ds)
{
    QStringList out;
    // Rows and fields are indexed from 0 here, unlike recNo, and the dataset is const, so its
    // current record stays where the caller left it.
    for (int r = 0; r < ds.recordCount(); ++r) {
        QStringList row;
        for (int f = 0; f < ds.fieldCount(); ++f) {
            const QVariant v = ds.rowValue(r, f);
            // 17 significant digits tell any two different doubles apart, so a number that is off
            // in its last bit still makes the comparison fail.
            const QString text = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString();
            // The type name is part of the text because 12 as an integer and 12 as a double would
            // otherwise look alike. Passing the three values to one arg call fills the places in a
            // single pass, so a %1 inside a value is left as it is.
            row.append(u"%1=%2:%3"_s.arg(ds.fieldDefs()[f].name, QString::fromLatin1(v.typeName()), text));
        }
        out.append(row.join(u" | "_s));
    }
    return out;
}

// After a write without refusals three views must agree in rows, order, values and value types:
// the dataset as the writer left it, a newly opened dataset, and the first one after refresh.
TEST_F(RowWriters, AfterAFaultlessWriteTheDataSetHoldsWhatReadingTheTableGives)
{
    // Every kind of field the writers write, and a row (with a memo) in the table before.
    makeTable(u"KER_IP"_s, KeyFields + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 20, 0},
                                                           {u"SUMA"_s, 'N', 12, 2},
                                                           {u"KIL"_s, 'N', 6, 0},
                                                           {u"PART"_s, 'F', 10, 4},
                                                           {u"DAT"_s, 'D', 8, 0},
                                                           {u"OPYS"_s, 'M', 10, 0},
                                                           {u"PRYM"_s, 'M', 10, 0}});
    auto ds = openDataSet(u"adodsKer_ip"_s, u"Ker_ip"_s);
    {
        // Goes past the dataset, which was opened while the table was empty and so does not know
        // this record. It can show up there later only if the writer brings in the table's rows as
        // well as its own.
        dbf::Table t = dbf::Table::open(file(u"KER_IP.DBF"_s).toStdString(), true);
        // Values go by position: three for the key, then NAME to OPYS. There are nine for ten
        // fields, so PRYM gets none, and PART is given as empty.
        t.appendRecord({u"87654321"_s, 2023, 1, u"earlier"_s, 5.5, 7, QVariant(), QDate(2023, 1, 2), u"earlier memo"_s});
        t.close();
    }
    QString memo;
    while (memo.size() < 3000)
        memo += u"Опис «діяльності». "_s;
    // Picks values whose typed form differs from the stored one: letters to be cleaned, a number
    // as text with a comma, and trailing spaces, which a character field padded with spaces cannot
    // tell from its padding.
    addRow(*ds, {{u"NAME"_s, u"  Ґрунт і т.д.  "_s}, {u"SUMA"_s, u"1234,56"_s}, {u"KIL"_s, 12},
                 {u"PART"_s, 0.1234}, {u"DAT"_s, QDate(2024, 3, 31)}, {u"OPYS"_s, memo}, {u"PRYM"_s, u"x"_s}});
    addRow(*ds, {}); // every non-key field empty
    // KIL and DAT are typed as text here. In the dataset they must end up with the types that
    // reading the table gives, since shownRows compares types too.
    addRow(*ds, {{u"SUMA"_s, -0.04}, {u"KIL"_s, u"42"_s}, {u"DAT"_s, u"2001-05-17"_s}, {u"PRYM"_s, u"кінець"_s}});

    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);
    // Fatal, because the comparison holds for a faultless write; after a refusal the dataset keeps
    // the typed rows instead.
    ASSERT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();

    // One earlier record and three typed rows.
    ASSERT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->state(), data::DataSet::State::Browse);
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_FALSE(ds->hasPendingUpdates());
    EXPECT_TRUE(ds->problems().isEmpty());
    // Taken before refresh, so it records what the writer itself left in the dataset.
    const QStringList written = shownRows(*ds);
    EXPECT_EQ(written, shownRows(*openDataSet(u"adodsCheck"_s, u"Ker_ip"_s)));
    ds->refresh();
    EXPECT_EQ(written, shownRows(*ds));
    ds->setRecNo(2);
    // Cleaning swaps characters one for one, so the memo keeps its length although letters and
    // quotes in it were replaced.
    EXPECT_EQ(ds->value(u"OPYS"_s).toString().size(), memo.size());
}

// The target has VALUE as N(10,2), while the window has it as C(20) or N(10,2). Both windows show
// 1,5, and both must store 1.5. The window's table lies in a folder of its own because it shares
// its file name with the target.
TEST_F(RowWriters, AFieldNamedValueIsWrittenAsANumberFromItsDisplayText)
{
    // The window's dataset holds VALUE as text or as a number; the table takes a number.
    QTemporaryDir windowDir;
    struct Case {
        const char* name;
        dbf::FieldDef windowField;
        QVariant typed;
    };
    const Case cases[] = {
        {"text field", {u"VALUE"_s, 'C', 20, 0}, u"1,5"_s},
        {"number field", {u"Value"_s, 'N', 10, 2}, 1.5},
    };
    makeTable(u"FINZV_MS"_s, KeyFields + QList<dbf::FieldDef>{{u"KOD"_s, 'C', 5, 0}, {u"VALUE"_s, 'N', 10, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made again for each case, since the type of the VALUE field changes; the target table
        // stays the same.
        dbf::Table::create(QDir(windowDir.path()).filePath(u"FINZV_MS.DBF"_s).toStdString(),
                           KeyFields + QList<dbf::FieldDef>{{u"KOD"_s, 'C', 5, 0}, c.windowField});
        // Declared before ds, so it is destroyed after the dataset that uses it.
        data::DbfConnection windowConn(u"adocWindow"_s);
        windowConn.setFolder(windowDir.path().toStdString());
        data::DataSet ds(u"adodsFinzv_ms"_s);
        ds.setConnection(&windowConn);
        ds.setCommandText(u"select * from Finzv_ms"_s);
        ds.open();
        addRow(ds, {{u"KOD"_s, u"1000"_s}, {u"VALUE"_s, c.typed}});
        // Checks the starting point before the writer runs: the text 1,5 and the number 1.5 are
        // both shown with a decimal comma.
        EXPECT_EQ(ds.fieldByName(u"VALUE"_s).displayText(), u"1,5"_s);

        // Removes the record left by the case before, so that the count of 1 below belongs to this
        // case. The command works on the report folder, not on the window's.
        command.deleteRows(u"Finzv_ms"_s);
        const WriteReport report = WriteDataSetToTableQ(form, command, ds);
        EXPECT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();
        auto check = openDataSet(u"adodsCheck"_s, u"Finzv_ms"_s);
        ASSERT_EQ(check->recordCount(), 1);
        EXPECT_DOUBLE_EQ(check->value(u"VALUE"_s).toDouble(), 1.5);
    }
}

// VALUE is a character field of the target here, and abc would fit its ten characters. The row is
// refused all the same, because the field is taken for a number by its name. The second row shows
// the other half: 2,25 is stored as the text 2.25, with a point.
TEST_F(RowWriters, AValueThatIsNoNumberRefusesItsRow)
{
    makeTable(u"FINZV_MS"_s, KeyFields + QList<dbf::FieldDef>{{u"VALUE"_s, 'C', 10, 0}});
    auto ds = openDataSet(u"adodsFinzv_ms"_s, u"Finzv_ms"_s);
    addRow(*ds, {{u"VALUE"_s, u"abc"_s}});
    addRow(*ds, {{u"VALUE"_s, u"2,25"_s}});
    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);
    ASSERT_EQ(report.refused.size(), 1);
    EXPECT_EQ(report.refused[0].row, 1);
    auto check = openDataSet(u"adodsCheck"_s, u"Finzv_ms"_s);
    ASSERT_EQ(check->recordCount(), 1);
    EXPECT_EQ(check->value(u"VALUE"_s).toString(), u"2.25"_s);
}

// For a one-row component the record is first added with its key and the fields are then set one
// at a time, so a refused value costs its own field and not the row. INF_35 = 12 is refused;
// INF_11 and PRIM, given after it, are still saved.
TEST_F(RowWriters, OneRowTablesTakeTheKeyThenEachFieldByItself)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, dir.path().toStdString());
    auto ds = openDataSet(u"adodsZmist"_s, u"Zmist"_s);
    addRow(*ds, {{u"E_EDRPOU"_s, u"11111111"_s}, {u"INF_10"_s, 1}, {u"INF_35"_s, 12}, {u"INF_11"_s, 2},
                 {u"PRIM"_s, u"Примітка «так»"_s}});

    const WriteReport report = WriteDataSetToTableQ(form, command, *ds);

    // A field the table refuses is named; the row and its other fields are in the table.
    ASSERT_EQ(report.refused.size(), 1);
    EXPECT_EQ(report.refused[0].table, u"Zmist"_s);
    EXPECT_EQ(report.refused[0].field, u"INF_35"_s);
    // When a single field is refused the text names it after the row; a refused whole row, as in
    // the Sums test, has just table and row number.
    EXPECT_TRUE(report.refused[0].text().startsWith(u"Zmist, рядок 1, поле INF_35: "_s));
    auto check = openDataSet(u"adodsCheck"_s, u"Zmist"_s);
    ASSERT_EQ(check->recordCount(), 1);
    EXPECT_EQ(check->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(check->value(u"ZVIT_GOD"_s).toInt(), 2024);
    EXPECT_EQ(check->value(u"ZVIT_KV"_s).toInt(), 2);
    EXPECT_EQ(check->value(u"INF_10"_s).toInt(), 1);
    // Null and not 0: the field stays as the record was added.
    EXPECT_TRUE(check->value(u"INF_35"_s).isNull());
    EXPECT_EQ(check->value(u"INF_11"_s).toInt(), 2);
    EXPECT_EQ(check->value(u"PRIM"_s).toString(), u"Примiтка \"так\""_s);
}

TEST_F(RowWriters, OneRowUpdatesSetTheFieldOverTheWholeTable)
{
    // The update is over the table: a second row of a one-row dataset overwrites the first's fields.
    makeTable(u"BP_A"_s, KeyFields + QList<dbf::FieldDef>{{u"R1"_s, 'N', 10, 0}, {u"R2"_s, 'N', 10, 0}});
    auto ds = openDataSet(u"adodsBp_a"_s, u"Bp_a"_s);
    addRow(*ds, {{u"R1"_s, 1}, {u"R2"_s, 2}});
    addRow(*ds, {{u"R1"_s, 10}});
    EXPECT_TRUE(WriteDataSetToTableQ(form, command, *ds).ok());
    ASSERT_EQ(ds->recordCount(), 2);
    // The first row leaves (1, 2). The second adds its own record and then sets R1 = 10, which
    // reaches both records. Its empty R2 sets nothing, so the first record keeps 2 and the second
    // has no value there.
    EXPECT_EQ(ds->value(u"R1"_s).toInt(), 10);
    EXPECT_EQ(ds->value(u"R2"_s).toInt(), 2);
    ds->next();
    EXPECT_EQ(ds->value(u"R1"_s).toInt(), 10);
    EXPECT_TRUE(ds->value(u"R2"_s).isNull());
}

// --- Table names and key fields ---

struct TableNameCase {
    const char* component;
    // 0 is the form with an annual key; other numbers are the quarter.
    int zvitKv;
    // Kept apart from zvitKv because the two decide together: with 0, adodsUrosob gives Urosob_o
    // from the annual writer but Urosob from the quarterly one.
    bool annualWriter;
    const char* table;
};

// Without a rename the table is the component name less its adods prefix. Rows for the same
// component show what a rename depends on: adodsTitlist1 loses its digit in a quarter under either
// writer and keeps it at 0, while adodsCorpssk_r at 0 becomes Csskr for the annual writer alone.
const TableNameCase kTableNames[] = {
    {"adodsKer_ip", 2, false, "Ker_ip"},
    {"adodsKer_ip", 0, true, "Ker_ip"},
    {"adodsTitlist1", 2, false, "Titlist"},
    {"adodsTitlist1", 0, false, "Titlist1"},
    {"adodsTitlist1", 3, true, "Titlist"},
    {"adodsTitlist1", 0, true, "Titlist1"},
    {"adodsOmpTitlist", 0, true, "Titlist"},
    {"adodsOmpTitlist", 0, false, "OmpTitlist"},
    {"adodsUrosob", 0, true, "Urosob_o"},
    {"adodsUrosob", 3, true, "Urosob"},
    {"adodsUrosob", 0, false, "Urosob"},
    {"adodsHoldchctl1", 0, true, "Holdchc1"},
    {"adodsF5_FRBA_1", 2, true, "F5_FRBA1"},
    {"adodsCorpssk_r", 0, true, "Csskr"},
    {"adodsCorpssk_r", 0, false, "Corpssk_r"},
    {"adodsOrg_cship_ur", 0, true, "Ocshipur"},
    {"adodsDyvidend_p", 1, true, "Dyvidenp"},
    {"adodsdyvidend_p", 0, true, "dyvidend_p"}, // component names are compared exactly
};

TEST(TableNameOf, FollowsTheComponentWithTheWritersRenames)
{
    for (const TableNameCase& c : kTableNames)
        EXPECT_EQ(TableNameOf(QString::fromLatin1(c.component), c.zvitKv, c.annualWriter), QString::fromLatin1(c.table))
            << c.component << " kv " << c.zvitKv << " annual " << c.annualWriter;

    tBaseForm form;
    form.SetAnnualKey(u"1"_s, 2015);
    data::DataSet ds(u"adodsPohidcp"_s);
    // This overload takes the quarter from the form's key. The same dataset gives Pohid_cp under
    // the annual key and Pohidcp once the form is set to a quarter.
    EXPECT_EQ(TableNameOf(form, ds, true), u"Pohid_cp"_s);
    form.SetKey(u"1"_s, 2015, 1);
    EXPECT_EQ(TableNameOf(form, ds, true), u"Pohidcp"_s);
}

// One field name with the answer expected in a quarterly and in an annual report.
struct KeyFieldCase {
    const char* field;
    bool quarterly;
    bool annual;
};

// The field's name is looked for inside the key names, not the other way round: EDRPOU and kv
// count as keys because they are parts of E_EDRPOU and ZVIT_KV. Both are recognised in any case.
// The quarter is no key in an annual report, so kv is none there either.
const KeyFieldCase kKeyFields[] = {
    {"E_EDRPOU", true, true}, {"zvit_god", true, true}, {"ZVIT_KV", true, false},
    {"EDRPOU", true, true},   {"kv", true, false},      {"NAME", false, false},
    {"VALUE", false, false},  {"E_NAME", false, false},
};

TEST(IsKeyField, IsALowerCaseSubstringOfTheKeyNames)
{
    for (const KeyFieldCase& c : kKeyFields) {
        EXPECT_EQ(IsKeyField(QString::fromLatin1(c.field), false), c.quarterly) << c.field;
        EXPECT_EQ(IsKeyField(QString::fromLatin1(c.field), true), c.annual) << c.field;
    }
}

// The answer decides how a dataset is saved: field by field for these components, row by row for
// the others. Case matters, so adodszmist would be saved the ordinary way.
TEST(IsOneRowComponent, NamesTheOneRowTablesExactly)
{
    for (const char* c : {"adodsZmist", "adodsBp_a", "adodsBp_p", "adodsFp", "adodsBb", "adodsFb", "adodsBm_a",
                          "adodsBm_p", "adodsFm"})
        EXPECT_TRUE(IsOneRowComponent(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(IsOneRowComponent(u"adodszmist"_s));
    EXPECT_FALSE(IsOneRowComponent(u"adodsTitlist"_s));
}

// The second argument marks a memo, which is cleaned but not cut. The letter ї stays as it is
// because code page 866 has it, unlike і and ґ.
TEST(CleanTableText, CutsTextNotMemoAndReplacesWhatTheTablesLack)
{
    const QString long300(300, u'x');
    EXPECT_EQ(CleanTableText(long300, false).size(), 254);
    EXPECT_EQ(CleanTableText(long300, true).size(), 300);
    EXPECT_EQ(CleanTableText(u"ґҐіІ«»ї"_s, false), u"гГiI\"\"ї"_s);
}

// The writers look for the characters to clean eight at a time: one at any place of a text of any
// length is found, and its neighbours in the code chart are not taken for it.
TEST(CleanTableText, FindsTheCharactersToCleanAtAnyPlace)
{
    const char16_t cleaned[] = {u'ґ', u'Ґ', u'і', u'І', u'«', u'»'};
    // Near misses of several kinds. 0xAA and 0xAC lie on either side of the quote 0xAB, 0x455 and
    // 0x457 on either side of і, 0x456. Others differ from a cleaned character in one bit: 0x9B
    // from 0xBB, and 0x416, 0x446, 0x1456 and 0x8456 from 0x456. 0x4AB shares its low byte with
    // 0xAB. A search that compares too few bits, or a range in place of a value, would change one
    // of them.
    const char16_t neighbours[] = {0xAA, 0xAC, 0xBA, 0xBC, 0x9B, 0x405, 0x407, 0x416, 0x446,
                                   0x455, 0x457, 0x48F, 0x492, 0x4AB, 0x1456, 0x8456};
    // Lengths up to 40 cover one to five full groups of eight, and also every remainder from 1 to
    // 7, where the last characters do not fill a group.
    for (int length = 1; length <= 40; ++length) {
        for (int at = 0; at < length; ++at) {
            for (const char16_t c : cleaned) {
                // The filler ж is not a character to be cleaned, so any change in the result comes
                // from the one character put in.
                QString text(length, u'ж');
                text[at] = QChar(c);
                // Asks just whether the character was found; what it becomes is checked in the
                // test above.
                EXPECT_NE(CleanTableText(text, true), text) << "length " << length << ", at " << at;
            }
            for (const char16_t c : neighbours) {
                QString text(length, u'ж');
                text[at] = QChar(c);
                EXPECT_EQ(CleanTableText(text, true), text) << "length " << length << ", at " << at;
            }
        }
    }
}

// --- The annual writer ---

TEST_F(RowWriters, AnnualWriterUsesTheRenamedTableAndTheAnnualKey)
{
    // Replaces the quarterly key from SetUp. It has to come before the write, because both the
    // table's name and the stamped key follow from it.
    form.SetAnnualKey(u"87654321"_s, 2015);
    makeTable(u"CSSKR"_s, KeyFields + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 50, 0}});
    // The window reads the renamed table under its own component name.
    auto ds = openDataSet(u"adodsCorpssk_r"_s, u"Csskr"_s);
    addRow(*ds, {{u"E_EDRPOU"_s, u"1"_s}, {u"ZVIT_GOD"_s, 1990}, {u"ZVIT_KV"_s, 3}, {u"NAME"_s, u"Рада «і»"_s}});
    const WriteReport report = WriteDataSetToTable(form, command, *ds);
    EXPECT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->value(u"E_EDRPOU"_s).toString(), u"87654321"_s);
    EXPECT_EQ(ds->value(u"ZVIT_GOD"_s).toInt(), 2015);
    EXPECT_EQ(ds->value(u"ZVIT_KV"_s).toInt(), 3); // no key field of an annual table: written from the row
    EXPECT_EQ(ds->value(u"NAME"_s).toString(), u"Рада \"i\""_s);
    // The rows must go to the renamed table alone, with no table made under the component's own
    // name.
    EXPECT_FALSE(QFile::exists(file(u"Corpssk_r.dbf"_s)));
}

// VYKUP has no ZVIT_KV field, and the annual writer must manage without one. ACTION gets the same
// cleaning as other text: quotes become plain ones and і becomes a Latin i.
TEST_F(RowWriters, AnnualWriterWritesVykupActionAsText)
{
    if (!QFile::exists(Python))
        GTEST_SKIP() << "no /usr/bin/python3";
    form.SetAnnualKey(u"87654321"_s, 2015);
    makeTable(u"VYKUP"_s, QList<dbf::FieldDef>{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                                {u"ACTION"_s, 'C', 254, 0}, {u"KIL"_s, 'N', 12, 0},
                                                {u"DAT"_s, 'D', 8, 0}});
    auto ds = openDataSet(u"adodsVykup"_s, u"Vykup"_s);
    addRow(*ds, {{u"ACTION"_s, u"Викуп «акцій»"_s}, {u"KIL"_s, 100}, {u"DAT"_s, QDate(2015, 7, 1)}});
    // KIL and DAT are left empty; that must not get the row refused.
    addRow(*ds, {{u"ACTION"_s, u"Продаж"_s}});
    const WriteReport report = WriteDataSetToTable(form, command, *ds);
    EXPECT_TRUE(report.ok()) << report.lines().join(u'\n').toStdString();

    const QJsonArray rows = support::dbfreadRows(conn.tableFile(u"Vykup"_s).string().c_str(), support::DbfValues::AsRead);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(json(rows[0].toObject()), json(QJsonObject{{u"E_EDRPOU"_s, u"87654321"_s},
                                                         {u"ZVIT_GOD"_s, 2015},
                                                         {u"ACTION"_s, u"Викуп \"акцiй\""_s},
                                                         {u"KIL"_s, 100},
                                                         {u"DAT"_s, u"2015-07-01"_s}}));
    EXPECT_EQ(rows[1][u"ACTION"_s].toString(), u"Продаж"_s);
}

// Gives the annual writer the promise tested for the quarterly one: 123456789 has nine characters
// for C(5), so row 1 is refused, and row 2 is saved after it.
TEST_F(RowWriters, AnnualWriterReportsARefusedRowAndSavesTheRest)
{
    form.SetAnnualKey(u"87654321"_s, 2015);
    makeTable(u"LICENCE"_s, QList<dbf::FieldDef>{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                                  {u"NOM"_s, 'C', 5, 0}});
    auto ds = openDataSet(u"adodsLicence"_s, u"Licence"_s);
    addRow(*ds, {{u"NOM"_s, u"123456789"_s}});
    addRow(*ds, {{u"NOM"_s, u"12"_s}});
    const WriteReport report = WriteDataSetToTable(form, command, *ds);
    ASSERT_EQ(report.refused.size(), 1);
    EXPECT_EQ(report.refused[0].row, 1);
    auto check = openDataSet(u"adodsCheck"_s, u"Licence"_s);
    ASSERT_EQ(check->recordCount(), 1);
    EXPECT_EQ(check->value(u"NOM"_s).toString(), u"12"_s);
}

// --- Statement windows of both report kinds ---

TEST_F(RowWriters, StatementWriterFollowsTheAnnualModeOfTheStatementModules)
{
    // Made before the first dmFinzvit call and kept to the end of the test, since the datasets and
    // flags used below belong to those modules.
    DataModules modules;
    dmFinzvit73().openReportFolder(dir.path().toStdString());
    struct Case {
        const char* name;
        bool annual73, annual48, annualIsb;
        int expectedKv;
    };
    // Sets one flag at a time. Each must switch the writer to annual by itself, although the
    // dataset comes from dmFinzvit73 in all four cases.
    const Case cases[] = {
        {"quarterly", false, false, false, 2}, // the window's quarter
        {"annual 73", true, false, false, 7},  // annual: zvit_kv is no key, the row's value stays
        {"annual 48", false, true, false, 7},
        {"annual ISB", false, false, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the record of the case before is gone. ZVIT_KV is two digits
        // wide here, unlike in KeyFields.
        makeTable(u"BP73_A"_s, QList<dbf::FieldDef>{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                                   {u"ZVIT_KV"_s, 'N', 2, 0}, {u"R1010"_s, 'N', 10, 0}});
        // All three are assigned every time, so no flag lingers from the case before.
        dmFinzvit73().AnnualMode = c.annual73;
        dmFinzvit48().AnnualMode = c.annual48;
        dmFinzvitISB().AnnualMode = c.annualIsb;
        data::DataSet& ds = *dmFinzvit73().ds(u"adodsBp73_a"_s);
        // The dataset lives in the module and may still be open on the rows of the case before;
        // opening it again reads the new, empty table.
        ds.close();
        ds.open();
        addRow(ds, {{u"ZVIT_KV"_s, 7}, {u"R1010"_s, 500}});
        // The form keeps its quarterly key in all four cases, so the flags of the modules alone
        // decide whether ZVIT_KV becomes 2 or stays 7.
        EXPECT_TRUE(WriteFinDataSetToTable(form, ds).ok());
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
        EXPECT_EQ(ds.value(u"ZVIT_KV"_s).toInt(), c.expectedKv);
        EXPECT_EQ(ds.value(u"R1010"_s).toInt(), 500);
    }
}

} // namespace
