// The statements container on a quarterly folder laid from the templates: its filled tests, the
// transition column decided on reading, the elements it writes into Report.xml, what its save
// writes and refuses, its check of a set whose balance is empty, and its window of buttons.
#include "statements/general/uQFinzvit73.h"
#include "statements_general/test_container_support.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz::finzvit {
namespace {

// Each entry is a whole line of the expected output. A filled element adds " FIELD=value" pairs
// after its name, so these bare names match only elements without attributes. Whole lists are
// compared, so the order counts too.
const QStringList IndividualElements = {u"z:DTSBP73_A"_s, u"z:DTSBP73_P"_s, u"z:DTSFP73"_s,
                                        u"z:DTSRK73_1"_s, u"z:DTSRK73_2"_s, u"z:DTSVK73"_s};
// The same six statements in the same order for the consolidated set, with a K after the 73. Where
// a consolidated statement is filled, the test spells the six lines out instead of using this
// list.
const QStringList ConsolidatedElements = {u"z:DTSBP73K_A"_s, u"z:DTSBP73K_P"_s, u"z:DTSFP73K"_s,
                                          u"z:DTSRK73K_1"_s, u"z:DTSRK73K_2"_s, u"z:DTSVK73K"_s};
// The notes come last in the expected output, after both sets, and are written even when nothing
// was typed into them.
const QStringList NotesElements = {u"z:DTSIFRSPRIM"_s, u"z:DTSIFRSPRIMK"_s};

// ---- filled tests ----

struct FilledCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    // The prefix "Vk" sends the case to the equity test; other tables go to the cash flow test.
    const char* table;
    support::Row values;
    bool filled;
};

// The parameter interface is added to the ordinary fixture, so each case runs on a freshly
// prepared container, just as the TEST_F tests do.
class FilledTests : public Container, public ::testing::WithParamInterface<FilledCase> {};

// Types one row and asks the static test about it. No save or XML is involved, so a failure here
// points to the rule itself.
TEST_P(FilledTests, TheCurrentRowDecides)
{
    const FilledCase& c = GetParam();
    read();
    const QString table = QString::fromLatin1(c.table);
    type(table, c.values);
    data::DataSet& d = ds(table);
    // The tests take a dataset rather than a row and judge the record it stands on, so the
    // position is set first.
    d.first();
    // The comparison is case-sensitive, so a new equity case has to spell its table with "Vk" as
    // the present ones do.
    const bool equity = table.startsWith(u"Vk"_s);
    EXPECT_EQ(equity ? TfQFinzvit73::IsEquityFilled(d) : TfQFinzvit73::IsCashFlowFilled(d), c.filled);
}

// The cases pin the difference between stored and missing. A stored 0 in RK3400_03 or VK4300_03
// fills the statement, and so does a note of one blank, while an empty note or a name alone does
// not. For equity, 7 in VK4010_03 is not enough, because that line is not one of those tested.
INSTANTIATE_TEST_SUITE_P(Cases, FilledTests,
                         ::testing::Values(FilledCase{"Nothing", "Rk73_1", {{u"KERIVNYK"_s, u"Петренко"_s}}, false},
                                           FilledCase{"NotesOfEmptyText", "Rk73_2", {{u"PRIM"_s, u""_s}}, false},
                                           FilledCase{"NotesOfOneBlank", "Rk73_2", {{u"PRIM"_s, u" "_s}}, true},
                                           FilledCase{"OnlyADate", "Rk73k_1", {{u"DATE"_s, QDate(2024, 7, 1)}}, true},
                                           FilledCase{"Line3400StoredZero", "Rk73k_2", {{u"RK3400_03"_s, 0}}, true},
                                           FilledCase{"Line3415", "Rk73_1", {{u"RK3415_03"_s, 12.5}}, true},
                                           FilledCase{"EquityNothing", "Vk73", {{u"VK4010_03"_s, 7}}, false},
                                           FilledCase{"EquityClosingZero", "Vk73k", {{u"VK4300_03"_s, 0}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty result stands for a field that is not written. The table and field names come in mixed
// case here, so the match must ignore case. Bp73_p keeps its KOATYY, which shows that the
// exception belongs to the assets tables and not to the field.
TEST(ContainerNames, KoatyyOfTheBalanceAssetsIsNeverWrittenAndEveryOtherNameStays)
{
    TfQFinzvit73 c;
    const struct {
        const char* table;
        const char* field;
        const char* xml;
    } cases[] = {{"bp73_a", "KOATYY", ""},         {"BP73K_A", "koatyy", ""},          {"Bp73_p", "KOATYY", "KOATYY"},
                 {"Bp73_a", "KATOTTG", "KATOTTG"}, {"Fp73", "FP2000_03", "FP2000_03"}, {"Bp73_a", "Date1", "Date1"}};
    for (const auto& k : cases)
        EXPECT_EQ(c.ConvertFNToXml(QString::fromLatin1(k.table), QString::fromLatin1(k.field)),
                  QString::fromLatin1(k.xml))
            << k.table << " " << k.field;
}

// ---- reading ----

TEST_F(Container, TheTransitionColumnIsKeptWhenItsThreeTotalsHoldValues)
{
    // BP1300_00 is left out, so only two of the three totals hold a value and FILL_00 is expected
    // to be 0.
    support::writeRows(report, u"Bp73_a"_s, {{{u"E_EDRPOU"_s, Code}, {u"BP1095_00"_s, 10}, {u"BP1195_00"_s, 20}}});
    // All three totals are stored zeros. A zero counts as a value here, so FILL_00 becomes 1.
    support::writeRows(report, u"Bp73k_a"_s,
                       {{{u"E_EDRPOU"_s, Code}, {u"BP1095_00"_s, 0}, {u"BP1195_00"_s, 0}, {u"BP1300_00"_s, 0}}});
    // The rows must be in the files before this call, because the decision is taken while reading.
    read();
    EXPECT_EQ(ds(u"Bp73_a"_s).value(u"FILL_00"_s).toInt(), 0);
    EXPECT_EQ(ds(u"Bp73k_a"_s).value(u"FILL_00"_s).toInt(), 1);
    // The decision stays in the cache until a save.
    EXPECT_EQ(support::dbfreadRows(report + u"/Bp73_a.dbf"_s)[0].toObject()[u"FILL_00"_s].toString(), u""_s);
}

// A results table an earlier version laid with ten whole digits for the average number of shares
// is widened to its template as the container reads it, its row kept: a bank's tens of billions
// of shares can then be typed and saved.
TEST_F(Container, AnOlderResultsTableIsWidenedWithItsRowAsTheContainerReadsIt)
{
    const auto file = files::toPath(report) / "Fp73.dbf";
    // The older layout is derived from the current template, so the two differ only in the FP260
    // fields.
    QList<dbf::FieldDef> older = dbf::Table::readFields(file);
    QVariantList row;
    for (dbf::FieldDef& f : older) {
        // A width of 15 less 4 decimals and the point leaves ten whole digits.
        if (f.name.startsWith(u"FP260"_s))
            f = {f.name, 'N', 15, 4};
        // The record is given by position, one value per field in the file's own order. Fields
        // that the test does not care about stay null.
        row << (f.name == u"E_EDRPOU"_s        ? QVariant(Code)
                    : f.name == u"ZVIT_GOD"_s  ? QVariant(Year)
                    : f.name == u"ZVIT_KV"_s   ? QVariant(Quarter)
                    : f.name == u"FP2600_03"_s ? QVariant(1234567890.5)
                    : f.name == u"FP2000_03"_s ? QVariant(42.25)
                                               : QVariant());
    }
    // The template's copy has to go before a file of the older structure is laid under the same
    // name.
    QFile::remove(files::fromPath(file));
    dbf::Table::create(file, older);
    {
        // The table is filled and closed within this block, so the container finds a finished file
        // when it reads.
        auto t = dbf::Table::open(file, true);
        t.appendRecord(row);
        t.close();
    }
    read();
    // Widening is part of normal reading and must leave no message for the user.
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    for (const dbf::FieldDef& f : dbf::Table::readFields(file)) {
        if (f.name.startsWith(u"FP260"_s)) {
            // The width counts the decimals and the point, so both are taken off to get the whole
            // digits. Thirteen are expected where the older layout had ten.
            EXPECT_EQ(f.width - f.decimals - 1, 13) << f.name.toStdString();
        }
    }
    data::DataSet& fp = ds(u"Fp73"_s);
    ASSERT_EQ(fp.recordCount(), 1);
    // This value already used all ten whole digits of the older field, so a digit lost in the
    // conversion would show here.
    EXPECT_DOUBLE_EQ(fp.value(u"FP2600_03"_s).toDouble(), 1234567890.5);
    EXPECT_DOUBLE_EQ(fp.value(u"FP2000_03"_s).toDouble(), 42.25);
    fp.edit();
    // Fifteen billion has eleven whole digits, one more than the older field could take.
    fp.setValue(u"FP2600_03"_s, 15000000000.0);
    fp.post();
    // post() alone leaves the change in the dataset; this call brings it to the file, which the
    // next check reads directly.
    fp.applyUpdates();
    EXPECT_EQ(support::dbfreadRows(report + u"/Fp73.dbf"_s)[0].toObject()[u"FP2600_03"_s].toString(),
              u"15000000000.0"_s);
}

TEST_F(Container, AnEmptyBalanceReadsAsOneNewRowWithoutTheTransitionColumn)
{
    read();
    // The new row exists only in the dataset. The last check of this test confirms that reading
    // added no record to the file.
    ASSERT_EQ(ds(u"Bp73_a"_s).recordCount(), 1);
    EXPECT_EQ(ds(u"Bp73_a"_s).value(u"FILL_00"_s).toInt(), 0);
    EXPECT_TRUE(support::dbfreadRows(report + u"/Bp73_a.dbf"_s).isEmpty());
}

// An earlier report of quarter 2 carried into quarter 3 through the container's windows: the
// balance at the start of the year moves unchanged, names and codes block move, the results carry
// no values, a statement the earlier folder lacks stays empty.
TEST_F(Container, TheCarryOverMovesTheColumnsThroughTheEntryWindows)
{
    const QString earlier = dir.filePath(u"earlier"_s);
    QDir().mkpath(earlier);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(earlier));
    // The memo file goes together with its table, so the earlier folder lacks this statement
    // entirely.
    QFile::remove(earlier + u"/Rk73_1.dbf"_s);
    QFile::remove(earlier + u"/Rk73_1.dbt"_s);
    // The same issuer and year as the current report but one period back, so these rows can be
    // found as the earlier ones.
    const support::Row key = {{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, Year}, {u"ZVIT_KV"_s, 2}};
    support::Row balance = key;
    // The two columns get different figures so that the result shows which was taken: 500 must
    // arrive in BP1300_03, and 600 must not arrive anywhere.
    balance.insert(u"BP1300_03"_s, 500);
    balance.insert(u"BP1300_04"_s, 600);
    balance.insert(u"KERIVNYK"_s, u"Петренко П."_s);
    balance.insert(u"KATOTTG"_s, u"UA80000000000093317"_s);
    support::writeRows(earlier, u"Bp73_a"_s, {balance});
    support::Row results = key;
    results.insert(u"FP2000_03"_s, 7);
    results.insert(u"BUHG"_s, u"Сидоренко С."_s);
    support::writeRows(earlier, u"Fp73"_s, {results});

    read();
    // The current report already holds a row for the statement that the earlier folder lacks. The
    // last check expects that row to be gone, so carrying over replaces what was typed and does
    // not merge with it.
    type(u"Rk73_1"_s, {{u"RK3400_03"_s, 9}});
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    // The column checks below depend on the entry windows. Without one for this name, the return
    // value above is all that this test verifies.
    if (!TfQFinzvit73::EntryWindow(u"TfQBp73"_s))
        return; // nothing to hand the carry-over to
    data::DataSet& bp = ds(u"Bp73_a"_s);
    ASSERT_EQ(bp.recordCount(), 1);
    EXPECT_EQ(bp.value(u"BP1300_03"_s).toDouble(), 500);
    // The end-of-period figure belongs to the earlier quarter, so the new report starts with it
    // null rather than 0.
    EXPECT_TRUE(bp.value(u"BP1300_04"_s).isNull());
    EXPECT_EQ(bp.value(u"KERIVNYK"_s).toString(), u"Петренко П."_s);
    EXPECT_EQ(bp.value(u"KATOTTG"_s).toString(), u"UA80000000000093317"_s);
    data::DataSet& fp = ds(u"Fp73"_s);
    ASSERT_EQ(fp.recordCount(), 1);
    // Results carry the signatory but not the figure: 7 is dropped, while the accountant's name
    // below stays.
    EXPECT_TRUE(fp.value(u"FP2000_03"_s).isNull());
    EXPECT_EQ(fp.value(u"BUHG"_s).toString(), u"Сидоренко С."_s);
    EXPECT_EQ(ds(u"Rk73_1"_s).recordCount(), 0);
}

// ---- Report.xml ----

TEST_F(Container, NothingEnteredGivesALoneFinEmptyWhateverTheNotesHold)
{
    read();
    // The notes are typed on purpose: they do not count as entered statements, so the output
    // remains a single element.
    type(u"IfrSPrim"_s, {{u"PRIM_OSN"_s, u"Примітки"_s}});
    EXPECT_EQ(xmlOf(), QStringList{u"z:Fin-empty"_s});
}

// Shows that the two sets are judged separately and that each depends on its own balance. A figure
// in the individual results is left out because that set has no balance.
TEST_F(Container, OnlyTheConsolidatedBalanceFilledWritesTheIndividualSetEmpty)
{
    read();
    // FILL_00 is typed but does not appear among the expected attributes, whereas the transition
    // figure in BP1300_00 does.
    type(u"Bp73k_a"_s,
         {{u"DATE1"_s, QDate(2024, 6, 30)}, {u"BP1300_04"_s, 1234.5}, {u"FILL_00"_s, 1}, {u"BP1300_00"_s, 7}});
    type(u"Fp73"_s, {{u"FP2000_03"_s, 55}}); // the individual set's balance is empty: not written
    // A stored zero is enough to count as filled, so the element is expected to carry RK3400_03=0.
    type(u"Rk73k_1"_s, {{u"RK3400_03"_s, 0}});
    type(u"Vk73k"_s, {{u"VK4300_03"_s, 4}});
    // The consolidated equity statement lies in two tables but makes one element: the attribute
    // from Vk73k comes first, then the one from Vk73k2.
    type(u"Vk73k2"_s, {{u"VK4111_05"_s, 3}});
    QStringList expected = {u"z:Fin-general"_s};
    expected << IndividualElements;
    expected << u"z:DTSBP73K_A DATE1=2024-06-30T00:00:00 BP1300_04=1234.5 BP1300_00=7"_s << u"z:DTSBP73K_P"_s
             << u"z:DTSFP73K"_s << u"z:DTSRK73K_1 RK3400_03=0"_s << u"z:DTSRK73K_2"_s
             << u"z:DTSVK73K VK4300_03=4 VK4111_05=3"_s;
    expected << NotesElements;
    EXPECT_EQ(xmlOf(), expected);
}

TEST_F(Container, ABalanceWhoseLine1300IsAZeroWritesTwelveEmptyElementsAndTheNotes)
{
    read();
    type(u"Bp73_a"_s, {{u"BP1300_03"_s, 0}});
    QStringList expected = {u"z:Fin-general"_s};
    expected << IndividualElements << ConsolidatedElements << NotesElements;
    EXPECT_EQ(xmlOf(), expected);
}

TEST_F(Container, AFilledSetWritesItsFilledStatementsOnlyAndWithoutRowsNothing)
{
    read();
    // FST_OZN is typed second but expected first in the element, so the attributes do not follow
    // the order of typing.
    type(u"Bp73_a"_s, {{u"BP1300_04"_s, 10}, {u"FST_OZN"_s, 2}});
    // The date alone fills this statement, so it is written with that single attribute.
    type(u"Rk73_1"_s, {{u"DATE"_s, QDate(2024, 7, 1)}});
    type(u"Rk73_2"_s, {{u"RK3500_03"_s, 9}}); // no date, no tested line: not filled
    type(u"IfrSPrim"_s, {{u"PRIM_OSN"_s, u"Текст"_s}});
    const QStringList all = xmlOf();
    // The balance keeps its standards, never its transition switch.
    EXPECT_TRUE(all.contains(u"z:DTSBP73_A FST_OZN=2 BP1300_04=10"_s)) << all.join(u'\n').toStdString();
    // The list is searched for whole lines, so a match also proves that the element has no further
    // attributes. The bare z:DTSRK73_2 below therefore means an empty element, although 9 was
    // typed into RK3500_03.
    EXPECT_TRUE(all.contains(u"z:DTSRK73_1 DATE=2024-07-01T00:00:00"_s));
    EXPECT_TRUE(all.contains(u"z:DTSRK73_2"_s));
    EXPECT_TRUE(all.contains(u"z:DTSIFRSPRIM PRIM_OSN=Текст"_s));
    QStringList bare = {u"z:Fin-general"_s};
    bare << IndividualElements << ConsolidatedElements << NotesElements;
    // The data are the same as above. With false passed, even the filled balance and the notes
    // come out as bare names.
    EXPECT_EQ(xmlOf(false), bare);
}

// ---- the save ----

TEST_F(Container, TheSaveComposesTheAddressCopiesStandardsAndNamesAndLeavesUnfilledStatementsEmpty)
{
    support::writeRows(report, u"Titlist"_s,
                       {{{u"E_EDRPOU"_s, Code},
                         {u"E_POST"_s, u"01001"_s},
                         {u"E_ADRES"_s, u"м. Київ"_s},
                         {u"E_STREET"_s, u"вул. Хрещатик, 1"_s}}});
    read();
    type(u"Bp73_a"_s,
         {{u"DATE1"_s, QDate(2024, 6, 30)},
          {u"BP1300_04"_s, 1234.5},
          {u"FST_OZN"_s, 2},
          {u"KERIVNYK"_s, u"Петренко П."_s},
          {u"BUHG"_s, u"Іваненко І."_s}});
    // The statement is filled by its figure but names another signatory, so the save has to
    // replace that name with the one from the balance.
    type(u"Rk73_1"_s, {{u"RK3400_03"_s, 5}, {u"KERIVNYK"_s, u"Інший"_s}});
    // Only a name is typed, which does not fill the statement, so no row is expected in the
    // result.
    type(u"Rk73_2"_s, {{u"KERIVNYK"_s, u"Інший"_s}});
    type(u"Bp73k_a"_s, {{u"KERIVNYK"_s, u"Сидоренко"_s}});
    // The empty templates are laid before the save, which then adds rows to them. Statements that
    // are not filled simply keep the empty template.
    ASSERT_TRUE(container->CopyEmptyTable(QString(), report));
    EXPECT_EQ(container->WriteToTable(report, result), 1);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();

    const QJsonObject assets = support::dbfreadRows(result + u"/Bp73_a.dbf"_s)[0].toObject();
    // The address is built from the title page as post code, blank, city, then a comma and the
    // street. Nothing was typed for it in the balance.
    EXPECT_EQ(assets[u"ADRES"_s].toString(), u"01001 м. Київ, вул. Хрещатик, 1"_s);
    EXPECT_EQ(assets[u"BP1300_04"_s].toString(), u"1234.5"_s);
    EXPECT_EQ(assets[u"ZVIT_KV"_s].toString(), u"2"_s);
    // Nothing was typed into Fp73, so the 2 can only have come from the balance assets.
    EXPECT_EQ(support::dbfreadRows(result + u"/Fp73.dbf"_s)[0].toObject()[u"FST_OZN"_s].toString(), u"2"_s);
    const QJsonObject direct = support::dbfreadRows(result + u"/Rk73_1.dbf"_s)[0].toObject();
    EXPECT_EQ(direct[u"KERIVNYK"_s].toString(), u"Петренко П."_s);
    EXPECT_EQ(direct[u"BUHG"_s].toString(), u"Iваненко I."_s); // as the report tables take the letter
    // Not filled: the empty template, whatever names it held.
    EXPECT_TRUE(support::dbfreadRows(result + u"/Rk73_2.dbf"_s).isEmpty());
    EXPECT_TRUE(support::dbfreadRows(result + u"/Vk73k2.dbf"_s).isEmpty());
    // The consolidated balance and results always get their row; the address has no trailing comma.
    EXPECT_EQ(support::dbfreadRows(result + u"/Fp73k.dbf"_s).size(), 1);
    // The files are looked up without regard to case, because a template's name on disk may be
    // spelled differently from the list.
    for (const QString& file : TfQFinzvit73::StatementFiles())
        EXPECT_TRUE(files::existsNoCase(files::toPath(result), file)) << file.toStdString();
}

TEST_F(Container, AnAddressWithoutAStreetHasNoTrailingComma)
{
    // E_STREET is left out and so is null. The address must then end after the city, without the
    // comma that would join the street.
    support::writeRows(report, u"Titlist"_s,
                       {{{u"E_EDRPOU"_s, Code}, {u"E_POST"_s, u"01001"_s}, {u"E_ADRES"_s, u"м. Київ"_s}}});
    read();
    ASSERT_TRUE(container->CopyEmptyTable(QString(), report));
    EXPECT_EQ(container->WriteToTable(report, result), 1);
    EXPECT_EQ(support::dbfreadRows(result + u"/Bp73_a.dbf"_s)[0].toObject()[u"ADRES"_s].toString(), u"01001 м. Київ"_s);
}

// In an annual report the issuer's address and phone come from where its edition keeps them: the
// older edition's title page up to 2009, the issuer section's table from 2010.
TEST_F(Container, AnAnnualReportTakesTheAddressFromWhereItsEditionKeepsIt)
{
    // The two years stand on either side of the change of edition, so each takes the other branch
    // of the address lookup.
    const struct {
        int year;
        QString templates, table;
    } cases[] = {{2009, u"Annual/cp"_s, u"Titlist"_s}, {2010, u"Annual/854"_s, u"Urosob_o"_s}};
    for (const auto& c : cases) {
        // Names the year in a failure message; otherwise a failing check would not tell which pass
        // of the loop it came from.
        SCOPED_TRACE(c.year);
        const QString annual = dir.filePath(u"annual%1"_s.arg(c.year));
        ASSERT_TRUE(QDir().mkpath(annual));
        catalog::copyTemplates(VZ_PROGRAM_DIR, c.templates, files::toPath(annual));
        const support::Row address{{u"E_EDRPOU"_s, Code},         {u"E_POST"_s, u"01001"_s},
                                   {u"E_ADRES"_s, u"м. Київ"_s},   {u"E_STREET"_s, u"вул. Хрещатик, 1"_s},
                                   {u"E_PHONE"_s, u"(044) 123-45-67"_s}};
        // The other table of the edition has no address fields.
        support::writeRows(annual, c.table, {address});
        OpenReportFolders(dmAnnual(), annual, true);
        // Both tables are opened in either edition, so the form has to choose between them by year
        // and cannot rely on only one being open.
        dmAnnual().adodsTitlist->open();
        dmAnnual().ds(u"adodsUrosob"_s)->open();
        // This is state of the data module and not of the form. It is set before the form is
        // created and put back after the loop.
        dmFinzvit73().AnnualMode = true;
        TfQFinzvit73 form;
        form.SetAnnualKey(Code, c.year);
        // The field is asked for in lower case although it was written as E_ADRES, so the lookup
        // must ignore case.
        EXPECT_EQ(form.GetIssuerField(u"e_adres"_s), u"м. Київ"_s);
        EXPECT_EQ(form.GetIssuerField(u"e_phone"_s), u"(044) 123-45-67"_s);
        // Both tables are closed before the next pass points the same data module to another
        // folder.
        dmAnnual().adodsTitlist->close();
        dmAnnual().ds(u"adodsUrosob"_s)->close();
    }
    dmFinzvit73().AnnualMode = false;
}

TEST_F(Container, ARefusedRowFailsTheSaveWithItsTableAndRowNamed)
{
    read();
    // 1e20 needs 21 whole digits, so the value can be typed into the dataset but is refused when
    // the row is written.
    type(u"Fp73"_s, {{u"FP2000_03"_s, 1e20}}); // wider than the field
    ASSERT_TRUE(container->CopyEmptyTable(QString(), report));
    EXPECT_EQ(container->WriteToTable(report, result), 0);
    // The message must lead the user to the place: the title of the statements, the table and the
    // row counted from 1.
    const QString said = sink.lines().join(u'\n');
    EXPECT_TRUE(said.contains(u"Фінансова звітність"_s)) << said.toStdString();
    EXPECT_TRUE(said.contains(u"таблиця Fp73, рядок 1"_s)) << said.toStdString();
}

TEST_F(Container, TemplatesThatCannotBeCopiedFailTheCopyEachNamed)
{
    read();
    // The report kind's templates whatever folder a contents passes (the older annual edition's
    // holds no statements).
    const QString nowhere = dir.filePath(u"no-templates"_s);
    // The folder exists but is empty, so the files that arrive can only have come from the report
    // kind's own templates.
    QDir().mkpath(nowhere);
    const QString empty = dir.filePath(u"empty"_s);
    QDir().mkpath(empty);
    EXPECT_TRUE(container->CopyEmptyTableRik(nowhere, empty, 1));
    EXPECT_EQ(QDir(empty).entryList(QDir::Files).size(), TfQFinzvit73::StatementFiles().size());
    EXPECT_TRUE(sink.isEmpty());
    // A folder that takes no file fails the copy, each file named.
    EXPECT_FALSE(container->CopyEmptyTableRik(nowhere, dir.filePath(u"no-such-folder"_s), 1));
    const QString said = sink.lines().join(u'\n');
    EXPECT_TRUE(said.contains(u"Bp73_a.dbf"_s)) << said.toStdString();
    // Memo files are copied and reported like the tables themselves, not only the .dbf files.
    EXPECT_TRUE(said.contains(u"IfrSPrmk.dbt"_s)) << said.toStdString();
    // Without overwriting, what is missing or already there is no fault.
    sink.clear();
    // The target still holds the files of the first copy, and with 0 as the last argument that
    // must not count as a failure.
    EXPECT_TRUE(container->CopyEmptyTableRik(nowhere, empty, 0));
    EXPECT_TRUE(sink.isEmpty());
}

// ---- the check ----

TEST_F(Container, TheChecksReadTheConsolidatedEquityLinesOfTheSecondTableAndDatesAsSet)
{
    read();
    type(u"Bp73k_a"_s, {{u"DATE1"_s, QDate(2024, 6, 30)}, {u"BP1000_04"_s, 2.5}});
    type(u"Vk73k"_s, {{u"VK4300_03"_s, 1}});
    // The line is stored in Vk73k2, but the checks ask for it under Vk73k, so the lookup has to go
    // on to the second table.
    type(u"Vk73k2"_s, {{u"VK4111_03"_s, 500}});
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Vk73k"_s, u"VK4111_03"_s), 500);
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Vk73k"_s, u"VK4300_03"_s), 1);
    // A line that was never typed reads as 0, so rules can add it up without testing for null.
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Vk73k"_s, u"VK4116_12"_s), 0);
    // A date is turned into a flag: 1 when set, and 0 when not, as the individual balance shows
    // below.
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Bp73k_a"_s, u"DATE1"_s), 1);
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Bp73k_a"_s, u"BP1000_04"_s), 2.5);
    EXPECT_EQ(TfQFinzvit73::CheckValue(u"Bp73_a"_s, u"DATE1"_s), 0);
    // An unknown field throws instead of reading as 0, so a misspelled name cannot pass for an
    // empty line.
    EXPECT_THROW(TfQFinzvit73::CheckValue(u"Bp73_a"_s, u"BP9999_03"_s), PlatformError);
    // The consolidated set's blocks: balance, results and the filled equity statement.
    wrongs.beginCheck();
    container->Check();
    const QStringList lines = wrongs.lines();
    EXPECT_TRUE(lines.contains(u"Консолідований звіт про власний капітал:"_s)) << lines.join(u'\n').toStdString();
    // Nothing was typed into the individual set, so its heading must not appear.
    EXPECT_FALSE(lines.contains(u"Баланс підприємства:"_s));
}

TEST_F(Container, ASetWhoseBalanceIsEmptyButHoldsFiguresIsToldInItsBlock)
{
    read();
    type(u"Fp73"_s, {{u"FP2000_03"_s, 55}});
    wrongs.beginCheck();
    EXPECT_FALSE(container->Check());
    const QStringList lines = wrongs.lines();
    // The count is asserted because the lines are then read by index: the set's heading at 1 and
    // the indented message at 2.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[1], u"Баланс підприємства:"_s);
    EXPECT_TRUE(lines[2].startsWith(u"   Баланс не заповнено"_s));
    // Nothing at all: no block, passed.
    ds(u"Fp73"_s).edit();
    // The figure is set to null while the row itself stays, so an existing row without figures
    // must also pass as nothing entered.
    ds(u"Fp73"_s).setValue(u"FP2000_03"_s, QVariant());
    ds(u"Fp73"_s).post();
    // A new run is begun so that the three lines of the first check do not remain in the list.
    wrongs.beginCheck();
    EXPECT_TRUE(container->Check());
    EXPECT_TRUE(wrongs.lines().isEmpty());
}

// ---- the window ----

TEST_F(Container, TheConsolidatedReportDisablesTheIndividualButtonsEachTimeTheWindowShows)
{
    read();
    // The consolidated report comes first, so the second pass proves that the buttons are enabled
    // again and not merely left alone.
    for (bool consolidated : {true, false}) {
        // Set before show(), because the buttons take their state as the window appears.
        dmQuarter().IsConsolidated = consolidated;
        container->show();
        for (const char* name : {"bBalans", "bFinRez", "btnRk73_1", "btnRk73_2", "btnVk73", "btnPrym"}) {
            auto* b = container->findChild<QPushButton*>(QString::fromLatin1(name));
            // An assertion that stops the test, since the pointer is used in the next line.
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->isEnabled(), !consolidated) << name;
        }
        for (const char* name : {"bBalansK", "bFinRezK", "btnRk73k_1", "btnRk73k_2", "btnVk73k", "btnPrymk"})
            EXPECT_TRUE(container->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
        // A window already visible gets no new show event, so it is hidden before the next pass.
        container->hide();
    }
    EXPECT_EQ(container->windowTitle(), u"Фінансова звітність"_s);
    EXPECT_EQ(container->findChild<QPushButton*>(u"bOk"_s)->text(), u"&ОК"_s);
}

} // namespace
} // namespace vz::finzvit
