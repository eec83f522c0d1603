// The bank's statement of changes in equity: its window as a user fills it, the data test that
// decides whether its row is filed, the check of the additional items' values, the printout and
// the carry-over from the statement's own tables or the older annual Vkb3.
#include "statements_small_bank/test_small_support.h"

#include "statements/small_bank/uISVK.h"

#include "platform/Format.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

// Fixture for the equity statement, whose fields are spread over two tables, ISVK and ISVK_ADD,
// but are filed in one element of the report.
class BankEquity : public SmallSet {
protected:
    // The window is looked up by its class name at each call. It must be a TfISVK, since the
    // result of the cast is dereferenced at once.
    TfISVK& equity() { return *qobject_cast<TfISVK*>(StatementContainer::window(u"TfISVK"_s)); }
    // The statement's element in Report.xml.
    QString element()
    {
        // The first line that starts with the element's name is taken. An empty string comes back
        // when there is none, so a comparison fails instead of the test crashing.
        for (const QString& line : xmlOf())
            if (line.startsWith(u"z:DTSISVK"_s))
                return line;
        return {};
    }
};

// Compared as a whole string, leading blanks included, so any change of wording in the program
// shows here.
const QString NotFiled = u"   Звіт не заповнено (немає залишків рядків 1000, 1120, 2000 і 9999 у стовпчиках 3 і 11 та "
                         u"приміток), тому його показники не будуть записані у файл звіту"_s;
const QString NoDate = u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s;

TEST_F(BankEquity, AFigureTypedOutsideTheBalancesIsNamedAsNotFiledUntilABalanceIsTyped)
{
    // The second argument is the quarter: 2 gives the "за 2 квартал 2012 року" and "Проміжний"
    // captions checked below, while the tests that pass 0 have the annual statement.
    lay(2012, 2);
    read(3);
    TfISVK& w = equity();
    w.show();
    // Lets the events posted by show() run before the labels are read and the fields typed into.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.findChild<QLabel*>(u"lblPeriod"_s)->text(), u"за 2 квартал 2012 року"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblHeader"_s)->text(),
              u"Проміжний скорочений про зміни у власному капіталі (Звіт про власний капітал)"_s);
    // Row 1200 is not among the rows the data test reads, so 15 alone leaves the statement without
    // data and its element bare, with no attributes.
    support::typeText(support::childOf<QWidget>(&w, u"VK1200_05"_s), u"15"_s);
    support::clickButton(&w, u"Button1"_s);
    EXPECT_FALSE(w.HasStatementData());
    EXPECT_EQ(element(), u"z:DTSISVK"_s);
    EXPECT_EQ(w.EquityFindings(), QStringList{NotFiled});

    w.show();
    QCoreApplication::processEvents();
    // Row 9999 in column 11 is one of the balances. Once it holds 7 the whole row is filed, the
    // earlier 15 included.
    support::typeText(support::childOf<QWidget>(&w, u"VK9999_11"_s), u"7"_s);
    support::clickButton(&w, u"Button1"_s);
    EXPECT_TRUE(w.HasStatementData());
    EXPECT_TRUE(element().contains(u"VK1200_05=15"_s)) << element().toStdString();
    EXPECT_TRUE(element().contains(u"VK9999_11=7"_s)) << element().toStdString();
    // The finding about the empty statement has given way to the one about the date: they are not
    // reported together.
    EXPECT_EQ(w.EquityFindings(), QStringList{NoDate});

    type(u"ISVK"_s, {{u"DATE"_s, QDate(2012, 7, 5)}});
    EXPECT_TRUE(element().contains(u"DATE=2012-07-05"_s)) << element().toStdString();
    EXPECT_EQ(w.EquityFindings(), QStringList());
}

TEST_F(BankEquity, NotesAloneHoldDataAndAnEquityWithoutItsMainRowIsEmpty)
{
    lay(2012, 0);
    read(3);
    // A figure outside the balances the data test reads, in the reporting period's table alone.
    type(u"ISVK_ADD"_s, {{u"VK2300_05"_s, 1}});
    // IsDataEmpty and HasStatementData are asked side by side because they must stay opposite,
    // here and after the notes are typed.
    EXPECT_TRUE(equity().IsDataEmpty());
    EXPECT_FALSE(equity().HasStatementData());
    // Notes of blanks only are notes all the same: not null and not empty, and the row is filed.
    type(u"ISVK"_s, {{u"PRIM"_s, u"   "_s}});
    EXPECT_FALSE(equity().IsDataEmpty());
    EXPECT_TRUE(equity().HasStatementData());
    // The figure typed before the notes is now filed too, although it is in ISVK_ADD and the notes
    // that let it through are in ISVK.
    EXPECT_TRUE(element().contains(u"VK2300_05=1"_s)) << element().toStdString();
    EXPECT_EQ(equity().EquityFindings(), QStringList{NoDate});
    type(u"ISVK"_s, {{u"PRIM"_s, u"пояснення"_s}});
    EXPECT_TRUE(equity().HasStatementData());
}

TEST_F(BankEquity, TheAdditionalItemsValuesAreCheckedAsListsOfNumbers)
{
    lay(2012, 0);
    read(3);
    // A date and one balance keep the two findings of the earlier tests away, so whatever is found
    // below comes from the field under test.
    type(u"ISVK"_s, {{u"DATE"_s, QDate(2013, 2, 1)}, {u"VK1000_03"_s, 1}});
    const QString columnX = u"\" (стовпчик \"показники щодо додаткових статей власного капіталу\" (Х) ) невірно "_s;
    // A 0X field holds numbers parted by commas and must not end with a comma. VK9990 holds a
    // name, a colon, nine numbers parted by commas and a closing ";", so eight numbers fail, and
    // so do nine without the ";".
    const struct {
        QString table, field, text;
        bool passes;
    } cases[]{
        {u"ISVK"_s, u"VK1000_0X"_s, u"1,2"_s, true},
        {u"ISVK"_s, u"VK1000_0X"_s, u"1, 2"_s, true},
        {u"ISVK"_s, u"VK1000_0X"_s, u"-1.5"_s, true},
        {u"ISVK"_s, u"VK1000_0X"_s, u"1,5"_s, true},
        {u"ISVK"_s, u"VK1000_0X"_s, u"1,2,"_s, false},
        {u"ISVK"_s, u"VK1000_0X"_s, u"1;2"_s, false},
        // As stored: a blank after the last comma leaves no comma at the end.
        {u"ISVK"_s, u"VK1000_0X"_s, u"1,2, "_s, true},
        {u"ISVK_ADD"_s, u"VK2300_0X"_s, u"1,2,"_s, false},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"Інші статті:1,2,3,4,5,6,7,8,9;"_s, true},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,5,6,7,8,9;"_s, true},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,5,6,7,8;"_s, false},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,5,6,7,8,9"_s, false},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,x,6,7,8,9;"_s, false},
        // ";" must be the last character as stored, not the last but blanks.
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,5,6,7,8,9; "_s, false},
        {u"ISVK_ADD"_s, u"VK9990"_s, u"a:1,2,3,4,5,6,7,8,9;\r\n"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        type(c.table, {{c.field, c.text}});
        const QStringList findings = equity().EquityFindings();
        EXPECT_EQ(findings.isEmpty(), c.passes) << findings.join(u"\n"_s).toStdString();
        // value(0) gives an empty string when there are no findings, so a missing message fails
        // the check without reading past the list. The message must begin with the row's full
        // name, followed by the column's.
        if (c.field == u"VK2300_0X"_s)
            EXPECT_TRUE(findings.value(0).startsWith(
                u"   Поле \"Амортизація резерву переоцінки основних засобів або реалізований"_s + columnX));
        if (!c.passes && c.field == u"VK9990"_s)
            EXPECT_TRUE(findings.value(0).contains(u"(VK9990) невірно заповнене. "_s));
        // The field is set back to null, or its finding would be counted in the next case.
        type(c.table, {{c.field, QVariant()}});
    }
    // Each of the reporting period's lines is walked once.
    for (const EquityLine& l : EquityLines()) {
        // Lines of table 0 are passed over, as the field name built below is looked for in
        // ISVK_ADD only.
        if (l.table == 0)
            continue;
        type(u"ISVK_ADD"_s, {{u"VK%1_0X"_s.arg(l.code), u"1,"_s}});
    }
    // "1," ends with a comma, so each line typed above gives one finding. A line walked twice
    // would raise the count above 16, and a line left out would lower it.
    EXPECT_EQ(equity().EquityFindings().size(), 16);
}

TEST_F(BankEquity, ThePrintoutIsOneLandscapeSectionOfWholeThousands)
{
    lay(2012, 0);
    read(3);
    type(u"ISVK"_s, {{u"VK1000_03"_s, 1234567.4}, {u"K_OZN"_s, 2}});
    type(u"ISVK_ADD"_s, {{u"VK9999_11"_s, 3.6}});
    const QString text = equity().PrintFile().join(QString());
    // The formatter is checked first on its own, with either kind of blank between the thousands
    // removed: 1234567.4 loses its fraction and becomes 1234567. The printout is then searched for
    // the formatter's own text, whichever separator it uses.
    EXPECT_EQ(fmt::FormatFloat(u"#,##0"_s, 1234567.4).remove(QChar(0xA0)).remove(u' '), u"1234567"_s);
    EXPECT_TRUE(text.contains(fmt::FormatFloat(u"#,##0"_s, 1234567.4)));
    EXPECT_TRUE(text.contains(u"Звіт про зміни у власному капіталі (Звіт про власний капітал)"_s));
    // With K_OZN at 2 the title must not call the statement consolidated.
    EXPECT_FALSE(text.contains(u"Консолідований"_s));
    // \lndscpsxn is the RTF control word for a landscape section, so its count is the number of
    // such sections.
    EXPECT_EQ(text.count(u"\\lndscpsxn"_s), 1);
}

TEST_F(BankEquity, CarriedOverFromItsOwnTablesTheClosingBalanceOpensBothPeriods)
{
    lay(2012, 0);
    // The earlier folder needs its own copies of the tables before rows can be written into them.
    catalog::copyTemplates(VZ_PROGRAM_DIR, templatesFolder(), files::toPath(earlier));
    support::writeRows(earlier, u"ISVK"_s, {{{u"K_OZN"_s, 1}, {u"KERIVNYK"_s, u"Коваленко"_s}, {u"PRIM"_s, u"н"_s}}});
    support::writeRows(earlier, u"ISVK_ADD"_s, {{{u"VK9999_03"_s, 5}, {u"VK9999_11"_s, 8}, {u"VK9999_0X"_s, u"1"_s},
                                                 {u"VK2200_04"_s, 3}}});
    read(3);
    // A figure already typed in the current statement, to show that the carry-over clears it: it
    // must be null afterwards.
    type(u"ISVK"_s, {{u"VK1200_04"_s, 9}});
    // The result is 1 in the tests below too, where nothing is found, so it does not tell whether
    // anything was carried over. The fields have to be checked.
    EXPECT_EQ(equity().LoadOldTable(earlier, report), 1);
    // The earlier closing row 9999 becomes the opening row 1000: 5 in column 3 and 8 in column 11.
    EXPECT_EQ(ds(u"ISVK"_s).value(u"VK1000_03"_s).toDouble(), 5);
    EXPECT_EQ(ds(u"ISVK"_s).value(u"VK1000_11"_s).toDouble(), 8);
    EXPECT_TRUE(ds(u"ISVK"_s).value(u"VK1200_04"_s).isNull());
    // The notes are left behind, while K_OZN and the head's name in the same row are carried over.
    EXPECT_TRUE(ds(u"ISVK"_s).value(u"PRIM"_s).toString().isEmpty());
    EXPECT_EQ(ds(u"ISVK"_s).value(u"K_OZN"_s).toInt(), 1);
    EXPECT_EQ(ds(u"ISVK"_s).value(u"KERIVNYK"_s).toString(), u"Коваленко"_s);
    // The 5 is expected in row 2000, which opens the reporting period, and in its closing row 9999
    // as well.
    for (const char* f : {"VK2000_03", "VK9999_03"})
        EXPECT_EQ(ds(u"ISVK_ADD"_s).value(QString::fromLatin1(f)).toDouble(), 5) << f;
    // Neither the text of additional items nor a figure from a row between the balances is carried
    // over.
    EXPECT_TRUE(ds(u"ISVK_ADD"_s).value(u"VK9999_0X"_s).toString().isEmpty());
    EXPECT_TRUE(ds(u"ISVK_ADD"_s).value(u"VK2200_04"_s).isNull());
}

TEST_F(BankEquity, TheOlderAnnualTableIsCarriedOverAndAnEmptyOneLeavesTheStatementEmpty)
{
    lay(2012, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, templatesFolder(), files::toPath(earlier));
    support::createTable(earlier, u"VKB3"_s,
                         {u"VKB18_1_3 N 15 4"_s, u"VKB18_1_5 N 15 4"_s, u"VKB18_1_9 N 15 4"_s, u"BUHG C 100"_s});
    // A row in ISVK_ADD with none written to ISVK: this 5 must not reach the statement, neither
    // now nor when the older table has its row.
    support::writeRows(earlier, u"ISVK_ADD"_s, {{{u"VK9999_03"_s, 5}}});
    read(3);
    type(u"ISVK"_s, {{u"VK1200_04"_s, 9}});
    // An older table without rows: nothing is found, the statement starts empty.
    EXPECT_EQ(equity().LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"ISVK"_s).isEmpty());

    support::writeRows(earlier, u"VKB3"_s, {{{u"VKB18_1_3"_s, 4}, {u"VKB18_1_5"_s, 6}, {u"VKB18_1_9"_s, 11},
                                            {u"BUHG"_s, u"Петренко"_s}}});
    EXPECT_EQ(equity().LoadOldTable(earlier, report), 1);
    // 4 comes from the older table; the 5 in the earlier ISVK_ADD would show here if that table
    // were read instead.
    EXPECT_EQ(ds(u"ISVK"_s).value(u"VK1000_03"_s).toDouble(), 4);
    // Column numbers differ between the two forms: the older column 5 goes to column 6, which
    // leaves column 5 null, and the older column 9 goes to column 11 of the closing row.
    EXPECT_EQ(ds(u"ISVK"_s).value(u"VK1000_06"_s).toDouble(), 6);
    EXPECT_TRUE(ds(u"ISVK"_s).value(u"VK1000_05"_s).isNull());
    EXPECT_EQ(ds(u"ISVK_ADD"_s).value(u"VK9999_11"_s).toDouble(), 11);
    EXPECT_EQ(ds(u"ISVK"_s).value(u"BUHG"_s).toString(), u"Петренко"_s);
    EXPECT_TRUE(ds(u"ISVK"_s).value(u"VK1200_04"_s).isNull());
}

TEST_F(BankEquity, AnInterimReportIgnoresTheOlderTableAndNothingFoundLeavesTheStatementEmpty)
{
    lay(2012, 3);
    read(3);
    // The test itself puts no table into the earlier folder. The typed row must still go, so that
    // the statement starts without rows.
    type(u"ISVK"_s, {{u"VK1200_04"_s, 9}});
    EXPECT_EQ(equity().LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"ISVK"_s).isEmpty());
}

} // namespace
} // namespace vz::smallbank
