// The statement of changes in equity, individual and consolidated, in its two parts:
// placeholders, the landscape page, the second part continuing the first one's table, and how
// LibreOffice renders each pair filled.
#include "print/statements/EquityLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One part of a statement with the number of placeholders it must hold in all and in each coded
// line.
struct LayoutCase {
    const char* name;
    void (*layout)(QStringList&);
    int values;
    int perLine; // amounts of each line
};

// Order matters: the render test takes entries 0 and 1 as one statement and 2 and 3 as the other,
// and a name ending in "Part2" selects the expected row count. A first part has 4 values ahead of
// 12 lines, a second part 17 lines and 3 values after them: 100 = 4 + 12 * 8, 139 = 17 * 8 + 3,
// 124 = 4 + 12 * 10, 173 = 17 * 10 + 3.
const LayoutCase Layouts[] = {
    {"QFinzvit73Equity", vz::LayoutQFinzvit73Equity, 100, 8},
    {"QFinzvit73EquityPart2", vz::LayoutQFinzvit73EquityPart2, 139, 8},
    {"QFinzvit73EquityCons", vz::LayoutQFinzvit73EquityCons, 124, 10},
    {"QFinzvit73EquityConsPart2", vz::LayoutQFinzvit73EquityConsPart2, 173, 10},
};

QStringList lines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

// The start can be moved so that a second part goes on counting where the first one stopped: 139
// values from 101 run to "<239>", and no number occurs twice in the joined document.
QVariantList numbered(int count, int from = 1)
{
    QVariantList values;
    for (int i = from; i < from + count; ++i)
        values << u"<%1>"_s.arg(i);
    return values;
}

// The notes placeholder (the third from the end) holding a notes paragraph, as the print fills
// it: the paragraph also leaves the table.
QVariantList withNotes(QVariantList values)
{
    // The list must hold at least three values. It was taken by value, so the caller's copy keeps
    // its plain number.
    QVariant& notes = values[values.size() - 3];
    notes = u"\\pard\\qj Примітки: "_s + notes.toString() + u"\\par"_s;
    return values;
}

} // namespace

TEST(EquityLayouts, EachHoldsItsCountOfTextPlaceholdersAndEveryLineItsAmounts)
{
    // Captures the character after a percent sign; one at the end of a line captures nothing and
    // fails the comparison with "s" too.
    static const QRegularExpression percent(u"%(.?)"_s);
    // Matches the content entry of a coded line: a table paragraph with a centred four-digit code
    // beginning with 4. Head rows carry no such code and are left out of the count.
    static const QRegularExpression lineRow(u"^\\\\pard\\\\intbl.*\\\\qc 4\\d\\d\\d\\\\cell"_s);
    for (const LayoutCase& c : Layouts) {
        const QStringList list = lines(c.layout);
        for (const auto& m : percent.globalMatch(vz::layout::text(list)))
            EXPECT_EQ(m.captured(1), u"s"_s) << c.name;
        ASSERT_EQ(vz::layout::placeholderCount(list), c.values) << c.name;
        const QString filled = vz::layout::fill(list, numbered(c.values));
        qsizetype at = 0;
        for (int i = 1; i <= c.values; ++i) {
            // The search starts at the previous hit, so a value that is missing or stands too
            // early gives -1 and fails. The closing ">" keeps "<1>" from matching inside "<10>".
            const qsizetype next = filled.indexOf(u"<%1>"_s.arg(i), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        int rows = 0;
        for (const QString& line : list)
            if (lineRow.match(line).hasMatch()) {
                ++rows;
                // The total alone would not notice an amount moved from one line to another; this
                // does.
                EXPECT_EQ(line.count(u"%s"_s), c.perLine) << c.name << ": " << line.toStdString();
            }
        EXPECT_EQ(rows, QString::fromLatin1(c.name).endsWith(u"Part2"_s) ? 17 : 12) << c.name;

        const QString text = vz::layout::text(list);
        EXPECT_FALSE(text.contains(u'{') || text.contains(u'}')) << c.name;
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name;
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);

        // Starting from a list with an entry shows that the layout appends without clearing, and
        // the second call that it adds the same lines again.
        QStringList twice{u"kept"_s};
        c.layout(twice);
        c.layout(twice);
        EXPECT_EQ(twice, QStringList{u"kept"_s} + list + list) << c.name;
    }
}

TEST(EquityLayouts, TheFirstPartOpensALandscapePageAndTheSecondEndsItWithoutAHeaderOfItsOwn)
{
    using Layout = void (*)(QStringList&);
    const std::pair<Layout, Layout> pairs[] = {{vz::LayoutQFinzvit73Equity, vz::LayoutQFinzvit73EquityPart2},
                                               {vz::LayoutQFinzvit73EquityCons, vz::LayoutQFinzvit73EquityConsPart2}};
    for (const auto& [first, second] : pairs) {
        const QStringList head = lines(first);
        const QStringList rest = lines(second);
        // The page is A4 on its side, 16838 by 11906 twips. The size belongs to the section, so it
        // holds for the second part too as long as no new section starts between them.
        EXPECT_EQ(head.first(), u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s);
        EXPECT_NE(head.last(), u"\\sect"_s);
        // Ending on \row lets the second part's first \trowd continue the same table; a paragraph
        // in between would split it.
        EXPECT_TRUE(head.last().endsWith(u"\\row"_s));
        // The second part goes on with the rows of lines: no section, title or column header.
        EXPECT_TRUE(rest.first().startsWith(u"\\trowd\\trgaph108\\trrh200"_s));
        EXPECT_FALSE(vz::layout::text(rest).contains(u"\\sectd"_s));
        // \clcbpat sets a cell's background, taken here as the mark of the shaded column header.
        EXPECT_FALSE(vz::layout::text(rest).contains(u"\\clcbpat2"_s));
        // The three placeholders after the last line are the notes and the two signatories, the
        // order withNotes relies on. The closing \sect ends the section that the first part
        // opened.
        EXPECT_EQ(rest.mid(rest.size() - 4),
                  (QStringList{u"%s"_s, u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par"_s,
                               u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par"_s, u"\\sect"_s}));
    }
    const QString cons = vz::layout::text(lines(vz::LayoutQFinzvit73EquityCons));
    EXPECT_TRUE(cons.contains(u"\\pard\\intbl\\qc\\cell\\cell Належить власникам материнської компанії\\cell\\cell\\cell\\row"_s));
    // This cell edge and the individual form's 13300 below differ by 100 twips; the render test
    // uses both, shifted by the margin.
    EXPECT_TRUE(cons.contains(u"\\clvertalc\\clbrdrr\\brdrs\\cellx13400\r\n"_s));
    EXPECT_TRUE(cons.contains(u"Форма №4-к"_s));
    EXPECT_TRUE(cons.contains(u"\\qr\\cell Код за ДКУД\\cell 1801011\\cell\\row"_s));
    const QString individual = vz::layout::text(lines(vz::LayoutQFinzvit73Equity));
    EXPECT_TRUE(individual.contains(u"\\clvertalc\\clbrdrr\\brdrs\\cellx13300\r\n"_s));
    EXPECT_TRUE(individual.contains(u"\\qr\\cell Код за ДКУД\\cell 1801005\\cell\\row"_s));
    EXPECT_TRUE(individual.contains(u"\\pard\\intbl\\ql\\b Коригування:\\b0\\par Зміна облікової політики\\cell\\qc 4005\\cell"_s));
    EXPECT_TRUE(individual.contains(u"\\pard\\intbl\\ql\\b Залишок на початок року\\b0\\cell\\qc 4000\\cell"_s));
}

// Each pair joined as the print joins it, filled with numbered values, in one LibreOffice run.
TEST(EquityLayouts, FilledPairsRenderInLibreOfficeOnALandscapePage)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<vz::test::RenderedDoc> docs;
    for (int pair = 0; pair < 2; ++pair) {
        // Relies on the order of the table above: a first part at an even index, its second part
        // right after it.
        const LayoutCase& first = Layouts[pair * 2];
        const LayoutCase& second = Layouts[pair * 2 + 1];
        // The second part is numbered from the first one's count plus one, so the joined text runs
        // from "<1>" to "<239>" or "<297>". Its notes value becomes a whole paragraph, which takes
        // the text after the last row out of the table.
        const QString body = vz::layout::fill(lines(first.layout), numbered(first.values)) + u"\r\n"_s
            + vz::layout::fill(lines(second.layout), withNotes(numbered(second.values, first.values + 1)));
        docs.append({u"equity%1"_s.arg(pair), body});
    }
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    static const QRegularExpression space(u"\\s+"_s);
    for (int pair = 0; pair < 2; ++pair) {
        const QString pdf = out + u"/equity%1.pdf"_s.arg(pair);
        // White space is removed altogether, and from the expected texts as well, because narrow
        // cells break captions at places that can't be foreseen.
        const QString text = vz::test::pdfText(out, u"equity%1"_s.arg(pair)).remove(space);
        // The number of the joined document's last value, which is the second signatory; all - 1
        // is the first.
        const int all = Layouts[pair * 2].values + Layouts[pair * 2 + 1].values;
        // "<4>" is the last value ahead of the table and "<5>" the first amount.
        QStringList shown = {pair ? u"Консолідований звіт про власний капітал"_s : u"Звіт про власний капітал"_s,
                             pair ? u"Форма №4-к"_s : u"Форма №4"_s, u"За <4>"_s, u"Зареєстрований капітал"_s,
                             u"Залишок на початок року"_s, u"<5>"_s, u"Розподіл прибутку:"_s,
                             u"Залишок на кінець року"_s, u"Керівник"_s, u"<%1>"_s.arg(all - 1),
                             u"Головний бухгалтер"_s, u"<%1>"_s.arg(all)};
        // Captions of columns that just the consolidated statement has.
        if (pair)
            shown << u"Належить власникам материнської компанії"_s << u"Неконтрольована частка"_s;
        for (const QString& s : shown)
            EXPECT_TRUE(text.contains(QString(s).remove(u' '))) << pair << ": " << s.toStdString() << "\n" << text.toStdString();
        // The first page is landscape: wider than high.
        const QString info = vz::support::popplerOutput(u"pdfinfo"_s, {pdf});
        // pdfinfo prints the size as width x height, so the first capture has to be the larger one
        // on a landscape page.
        static const QRegularExpression size(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s);
        const auto m = size.match(info);
        // Without a match both captures would be empty and convert to 0, so the output is shown
        // here instead.
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << info.toStdString();
        // The codes block and the form's code at the margin, each word in its box (the margin is
        // 1400 twips); the second part's table within the page too.
        EXPECT_EQ(vz::support::wordsBeyondPage(pdf), QStringList()) << pair;
        // The edge between the label and the code of the form, with the margin added: 13400 + 1400
        // = 14800 for the consolidated form, 13300 + 1400 = 14700 for the individual one.
        const int ruled = pair ? 14800 : 14700;
        // "<1>" and "<3>" are values of the codes block and have to stand in its box column. The
        // form's label ends at the ruled edge and its code begins there, so a shifted row fails on
        // one side or the other.
        EXPECT_EQ(vz::support::misplacedWords(pdf,
                                              {{u"КОДИ"_s, 14000, 16000},
                                               {u"Дата"_s, 12200, 14000},
                                               {u"<1>"_s, 14000, 16000},
                                               {u"<3>"_s, 14000, 16000},
                                               {u"ДКУД"_s, 12900, ruled},
                                               {pair ? u"1801011"_s : u"1801005"_s, ruled, 16000}}),
                  QStringList())
            << pair;
    }
}
