// The bank's cash flows by the direct (ISRD) and the indirect method (ISRI): the data test that
// decides their Report.xml rows and their date rule, the check that names figures it leaves out,
// the carry-over from the older annual tables Rgkb3 and Rgkb4 or their own, the print and the windows.
#include "statements_small_bank/test_small_support.h"

#include "support/Files.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

// Adds to the shared set a way to look at one statement as written to Report.xml, which is how the
// tests see whether its figures were let through.
class BankCashFlows : public SmallSet {
protected:
    // The statement's element as the set writes it.
    QString element(const QString& table)
    {
        // The name has to match in full or be followed by a space and attributes. A bare prefix
        // test would also accept a table whose name merely begins with this one. The result is
        // empty when the set writes no such element.
        for (const QString& e : xmlOf())
            if (e == u"z:DTS"_s + table || e.startsWith(u"z:DTS"_s + table + u' '))
                return e;
        return {};
    }
};

// Expected where a statement counts as filled but no DATE was typed. A statement that does not
// count as filled is not asked for its date.
const QString DateFinding = u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s;

TEST_F(BankCashFlows, TheDataTestDecidesTheRowInReportXmlAndTheDateRule)
{
    const struct {
        const char* name;
        const char* table;
        support::Row typed;
        bool data;
        QStringList findings;
    } cases[] = {
        {"the balance's signers only", "ISRD", {{u"K_OZN"_s, 2}, {u"KERIVNYK"_s, u"Коваль"_s}}, false, {}},
        {"direct, line 1010 only",
         "ISRD",
         {{u"RD1010_03"_s, 5}},
         false,
         {u"   Звіт не заповнено (немає рядків 1999, 2999 і 5400 та приміток), тому його показники не будуть "
          u"записані у файл звіту"_s}},
        {"direct, line 5400 given as 0", "ISRD", {{u"RD5400_04"_s, 0}}, true, {DateFinding}},
        {"direct, notes of blanks", "ISRD", {{u"PRIM"_s, u"   "_s}}, true, {DateFinding}},
        {"direct, dated", "ISRD", {{u"RD1999_03"_s, 1}, {u"DATE"_s, QDate(2013, 2, 1)}}, true, {}},
        {"indirect, line 1000 only", "ISRI", {{u"RI1000_03"_s, 7}}, true, {DateFinding}},
        {"indirect, line 1030 only",
         "ISRI",
         {{u"RI1030_04"_s, 7}},
         false,
         {u"   Звіт не заповнено (немає рядків 1000, 1999, 2999 і 5400 та приміток), тому його показники не будуть "
          u"записані у файл звіту"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lay(2012, 0);
        read(3);
        const QString table = QString::fromLatin1(c.table);
        type(table, c.typed);
        BankStatementWindow& w = bank(u"Tf"_s + table);
        // The row is not empty in any case, even with only the signers typed, so this test cannot
        // stand in for HasStatementData, which differs from case to case.
        EXPECT_FALSE(w.IsDataEmpty());
        EXPECT_EQ(w.HasStatementData(), c.data);
        // An unfilled statement is written as the bare element name, for example "z:DTSISRD", and
        // a filled one has its values after the name.
        EXPECT_EQ(element(table) != u"z:DTS"_s + table, c.data) << element(table).toStdString();
        EXPECT_EQ(w.Findings(), c.findings);
        // The caller's with-rows flag is not asked.
        EXPECT_EQ(support::StatementElements(*container, false).contains(u"z:DTS"_s + table), !c.data);
    }
}

TEST_F(BankCashFlows, AStatementNotFiledIsNamedInItsCheckBlock)
{
    lay(2012, 2);
    read(3);
    type(u"ISRD"_s, {{u"RD1010_03"_s, 5}});
    EXPECT_FALSE(bank(u"TfISRD"_s).Check());
    EXPECT_TRUE(wrongs.text().contains(u"Проміжний скорочений звіт про рух грошових коштів за прямим методом\r\n"
                                       u"   Звіт не заповнено"_s))
        << wrongs.text().toStdString();
    // The row is saved to the table all the same.
    container->CopyEmptyTableRik(templates(), report, 1);
    // The data test holds back only the row in Report.xml. The table keeps the row, so an
    // unfinished statement is not lost between sessions.
    EXPECT_EQ(container->WriteToTable(report, result), 1);
    EXPECT_EQ(support::dbfreadRows(result + u"/Isrd.dbf"_s).size(), 1);
}

TEST_F(BankCashFlows, TheOlderAnnualTablesAreCarriedOverByTheirNumbers)
{
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        const QString table = direct ? u"ISRD"_s : u"ISRI"_s;
        const QString prefix = table.mid(2);
        const QString older = direct ? u"Rgkb3"_s : u"Rgkb4"_s;
        const int last = direct ? 60 : 63;
        lay(2013, 0);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
        QFile::remove(earlier + u"/Rgkb3.dbf"_s);
        QFile::remove(earlier + u"/Rgkb4.dbf"_s);
        support::writeRows(earlier, table, {{{prefix + u"1999_03"_s, 3}}});
        QStringList fields{u"K_OZN N 1 0"_s};
        support::Row row{{u"K_OZN"_s, 1}};
        for (int n = 1; n <= last; ++n) {
            fields << u"RGK_%1_3 N 15 4"_s.arg(n);
            row[u"RGK_%1_3"_s.arg(n)] = n;
        }
        support::createTable(earlier, older, fields);
        read(3);
        // A figure of the current period, typed before the carry-over. It has to be gone
        // afterwards, since loading replaces the row and does not merge into it.
        type(table, {{prefix + u"5400_03"_s, 8}});
        BankStatementWindow& w = bank(u"Tf"_s + table);
        // An older table without rows: nothing found, the statement empty, its own table not consulted.
        EXPECT_EQ(w.LoadOldTable(earlier, report), 1);
        EXPECT_TRUE(ds(table).isEmpty());

        support::writeRows(earlier, older, {row});
        EXPECT_EQ(w.LoadOldTable(earlier, report), 1);
        const QString first = direct ? u"1010"_s : u"1000"_s;
        EXPECT_EQ(ds(table).value(prefix + first + u"_04"_s).toDouble(), 1);
        EXPECT_EQ(ds(table).value(prefix + u"1720_04"_s).toDouble(), direct ? 25 : 26);
        EXPECT_TRUE(ds(table).value(prefix + u"1730_04"_s).isNull());
        EXPECT_EQ(ds(table).value(prefix + u"1999_04"_s).toDouble(), direct ? 26 : 29);
        EXPECT_EQ(ds(table).value(prefix + u"5400_04"_s).toDouble(), last);
        EXPECT_TRUE(ds(table).value(prefix + u"5400_03"_s).isNull());
        EXPECT_EQ(ds(table).value(u"K_OZN"_s).toInt(), 1);

        // Without the older table: the statement's own, its reporting period into the previous one.
        QFile::remove(earlier + u'/' + older + u".dbf"_s);
        EXPECT_EQ(w.LoadOldTable(earlier, report), 1);
        EXPECT_EQ(ds(table).value(prefix + u"1999_04"_s).toDouble(), 3);
    }
}

TEST_F(BankCashFlows, AnInterimReportCarriesOverOnlyItsOwnTable)
{
    lay(2016, 3);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(earlier));
    support::writeRows(earlier, u"ISRI"_s, {{{u"RI1000_03"_s, 4}, {u"K_OZN"_s, 2}}});
    // An older table with a rival value, 9, is put beside the statement's own with 4. In a
    // quarterly report the 4 has to win, although an annual report would prefer the older table.
    support::createTable(earlier, u"Rgkb4"_s, {u"RGK_1_3 N 15 4"_s});
    support::writeRows(earlier, u"Rgkb4"_s, {{{u"RGK_1_3"_s, 9}}});
    read(3);
    EXPECT_EQ(bank(u"TfISRI"_s).LoadOldTable(earlier, report), 1);
    EXPECT_EQ(ds(u"ISRI"_s).value(u"RI1000_04"_s).toDouble(), 4);
    // The earlier row was written without PERIOD_Q, so the 3 is the quarter of the current report.
    EXPECT_EQ(ds(u"ISRI"_s).value(u"PERIOD_Q"_s).toInt(), 3);
}

TEST_F(BankCashFlows, ThePrintoutsNameTheirMethodAndPeriod)
{
    lay(2016, 3);
    read(3);
    // K_OZN of 1 puts the word for consolidated into the heading, and the indirect statement
    // below, where it is not typed, gets the plain heading. The amount is printed in whole units
    // with no-break spaces between thousands, so 1234567.4 becomes 1 234 567.
    type(u"ISRD"_s, {{u"K_OZN"_s, 1}, {u"RD5400_03"_s, 1234567.4}});
    const QString direct = bank(u"TfISRD"_s).PrintFile().join(QString());
    EXPECT_TRUE(
        direct.contains(u"Проміжний скорочений консолідований звіт про рух грошових коштів за прямим методом"_s));
    EXPECT_TRUE(direct.contains(u"за 3 квартал 2016 року"_s));
    EXPECT_TRUE(direct.contains(u"1\u00A0234\u00A0567"_s));
    const QString indirect = bank(u"TfISRI"_s).PrintFile().join(QString());
    EXPECT_TRUE(indirect.contains(u"Проміжний скорочений звіт про рух грошових коштів за непрямим методом"_s));
    EXPECT_TRUE(indirect.contains(u"Коригування:"_s));
}

TEST_F(BankCashFlows, EachWindowOpensFromItsButtonAndKeepsWhatIsTyped)
{
    const struct {
        const char* button;
        const char* form;
        const char* field;
        QString header;
    } cases[] = {
        {"Button1", "TfISRD", "RD1010_03", u"Проміжний скорочений звіт рух грошових коштів за прямим методом"_s},
        {"Button2", "TfISRI", "RI1000_04", u"Проміжний скорочений звіт рух грошових коштів за непрямим методом"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        lay(2012, 1);
        StatementContainer& set = read(4);
        const QString field = QString::fromLatin1(c.field);
        // The callback works on the window while it is open and ends by clicking its Button1. The
        // typed value is looked for in the data set only after that, so the test covers the whole
        // way from the field to the table.
        EXPECT_TRUE(openFromButton(set, QString::fromLatin1(c.button), QString::fromLatin1(c.form), [&](QWidget* w) {
            EXPECT_EQ(w->findChild<QLabel*>(u"lblHeader"_s)->text(), c.header);
            EXPECT_EQ(w->findChild<QLabel*>(u"lblPeriod"_s)->text(), u"за 1 квартал 2012 року"_s);
            support::typeText(support::childOf<QWidget>(w, field), u"-3"_s);
            support::clickButton(w, u"Button1"_s);
        }));
        // Dropping the first two letters of the form's name gives its table: "TfISRD" becomes
        // "ISRD". The negative sign has to survive the typing.
        EXPECT_EQ(ds(QString::fromLatin1(c.form).mid(2)).value(field).toDouble(), -3);
    }
}

} // namespace
} // namespace vz::smallbank
