// The small- and micro-enterprise statements of a guarantor's file: the form date and titles of
// the report's kind, the codes block and address from the file, the amounts with one decimal,
// and the notes and signatures.
#include "statements/guarantor/GarfinPrint.h"

#include "test_garfin_support.h"

#include "support/Printing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vz::garfin {
namespace {

using test::grouped;
using test::table;
using test::UrosobKyiv;

// The results table has no notes or signatories, so what is printed for them there has to come
// from elsewhere or stay empty. Most values are picked for an edge of the formatting: a tie at the
// second decimal, a negative that rounds to zero, braces in a note.
const QString SmallTables =
    table(u"BM48"_s, u"KOPFG=\"230\" KVED=\"64.19\" KATOTTG=\"UA80000000000093317\" BM_CHISP=\"1234\" "
                     "DATE1=\"2012-12-31T00:00:00\" BM1000_03=\"1234.56\" BM1000_04=\"-0.04\" BM1900_04=\"7.25\" "
                     "PRIM=\"Примітка {1}\" KERIVNYK=\"Петренко П.П.\" BUHG=\"Іваненко І.І.\""_s)
    + table(u"FM48"_s, u"FM2000_03=\"10.05\" FM2350_04=\"-3\""_s);

// Here the note sits on the results and the signatory on the balance, and there is no accountant,
// legal form or employee count.
const QString MicroTables = table(u"BMS48"_s, u"BM1010_03=\"55.55\" KERIVNYK=\"Сидоренко С.С.\""_s)
                            + table(u"FMS48"_s, u"FM2310_03=\"4\" PRIM=\"Мікро\""_s);

class GarfinPrintSmall : public test::GarfinFiles {
protected:
    // Wraps the tables in an element named by kind, puts the identification table before it and
    // prints the result. Any kind other than Fin-small goes to PrintFinSmallSimple. Lines are
    // joined with CRLF, so an expectation ending in \r\n also pins where a line ends.
    QString print48(const QString& kind, const QString& tables, int year, int quarter,
                    const QString& urosob = UrosobKyiv)
    {
        // Year and Quarter must be set before printing, because the form date, titles and address
        // depend on them.
        print.Year = year;
        print.Quarter = quarter;
        const xml::Element f = fin(urosob + u"<z:"_s + kind + u'>' + tables + u"</z:"_s + kind + u'>');
        return (kind == u"Fin-small"_s ? print.PrintFinSmall(f) : print.PrintFinSmallSimple(f)).join(u"\r\n"_s);
    }
};

} // namespace

TEST_F(GarfinPrintSmall, FormDateIsTheFirstDayOfTheQuarterAfterTheReports)
{
    // Quarter 0 is the annual report. For quarter q the month is 3q + 1, so 2 gives July; quarter
    // 4 passes the year's end and gives 1 January of the next year, the same date as the annual
    // report.
    const struct {
        int quarter;
        QString date;
    } cases[] = {{0, u"2013.01.01"_s}, {1, u"2012.04.01"_s}, {2, u"2012.07.01"_s}, {3, u"2012.10.01"_s},
                 {4, u"2013.01.01"_s}};
    print.Year = 2012;
    for (const auto& c : cases) {
        print.Quarter = c.quarter;
        EXPECT_EQ(print.GetFormDate(), c.date) << c.quarter;
    }
}

TEST_F(GarfinPrintSmall, PrintsTheAnnualSmallEnterpriseStatements)
{
    const QString text = print48(u"Fin-small"_s, SmallTables, 2012, 0);
    EXPECT_TRUE(text.startsWith(u"\\sectd"_s));
    EXPECT_TRUE(text.contains(u"\\qc\\b0 2013.01.01\\cell"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ТОВ Поручитель"_s));
    EXPECT_TRUE(text.contains(u"87654321"_s));
    EXPECT_TRUE(text.contains(u"Акціонерне товариство"_s));
    // The employee count has its thousands grouped, unlike the table amounts, where 1234,6 has no
    // separator.
    EXPECT_TRUE(text.contains(grouped(u"Середня кількість працівників, осіб: \\b0 1_234"_s))) << text.toStdString();
    // An annual report's address has no region and district.
    EXPECT_TRUE(text.contains(u"01001, м. Київ, вул. Хрещатик, 1, (044) 123-45-67\\par"_s));
    EXPECT_TRUE(text.contains(u"\\qc\\b 1. Баланс\\par"_s));
    EXPECT_TRUE(text.contains(u"на 31.12.2012 p."_s));
    // 1234.56 rounds to 1234,6 with a decimal comma. -0.04 rounds to zero and must lose its minus
    // sign.
    EXPECT_TRUE(text.contains(u"1000\\cell 1234,6\\cell 0\\cell"_s)) << text.toStdString();
    // The absent BM1900_03 prints as 0, and the exact tie 7.25 rounds up to 7,3.
    EXPECT_TRUE(text.contains(u"1900\\cell 0\\cell 7,3\\cell"_s));
    // A bare brace would open or close an RTF group, so {1} is expected as (1/.
    EXPECT_TRUE(text.contains(u"\\pard\\qj Примітки: Примітка (1/\\par"_s));
    EXPECT_TRUE(text.contains(u"\\qc\\b 2. Звіт про фінансові результати\\par"_s));
    EXPECT_TRUE(text.contains(u"за 2012\r\n"_s));
    EXPECT_TRUE(text.contains(u"2000\\cell 10,1\\cell 0\\cell"_s));
    // A whole amount prints without a decimal part.
    EXPECT_TRUE(text.contains(u"2350\\cell 0\\cell -3\\cell"_s));
    // The results take the balance's signatories; their own notes are empty.
    EXPECT_TRUE(text.contains(u"Керівник\\tab\\tab\\tab\\tab Петренко П.П.\\par"_s));
    EXPECT_TRUE(text.contains(u"Головний бухгалтер\\tab\\tab\\tab Іваненко І.І.\\par"_s));
    // The stem covers both interim titles, which an annual report must not carry.
    EXPECT_FALSE(text.contains(u"Проміжн"_s));
}

TEST_F(GarfinPrintSmall, PrintsTheInterimTitlesAndTheRegionInTheAddress)
{
    const QString text = print48(u"Fin-small"_s, SmallTables, 2012, 2);
    EXPECT_TRUE(text.contains(u"\\qc\\b0 2012.07.01\\cell"_s));
    EXPECT_TRUE(text.contains(u"\\qc\\b 1. Проміжний баланс\\par"_s));
    EXPECT_TRUE(text.contains(u"\\qc\\b 2. Проміжний звіт про фінансові результати\\par"_s));
    EXPECT_TRUE(text.contains(u"за 2 квартал 2012\r\n"_s));
    EXPECT_TRUE(text.contains(u"01001, м.Київ, Печерський р-н, м. Київ, вул. Хрещатик, 1, (044) 123-45-67\\par"_s));

    // An oblast is named so; empty parts leave no gaps at either end.
    const QString oblast = print48(
        u"Fin-small"_s, SmallTables, 2012, 4,
        u"<z:DTSUROSOB_O><z:row E_OBL=\"UA05000000000010236\" E_ADRES=\"м. Вінниця\"/></z:DTSUROSOB_O>"_s);
    EXPECT_TRUE(oblast.contains(u"\\qc\\b0 2013.01.01\\cell"_s));
    EXPECT_TRUE(oblast.contains(u"Адреса, телефон: \\b0 Вінницька обл., м. Вінниця\\par"_s)) << oblast.toStdString();
    // The same region code in an annual report is dropped, and the address starts directly with
    // the town.
    const QString annual = print48(
        u"Fin-small"_s, SmallTables, 2012, 0,
        u"<z:DTSUROSOB_O><z:row E_OBL=\"UA05000000000010236\" E_ADRES=\"м. Вінниця\" E_STREET=\"вул. Соборна\"/>"
        "</z:DTSUROSOB_O>"_s);
    EXPECT_TRUE(annual.contains(u"Адреса, телефон: \\b0 м. Вінниця, вул. Соборна\\par"_s)) << annual.toStdString();
}

TEST_F(GarfinPrintSmall, PrintsTheMicroEnterpriseOnItsOwnPages)
{
    const QString text = print48(u"Fin-smallsimple"_s, MicroTables, 2012, 0);
    EXPECT_TRUE(text.contains(u"мікропідприємництва"_s));
    EXPECT_TRUE(text.contains(u"Форма №1-мс"_s));
    EXPECT_TRUE(text.contains(u"Форма №2-мc"_s));
    // The closing \par matters: without it the text would also match the start of the micro form's
    // own number, №1-мс.
    EXPECT_FALSE(text.contains(u"Форма №1-м\\par"_s));
    // As a binary double 55.55 lies slightly below the tie, so plain rounding of the double would
    // give 55,5; the expected 55,6 needs rounding by the decimal digits.
    EXPECT_TRUE(text.contains(u"1010\\cell 55,6\\cell 0\\cell"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2310\\cell 4\\cell 0\\cell"_s));
    // This note comes from the results table, the reverse of the small enterprise's data.
    EXPECT_TRUE(text.contains(u"\\pard\\qj Примітки: Мікро\\par"_s));
    EXPECT_TRUE(text.contains(u"Керівник\\tab\\tab\\tab\\tab Сидоренко С.С.\\par"_s));
    // A legal form and an employee count the file lacks.
    EXPECT_TRUE(text.contains(u"Середня кількість працівників, осіб: \\b0 0"_s));
}

TEST_F(GarfinPrintSmall, RendersInLibreOffice)
{
    // The texts come back in the order of the names, small first, and hold what a reader sees on
    // the page, so the expectations below carry no RTF codes.
    const QStringList texts = test::renderedTexts(dir.path(), {u"small"_s, u"micro"_s},
                                                  {print48(u"Fin-small"_s, SmallTables, 2012, 0),
                                                   print48(u"Fin-smallsimple"_s, MicroTables, 2012, 0)});
    // An empty list means the tools are not installed, which skips the test instead of failing it.
    if (texts.isEmpty())
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString& small = texts[0];
    // The legal form is looked for only by its beginning, so the check does not depend on how the
    // rest of the word is laid out.
    for (const QString& shown : {u"малого підприємництва"_s, u"ТОВ Поручитель"_s, u"Акціонерне товар"_s,
                                 u"01001, м. Київ, вул. Хрещатик, 1, (044) 123-45-67"_s, u"1. Баланс"_s, u"Форма №1-м"_s,
                                 u"Примітки: Примітка (1/"_s, u"2. Звіт про фінансові результати"_s, u"за 2012"_s,
                                 u"Петренко П.П."_s})
        EXPECT_TRUE(small.contains(shown)) << shown.toStdString() << "\n" << small.toStdString();
    const QString& micro = texts[1];
    for (const QString& shown : {u"мікропідприємництва"_s, u"Форма №1-мс"_s, u"Примітки: Мікро"_s, u"Сидоренко С.С."_s})
        EXPECT_TRUE(micro.contains(shown)) << shown.toStdString() << "\n" << micro.toStdString();
}

} // namespace vz::garfin
