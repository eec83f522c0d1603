// The printout of the general statements: the statement of financial results of either set (its
// heading values, amounts as the statements print them, the consolidated rows, notes and names).
#include "statements/general/uQFinzvit73.h"
#include "statements_general/test_container_support.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/statements/ResultsLayouts.h"
#include "print/statements/StatementLines.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace vz::finzvit {
namespace {

// Adds a named title row to the shared container fixture, and builders for the expected cells so
// that the tests spell out values rather than RTF.
class StatementPrint : public Container {
protected:
    // The name is set after read(), so the heading must take it from the title table when
    // printing. The table is not opened here: read() has to leave it open.
    TfQFinzvit73& readNamed()
    {
        TfQFinzvit73& c = read();
        data::DataSet& title = *dmQuarter().adodsTitlist1;
        if (title.isEmpty())
            title.append();
        else
            title.edit();
        title.setValue(u"E_NAME"_s, u"ПАТ \"Зразок\""_s);
        title.post();
        return c;
    }
    // Joined with line breaks so that an expectation can span neighbouring items, such as the
    // period followed by the form number.
    static QString resultsText(TfQFinzvit73& c, bool consolidated)
    {
        return c.PrintResults(consolidated).join(u"\r\n"_s);
    }
    // Takes the separator from the formatter, so expectations written with plain blanks follow the
    // character the program prints.
    static QString grouped(const char* digits)
    {
        return QString::fromUtf8(digits).replace(u' ', fmt::ThousandSeparator);
    }
    // The value cells of a line of the results: "2000\cell 1 234 567\cell -1 235\cell".
    static QString cellsOf(int line, const QString& reporting, const QString& previous)
    {
        // The two amounts go in with one arg() call, so a percent sign in the first could not be
        // taken for the second's place. Ending on \row also proves that no further cell follows.
        return u"\\qc %1\\cell %2\\cell %3\\cell\\row"_s.arg(line).arg(reporting, previous);
    }
};

TEST_F(StatementPrint, ResultsGroupTheAmountsAndGiveThePerShareLinesTheirDecimals)
{
    TfQFinzvit73& c = readNamed();
    // The manager's name here is a decoy: the printout must take both names from the balance table
    // filled next.
    type(u"Fp73"_s,
         {{u"DATE"_s, QDate(2024, 7, 15)},
          {u"FP2000_03"_s, 1234567.0},
          {u"FP2000_04"_s, -1234.6},
          {u"FP2050_03"_s, 0.4},
          {u"FP2600_03"_s, 1000000.6},
          {u"FP2610_03"_s, 0.125},
          {u"FP2650_03"_s, 1.5},
          {u"PRIM"_s, u"Див. {додаток}"_s},
          {u"KERIVNYK"_s, u"Не той"_s}});
    type(u"Bp73_a"_s, {{u"KERIVNYK"_s, u"Іваненко І.І."_s}, {u"BUHG"_s, u"Петренко П.П."_s}});

    const QString text = resultsText(c, false);
    EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n\\sect"_s));
    EXPECT_TRUE(text.contains(u"\\b0\\qc 15.07.2024\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\b0 ПАТ \"Зразок\"\\cell\\qr\\b за ЄДРПОУ\\cell\\b0\\qc 12345678\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\qc\\b\\fs24 Звіт про фінансові результати\\par"_s));
    EXPECT_TRUE(text.contains(u"за перше півріччя 2024 року\\par\r\nФорма №2\\par"_s));
    EXPECT_TRUE(text.contains(u"Код за ДКУД\\cell 1801003\\cell"_s));
    EXPECT_TRUE(text.contains(cellsOf(2000, grouped("1 234 567"), grouped("-1 235"))));
    // The reporting amount 0.4 rounds to 0 and the previous one was never filled; both print as a
    // zero within the line's brackets.
    EXPECT_TRUE(text.contains(cellsOf(2050, u"( 0 )"_s, u"( 0 )"_s)));
    EXPECT_TRUE(text.contains(cellsOf(2010, u"0"_s, u"0"_s)));
    EXPECT_TRUE(text.contains(cellsOf(2600, grouped("1 000 001"), u"0"_s)));
    EXPECT_TRUE(text.contains(cellsOf(2610, u"0,125000"_s, u"0,000000"_s)));
    EXPECT_TRUE(text.contains(cellsOf(2615, u"0,000000"_s, u"0,000000"_s)));
    EXPECT_TRUE(text.contains(cellsOf(2650, u"1,50"_s, u"0,00"_s)));
    // The individual set has no attribution rows: the insertion line is empty.
    EXPECT_FALSE(text.contains(u"2470"_s));
    EXPECT_TRUE(text.contains(u"2465\\cell 0\\cell 0\\cell\\row\r\n\r\n\\pard\\fs22\\qc III."_s));
    // The notes made RTF-safe; the names are the balance's.
    EXPECT_TRUE(text.contains(u"\\pard\\qj Примітки: "_s + TextToRtf(u"Див. {додаток}"_s) + u"\\par\r\n"_s));
    EXPECT_TRUE(text.contains(u"Керівник\\tab\\tab\\tab\\tab Іваненко І.І.\\par"_s));
    EXPECT_TRUE(text.contains(u"Головний бухгалтер\\tab\\tab\\tab Петренко П.П.\\par"_s));
}

TEST_F(StatementPrint, ConsolidatedResultsCarryTheirTitleFormCodeAndAttributionRows)
{
    TfQFinzvit73& c = readNamed();
    type(u"Fp73k"_s, {{u"FP2465_03"_s, 10.0}, {u"FP2470_03"_s, 7.0}, {u"FP2485_04"_s, -3.0}});
    const QString text = resultsText(c, true);
    EXPECT_TRUE(text.contains(u"\\pard\\qc\\b\\fs24 Консолідований звіт про фінансові результати\\par"_s));
    EXPECT_TRUE(text.contains(u"Форма №2-к\\par"_s));
    EXPECT_TRUE(text.contains(u"Код за ДКУД\\cell 1801008\\cell"_s));
    // The four rows follow line 2465 on one line, before the heading of table III.
    const qsizetype total = text.indexOf(cellsOf(2465, u"10"_s, u"0"_s));
    ASSERT_GE(total, 0);
    // Item 0 is the end of row 2465, item 1 holds the attribution rows and item 2 the heading of
    // table III.
    const QStringList after = text.mid(total).split(u"\r\n"_s);
    ASSERT_GE(after.size(), 3);
    EXPECT_EQ(after[1].count(u"\\trowd"_s), 4);
    EXPECT_TRUE(after[1].contains(cellsOf(2470, u"7"_s, u"0"_s)));
    EXPECT_TRUE(after[1].endsWith(cellsOf(2485, u"0"_s, u"-3"_s)));
    EXPECT_TRUE(after[2].startsWith(u"\\pard\\fs22\\qc III."_s));
    // Without a note the notes paragraph is a bare \pard.
    EXPECT_TRUE(text.contains(u"\r\n\\pard\r\n\\par Керівник"_s));
}

// The layout prints the catalogue's lines: every line in the catalogue's order, with its shading and
// parentheses.
TEST(ResultsLayout, PrintsTheCataloguesLinesInItsOrder)
{
    QStringList layout;
    LayoutQFinzvit73Results(layout);
    LayoutQFinzvit73ResultsAttribution(layout);
    const QString text = layout.join(u"\r\n"_s);
    qsizetype at = 0;
    for (const StatementLine& line : statementForm(Sheet::Results, true).lines) {
        if (line.code == 0) {
            // A zero code marks a heading. It is compared from its first full stop on, so the
            // numeral before it is left out; a heading without a full stop would give sliced() a
            // negative position.
            at = text.indexOf(line.caption.sliced(line.caption.indexOf(u'.')), at);
            ASSERT_GE(at, 0) << line.caption.toStdString();
            continue;
        }
        QString caption = line.caption;
        const qsizetype mark = caption.indexOf(u'\n');
        // Without a line break mark is -1 and the indent goes before the whole caption; otherwise
        // it goes before the second part. "A\nB" with indent 2 becomes bold A, then \par, its
        // delimiting blank and two blanks before B.
        caption.insert(mark + 1, QString(line.indent, u' '));
        if (mark >= 0)
            caption = u"\\b "_s + caption.left(mark) + u"\\b0\\par "_s + caption.mid(mark + 1);
        else
            caption.prepend(u' ');
        const QString value = line.deducted ? u"( %s )"_s : u"%s"_s;
        // arg() applies to the last literal alone, so percent signs in a caption stay untouched.
        // The %s places remain in the text because this is the unfilled layout.
        const QString row =
            u"\\pard\\intbl"_s + caption + u"\\cell\\qc %1\\cell %2\\cell %2\\cell\\row"_s.arg(line.code).arg(value);
        // The attribution rows come after the statement's own lines.
        const qsizetype next = text.indexOf(row, line.inserted ? 0 : at);
        ASSERT_GE(next, 0) << line.code;
        // Inserted rows stand at the end, so moving the position to one would make the searches
        // for the following lines fail.
        if (!line.inserted)
            at = next;
        // The stretch from the row's \trowd up to its text holds the cell definitions. Background
        // colour 2 must appear there for heading lines and for no others.
        const QString cells =
            text.mid(text.lastIndexOf(u"\\trowd"_s, next), next - text.lastIndexOf(u"\\trowd"_s, next));
        EXPECT_EQ(cells.contains(u"\\clcbpat2"_s), line.heading) << line.code;
    }
}

} // namespace
} // namespace vz::finzvit
