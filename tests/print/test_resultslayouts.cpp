// The statement of financial results: placeholders, the rows it is made of, the form's own
// wordings, and how LibreOffice renders it filled.
#include "print/statements/ResultsLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "test_layout_support.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One row of the table that drives the first test: a layout function, which appends its lines to
// the caller's list, and the number of values it must take. The name only labels failure messages.
struct LayoutCase {
    const char* name;
    void (*layout)(QStringList&);
    int values;
};

// The counts are checked against the placeholders really found, so adding or dropping one in a
// layout means changing its count here, the numbered(129) and numbered(8) calls, and every <n>
// expected after that place.
const LayoutCase Layouts[] = {
    {"QFinzvit73Results", vz::LayoutQFinzvit73Results, 129},
    {"QFinzvit73ResultsAttribution", vz::LayoutQFinzvit73ResultsAttribution, 8},
};

// Starts from an empty list, because the layouts append; what comes back is the layout's own lines
// and nothing else.
QStringList lines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

// The tests expect value i to show as "<i>", counted from 1, so a marker in the output tells which
// value landed there. The list itself counts from 0: "<104>" is values[103].
QVariantList numbered(int count)
{
    return vz::test::numberedValues(count);
}

// Needs a value for each of the 129 placeholders; the first test shows that fill throws a
// PlatformError when the list is one short.
QString results(const QVariantList& values)
{
    return vz::layout::fill(lines(vz::LayoutQFinzvit73Results), values);
}

} // namespace

TEST(ResultsLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    // Captures the character after each percent sign. It is optional in the pattern so that a
    // percent sign at the end of a line still matches, with an empty capture, and fails the
    // comparison with "s" instead of being passed over.
    static const QRegularExpression percent(u"%(.?)"_s);
    for (const LayoutCase& c : Layouts) {
        const QStringList list = lines(c.layout);
        for (const auto& m : percent.globalMatch(vz::layout::text(list)))
            EXPECT_EQ(m.captured(1), u"s"_s) << c.name;
        // Asserted, not just expected: the loop below looks for exactly this many markers and
        // would report misleading misses with a wrong count.
        ASSERT_EQ(vz::layout::placeholderCount(list), c.values) << c.name;
        const QString filled = vz::layout::fill(list, numbered(c.values));
        qsizetype at = 0;
        for (int i = 1; i <= c.values; ++i) {
            // Searching from the previous marker checks order as well as presence. Were <3> to
            // stand before <2>, the search from <2> would give -1, which is below the current
            // position. The closing bracket keeps <1> from matching inside <12>.
            const qsizetype next = filled.indexOf(u"<%1>"_s.arg(i), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        EXPECT_THROW(vz::layout::fill(list, numbered(c.values - 1)), vz::PlatformError) << c.name;
        // Flat RTF in Windows-1251: no group, no escape.
        EXPECT_FALSE(filled.contains(u'{') || filled.contains(u'}')) << c.name;
        EXPECT_FALSE(filled.contains(u"\\'"_s)) << c.name;
        // Goes by whole code points, so a character outside the basic plane is reported once with
        // its real number and not as two surrogates.
        for (const char32_t ch : filled.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        // Appends: a second call gives the lines twice.
        QStringList twice{u"kept"_s};
        c.layout(twice);
        c.layout(twice);
        // The "kept" entry shows that a layout leaves alone what the list already holds, and the
        // doubled lines that a call does not depend on it.
        EXPECT_EQ(twice, QStringList{u"kept"_s} + list + list) << c.name;
    }
}

// Values at their places: the codes block, the title lines, the first lines of each table, the
// attribution rows' insertion line, the notes and the signatures.
TEST(ResultsLayouts, PutsTheHeadingValuesAndTheLinesAmountsInTheirCells)
{
    const QString text = results(numbered(129));
    // The box for the codes begins at 8280 because an empty, borderless cell fills the row up to
    // there, while the row itself starts at \trleft0. That is how the block gets to the right
    // without an indented row.
    EXPECT_TRUE(
        text.startsWith(u"\\sectd\r\n\\trowd\\trgaph108\\trleft0\\trrh300\r\n\\cellx8280\r\n"_s
                        u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000\r\n"
                        u"\\pard\\intbl\\qc\\fs22\\cell КОДИ\\cell\\row\r\n"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\qr\\b\\cell Дата\\cell\\b0\\qc <1>\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\trowd\\trgaph108\\trleft0\\trrh298\r\n"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\b Підприємство\\cell\\b0 <2>\\cell\\qr\\b за ЄДРПОУ\\cell"
                              u"\\b0\\qc <3>\\cell\\row"_s));
    // No row of the page stands indented: LibreOffice would stretch it over the page.
    EXPECT_FALSE(text.contains(u"\\trleft8280"_s) || text.contains(u"\\trleft6626"_s)
                 || text.contains(u"\\trleft7150"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\par\r\n\\pard\\qc\\b\\fs24 <4>\\par\r\n(Звіт про сукупний дохід)\\par\r\n"
                              u"\\b0\\fs22 за <5>\\par\r\nФорма №<6>\\par\r\nІ. Фінансові результати\\par\r\n"
                              u"\\trowd\\trgaph108\\trleft0\\trrh280\r\n\\cellx7150\r\n"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell <7>\\cell\\row"_s));
    // Each amount line takes two consecutive values, one per amount column: 2000 has <8> and <9>,
    // and 2090 further down <24> and <25>.
    EXPECT_TRUE(text.contains(u"\\pard\\intbl Чистий дохід від реалізації продукції (товарів, робіт, послуг)\\cell"
                              u"\\qc 2000\\cell <8>\\cell <9>\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\b Валовий:\\b0\\par     прибуток\\cell\\qc 2090\\cell <24>\\cell "
                              u"<25>\\cell\\row"_s));
    // <104> stands between a finished row and the next paragraph, outside any cell, so its value
    // has to be complete RTF rows. The rendering test puts the attribution rows there.
    EXPECT_TRUE(text.contains(u"\\pard\\intbl Сукупний дохід (сума рядків 2350, 2355 та 2460)\\cell\\qc 2465\\cell "
                              u"<102>\\cell <103>\\cell\\row\r\n<104>\r\n\\pard\\fs22\\qc III. Елементи операційних "
                              u"витрат\\par"_s));
    // <127> is a place of the same kind for the notes: it follows a closed row, and its value
    // brings its own paragraph marks.
    EXPECT_TRUE(text.contains(u"\\pard\\intbl Дивіденди на одну просту акцію\\cell\\qc 2650\\cell <125>\\cell "
                              u"<126>\\cell\\row\r\n<127>\r\n\\par Керівник\\tab\\tab\\tab\\tab <128>\\par\r\n"
                              u"\\par Головний бухгалтер\\tab\\tab\\tab <129>\\par\r\n\\sect"_s));
    EXPECT_TRUE(text.endsWith(u"\\sect"_s));
}

TEST(ResultsLayouts, LossLinesAndDeductionsStandInParenthesesWithBlanksInside)
{
    const QString text = results(numbered(129));
    for (const char* line : {"2012", "2050", "2070", "2095", "2130", "2150", "2180", "2195", "2250", "2255", "2270",
                             "2295", "2355", "2455"}) {
        // Captures a line's four-digit code and everything from its amounts up to \row. Excluding
        // \r keeps a match within one line of the layout, so a row cannot borrow the cells of the
        // next.
        static const QRegularExpression row(u"\\\\qc (\\d{4})\\\\cell ([^\\r]*)\\\\row"_s);
        bool found = false;
        for (const auto& m : row.globalMatch(text))
            if (m.captured(1) == QLatin1StringView(line)) {
                found = true;
                EXPECT_TRUE(QRegularExpression(u"^\\( <\\d+> \\)\\\\cell \\( <\\d+> \\)\\\\cell$"_s)
                                .match(m.captured(2))
                                .hasMatch())
                    << line << ": " << m.captured(2).toStdString();
            }
        // Without this a code missing from the layout would pass unnoticed, since the check of its
        // cells would not run at all.
        EXPECT_TRUE(found) << line;
    }
    // Fourteen lines with two amounts each make 28. As each of them was matched above, a higher
    // count means that some other line has gained parentheses.
    EXPECT_EQ(text.count(u"( <"_s), 28);
}

TEST(ResultsLayouts, HeadsTheFirstTableHigherAndKeepsTheNumeralsAsTheFormWritesThem)
{
    const QString text = results(numbered(129));
    EXPECT_EQ(text.count(u"\\trrh530"_s), 1);
    EXPECT_EQ(text.count(u"\\trrh466"_s), 3);
    EXPECT_EQ(text.count(u"Назва статті"_s), 2);
    // Table I's column numbers are shaded top grid cells, those of the others header cells.
    const QString shadedTop =
        u"\r\n\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2\\cellx5850"_s;
    // The line break at the start of the searched text matters: it makes the cell's definition
    // begin with its borders, so a cell with another property in front, such as \clvertalc, is not
    // counted.
    EXPECT_EQ(text.count(shadedTop), 1);
    // "І. Фінансові" has a Cyrillic І; "ІV. Розрахунок" a Cyrillic І and a Latin V.
    EXPECT_TRUE(text.contains(QString::fromUtf8("\xD0\x86. Фінансові результати")));
    // The numeral's first letter is spelled as its UTF-8 bytes, D0 86 for U+0406, because in the
    // source it looks the same as a Latin I.
    EXPECT_TRUE(text.contains(QString::fromUtf8("\xD0\x86V. Розрахунок показників прибутковості акцій")));
    EXPECT_TRUE(text.contains(u"\\pard\\qc\\fs22 II. Сукупний дохід\\par"_s));
    // Shaded lines: 2450, 2460, 2465 and 2550.
    static const QRegularExpression shadedLine(
        u"\\\\clcbpat2\\\\cellx10000\\r\\n\\\\pard\\\\intbl [^\\r]*\\\\qc (\\d{4})"_s);
    // Gathers the codes of rows whose last cell, ending at 10000, is shaded. Comparing the whole
    // list checks that no other coded line is shaded and that the order holds.
    QStringList shaded;
    for (const auto& m : shadedLine.globalMatch(text))
        shaded << m.captured(1);
    EXPECT_EQ(shaded, (QStringList{u"2450"_s, u"2460"_s, u"2465"_s, u"2550"_s}));
}

TEST(ResultsLayouts, AttributionRowsAreOneLineOfFourGridRows)
{
    const QStringList list = lines(vz::LayoutQFinzvit73ResultsAttribution);
    // The rows must be a single list entry because they go into the statement as one value.
    ASSERT_EQ(list.size(), 1);
    const QString text = vz::layout::fill(list, numbered(8));
    // The row height sets these rows apart, and the shared edge at 5850 below keeps their caption
    // column in line with the tables around them.
    EXPECT_EQ(text.count(u"\\trowd\\trgaph108\\trrh200"_s), 4);
    EXPECT_EQ(text.count(u"\\cellx5850"_s), 4);
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\b Чистий прибуток (збиток), що належить:\\b0\\par     власникам "
                              u"материнської компанії\\cell\\qc 2470\\cell <1>\\cell <2>\\cell\\row"_s));
    EXPECT_TRUE(
        text.contains(u"\\pard\\intbl     неконтрольованій частці\\cell\\qc 2475\\cell <3>\\cell <4>\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\b Сукупний дохід, що належить:\\b0\\par     власникам материнської "
                              u"компанії\\cell\\qc 2480\\cell <5>\\cell <6>\\cell\\row"_s));
    EXPECT_TRUE(
        text.endsWith(u"\\pard\\intbl     неконтрольованій частці\\cell\\qc 2485\\cell <7>\\cell <8>\\cell\\row"_s));
}

// Filled with numbered values, the attribution rows in their place, wrapped in the document head.
TEST(ResultsLayouts, FilledLayoutRendersInLibreOffice)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QVariantList values = numbered(129);
    // The amounts are named A1 to A8 so that they cannot be confused with the statement's own <1>
    // to <8> in the rendered page.
    values[103] = vz::layout::fill(lines(vz::LayoutQFinzvit73ResultsAttribution),
                                   {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s, u"A8"_s});
    values[126] = u"\\pard\\qj Примітки: Пояснення\\par"_s;
    const QString file = dir.filePath(u"results.rtf"_s);
    // The layout is filled first, then wrapped, and the whole text is converted to Windows-1251
    // last, so the inserted rows and notes pass through the same conversion.
    vz::support::writeFile(
        file, vz::codepage::toCp1251(vz::print::document(vz::print::QuarterlyMargins, QString(), results(values))));
    const QString out = dir.filePath(u"out"_s);
    // Everything below reads results.pdf, which takes its name from results.rtf, so a failed
    // conversion has to end the test here.
    ASSERT_TRUE(vz::support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, {file}));
    static const QRegularExpression space(u"\\s+"_s);
    const QString text =
        vz::support::popplerOutput(u"pdftotext"_s, {out + u"/results.pdf"_s, u"-"_s}).replace(space, u" "_s);
    // The headings in order; the cells' texts anywhere (pdftotext reads a page's tables in an
    // order of its own).
    qsizetype at = 0;
    for (const QString& shown :
         {u"<4>"_s, u"(Звіт про сукупний дохід)"_s, u"за <5>"_s, u"Форма №<6>"_s, u"І. Фінансові результати"_s,
          u"Валовий:"_s, u"II. Сукупний дохід"_s, u"III. Елементи операційних витрат"_s,
          u"ІV. Розрахунок показників прибутковості акцій"_s, u"Примітки: Пояснення"_s, u"Керівник"_s,
          u"Головний бухгалтер"_s}) {
        // The same ordered search as for the markers: a heading that is missing or comes too early
        // gives -1.
        const qsizetype next = text.indexOf(shown, at);
        ASSERT_GE(next, at) << shown.toStdString() << " in " << text.toStdString();
        at = next;
    }
    // The codes block stands beside the title in columns of its own, which pdftotext reads apart.
    for (const QString& shown :
         {u"КОДИ"_s, u"Дата"_s, u"Підприємство"_s, u"за ЄДРПОУ"_s, u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<7>"_s,
          u"власникам материнської компанії"_s, u"Разом 2550 <115>"_s, u"2650 <125> <126>"_s, u"<128>"_s, u"<129>"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    // A line's code and its value on one line of the page, wherever pdftotext's reading order
    // puts them.
    const QList<vz::support::PdfWord> words = vz::support::pdfWords(out + u"/results.pdf"_s);
    // Both texts must be whole words of the page. They count as one line when they share a page,
    // their tops differ by less than 2 and the left one ends before the right one begins.
    const auto onOneLine = [&words](const QString& left, const QString& right) {
        for (const vz::support::PdfWord& a : words)
            for (const vz::support::PdfWord& b : words)
                if (a.text == left && b.text == right && a.page == b.page && std::abs(a.yMin - b.yMin) < 2
                    && a.xMax < b.xMin)
                    return true;
        return false;
    };
    // One pair comes from the statement itself, the other two from the first and last inserted
    // attribution rows, so both sources are seen to keep code and amount together.
    for (const auto& pair :
         {std::pair{u"2465"_s, u"<102>"_s}, std::pair{u"2470"_s, u"A1"_s}, std::pair{u"2485"_s, u"A7"_s}})
        EXPECT_TRUE(onOneLine(pair.first, pair.second)) << pair.first.toStdString();
    // The first table follows the form's code row at the margin, not indented with it; the codes
    // block's words in their boxes (the margin is 1400 twips).
    EXPECT_EQ(vz::support::wordsBeyondPage(out + u"/results.pdf"_s), QStringList());
    // Each range is a cell's edges plus the margin. The codes box runs from 8280 to 10000, which
    // gives 9680 to 11400; the cell before "<7>" starts at 7150, which gives 8550.
    EXPECT_EQ(vz::support::misplacedWords(out + u"/results.pdf"_s,
                                          {{u"КОДИ"_s, 9680, 11400},
                                           {u"Дата"_s, 8026, 9680},
                                           {u"<1>"_s, 9680, 11400},
                                           {u"<3>"_s, 9680, 11400},
                                           {u"ДКУД"_s, 8550, 10051},
                                           {u"<7>"_s, 10051, 11400}}),
              QStringList());
}
