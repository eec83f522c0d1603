// The balance layouts on the statement line catalogue: the placeholders each takes, the RTF of
// their rows, the transition twins beside the plain pages, and how LibreOffice renders them.
#include "print/statements/BalanceLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "print/statements/StatementLines.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz::print {
namespace {

// Turns the catalogue's lines into the rows the layouts take. The row is filled by position, so
// this order must match the fields of StatementRow. The last three say whether a line is a heading
// without values, is printed in brackets, or has an insertion line after it.
QList<StatementRow> rowsOf(finzvit::Sheet sheet)
{
    QList<StatementRow> rows;
    for (const finzvit::StatementLine& l : finzvit::statementForm(sheet, true).lines)
        rows.append({l.code, l.caption, l.indent, l.heading, l.deducted, l.inserted});
    return rows;
}

// The layout functions append to a list they are given. This wrapper and page() start from an
// empty one, so that each result holds a single layout.
QStringList head()
{
    QStringList list;
    LayoutQFinzvit73BalanceHead(list);
    return list;
}

using Page = void (*)(QStringList&, const QList<StatementRow>&);

struct LayoutCase {
    const char* name;
    QStringList lines;
    // The number of %s in the lines, which is also how many values fill() must be given.
    int values;
};

QStringList page(Page layout, finzvit::Sheet sheet)
{
    QStringList list;
    layout(list, rowsOf(sheet));
    return list;
}

// The order matters to the rendering test, which names its files 1 to 5 by position and treats the
// third and fifth as liabilities pages. The counts can be worked out: assets have 4 values in the
// heading, 51 rows of 2 and one insertion line, 4 + 102 + 1 = 107. The twin has 3 values a row, 4
// + 153 + 1 = 158. Liabilities have 49 rows of 2, one insertion line, the notes and two
// signatures, 98 + 4 = 102, and the twin has 147 + 4 = 151.
QList<LayoutCase> layouts()
{
    using finzvit::Sheet;
    return {
        {"BalanceHead", head(), 14},
        {"BalanceAssets", page(LayoutQFinzvit73BalanceAssets, Sheet::Assets), 107},
        {"BalanceLiab", page(LayoutQFinzvit73BalanceLiab, Sheet::Liabilities), 102},
        {"BalanceAssetsTransition", page(LayoutQFinzvit73BalanceAssetsTransition, Sheet::Assets), 158},
        {"BalanceLiabTransition", page(LayoutQFinzvit73BalanceLiabTransition, Sheet::Liabilities), 151},
    };
}

// Makes the values "<1>", "<2>" and so on. The closing bracket keeps a search for <1> from
// matching inside <10>.
QVariantList numbered(int count)
{
    QVariantList values;
    for (int i = 1; i <= count; ++i)
        values << u"<%1>"_s.arg(i);
    return values;
}

} // namespace

TEST(BalanceLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    // Captures the character after each percent sign, or nothing at the end of the text. A percent
    // sign followed by anything but s fails, so the layouts can't hold a literal one.
    static const QRegularExpression percent(u"%(.?)"_s);
    for (const LayoutCase& c : layouts()) {
        for (const auto& m : percent.globalMatch(layout::text(c.lines)))
            EXPECT_EQ(m.captured(1), u"s"_s) << c.name;
        // The loop below relies on this count, so a wrong one ends the test at once.
        ASSERT_EQ(layout::placeholderCount(c.lines), c.values) << c.name;
        const QString filled = layout::fill(c.lines, numbered(c.values));
        // Each value must be found at or after the place of the one before it. A missing or
        // misplaced value gives -1, which is below the position and fails.
        qsizetype at = 0;
        for (int i = 1; i <= c.values; ++i) {
            const qsizetype next = filled.indexOf(u"<%1>"_s.arg(i), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        // One value too few must throw and not leave a placeholder in the print.
        EXPECT_THROW(layout::fill(c.lines, numbered(c.values - 1)), PlatformError) << c.name;
    }
}

TEST(BalanceLayouts, AreFlatRtfInWindows1251AndAppendToTheList)
{
    for (const LayoutCase& c : layouts()) {
        const QString text = layout::text(c.lines);
        // A layout is only a fragment: it has no groups of its own, and document() wraps it later.
        // Without braces it can be joined with other fragments in any place between paragraphs.
        EXPECT_FALSE(text.contains(u'{') || text.contains(u'}')) << c.name;
        // Cyrillic letters stand in the layouts as plain characters, not as hexadecimal escapes.
        // They become bytes only when the whole document is converted to Windows-1251, so each of
        // them must exist in that code page.
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name;
        // Goes by whole code points, so a character outside the basic plane would be reported as
        // one number and not as two surrogates.
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
    }
    // The first entry must survive and the second call must add a full copy, since a print is
    // built by calling layouts one after another on the same list.
    QStringList list{u"kept"_s};
    LayoutQFinzvit73BalanceHead(list);
    LayoutQFinzvit73BalanceHead(list);
    EXPECT_EQ(list, QStringList{u"kept"_s} + head() + head());
}

TEST(BalanceLayouts, CodesBlockLabelsEachCodeAndLeavesTheBasisBoxesBold)
{
    const QString text = layout::text(head());
    // The rows of the boxes start at the margin after an empty cell without borders.
    EXPECT_TRUE(text.startsWith(u"\\sectd\r\n\\trowd\\trgaph108\\trleft0\\trrh300\r\n\\cellx8280\r\n"
                                u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000\r\n"
                                u"\\pard\\intbl\\qc\\fs22\\cell КОДИ\\cell\\row\r\n"
                                u"\\trowd\\trgaph108\\trrh300\r\n\\cellx6626\r\n"_s));
    // The boxes get their place from an empty first cell that ends at 8280 or 6626, not from a
    // left offset of the row.
    EXPECT_FALSE(text.contains(u"\\trleft8280"_s) || text.contains(u"\\trleft6626"_s));
    EXPECT_TRUE(text.contains(u"\\clvertalc\\clbrdrr\\brdrs\\cellx8280\r\n"_s));
    // \pard resets the paragraph but not the bold type, so a bold label needs \b0 before its
    // value.
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\qr\\b\\cell Дата\\cell\\b0\\qc %s\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\b Територія\\cell\\b0 %s\\cell\\qr\\b за КАТОТТГ\\cell\\b0\\qc %s\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\b Адреса, телефон: \\b0 %s, %s\\par"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\b Одиниця виміру: \\b0 тис.грн. без десяткового знака\\par"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\b Складено \\b0 (зробити позначку \"v\" у відповідній клітинці):\\par"_s));
    // Marks the first cell of a vertical merge, which the cells below it continue.
    EXPECT_TRUE(text.contains(u"\\clvmgf\\clvertalc\\cellx8280\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\\pard\\intbl\\b0 за міжнародними стандартами фінансової звітності\\cell\\b %s\\cell\\row\\pard"_s));
}

TEST(BalanceLayouts, PagesPrintTheCatalogueLinesWithDeductionsShadingAndInsertionLines)
{
    const QString assets = layout::text(page(LayoutQFinzvit73BalanceAssets, finzvit::Sheet::Assets));
    // The page opens with three values (title, date and form number) before its first table, and
    // the code in that table is the fourth. The balance rows therefore start at the fifth value.
    EXPECT_TRUE(assets.startsWith(
        u"\\pard\\fs24\\par\r\n\\pard\\qc\\b %s\\par\r\n\\pard\\qc (Звіт про фінансовий стан)\\par\r\n"
        u"\\pard\\qc\\b0 на %s p.\\par\\fs22\r\n\\pard\\qc Форма №%s\\par\r\n"
        u"\\trowd\\trgaph108\\trleft0\\trrh280\r\n\\cellx7150\r\n"_s));
    EXPECT_TRUE(assets.contains(u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell %s\\cell\\row"_s));
    EXPECT_TRUE(assets.contains(u"\\pard\\intbl     первісна вартість\\cell\\qc 1001\\cell %s\\cell %s\\cell\\row"_s));
    // A deducted line has its brackets in the layout, around each placeholder, so the value itself
    // is passed without them.
    EXPECT_TRUE(assets.contains(u"\\pard\\intbl     знос\\cell\\qc 1012\\cell ( %s )\\cell ( %s )\\cell\\row"_s));
    // The lone %s stands between two finished rows, outside any cell. What is put there must
    // therefore bring its own row or paragraph marks.
    EXPECT_TRUE(assets.contains(u"\\pard\\intbl Гудвіл\\cell\\qc 1050\\cell %s\\cell %s\\cell\\row\r\n%s\r\n\\trowd"_s));
    EXPECT_TRUE(assets.contains(u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2\\cellx10000\r\n"
                                u"\\pard\\intbl Баланс\\cell\\qc 1300\\cell %s\\cell %s\\cell\\row\r\n\\pard"_s));
    // A heading line keeps its four cells but has neither code nor placeholders, so it takes no
    // values and does not shift the numbering of those that follow.
    EXPECT_TRUE(assets.contains(u"\\pard\\intbl Довгострокові фінансові інвестиції:\\cell\\qc\\cell\\cell\\cell\\row"_s));
    EXPECT_TRUE(assets.endsWith(u"\\row\r\n\\pard"_s));

    const QString liab = layout::text(page(LayoutQFinzvit73BalanceLiab, finzvit::Sheet::Liabilities));
    EXPECT_TRUE(liab.startsWith(u"\\par\r\n\\trowd\\trgaph108\\trrh529\r\n"_s));
    EXPECT_TRUE(liab.contains(u"\\pard\\intbl\\qc\\fs22 Пасив\\cell Код рядка\\cell"_s));
    EXPECT_TRUE(liab.contains(u"\\trowd\\trgaph108\\trrh205\r\n"_s));
    EXPECT_EQ(liab.count(u"\\trrh205"_s), 1);
    EXPECT_TRUE(liab.contains(u"Інші резерви\\cell\\qc 1435\\cell %s\\cell %s\\cell\\row\r\n%s\r\n"_s));
    // Latin I before two Cyrillic І; Cyrillic І before a Latin V.
    EXPECT_TRUE(liab.contains(u"    I\u0406\u0406. Поточні зобов’язання і забезпечення"_s));
    EXPECT_TRUE(liab.contains(u"\\pard\\intbl \u0406V. Зобов’язання, пов’язані"_s));
    // After the last row come the notes' insertion line and two signatures, so the final three
    // values of the page belong to these and not to the table.
    EXPECT_TRUE(liab.endsWith(u"Баланс\\cell\\qc 1900\\cell %s\\cell %s\\cell\\row\r\n%s\r\n"
                              u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par\r\n"
                              u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par\r\n\\sect"_s));
    // Every section total and the closing rows are shaded.
    for (const int code : {1095, 1195, 1200, 1300, 1495, 1595, 1695, 1700, 1900}) {
        // The two sheets share one run of codes: those up to 1300 are looked up among the assets,
        // those from 1495 among the liabilities.
        const QString& text = code < 1400 ? assets : liab;
        const QString line = u"\\qc %1\\cell"_s.arg(code);
        const qsizetype at = text.indexOf(line);
        ASSERT_GE(at, 0) << code;
        // In RTF a row's cell definitions come before its text. The part between the nearest
        // \trowd and the code therefore holds exactly this row's definitions, and all four cells
        // must carry the shading.
        const qsizetype rowStart = text.lastIndexOf(u"\\trowd"_s, at);
        EXPECT_EQ(text.mid(rowStart, at - rowStart).count(u"\\clcbpat2"_s), 4) << code;
    }
}

TEST(BalanceLayouts, TransitionTwinsAddTheFifthColumnAndKeepEveryText)
{
    const QString plain = layout::text(page(LayoutQFinzvit73BalanceAssets, finzvit::Sheet::Assets));
    const QString twin = layout::text(page(LayoutQFinzvit73BalanceAssetsTransition, finzvit::Sheet::Assets));
    // The box for the form's code moves from 7150 on the plain page to 7000 here.
    EXPECT_TRUE(twin.contains(u"\\trowd\\trgaph108\\trleft0\\trrh280\r\n\\cellx7000\r\n"_s));
    EXPECT_TRUE(twin.contains(u"\\clvertalc\\clbrdrr\\brdrs\\cellx8600\r\n"_s));
    EXPECT_TRUE(twin.contains(u"\\cell На кінець звітного періоду\\cell На дату переходу на МСФЗ\\cell\\row"_s));
    EXPECT_TRUE(twin.contains(u"\\pard\\intbl\\qc 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell\\row"_s));
    // A deducted line gets brackets around the third value too.
    EXPECT_TRUE(twin.contains(u"\\qc 1002\\cell ( %s )\\cell ( %s )\\cell ( %s )\\cell\\row"_s));
    // Four of the five right edges; the last column ends at 10000, as on the plain page, so the
    // extra column takes its width from the others.
    for (const int edge : {5024, 5800, 7200, 8600})
        EXPECT_TRUE(twin.contains(u"\\cellx%1\r\n"_s.arg(edge))) << edge;
    EXPECT_FALSE(twin.contains(u"\\cellx5850"_s));
    // The same captions in the same order.
    static const QRegularExpression caption(u"\\\\pard\\\\intbl ([^\\\\]+)\\\\cell"_s);
    // Collects the text of first cells that follow \pard\intbl directly. Rows that open with
    // another control word, such as the centred column headings, are passed over, so the added
    // column does not upset the comparison.
    const auto captions = [](const QString& text) {
        QStringList out;
        for (const auto& m : caption.globalMatch(text))
            out << m.captured(1);
        return out;
    };
    EXPECT_EQ(captions(plain), captions(twin));
    // The last argument chooses the form: false gives four cells with two values, true adds a
    // third value for the transition column. The row still holds %s and has to be filled before or
    // after it is inserted.
    const QString plainRow = BalanceInsertedRow(u"Гудвіл при консолідації"_s, 1055, false);
    EXPECT_EQ(plainRow.count(u"\\cellx"_s), 4);
    EXPECT_TRUE(plainRow.endsWith(u"\\pard\\intbl Гудвіл при консолідації\\cell\\qc 1055\\cell %s\\cell %s\\cell\\row"_s));
    const QString row = BalanceInsertedRow(u"Неконтрольована частка"_s, 1490, true);
    // An inserted row is one line without a break, though the same kind of row in a page is spread
    // over several.
    EXPECT_FALSE(row.contains(u"\r\n"_s));
    EXPECT_TRUE(row.startsWith(u"\\trowd\\trgaph108\\trrh200"_s));
    EXPECT_TRUE(row.endsWith(u"\\cellx10000\\pard\\intbl Неконтрольована частка\\cell\\qc 1490\\cell %s\\cell %s\\cell %s\\cell\\row"_s));
}

// All pages filled with numbered values, wrapped in the quarterly document and rendered in one run.
TEST(BalanceLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Both programs are needed, so the test is skipped, not failed, on a machine that lacks
    // either.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // The folder and all files made in it are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
   
    QStringList files;
    int n = 0;
    for (const LayoutCase& c : layouts()) {
        const QString file = dir.filePath(u"%1.rtf"_s.arg(++n));
        // The notes come third from the end, before the two signatures. On page 3 with 102 values
        // that is index 99, holding <100>; on page 5 with 151 it is index 148, holding <149>. The
        // replacement keeps the same number, so the order can still be checked in the result.
        QVariantList values = numbered(c.values);
        // The notes' insertion line takes a paragraph of its own, as the print puts there.
        if (n == 3 || n == 5)
            values[c.values - 3] = u"\\pard\\qj Примітки: <%1>\\par"_s.arg(c.values - 2);
        const QString body = layout::fill(c.lines, values);
        // The fragment gets its RTF header and margins here, and the text is turned into the bytes
        // of the code page that the document is written in.
        support::writeFile(file, codepage::toCp1251(document(QuarterlyMargins, QString(), body)));
        files << file;
    }
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, files));
    static const QRegularExpression space(u"\\s+"_s);
    // Reads one PDF as text and shrinks every run of blanks and line breaks to one space. Labels
    // and values can then be compared as a single line, whatever the column widths.
    const auto text = [&out](int i) {
        return support::popplerOutput(u"pdftotext"_s, {u"-layout"_s, out + u"/%1.pdf"_s.arg(i), u"-"_s}).replace(space, u" "_s);
    };
    const QString codes = text(1);
    for (const QString& shown : {u"КОДИ"_s, u"Дата <1>"_s, u"за ЄДРПОУ <3>"_s, u"Адреса, телефон: <11>, <12>"_s,
                                 u"за міжнародними стандартами фінансової звітності <14>"_s})
        EXPECT_TRUE(codes.contains(shown)) << shown.toStdString() << "\n" << codes.toStdString();
    const QString assets = text(2);
    for (const QString& shown : {u"(Звіт про фінансовий стан)"_s, u"на <2> p."_s, u"Форма №<3>"_s,
                                 u"Код за ДКУД <4>"_s, u"Нематеріальні активи 1000 <5> <6>"_s,
                                 u"( <9> ) ( <10> )"_s, u"Баланс 1300 <106> <107>"_s})
        EXPECT_TRUE(assets.contains(shown)) << shown.toStdString() << "\n" << assets.toStdString();
    const QString liab = text(3);
    // The table ends at 99: 49 rows of two values and the one insertion line. The notes and both
    // signatures follow as 100 to 102.
    EXPECT_TRUE(liab.contains(u"Баланс 1900 <98> <99> Примітки: <100> Керівник <101> Головний бухгалтер <102>"_s)) << liab.right(300).toStdString();
    EXPECT_TRUE(text(4).contains(u"МСФЗ"_s));
    EXPECT_TRUE(text(5).contains(u"Баланс 1900 <146> <147> <148>"_s));
    // Nothing off the page; the codes and the form's code each in its box (the margin is 1400 twips).
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(support::wordsBeyondPage(out + u"/%1.pdf"_s.arg(i)), QStringList()) << i;
    // The limits are cell edges of the layout moved right by the margin: 8280 + 1400 = 9680 and
    // 10000 + 1400 = 11400 for the codes, 6626 + 1400 = 8026 for the labels.
    EXPECT_EQ(
        support::misplacedWords(
            out + u"/1.pdf"_s,
            {{u"КОДИ"_s, 9680, 11400}, {u"Дата"_s, 8026, 9680}, {u"<1>"_s, 9680, 11400}, {u"<3>"_s, 9680, 11400}}),
        QStringList());
    // The box of the form's code starts at 7150 + 1400 = 8550 on the plain page, and at 7000 +
    // 1400 = 8400 on the transition page tested next.
    EXPECT_EQ(support::misplacedWords(out + u"/2.pdf"_s, {{u"ДКУД"_s, 8550, 10051}, {u"<4>"_s, 10051, 11400}}),
              QStringList());
    EXPECT_EQ(support::misplacedWords(out + u"/4.pdf"_s, {{u"ДКУД"_s, 8400, 10000}, {u"<4>"_s, 10000, 11400}}),
              QStringList());
}

} // namespace vz::print
