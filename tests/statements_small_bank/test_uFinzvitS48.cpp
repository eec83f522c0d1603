// The small- and micro-enterprise statements over report folders laid from the templates: the
// check's rules, the save with its tables and Report.xml, older folders read, the carry-over from
// an earlier report, and the printout.
#include "statements_small_bank/test_small_support.h"

#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

// ---- the check ----

TEST_F(SmallSet, TheBalanceCheckFindsRuleOneAndReportsAnEmptyStatementClean)
{
    // An empty statement passes its check, and the log still gets its title followed by the line
    // saying that no critical errors were found.
    lay(2012, 0);
    read();
    EXPECT_TRUE(window(u"TfBm48"_s).Check());
    EXPECT_TRUE(wrongs.text().contains(u"Баланс суб'єкта малого підприємництва:\r\n   Не містить критичних помилок"_s));

    type(u"Bm48_a"_s,
         {{u"BM1001_03"_s, 10}, {u"BM1002_03"_s, 4}, {u"BM1000_03"_s, 6}, {u"BM1095_03"_s, 6}, {u"BM1300_03"_s, 6}});
    type(u"Bm48_p"_s, {{u"BM1400_03"_s, 6}, {u"BM1495_03"_s, 6}, {u"BM1900_03"_s, 6}});
    EXPECT_EQ(window(u"TfBm48"_s).Findings(), QStringList());
    // 6.01 against the computed 6 is a hundredth off, more than the check tolerates. The finding
    // quotes the computed side in brackets, not the typed value.
    type(u"Bm48_a"_s, {{u"BM1000_03"_s, 6.01}});
    // Rule 1 fails, and with it those that add up line 1000.
    const QStringList findings = window(u"TfBm48"_s).Findings();
    ASSERT_FALSE(findings.isEmpty());
    EXPECT_EQ(findings.first(),
              u"   Рядок балансу 1000 стовпчик 3 має дорівнювати: Рядок балансу 1001 стовпчик 3 - "
              u"Рядок 1002 стовпчик 3  (6)."_s);
    EXPECT_FALSE(container->Check());
}

// One case of the rule table: which statement to open, what to type into it, and the single
// finding expected. The figures must satisfy all the statement's other rules, or further findings
// would spoil the comparison.
struct RuleCase {
    const char* name;
    const char* form;
    // Typed into the statement's first table; for a results statement these are the results lines,
    // not assets.
    support::Row assets;
    // Typed into the last table when the statement has more than one, as the balances do;
    // otherwise it is left empty and unused.
    support::Row other;
    QString finding; // empty: the statement holds
};

class Rules : public SmallSet, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, OneRuleAtATime)
{
    const RuleCase& c = GetParam();
    lay(2012, 3);
    const QString form = QString::fromLatin1(c.form);
    // The micro forms, TfBms48 and TfFms48, have "ms" in their names and the small ones do not, so
    // the name itself selects the container to read.
    read(form.contains(u"ms"_s));
    // The table names come from the form's own specification, so a case does not have to give
    // them.
    const SmallFormSpec& spec = window(form).spec();
    type(spec.tables.first().table, c.assets);
    // With a single table, last() is the same as first(), and typing the second row would touch
    // the table just filled.
    if (spec.tables.size() > 1)
        type(spec.tables.last().table, c.other);
    const QStringList findings = window(form).Findings();
    if (c.finding.isEmpty())
        EXPECT_EQ(findings, QStringList());
    else
        EXPECT_EQ(findings, QStringList{c.finding});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    ::testing::Values(
        // 1900 = 1300 compares exactly: a ten-thousandth is a difference.
        RuleCase{"ExactBalance",
                 "TfBm48",
                 {{u"BM1300_03"_s, 100.0004}, {u"BM1195_03"_s, 100.0004}, {u"BM1165_03"_s, 100.0004}},
                 {{u"BM1900_03"_s, 100}, {u"BM1695_03"_s, 100}, {u"BM1690_03"_s, 100}},
                 u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1300 стовпчик 3  (100)."_s},
        RuleCase{"WithinTolerance",
                 "TfBm48",
                 {{u"BM1300_04"_s, 100.0005}, {u"BM1195_04"_s, 100}, {u"BM1165_04"_s, 100}},
                 {{u"BM1900_04"_s, 100.0005}, {u"BM1695_04"_s, 100.0005}, {u"BM1690_04"_s, 100.0005}},
                 QString()},
        RuleCase{"AsARule",
                 "TfBm48",
                 {{u"BM1200_03"_s, -2}, {u"BM1300_03"_s, -2}},
                 {{u"BM1425_03"_s, 5}, {u"BM1400_03"_s, 3}, {u"BM1495_03"_s, -2}, {u"BM1900_03"_s, -2}},
                 u"   Рядок балансу 1425 стовпчик 3, як правило, має бути меншим або дорівнювати: Рядок балансу 1400 "
                 u"стовпчик 3  (3)."_s},
        RuleCase{
            "ColumnFour",
            "TfBm48",
            {{u"BM1135_04"_s, 1}, {u"BM1136_04"_s, 2}, {u"BM1195_04"_s, 1}, {u"BM1300_04"_s, 1}},
            {{u"BM1900_04"_s, 1}, {u"BM1695_04"_s, 1}, {u"BM1690_04"_s, 1}},
            u"   Рядок балансу 1135 стовпчик 4 має бути більшим або дорівнювати: Рядок балансу 1136 стовпчик 4  (2)."_s},
        RuleCase{"ResultsWithin",
                 "TfFm48",
                 {{u"FM2000_03"_s, 10},
                  {u"FM2120_03"_s, 5},
                  {u"FM2240_03"_s, 3},
                  {u"FM2280_03"_s, 18.0005},
                  {u"FM2290_03"_s, 18.0005},
                  {u"FM2350_03"_s, 18.0005}},
                 {},
                 QString()},
        RuleCase{"ResultsOff",
                 "TfFm48",
                 {{u"FM2000_03"_s, 10},
                  {u"FM2120_03"_s, 5},
                  {u"FM2240_03"_s, 3},
                  {u"FM2280_03"_s, 18.002},
                  {u"FM2290_03"_s, 18.002},
                  {u"FM2350_03"_s, 18.002}},
                 {},
                 u"   Рядок звіту про фінансові результати 2280 стовпчик 3 має дорівнювати: Рядок звіту про фінансові "
                 u"результати 2000 стовпчик 3 + Рядок 2120 стовпчик 3 + Рядок 2240 стовпчик 3  (18)."_s},
        RuleCase{"MicroNetResult",
                 "TfFms48",
                 {{u"FM2290_03"_s, 100},
                  {u"FM2300_03"_s, 20},
                  {u"FM2310_03"_s, -5},
                  {u"FM2350_03"_s, 75},
                  {u"FM2280_03"_s, 100},
                  {u"FM2000_03"_s, 100}},
                 {},
                 u"   Рядок звіту про фінансові результати 2350 стовпчик 3 має дорівнювати: Рядок звіту про фінансові "
                 u"результати 2290 стовпчик 3 - Рядок 2300 стовпчик 3 - Рядок 2310 стовпчик 3  (85)."_s},
        RuleCase{"MicroExact",
                 "TfBms48",
                 {{u"BM1300_03"_s, 50.0005}, {u"BM1195_03"_s, 50.0005}, {u"BM1190_03"_s, 50.0005}},
                 {{u"BM1900_03"_s, 50}, {u"BM1695_03"_s, 50}, {u"BM1690_03"_s, 50}},
                 u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1300 стовпчик 3  (50,001)."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the save and Report.xml ----

TEST_F(SmallSet, AnAnnualSmallSetSavesItsTablesAndOneRowOfBothBalanceTables)
{
    lay(2012, 0);
    read();
    type(u"Bm48_a"_s, {{u"BM1000_03"_s, 6}, {u"KATOTTG"_s, u"UA01"_s}, {u"KERIVNYK"_s, u"Петренко"_s}});
    // This goes into the second balance table, so the shared balance element checked below has to
    // draw on both tables.
    type(u"Bm48_p"_s, {{u"BM1900_04"_s, 12.5}});
    type(u"Fm48"_s, {{u"FM2000_03"_s, 7}});
    save();
    // The memo files are looked for too, because a table with memo fields is incomplete without
    // its .dbt. Letter case in the file names does not matter.
    for (const char* f : {"Bm48_a.dbf", "Bm48_a.dbt", "Bm48_p.dbf", "Fm48.dbf", "Fm48.dbt"})
        EXPECT_TRUE(files::existsNoCase(files::toPath(result), QString::fromLatin1(f))) << f;
    const QJsonArray rows = support::dbfreadRows(result + u"/Bm48_a.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // The code was not typed in this test; it reaches the row from the report itself.
    EXPECT_EQ(rows[0].toObject().value(u"E_EDRPOU"_s).toString(), Code);
    EXPECT_EQ(rows[0].toObject().value(u"KERIVNYK"_s).toString(), u"Петренко"_s);
    EXPECT_EQ(support::dbfreadRows(result + u"/Fm48.dbf"_s).size(), 1);

    const QStringList x = xmlOf();
    // Three lines stand for the set and its two statements: the two balance tables share one
    // element. The size is asserted first because the lines are then read by index.
    ASSERT_EQ(x.size(), 3);
    EXPECT_EQ(x[0], u"z:Fin-small"_s);
    EXPECT_TRUE(x[1].startsWith(u"z:DTSBM48 "_s));
    EXPECT_TRUE(x[1].contains(u"BM1000_03=6"_s) && x[1].contains(u"BM1900_04=12.5"_s)) << x[1].toStdString();
    EXPECT_TRUE(x[1].contains(u"KATOTTG=UA01"_s));
    EXPECT_FALSE(x[1].contains(u"KOATYY"_s));
    EXPECT_TRUE(x[2].startsWith(u"z:DTSFM48 FM2000_03=7"_s)) << x[2].toStdString();
}

TEST_F(SmallSet, EmptyStatementsStillWriteTheirElements)
{
    // Unlike the bank set, which turns into Fin-empty without rows, an empty micro set keeps its
    // own element and both statements, bare of attributes.
    lay(2012, 2);
    read(true);
    EXPECT_EQ(xmlOf(), (QStringList{u"z:Fin-smallsimple"_s, u"z:DTSBMS48"_s, u"z:DTSFMS48"_s}));
}

// ---- older folders ----

TEST_F(SmallSet, AnOlderEditionBalanceIsReadIntoAnEmptyStatement)
{
    lay(2012, 0);
    // The older balance lies beside the current one, which the templates leave without rows. That
    // emptiness is what lets the older table be read.
    support::createTable(report, u"Bm_a"_s,
                         {u"E_EDRPOU C 10"_s, u"BM100_04 N 15 4"_s, u"BM130_04 N 15 4"_s, u"KVED C 10"_s, u"PRIM M"_s});
    support::writeRows(report, u"Bm_a"_s,
                       {{{u"BM100_04"_s, 100}, {u"BM130_04"_s, 30}, {u"KVED"_s, u"01.11"_s}, {u"PRIM"_s, u"старе"_s}}});
    // The older table has to be in the folder before this call, since the conversion happens while
    // the report is read.
    read();
    data::DataSet& a = ds(u"Bm48_a"_s);
    ASSERT_EQ(a.recordCount(), 1);
    EXPECT_EQ(a.value(u"BM1100_04"_s).toDouble(), 130);
    EXPECT_EQ(a.value(u"BM1103_04"_s).toDouble(), 30);
    EXPECT_EQ(a.value(u"KVED"_s).toString().trimmed(), u"01.11"_s);
    EXPECT_EQ(a.value(u"PRIM"_s).toString(), u"старе"_s);
    // Only the cache changed: the folder's table is written at the save.
    EXPECT_EQ(support::readRows(report, u"Bm48_a"_s).size(), 0);
}

TEST_F(SmallSet, ACurrentBalanceWithARowIsNotConverted)
{
    lay(2012, 0);
    support::createTable(report, u"Bm_a"_s, {u"BM100_04 N 15 4"_s});
    support::writeRows(report, u"Bm_a"_s, {{{u"BM100_04"_s, 100}}});
    // One row in the current table is enough to stop the conversion, even though the older table
    // holds an amount too.
    support::writeRows(report, u"Bm48_a"_s, {{{u"E_EDRPOU"_s, Code}, {u"BM1300_04"_s, 5}}});
    read();
    // No value at all, rather than 0, shows that the older 100 was not brought in.
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"BM1100_04"_s), QVariant());
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"BM1300_04"_s).toDouble(), 5);
}

TEST_F(SmallSet, ABalanceOfTheTerritoryCodeBeforeKatottgIsUpgradedKeepingItsRows)
{
    lay(2012, 0);
    // The template's table and its memo file are removed so that a table with the former KOATYY
    // column can stand under the same name.
    QFile::remove(report + u"/Bm48_a.dbf"_s);
    QFile::remove(report + u"/Bm48_a.dbt"_s);
    support::createTable(
        report, u"Bm48_a"_s,
        {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"KOATYY C 10"_s, u"BM1300_04 N 15 4"_s, u"KERIVNYK C 100"_s});
    support::writeRows(report, u"Bm48_a"_s,
                       {{{u"E_EDRPOU"_s, Code},
                         {u"ZVIT_GOD"_s, 2012},
                         {u"KOATYY"_s, u"8000000000"_s},
                         {u"BM1300_04"_s, 77},
                         {u"KERIVNYK"_s, u"Петренко"_s}}});
    read();
    // The file in the report folder is examined, not the cache: this upgrade changes the stored
    // table during the read, before any save.
    const QStringList fields = support::dbfreadFields(report + u"/Bm48_a.dbf"_s);
    EXPECT_TRUE(fields.contains(u"KATOTTG"_s));
    EXPECT_FALSE(fields.contains(u"KOATYY"_s));
    const QList<support::Row> rows = support::readRows(report, u"Bm48_a"_s);
    ASSERT_EQ(rows.size(), 1);
    // The amount and the signer must survive the change of structure, not just the number of rows.
    EXPECT_EQ(rows[0].value(u"BM1300_04"_s).toDouble(), 77);
    EXPECT_EQ(rows[0].value(u"KERIVNYK"_s).toString().trimmed(), u"Петренко"_s);
    // No file whose name starts with an underscore may be left in the report folder once the
    // upgrade is done.
    for (const QString& name : QDir(report).entryList(QDir::Files))
        EXPECT_FALSE(name.startsWith(u'_')) << name.toStdString();
}

TEST_F(SmallSet, AnOlderResultsTableIsMappedWithItsNotes)
{
    lay(2012, 3);
    support::createTable(report, u"Fms"_s, {u"FM100_03 N 15 4"_s, u"FM145_04 N 15 4"_s, u"PRIM M"_s});
    // Lines change their numbers but keep column and sign: FM100_03 becomes FM2165_03 with 4, and
    // FM145_04 becomes FM2310_04 with -2.
    support::writeRows(report, u"Fms"_s, {{{u"FM100_03"_s, 4}, {u"FM145_04"_s, -2}, {u"PRIM"_s, u"пояснення"_s}}});
    read(true);
    data::DataSet& r = ds(u"Fms48"_s);
    EXPECT_EQ(r.value(u"FM2165_03"_s).toDouble(), 4);
    EXPECT_EQ(r.value(u"FM2310_04"_s).toDouble(), -2);
    EXPECT_EQ(r.value(u"FM2000_03"_s).toDouble(), 0); // an older line without a value counts as 0
    EXPECT_EQ(r.value(u"PRIM"_s).toString(), u"пояснення"_s);
}

TEST_F(SmallSet, AStatementOfThreeRowsKeepsItsFirst)
{
    lay(2012, 0);
    // The three rows differ in value, so the 1 expected below proves that the first was kept and
    // not the last.
    support::writeRows(report, u"Fm48"_s, {{{u"FM2000_03"_s, 1}}, {{u"FM2000_03"_s, 2}}, {{u"FM2000_03"_s, 3}}});
    read();
    ASSERT_EQ(ds(u"Fm48"_s).recordCount(), 1);
    EXPECT_EQ(ds(u"Fm48"_s).value(u"FM2000_03"_s).toDouble(), 1);
}

// ---- carry-over ----

TEST_F(SmallSet, AnAnnualCarryOverOpensWithTheEarlierClosingBalance)
{
    lay(2012, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
    // The two columns hold different amounts so that a mix-up would show: the closing 4 must
    // become the new opening balance, and the opening 9 must not appear.
    support::writeRows(earlier, u"Bm48_a"_s,
                       {{{u"BM1136_04"_s, 4}, {u"BM1136_03"_s, 9}, {u"KVED"_s, u"62.01"_s}, {u"PRIM"_s, u"ні"_s}}});
    support::writeRows(earlier, u"Bm48_p"_s, {{{u"BM1621_04"_s, 3}}});
    // Results move the other way round from the balance: the earlier reporting column 3, here 11,
    // becomes the comparison column 4, and the earlier 8 is dropped.
    support::writeRows(earlier, u"Fm48"_s, {{{u"FM2350_03"_s, 11}, {u"FM2350_04"_s, 8}}});
    read();
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"BM1136_03"_s).toDouble(), 4);
    // The closing column stays without a value, to be filled for the new year.
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"BM1136_04"_s), QVariant());
    // Header data such as KVED comes over from the earlier report, but its note does not.
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"KVED"_s).toString().trimmed(), u"62.01"_s);
    EXPECT_TRUE(ds(u"Bm48_a"_s).value(u"PRIM"_s).toString().isEmpty());
    EXPECT_EQ(ds(u"Bm48_p"_s).value(u"BM1621_03"_s).toDouble(), 3);
    EXPECT_EQ(ds(u"Fm48"_s).value(u"FM2350_04"_s).toDouble(), 11);
    EXPECT_EQ(ds(u"Fm48"_s).value(u"FM2350_03"_s), QVariant());
}

TEST_F(SmallSet, ACarryOverThatFindsNothingLeavesTheStatementsEmptyAndTheEntryTicked)
{
    lay(2012, 2);
    read();
    type(u"Bm48_a"_s, {{u"BM1300_03"_s, 5}});
    type(u"Fm48"_s, {{u"FM2000_03"_s, 2}});
    // The earlier folder has not been filled yet, so there is nothing to load. The result is 1
    // nevertheless, and the amounts typed above are cleared.
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"Bm48_a"_s).isEmpty());
    EXPECT_TRUE(ds(u"Fm48"_s).isEmpty());
    // An earlier balance without a row is nothing found either; interim results carry nothing.
    type(u"Fm48"_s, {{u"FM2000_03"_s, 2}});
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(earlier));
    // The earlier results do have a row this time, so an empty table afterwards means that neither
    // this 9 nor the typed 2 was kept.
    support::writeRows(earlier, u"Fm48"_s, {{{u"FM2000_03"_s, 9}}});
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"Fm48"_s).isEmpty());
}

TEST_F(SmallSet, AFirstQuarterCarriesTheHeaderButNoAmounts)
{
    lay(2012, 1);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(earlier));
    // The row has both an amount and a territory code, which lets one load show that the code is
    // taken and the amount is not.
    support::writeRows(earlier, u"Bms48_a"_s, {{{u"BM1010_03"_s, 4}, {u"KATOTTG"_s, u"UA80"_s}}});
    support::writeRows(earlier, u"Bms48_p"_s, {{{u"BM1900_03"_s, 4}}});
    read(true);
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_EQ(ds(u"Bms48_a"_s).value(u"BM1010_03"_s), QVariant());
    EXPECT_EQ(ds(u"Bms48_a"_s).value(u"KATOTTG"_s).toString().trimmed(), u"UA80"_s);
}

// ---- the printout ----

TEST_F(SmallSet, ThePrintoutsFillTheirLayoutsAndOpenInLibreOffice)
{
    lay(2012, 0);
    read();
    // Amounts print with one decimal and a comma, so 1234.56 comes out as 1234,6. The braces in
    // the note are RTF's own group signs and must not reach the document as they are.
    type(u"Bm48_a"_s, {{u"BM1000_03"_s, 1234.56}, {u"PRIM"_s, u"Примітка {x}"_s}});
    type(u"Fm48"_s, {{u"FM2050_03"_s, 7}});
    const QString annual = container->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(annual.contains(u"1. Баланс"_s));
    // The heading gives the day after the period ends: 1 January 2013 for the year 2012, and 1
    // April 2012 for the first quarter further down.
    EXPECT_TRUE(annual.contains(u"2013.01.01"_s));
    EXPECT_TRUE(annual.contains(u"1234,6"_s));
    EXPECT_TRUE(annual.contains(u"(7)"_s));
    EXPECT_TRUE(annual.contains(u"2. Звіт про фінансові результати"_s));

    // An interim micro set in the same run.
    lay(2012, 1);
    // The second read in one run must take the micro layouts and the interim wording, with nothing
    // left over from the annual set.
    read(true);
    type(u"Fms48"_s, {{u"FM2310_03"_s, -3}});
    const QString interim = container->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(interim.contains(u"1. Проміжний баланс"_s));
    EXPECT_TRUE(interim.contains(u"2012.04.01"_s));
    EXPECT_TRUE(interim.contains(u"Проміжний звіт про фінансові результати"_s));

    // Both texts have been checked by now; only the conversion to PDF depends on the installed
    // programs.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString files[] = {dir.filePath(u"annual.rtf"_s), dir.filePath(u"interim.rtf"_s)};
    // Each document gets the margins of its own kind, annual here and quarterly for the next one;
    // the check for words beyond the page relies on them.
    support::writeFile(files[0], codepage::toCp1251(print::document(print::AnnualMargins, QString(), annual)));
    support::writeFile(files[1], codepage::toCp1251(print::document(print::QuarterlyMargins, QString(), interim)));
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, {files[0], files[1]}));
    const QString a = support::pdfText(out + u"/annual.pdf"_s);
    // The expected note reads "(x" where "{x" was typed: a brace appears on paper as a
    // parenthesis.
    for (const QString& s : {u"Форма №1-м"_s, u"1801006"_s, u"1. Баланс"_s, u"2013.01.01"_s, u"1234,6"_s,
                             u"Примітки: Примітка (x"_s, u"Форма №2-м"_s, u"1801007"_s})
        EXPECT_TRUE(a.contains(s)) << s.toStdString();
    const QString i = support::pdfText(out + u"/interim.pdf"_s);
    for (const QString& s : {u"1. Проміжний баланс"_s, u"Форма №1-мс"_s, u"-3"_s})
        EXPECT_TRUE(i.contains(s)) << s.toStdString();
    // An empty list means that no word of the PDF runs off its page.
    for (const QString& f : {u"annual"_s, u"interim"_s})
        EXPECT_EQ(support::wordsBeyondPage(out + u'/' + f + u".pdf"_s), QStringList()) << f.toStdString();
}

// ---- the container's window ----

TEST_F(SmallSet, TheContainersAreCaptionedAndHeadedByTheReportKindOnceTheyRead)
{
    // The small, the micro and the bank containers, annual and interim.
    for (const int type : {1, 2, 3}) {
        // Quarter 0 goes with the annual heading and quarter 2 with the interim one, giving six
        // combinations with the three containers.
        for (const auto& [quarter, heading] :
             {std::pair{0, u"Річна фінансова звітність"_s}, std::pair{2, u"Проміжна фінансова звітність"_s}}) {
            // A failure is labelled by container and quarter in one number: 32 is container 3 with
            // quarter 2.
            SCOPED_TRACE(type * 10 + quarter);
            lay(2012, quarter);
            StatementContainer& c = read(type);
            // The title is already right before the window is shown, so it is set by the read and
            // not by the showing.
            EXPECT_EQ(c.windowTitle(), heading);
            c.show();
            EXPECT_EQ(c.findChild<QLabel*>(u"lblCaption"_s)->text(), heading);
            c.hide();
        }
    }
}

TEST_F(SmallSet, TheStoredAddressKeepsItsClosingCommaWithoutAPhoneAndSignersAndNotesPrintAsStored)
{
    lay(2012, 0);
    // The issuer's row has no phone, which would follow the street. The address parts are each
    // followed by ", ", so the text ends in a comma.
    support::writeRows(report, u"Urosob_o"_s,
                       {{{u"E_EDRPOU"_s, Code},
                         {u"ZVIT_GOD"_s, 2012},
                         {u"E_POST"_s, u"01001"_s},
                         {u"E_ADRES"_s, u"Київ"_s},
                         {u"E_STREET"_s, u"вул. Хрещатик, 1"_s}}});
    read();
    // The issuer's data set is opened if it exists and is still closed; opening is left out when
    // the read has already done it.
    if (data::DataSet* issuer = dmAnnual().ds(u"adodsUrosob"_s); issuer && !issuer->isActive())
        issuer->open();
    // The spaces around the signer and the note are deliberate data: the printout must show them
    // untrimmed.
    type(u"Bm48_a"_s, {{u"BM1000_03"_s, 6}, {u"KERIVNYK"_s, u"  Петренко П."_s}, {u"PRIM"_s, u"  Примітка  "_s}});
    const QString printed = container->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(printed.contains(u"  Петренко П."_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"  Примітка  "_s));
    save();
    // The text is stored with its closing ", "; the table's blank padding reads as its end.
    const QJsonArray rows = support::dbfreadRows(result + u"/Bm48_a.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject().value(u"ADRES"_s).toString(), u"01001, Київ, вул. Хрещатик, 1,"_s);
}

} // namespace
} // namespace vz::smallbank

namespace vz::smallbank {
namespace {

// A separate suite name for the tests that work through the statement windows; the fixture stays
// that of SmallSet.
class SmallWindow : public SmallSet {};

TEST_F(SmallWindow, TheResultsWindowSignsInTheBalanceTableAndTheMicroOneShowsNoSigners)
{
    lay(2012, 0);
    read();
    SmallStatementWindow& results = window(u"TfFm48"_s);
    results.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(results.findChild<QLabel*>(u"lblPeriod"_s)->text(), u"за 2012 рік"_s);
    // The signer is typed in the results window, and pressing Button1 settles the entry. The name
    // is then looked for in Bm48_a, the first balance table, because both small statements share
    // the signers kept there.
    support::typeText(support::childOf<QWidget>(&results, u"kerivnyk"_s), u"Коваль"_s);
    support::clickButton(&results, u"Button1"_s);
    EXPECT_EQ(ds(u"Bm48_a"_s).value(u"KERIVNYK"_s).toString(), u"Коваль"_s);
    // The printout must pick the name up from that table without a save in between.
    EXPECT_TRUE(container->PrintFile().join(QString()).contains(u"Коваль"_s));

    read(true);
    SmallStatementWindow& micro = window(u"TfFms48"_s);
    micro.show();
    QCoreApplication::processEvents();
    // A null result means that the micro window has no such field at all, not that it is merely
    // hidden.
    EXPECT_EQ(micro.findChild<QWidget*>(u"kerivnyk"_s), nullptr);
    micro.hide();
}

} // namespace
} // namespace vz::smallbank
