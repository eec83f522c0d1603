// The bank's profit or loss and other comprehensive income, as one report (ISFB) and as two
// (ISPZ, ISSD): the older edition's tables read into an empty statement and carried over by their
// maps as given, the set's elements, the check blocks, the per-share decimals and the windows.
#include "statements_small_bank/test_small_support.h"

#include "support/Files.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

// Runs the bank set's income statements over real folders on disk. A test lays a report folder
// with lay(), replaces or fills tables in it, and then calls read(), which builds a new container
// from the folder as it stands, so tables meant to be picked up must be in place before that call.
// read(3) gives the one-report set with ISFB, read(4) the two-report set with ISPZ and ISSD. After
// that, type() and value() work on the one-row datasets in the data modules, and the windows
// returned by bank() check, print or carry over those same rows.
class BankIncome : public SmallSet {
protected:
    // An older table of the given fields in the report folder (or another), instead of any of that name.
    static void older(const QString& folder, const QString& table, const QStringList& fields, const support::Row& row)
    {
        // The memo file goes together with the table, so a newly created table cannot end up
        // beside memo text left from the one it replaces.
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            QFile::remove(files::fromPath(files::resolve(files::toPath(folder), table + ext)));
        // A field is given as name, dBase type, width and decimals: "FB_31_3 N 15 4" is a number
        // 15 wide with 4 decimals.
        support::createTable(folder, table, fields);
        support::writeRows(folder, table, {row});
    }
    static QVariant value(const QString& table, const QString& field) { return ds(table).value(field); }
};

TEST_F(BankIncome, AnOlderAnnualTableFillsAnEmptyOneReportStatement)
{
    lay(2012, 0);
    // With the folder's own ISFB gone, the figures expected below can come from nowhere but
    // FB_RZSD.
    QFile::remove(report + u"/Isfb.dbf"_s);
    QFile::remove(report + u"/Isfb.dbt"_s);
    older(report, u"FB_RZSD"_s,
          {u"FB_31_3 N 15 4"_s, u"FB_31_5 N 15 4"_s, u"FB_36_33 N 20 6"_s, u"K_OZN N 1 0"_s, u"PRIM M"_s, u"DATE D"_s},
          {{u"FB_31_3"_s, 5},
           {u"FB_31_5"_s, 7},
           {u"FB_36_33"_s, 0.12345},
           {u"K_OZN"_s, 1},
           {u"PRIM"_s, u"Нотатка"_s},
           {u"DATE"_s, QDate(2013, 2, 1)}});
    read(3);
    ASSERT_EQ(ds(u"ISFB"_s).recordCount(), 1);
    EXPECT_EQ(value(u"ISFB"_s, u"FB1000_03"_s).toDouble(), 5);
    EXPECT_EQ(value(u"ISFB"_s, u"FB1000_04"_s).toDouble(), 7);
    EXPECT_NEAR(value(u"ISFB"_s, u"FB4220_03"_s).toDouble(), 0.12345, 1e-9);
    EXPECT_EQ(value(u"ISFB"_s, u"K_OZN"_s).toInt(), 1);
    EXPECT_EQ(value(u"ISFB"_s, u"PRIM"_s).toString(), u"Нотатка"_s);
    EXPECT_EQ(value(u"ISFB"_s, u"DATE"_s).toDate(), QDate(2013, 2, 1));
    EXPECT_TRUE(value(u"ISFB"_s, u"FB1020_03"_s).isNull()); // no older field
    // The report is laid with quarter 0, yet its row carries 4. FB_RZSD has no such field, so this
    // value is supplied by the read and not by the map.
    EXPECT_EQ(value(u"ISFB"_s, u"PERIOD_Q"_s).toInt(), 4);
    // The older table itself stays in the folder untouched.
    EXPECT_TRUE(files::existsNoCase(files::toPath(report), u"FB_RZSD.dbf"_s));
}

// The quarterly maps as the older forms give them: the second table's per-share row 36.3 feeds
// 4220 and 4310, and 4320 takes row 36.5 where the table has it, else 36.4.
TEST_F(BankIncome, TheOlderQuarterlyPairOfTablesIsReadWhateverTheCaseOfTheirNames)
{
    // The same body runs twice, differing in one older field: 4320 is 0.5 when row 36.5 is there
    // and falls back to the 0.4 of row 36.4 when it is not.
    struct Case {
        const char* name;
        bool withSub5;
        double expected4320;
    } cases[] = {{"with row 36.5", true, 0.5}, {"without row 36.5", false, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay(2012, 2);
        // Removed under this exact spelling because FB_1 is created next in capitals. On a
        // case-sensitive file system both spellings could otherwise lie side by side, and it would
        // be unclear which one was read.
        for (const QString& t : {u"Fb_1"_s, u"Fb_2"_s})
            for (const QString& ext : {u".dbf"_s, u".dbt"_s})
                QFile::remove(report + u'/' + t + ext);
        older(report, u"FB_1"_s, {u"FB_31_3 N 15 4"_s, u"K_OZN N 1 0"_s, u"KERIVNYK C 100"_s},
              {{u"FB_31_3"_s, 3}, {u"K_OZN"_s, 1}, {u"KERIVNYK"_s, u"Бойко"_s}});
        QStringList fields{u"FB_36_33 N 20 6"_s, u"FB_36_34 N 20 6"_s, u"FB_19_32 N 15 4"_s};
        support::Row row{{u"FB_36_33"_s, 0.3}, {u"FB_36_34"_s, 0.4}, {u"FB_19_32"_s, 9}};
        // The field is left out of the table's structure, not merely left blank, because the
        // fallback turns on whether the field exists.
        if (c.withSub5) {
            fields << u"FB_36_35 N 20 6"_s;
            row[u"FB_36_35"_s] = 0.5;
        }
        older(report, u"Fb_2"_s, fields, row);
        read(3);
        ASSERT_EQ(ds(u"ISFB"_s).recordCount(), 1);
        // FB_1 says 1, but an interim statement is set to 2. The annual read in the test above
        // keeps the older 1.
        EXPECT_EQ(value(u"ISFB"_s, u"K_OZN"_s).toInt(), 2);
        EXPECT_EQ(value(u"ISFB"_s, u"FB1000_03"_s).toDouble(), 3);
        EXPECT_EQ(value(u"ISFB"_s, u"FB2510_03"_s).toDouble(), 9);
        EXPECT_NEAR(value(u"ISFB"_s, u"FB4220_03"_s).toDouble(), 0.3, 1e-9);
        EXPECT_NEAR(value(u"ISFB"_s, u"FB4310_03"_s).toDouble(), 0.3, 1e-9);
        EXPECT_NEAR(value(u"ISFB"_s, u"FB4320_03"_s).toDouble(), c.expected4320, 1e-9);
        // dBase pads a character field with blanks to its width, here 100, so the value is trimmed
        // before comparing.
        EXPECT_EQ(value(u"ISFB"_s, u"KERIVNYK"_s).toString().trimmed(), u"Бойко"_s);
    }
}

TEST_F(BankIncome, TheTwoReportTablesTakeTheirOwnOlderTables)
{
    lay(2012, 0);
    older(report, u"FB_RZ"_s, {u"FB_32_32 N 15 4"_s, u"FB_43_31 N 15 4"_s, u"FB_29_33 N 15 4"_s},
          {{u"FB_32_32"_s, 1}, {u"FB_43_31"_s, 2}, {u"FB_29_33"_s, 4}});
    older(report, u"Fb_sd"_s, {u"FB_19_36 N 15 4"_s, u"FB_19_31 N 15 4"_s}, {{u"FB_19_36"_s, 6}, {u"FB_19_31"_s, 8}});
    read(4);
    // Two candidates for one line: the later pair wins where its field exists.
    EXPECT_EQ(value(u"ISPZ"_s, u"PZ1050_03"_s).toDouble(), 2);
    EXPECT_EQ(value(u"ISPZ"_s, u"PZ3010_03"_s).toDouble(), 4);
    // One older field for two lines.
    EXPECT_EQ(value(u"ISSD"_s, u"SD2040_03"_s).toDouble(), 6);
    EXPECT_EQ(value(u"ISSD"_s, u"SD2540_03"_s).toDouble(), 6);
    EXPECT_EQ(value(u"ISSD"_s, u"SD1999_03"_s).toDouble(), 8);

    // Interim: the profit or loss from FB_PZ is an ordinary statement whatever the older one says,
    // and that table has no field for 3010, 4310 or 4320.
    lay(2012, 3);
    QFile::remove(report + u"/Fb_pz.dbf"_s);
    // FB_29_33 is filled on purpose: the annual FB_RZ above fed 3010 from a field of that name,
    // while here 3010 must stay null even though the value is present.
    older(report, u"FB_pz"_s, {u"FB_36_33 N 20 6"_s, u"FB_36_34 N 20 6"_s, u"FB_29_33 N 15 4"_s, u"K_OZN N 1 0"_s},
          {{u"FB_36_33"_s, 0.25}, {u"FB_36_34"_s, 0.75}, {u"FB_29_33"_s, 4}, {u"K_OZN"_s, 1}});
    read(4);
    EXPECT_EQ(value(u"ISPZ"_s, u"K_OZN"_s).toInt(), 2);
    EXPECT_NEAR(value(u"ISPZ"_s, u"PZ4220_03"_s).toDouble(), 0.25, 1e-9);
    // Null is asked for, not zero: a line without a source stays unfilled.
    for (const char* f : {"PZ4310_03", "PZ4320_03", "PZ3010_03"})
        EXPECT_TRUE(value(u"ISPZ"_s, QString::fromLatin1(f)).isNull()) << f;
}

TEST_F(BankIncome, ACarryOverTakesTheEarlierReportingPeriodAndLeavesTheStatementEmptyWhenItFindsNothing)
{
    lay(2013, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
    // These are the earlier year's figures. Column 03 should arrive as column 04 of the new
    // report, since last year's current period is this year's comparative one.
    support::writeRows(earlier, u"ISFB"_s,
                       {{{u"FB1000_03"_s, 9},
                         {u"FB4310_03"_s, 0.5},
                         {u"FB1390"_s, u"Доходи:10,5;"_s},
                         {u"PRIM"_s, u"Стара нотатка"_s},
                         {u"K_OZN"_s, 1},
                         {u"KERIVNYK"_s, u"Коваль"_s}}});
    read(3);
    type(u"ISFB"_s, {{u"FB1000_03"_s, 5}, {u"DATE"_s, QDate(2014, 1, 20)}});
    BankStatementWindow& isfb = bank(u"TfISFB"_s);
    // The typed row is replaced, not merged: the 9 moves from FB1000_03 to FB1000_04, while the 5
    // and the date typed just before are gone. The 1390 description and K_OZN come across, the
    // note in PRIM does not, and PERIOD_Y is the new report's year.
    EXPECT_EQ(isfb.LoadOldTable(earlier, report), 1);
    ASSERT_EQ(ds(u"ISFB"_s).recordCount(), 1);
    EXPECT_EQ(value(u"ISFB"_s, u"FB1000_04"_s).toDouble(), 9);
    EXPECT_TRUE(value(u"ISFB"_s, u"FB1000_03"_s).isNull());
    EXPECT_NEAR(value(u"ISFB"_s, u"FB4310_04"_s).toDouble(), 0.5, 1e-9);
    EXPECT_EQ(value(u"ISFB"_s, u"FB1390"_s).toString(), u"Доходи:10,5;"_s);
    EXPECT_TRUE(value(u"ISFB"_s, u"PRIM"_s).toString().isEmpty());
    EXPECT_TRUE(value(u"ISFB"_s, u"DATE"_s).isNull());
    EXPECT_EQ(value(u"ISFB"_s, u"K_OZN"_s).toInt(), 1);
    EXPECT_EQ(value(u"ISFB"_s, u"PERIOD_Y"_s).toInt(), 2013);

    // An earlier folder without any of its tables: nothing found, the statement starts empty.
    type(u"ISFB"_s, {{u"FB1000_03"_s, 5}});
    const QString bare = dir.filePath(u"bare"_s);
    QDir().mkpath(bare);
    // The result is 1 here as well, so it does not tell whether anything was found; the emptied
    // dataset does.
    EXPECT_EQ(isfb.LoadOldTable(bare, report), 1);
    EXPECT_TRUE(ds(u"ISFB"_s).isEmpty());
    // An older table without rows is the source all the same: the statement's own is not consulted.
    type(u"ISFB"_s, {{u"FB1000_03"_s, 5}});
    // The earlier folder still holds the ISFB row written above. Had the search gone on past the
    // empty Fb_rzsd, a 9 would appear in FB1000_04 instead of an empty statement.
    support::createTable(earlier, u"Fb_rzsd"_s, {u"FB_31_3 N 15 4"_s});
    EXPECT_EQ(isfb.LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"ISFB"_s).isEmpty());
}

TEST_F(BankIncome, TheComprehensiveIncomeCarriesItsOwnTableOverIntoTheTwoReportSet)
{
    lay(2013, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
    support::writeRows(earlier, u"ISSD"_s,
                       {{{u"SD1999_03"_s, 11}, {u"SD2190"_s, u"Прибуток:1,2;"_s}, {u"DATE"_s, QDate(2013, 3, 1)}}});
    read(4);
    // Asked of the single window, not of the container. The 11 moves from column 03 to 04 and the
    // description is taken unchanged, but the date is left for the new report to fill.
    EXPECT_EQ(bank(u"TfISSD"_s).LoadOldTable(earlier, report), 1);
    EXPECT_EQ(value(u"ISSD"_s, u"SD1999_04"_s).toDouble(), 11);
    EXPECT_EQ(value(u"ISSD"_s, u"SD2190"_s).toString(), u"Прибуток:1,2;"_s);
    EXPECT_TRUE(value(u"ISSD"_s, u"DATE"_s).isNull());
}

TEST_F(BankIncome, TheCheckWantsTheDateAndWellFormedDescriptions)
{
    lay(2012, 0);
    read(3);
    BankStatementWindow& isfb = bank(u"TfISFB"_s);
    EXPECT_EQ(isfb.Findings(), QStringList{u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s});
    // Findings() returns just the messages, whereas Check() also writes them to the shared wrongs
    // window under the statement's title and fails if there are any.
    EXPECT_FALSE(isfb.Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s,
                           u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s}));
    type(u"ISFB"_s, {{u"DATE"_s, QDate(2013, 2, 1)}, {u"FB1390"_s, u"Інші доходи:10,5;"_s}});
    EXPECT_EQ(isfb.Findings(), QStringList());
    // Each text breaks the "name:number,number;" form differently: the first lacks the closing
    // semicolon, the second the colon. type() edits the existing row, so the date entered before
    // stays and adds no third finding.
    type(u"ISFB"_s, {{u"FB1390"_s, u"Інші доходи:10,5"_s}, {u"FB2695"_s, u"Інше 1,2;"_s}});
    EXPECT_EQ(isfb.Findings(),
              (QStringList{u"   Поле \"Додаткові статті (доходи) – опис статей та вміст показників\" (1390) невірно "
                           u"заповнене. "_s
                               + AdditionalItemsHint(),
                           u"   Поле \"Додаткові статті (витрати) – опис статей та вміст показників\" (2695) невірно "
                           u"заповнене. "_s
                               + AdditionalItemsHint()}));
}

TEST_F(BankIncome, ATwoReportSetGivesTwoCheckBlocksAndFilesBothStatements)
{
    lay(2012, 2);
    read(4);
    type(u"ISBB"_s, {{u"DATE"_s, QDate(2012, 7, 20)}});
    type(u"ISPZ"_s, {{u"PZ1999_03"_s, 5}, {u"DATE"_s, QDate(2012, 7, 20)}});
    type(u"ISSD"_s, {{u"SD2190"_s, u"Інше:1"_s}, {u"DATE"_s, QDate(2012, 7, 20)}});
    // ISPZ passes and ISSD fails on "Інше:1", which has neither the second number nor the
    // semicolon; one failing statement is enough to fail the set.
    EXPECT_FALSE(container->Check());
    const QString text = wrongs.text();
    EXPECT_TRUE(text.contains(u"Проміжний скорочений звіт про прибутки і збитки\r\n   Не містить критичних помилок"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Проміжний скорочений звіт про сукупний дохід\r\n   Поле"_s)) << text.toStdString();

    const QStringList x = xmlOf();
    ASSERT_GE(x.size(), 5);
    // The exact match means ISFB keeps its place in the order with nothing after its name, while
    // the trailing space in the next two requires content to follow.
    EXPECT_EQ(x[2], u"z:DTSISFB"_s);
    EXPECT_TRUE(x[3].startsWith(u"z:DTSISPZ "_s)) << x[3].toStdString();
    EXPECT_TRUE(x[4].startsWith(u"z:DTSISSD "_s)) << x[4].toStdString();
    // Nothing copies the profit for the year from one report into the other.
    EXPECT_TRUE(value(u"ISSD"_s, u"SD1999_03"_s).isNull());
}

TEST_F(BankIncome, OnlyThePerShareLinesPrintWithFiveDecimals)
{
    lay(2012, 0);
    read(3);
    type(u"ISFB"_s, {{u"FB1000_03"_s, 1234567.4}, {u"FB4110_03"_s, 0.123456}});
    const QString one = container->PrintFile().join(QString());
    EXPECT_TRUE(one.contains(u"за 2012 рік"_s));
    // Ordinary lines are rounded to whole numbers and grouped with no-break spaces, so 1234567.4
    // prints as 1 234 567; the per-share 0.123456 rounds to 0,12346.
    EXPECT_TRUE(one.contains(u"1\u00A0234\u00A0567"_s));
    EXPECT_TRUE(one.contains(u"0,12346"_s));
    // The per-share lines fill 12 cells. One holds the typed figure, which leaves 11 zeros; the
    // untouched ISPZ below shows 12.
    EXPECT_EQ(one.count(u"0,00000"_s), 11);

    read(4);
    type(u"ISPZ"_s, {{u"K_OZN"_s, 1}});
    const QString profit = bank(u"TfISPZ"_s).PrintFile().join(QString());
    EXPECT_TRUE(profit.contains(u"Консолідований звіт про прибутки і збитки"_s));
    EXPECT_EQ(profit.count(u"0,00000"_s), 12);
    const QString comprehensive = bank(u"TfISSD"_s).PrintFile().join(QString());
    EXPECT_EQ(comprehensive.count(u"0,00000"_s), 0);
    EXPECT_TRUE(comprehensive.contains(u"Звіт про сукупний дохід"_s));
}

// Each form-2 window opened from its container's button, as a user does: its header and period,
// a figure typed, "Ok".
TEST_F(BankIncome, EachWindowOpensFromItsButtonAndKeepsWhatIsTyped)
{
    // The type is the index read() takes, and quarter 0 means an annual report. The field name
    // serves twice, as the input's name on the window and as the column in the table.
    const struct {
        int type;
        int quarter;
        const char* button;
        const char* form;
        const char* table;
        const char* field;
        QString header;
        QString period;
    } cases[] = {
        {3, 0, "bFinRez", "TfISFB", "ISFB", "FB1000_03",
         u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s, u"за 2012 рік"_s},
        {4, 2, "bFinRez1", "TfISPZ", "ISPZ", "PZ4110_03", u"Проміжний скорочений звіт про прибутки і збитки"_s,
         u"за 2 квартал 2012 року"_s},
        {4, 0, "bFinRez2", "TfISSD", "ISSD", "SD2000_04", u"Звіт про сукупний дохід"_s, u"за 2012 рік"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        lay(2012, c.quarter);
        StatementContainer& set = read(c.type);
        const QString field = QString::fromLatin1(c.field);
        // The checks inside the callback run while the modal window is open. The outer expectation
        // is needed because, if the window never came, they would be skipped without a failure.
        EXPECT_TRUE(openFromButton(set, QString::fromLatin1(c.button), QString::fromLatin1(c.form), [&](QWidget* w) {
            EXPECT_EQ(w->findChild<QLabel*>(u"lblHeader"_s)->text(), c.header);
            EXPECT_EQ(w->findChild<QLabel*>(u"lblPeriod"_s)->text(), c.period);
            support::typeText(support::childOf<QWidget>(w, field), u"12"_s);
            support::clickButton(w, u"Button1"_s);
        }));
        // Read from the dataset after the window has closed, which shows that "Ok" passed the
        // typed text on as a number.
        EXPECT_EQ(value(QString::fromLatin1(c.table), field).toDouble(), 12);
    }
}

} // namespace
} // namespace vz::smallbank
