// The bank statements of a guarantor's file: every statement in its section with the titles and
// period lines of the report's kind, the amounts whole and grouped, the income statement in one
// report or two, and the notes page with the statement lines referring to each note.
#include "statements/guarantor/GarfinPrint.h"

#include "test_garfin_support.h"

#include "support/Printing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vz::garfin {
namespace {

using test::grouped;
using test::table;

class GarfinPrintBank : public test::GarfinFiles {
protected:
    QString bank(const QString& tables, int year, int quarter)
    {
        print.Year = year;
        print.Quarter = quarter;
        return print.PrintFinBank(fin(u"<z:Fin-bank>"_s + tables + u"</z:Fin-bank>"_s)).join(u"\r\n"_s);
    }
};

// A bank's interim file of the second quarter of 2015 in one income statement.
const QString Q2Tables =
    table(u"ISBB"_s, u"BB1000_03=\"-12.6\" BB1000_04=\"12.4\" BB1010_03=\"1234567.5\" BB1990=\"Інші {активи}\" "
                     "PRIM=\"Рядок {1}&#13;&#10;другий\" DATE=\"2015-07-20T00:00:00\" KERIVNYK=\"Петренко П.П.\" "
                     "VYKON=\"Коваль К.К., 123-45-67\" BUHG=\"Іваненко І.І.\" K_OZN=\"2\""_s)
    + table(u"ISFB"_s, u"FB1000_03=\"7\" K_OZN=\"1\""_s) + table(u"ISPZ"_s, u"PZ1000_03=\"8\""_s)
    + table(u"ISSD"_s, u"SD1999_03=\"9\""_s) + table(u"ISVK"_s, u"VK1000_11=\"1500\" VK9990=\"Додаткові\""_s)
    + table(u"ISRD"_s, u"RD5400_04=\"-0.4\""_s)
    + table(u"ISPRYM"_s, u"NN=\"1\" PRYM=\"Облікова політика\""_s);

} // namespace

TEST_F(GarfinPrintBank, PrintsTheInterimStatementsWithTheirPeriodLines)
{
    const QString text = bank(Q2Tables, 2015, 2);
    // Five statements and the notes page, each a section of its own.
    EXPECT_EQ(text.count(u"\\sectd"_s), 6);
    EXPECT_EQ(text.count(u"\\fs22 на 30.06.2015 року\\par"_s), 1);
    EXPECT_EQ(text.count(u"за 2 квартал 2015 року"_s), 5);
    for (const QString& title :
         {u"Проміжний скорочений звіт про фінансовий стан (Баланс)"_s,
          u"Проміжний скорочений консолідований звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові "
          "результати)"_s,
          u"Проміжний скорочений звіт про зміни у власному капіталі (Звіт про власний капітал)"_s,
          u"Проміжний скорочений звіт про рух грошових коштів за прямим методом"_s,
          u"Проміжний скорочений звіт про рух грошових коштів за непрямим методом"_s})
        EXPECT_TRUE(text.contains(title + u"\\par"_s)) << title.toStdString();
    // One income statement: the two-report pair is not printed.
    EXPECT_FALSE(text.contains(u"Проміжний скорочений звіт про прибутки і збитки\\par"_s));
    EXPECT_FALSE(text.contains(u"звіт про сукупний дохід"_s));
    // Amounts whole and grouped, a missing one 0; the note escaped.
    EXPECT_TRUE(text.contains(u" 1000\\cell -13\\cell 12\\cell"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(grouped(u" 1010\\cell 1_234_568\\cell 0\\cell"_s)));
    EXPECT_TRUE(text.contains(u"Інші (активи/"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\qj Примітки: Рядок (1/\\par \\par другий\\par\\par"_s));
    EXPECT_TRUE(text.contains(u"20.07.2015 року"_s));
    for (const QString& signer : {u"Петренко П.П."_s, u"Коваль К.К., 123-45-67"_s, u"Іваненко І.І."_s})
        EXPECT_EQ(text.count(signer), 1) << signer.toStdString();
    EXPECT_TRUE(text.contains(grouped(u"1_500\\cell"_s)));
    EXPECT_TRUE(text.contains(u"Додаткові"_s));
}

TEST_F(GarfinPrintBank, PrintsTheAnnualStatementsWithTheIncomeInTwoReports)
{
    const QString tables = table(u"ISBB"_s, u"K_OZN=\"1\""_s) + u"<z:DTSISFB/>"_s + table(u"ISSD"_s, u"K_OZN=\"1\""_s);
    const QString text = bank(tables, 2015, 0);
    EXPECT_EQ(text.count(u"\\sectd"_s), 7);
    EXPECT_TRUE(text.contains(u"Консолідований звіт про фінансовий стан (Баланс)\\par"_s));
    EXPECT_EQ(text.count(u"\\fs22 на 31.12.2015 року\\par"_s), 1);
    EXPECT_EQ(text.count(u"за 2015 рік"_s), 6);
    EXPECT_TRUE(text.contains(u"\\fs28 Звіт про прибутки і збитки\\par"_s));
    EXPECT_TRUE(text.contains(u"Консолідований звіт про сукупний дохід\\par"_s));
    EXPECT_TRUE(text.contains(u"Звіт про рух грошових коштів за прямим методом\\par"_s));
    EXPECT_FALSE(text.contains(u"інший сукупний дохід (Звіт про фінансові результати)\\par"_s));
    // With nothing filled each statement closes on an empty notes block.
    EXPECT_EQ(text.count(u"\\pard\\par\r\n"_s) >= 6, true);

    // The balance date of each quarter; the fourth's is the year's end.
    const struct {
        int quarter;
        QString line;
    } dates[] = {{1, u"на 31.03.2016 року"_s}, {3, u"на 30.09.2016 року"_s}, {4, u"на 31.12.2016 року"_s}};
    for (const auto& d : dates) {
        const QString q = bank(tables, 2016, d.quarter);
        EXPECT_TRUE(q.contains(d.line)) << d.quarter;
        EXPECT_TRUE(q.contains(u"за %1 квартал 2016 року"_s.arg(d.quarter))) << d.quarter;
        EXPECT_TRUE(q.contains(u"Проміжний консолідований скорочений звіт про фінансовий стан (Баланс)"_s));
        EXPECT_TRUE(q.contains(u"Проміжний скорочений консолідований звіт про сукупний дохід\\par"_s));
        EXPECT_TRUE(q.contains(u"Проміжний скорочений звіт про прибутки і збитки\\par"_s));
    }
}

// Each note with its number, the statement lines referring to it and its text; references are
// matched by the number as written.
TEST_F(GarfinPrintBank, PrintsTheNotesWithTheirReferences)
{
    const QString tables =
        u"<z:DTSISPRYM><z:row NN=\"3\" PRYM=\"Кредити {клієнтам}\"/><z:row NN=\"1\" PRYM=\"Без посилань\"/>"
        "<z:row NN=\"5\" PRYM=\"П\"/></z:DTSISPRYM>"
        "<z:DTSISPREF><z:row NN=\"3\" FORM=\"BB\" POINT=\"1040\"/><z:row NN=\"01\" FORM=\"BB\" POINT=\"1000\"/>"
        "<z:row NN=\"3\" FORM=\"RI\" POINT_NN=\"2\"/><z:row NN=\"5\" FORM=\"VK\" POINT=\"1300\" POINT_NN=\"4\"/>"
        "<z:row NN=\"5\" FORM=\"SD\"/></z:DTSISPREF>"_s;
    const QString text = bank(tables, 2015, 0);
    EXPECT_TRUE(text.contains(
        u"\\b 3.\\b0  Форма \"Звіт про фінансовий стан (Баланс)\", стаття 1040.\r\nФорма \"Звіт банку про рух грошових "
        "коштів за непрямим методом\", номер за порядком додаткової статті - 2.\r\n\\par\\par Кредити (клієнтам/\\par\\par"
        "\\b 1.\\b0  \\par\\par Без посилань\\par\\par"
        "\\b 5.\\b0  Форма \"Звіт про зміни у власному капіталі (Звіт про власний капітал)\", стаття 1300, номер за "
        "порядком додаткової статті - 4.\r\nФорма \"Звіт про сукупний дохід\", .\r\n\\par\\par П\\par\\par"_s))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"стаття 1000"_s));

    // Without notes the page holds its heading and period line.
    const QString none = bank(QString(), 2015, 0);
    EXPECT_TRUE(none.contains(u"Примітки до фінансової звітності"_s));
    EXPECT_FALSE(none.contains(u"\\b0  "_s));
}

// A value the fixed forms cannot read prints as an empty one; the print goes on and the value is
// kept for the caller to tell once.
TEST_F(GarfinPrintBank, PrintsUnreadableValuesEmptyAndKeepsThemOnce)
{
    const QString text = bank(table(u"ISBB"_s, u"BB1000_03=\"12 тис\" DATE=\"20.07.2015\""_s)
                                  + table(u"ISVK"_s, u"VK1000_03=\"x\""_s),
                              2015, 0);
    EXPECT_TRUE(text.contains(u" 1000\\cell 0\\cell 0\\cell"_s));
    EXPECT_FALSE(text.contains(u"20.07.2015"_s));
    QStringList kept = print.wrapper().unreadableValues();
    kept.sort();
    EXPECT_EQ(kept, QStringList({u"ISBB.BB1000_03 = 12 тис"_s, u"ISBB.DATE = 20.07.2015"_s, u"ISVK.VK1000_03 = x"_s}));
}

TEST_F(GarfinPrintBank, RendersInLibreOffice)
{
    const QStringList texts = test::renderedTexts(dir.path(), {u"bank"_s}, {bank(Q2Tables, 2015, 2)});
    if (texts.isEmpty())
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString& text = texts[0];
    for (const QString& shown :
         {u"Проміжний скорочений звіт про фінансовий стан (Баланс)"_s, u"на 30.06.2015 року"_s,
          u"за 2 квартал 2015 року"_s, u"1000 -13 12"_s, u"1 234 568"_s, u"Примітки: Рядок (1/"_s,
          u"Проміжний скорочений звіт про рух грошових коштів за непрямим методом"_s,
          u"Примітки до фінансової звітності"_s, u"Облікова політика"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
}

} // namespace vz::garfin
