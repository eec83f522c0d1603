// The management report's grids of the issuer's relations with risk-zone states: their values, the
// one form every grid shares, the heads without a column-number row, the rows with their labelled
// free text, the identifier headers' mixed letters, and how LibreOffice renders each procedure and
// each grid filled.
#include "print/sections/RiskZoneLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "print/RtfDocument.h"
#include "support/Printing.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// One entry describes one layout procedure, and the tests below loop over these entries. values is
// the number of %s the layout takes, and for a labelled row it counts the free text as well as the
// columns. shown holds the texts expected in the PDF, with "<n>" standing where the nth value was
// filled in.
struct LayoutCase {
    const char* name;
    Layout layout;
    int values;
    QString label;     // a row's label over its free text, if it has one
    QStringList shown; // what its printout shows, in order
};

const QString Control = u"Опис наявних у особи відносин контролю над емітентом"_s;
const QString FullName =
    u"Повне найменування, мовою оригіналу, англійською мовою та його транслітерація українською мовою"_s;
const QString Location = u"Місцезнаходження українською та англійською мовами"_s;
const QString Lei = u"Міжнародний ідентифікаційний код юридичної особи (код LEI) (за наявності)"_s;
// Begins with a Cyrillic "І" and a Latin "D", the pair the identifier test below looks for in the
// layouts. Retyped in one alphabet it looks the same on screen but is different text, so the
// header would no longer be found in the printout.
const QString Id = u"ІD (або код) юридичної особи (засновника, акціонера, учасника)"_s;
const QString Shares = u"Кількість акцій товариства, що прямо чи опосередковано належать особі"_s;

// A record's values and then its label and free text.
QStringList record(int columns, const QString& label = {})
{
    // The placeholders are numbered from 1 in the order the values are passed. record(4, Control)
    // gives "<1>", "<2>", "<3>", "<4>", the label, then "<5>", which matches a row whose values is
    // 5.
    QStringList shown;
    for (int i = 1; i <= columns; ++i)
        shown << u"<%1>"_s.arg(i);
    // A row without a label has no free text either, so both entries are left out together and the
    // list ends at the last column.
    if (!label.isEmpty())
        shown << label << u"<%1>"_s.arg(columns + 1);
    return shown;
}

// The list is built on the first call and lives until the program ends, so the tests can hold
// references to its entries.
const QList<LayoutCase>& layouts()
{
    // Each of these labels is used twice in its row's entry, once as the label and once through
    // record(). Naming it once keeps the RTF check and the PDF check on the same words.
    static const QString Duties = u"Основні функціональні обов'язки"_s;
    static const QString Contracts =
        u"Опис наявних договірних відносин (предмет правочину, вартість правочину, істотні умови договору)"_s;
    static const QString Documents =
        u"URL-адреса сторінки, на якій статут, положення та/або інший внутрішній документ дочірньої компанії, "
        u"філії, представництва та/або іншого відокремленого структурного підрозділу емітента, розташованого на "
        u"території держави зони ризику, включаючи посилання на текст відповідного документу, розміщений у "
        u"відкритому доступі"_s;
    static const QString Aim = u"Мета та предмет діяльності юридичної особи"_s;
    static const QString Grounds = u"Підстава припинення зв'язків з іноземною державою зони ризику (за наявності)"_s;
    // Two heads share these four column titles and differ only in the headings before them, which
    // is why both grids can be filled by the one AVla_cshipRow with its four columns.
    static const QStringList NaturalOwners = {u"Ім'я"_s, u"Громадянство"_s,
                                              u"Країна та населений пункт місця проживання"_s, Shares};
    // A new layout needs an entry here to be covered by the tests that loop over layouts(). Heads
    // take no values, except AOrg_zasn_urHead, whose heading is its single value. Rows take one
    // value per column and one more when they have a label.
    static const QList<LayoutCase> cases = {
        {"AVla_cshipHead",
         vz::LayoutAVla_cshipHead,
         0,
         {},
         QStringList{u"3) інформація щодо наявності у емітента відносин з іноземними державами зони ризику"_s,
                     u"Інформація щодо наявності в структурі власності емітента фізичних осіб, які мають "
                     u"громадянство іноземної держави зони ризику"_s}
             + NaturalOwners},
        {"AVla_resHead",
         vz::LayoutAVla_resHead,
         0,
         {},
         QStringList{u"Інформація щодо наявності в структурі власності емітента фізичних осіб, постійним місцем "
                     u"проживання яких є іноземні держави зони ризику"_s}
             + NaturalOwners},
        {"AVla_cshipRow", vz::LayoutAVla_cshipRow, 5, Control, record(4, Control)},
        {"AOrg_cshipHead",
         vz::LayoutAOrg_cshipHead,
         0,
         {},
         {u"Інформація щодо наявності в структурі власності емітента юридичних осіб, місцем реєстрації яких є "
          u"іноземні держави зони ризику"_s,
          FullName, Location, u"Код/номер з торговельного, банківського чи судового реєстру"_s, Lei, Id, Shares}},
        {"AOrg_cshipRow", vz::LayoutAOrg_cshipRow, 7, Control, record(6, Control)},
        {"AOrg_zasn_urHead",
         vz::LayoutAOrg_zasn_urHead,
         1,
         {},
         {u"<1>"_s, Id,
          u"Прізвище, ім'я, по батькові, якщо засновник, акціонер, учасник - фізична особа; найменування, якщо "
          u"засновник - юридична особа"_s,
          u"Місцезнаходження, якщо засновник, акціонер, учасник - юридична особа"_s,
          u"Ідентифікаційний код юридичної особи, якщо засновник, акціонер, учасник - юридична особа"_s,
          u"Розмір пакету акцій (часток) емітента"_s}},
        {"AOrg_zasn_urRow", vz::LayoutAOrg_zasn_urRow, 5, {}, record(5)},
        {"AVla_registrHead",
         vz::LayoutAVla_registrHead,
         0,
         {},
         {u"Інформація щодо наявності в органах управління емітента фізичних осіб, які мають громадянство "
          u"іноземної держави зони ризику"_s,
          u"Ім'я"_s, u"Громадянство"_s, u"Місце постійного проживання"_s,
          u"Місце тимчасового проживання (за наявності)"_s, u"Посада"_s,
          u"Дата та номер рішення, яким особа була призначена/обрана на посаду із зазначенням уповноваженого органу "
          u"емітента, яким було прийнято відповідне рішення"_s,
          u"Розмір річної винагороди (включаючи фіксовану та змінну частину)"_s}},
        {"AVla_registrRow", vz::LayoutAVla_registrRow, 8, Duties, record(7, Duties)},
        {"AOrg_contHead",
         vz::LayoutAOrg_contHead,
         0,
         {},
         {u"Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику або "
          u"клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - юридичних "
          u"осіб"_s,
          FullName, Location,
          u"Ідентифікаційний код або код/номер з торговельного, банківського чи судового реєстру "
          u"клієнтами/контрагентами"_s,
          Lei,
          u"Опис наявного прямого чи опосередкованого контролю над клієнтами/контрагентами громадянами та/або "
          u"юридичними особами, місцем реєстрації яких є іноземна держава зони ризику"_s}},
        {"AOrg_contRow", vz::LayoutAOrg_contRow, 6, Contracts, record(5, Contracts)},
        {"AOrg_filiaHead",
         vz::LayoutAOrg_filiaHead,
         0,
         {},
         {u"Інформація щодо розташування дочірніх компаній/підприємств, філій, представництв та/або інших "
          u"відокремлених структурних підрозділів емітента на території держави зони ризику"_s,
          u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
          u"емітента, які розташовані на території держави зони ризику (Найменування)"_s,
          u"(Код)"_s,
          u"Місцезнаходження дочірньої компанії, філії, представництва та/або іншого відокремленого структурного "
          u"підрозділу емітента, розташованого на території держави зони ризику"_s,
          u"Ім'я керівника, дочірньої компанії, філії, представництва та/або іншого відокремленого структурного "
          u"підрозділу емітента, розташованого на території держави зони ризику"_s}},
        {"AOrg_filiaRow", vz::LayoutAOrg_filiaRow, 5, Documents, record(4, Documents)},
        {"AOrg_zasnHead",
         vz::LayoutAOrg_zasnHead,
         0,
         {},
         {u"Інформація щодо наявності юридичних осіб, засновником, учасником, акціонером яких є емітент разом з "
          u"особами, визначеними підпунктами 1-3 пункту 47 Положення"_s,
          FullName, Location,
          u"Ідентифікаційний код юридичної особи або код/номер з торговельного, банківського чи судового реєстру"_s,
          Lei, u"Розмір статутного капіталу юридичної особи"_s, Id}},
        {"AOrg_zasnRow", vz::LayoutAOrg_zasnRow, 7, Aim, record(6, Aim)},
        {"ACorp_registrHead",
         vz::LayoutACorp_registrHead,
         0,
         {},
         {u"Інформація щодо наявності у емітента корпоративних прав в юридичній особі, зареєстрованій в іноземній "
          u"державі зони ризику"_s,
          u"Повне найменування юридичної особи, зареєстрованої в іноземній державі зони ризику, мовою оригіналу, "
          u"англійською мовою та його транслітерація українською мовою"_s,
          Location, u"Код/номер з торговельного, банківського чи судового реєстру юридичної особи"_s, Lei,
          u"Розмір статутного капіталу юридичної особи, зареєстрованої в іноземній державі зони ризику"_s,
          u"Розмір пакета акцій (часток) в статутному капіталі юридичної особи, зареєстрованої в іноземній державі "
          u"зони ризику, яка належить емітенту"_s}},
        {"ACorp_registrRow", vz::LayoutACorp_registrRow, 6, {}, record(6)},
        {"ACorp_cpHead",
         vz::LayoutACorp_cpHead,
         0,
         {},
         {u"Інформація щодо наявності у емітента цінних паперів (крім акцій) юридичної особи, яка зареєстрована в "
          u"іноземній державі зони ризику"_s,
          u"Повне найменування юридичної особи, зареєстрованої в іноземній державі зони ризику, мовою оригіналу, "
          u"англійською мовою та його транслітерація українською мовою"_s,
          u"Місцезнаходження юридичної особи, зареєстрованої в іноземній державі зони ризику, українською та "
          u"англійською мовами"_s,
          u"Код/номер з торговельного, банківського чи судового реєстру юридичної особи, зареєстрованої в іноземній "
          u"державі зони ризику"_s,
          Lei,
          u"Вид, форма випуску та існування, кількість та номінальна вартість цінних паперів юридичної особи, "
          u"зареєстрованої в іноземній державі зони ризику, що належить емітенту"_s,
          u"Обсяг прав емітента за цінними паперами юридичної особи, зареєстрованої в іноземній державі зони "
          u"ризику"_s,
          u"Дата припинення зв'язків з іноземною державою зони ризику (за наявності)"_s}},
        {"ACorp_cpRow", vz::LayoutACorp_cpRow, 8, Grounds, record(7, Grounds)},
    };
    return cases;
}

// Grids refers to layouts by string, so each head and row named there must be spelled exactly as
// an entry of layouts() is.
const LayoutCase& layoutCase(const char* name)
{
    return vz::test::caseNamed(layouts(), name);
}

// The grids as their section windows print them: the head once, the row once per record.
const struct Grid {
    // window names the rendered document and marks failure messages; head and row are names looked
    // up through layoutCase(). The pairing is not one to one: TfAVla_res reuses the row of
    // TfAVla_cship, and TfAOrg_cship_ur and TfAOrg_zasn_ur print the same head and row.
    const char* window;
    const char* head;
    const char* row;
} Grids[] = {
    {"TfAVla_cship", "AVla_cshipHead", "AVla_cshipRow"},
    {"TfAVla_res", "AVla_resHead", "AVla_cshipRow"},
    {"TfAOrg_cship", "AOrg_cshipHead", "AOrg_cshipRow"},
    {"TfAOrg_cship_ur", "AOrg_zasn_urHead", "AOrg_zasn_urRow"},
    {"TfAVla_registr", "AVla_registrHead", "AVla_registrRow"},
    {"TfAOrg_cont", "AOrg_contHead", "AOrg_contRow"},
    {"TfAOrg_filia", "AOrg_filiaHead", "AOrg_filiaRow"},
    {"TfAOrg_zasn", "AOrg_zasnHead", "AOrg_zasnRow"},
    {"TfAOrg_zasn_ur", "AOrg_zasn_urHead", "AOrg_zasn_urRow"},
    {"TfACorp_registr", "ACorp_registrHead", "ACorp_registrRow"},
    {"TfACorp_cp", "ACorp_cpHead", "ACorp_cpRow"},
};

QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// The joined form suits searches where it does not matter which line holds the match. Checks on
// how a line starts or ends, or on its neighbour, need lines() instead.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

// The right edges of each row the list defines, in order.
QList<QList<int>> rowEdges(const QStringList& list)
{
    // The pattern is tied to the end of the line, so a cell definition counts only when its edge
    // closes the line, and each line yields one edge at most. A line ending in \cellx15400 gives
    // 15400.
    static const QRegularExpression cellx(u"\\\\cellx(\\d+)$"_s);
    QList<QList<int>> rows;
    for (const QString& line : list) {
        // Each \trowd starts a fresh list, so the edges that follow belong to that row. An edge
        // met before the first \trowd has no row to join and is dropped by the check below.
        if (line.startsWith(u"\\trowd"_s))
            rows.append(QList<int>{});
        const auto m = cellx.match(line);
        if (m.hasMatch() && !rows.isEmpty())
            rows.last().append(m.captured(1).toInt());
    }
    return rows;
}

// The content lines of the list, in order.
QStringList contentLines(const QStringList& list)
{
    // \intbl marks a paragraph inside a table. Headings start with \pard\nowidctlpar, so they are
    // left out and what remains is one line per table row.
    QStringList out;
    for (const QString& line : list)
        if (line.startsWith(u"\\pard\\intbl"_s))
            out << line;
    return out;
}

bool isHead(const LayoutCase& c)
{
    // The kind of a layout is told by its name alone. A head whose name does not end in "Head"
    // would be put through the row checks.
    return QByteArray(c.name).endsWith("Head");
}

} // namespace

TEST(AnnualRiskZoneLayouts, EachTakesTheValuesItsGridPassesInOrder)
{
    // The same values count later sets how many values the rendering test fills in, so checking it
    // here also guards that test's input.
    for (const LayoutCase& c : layouts())
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(AnnualRiskZoneLayouts, NoneClearsTheListOrOpensASection)
{
    for (const LayoutCase& c : layouts()) {
        vz::test::expectAppendsWithoutClearing(c.layout, c.name);
        // The section is opened by whoever puts the page together, as the rendering test does with
        // LandscapeSectionStart. One opened inside a layout would break up a grid assembled from a
        // head and several rows. The search matches a prefix, so it catches \sectd as well as
        // \sect.
        EXPECT_FALSE(text(c.layout).contains(u"\\sect"_s)) << c.name;
    }
}

// Grid rows of height 200 with the four-sided border line, grid cells only, 15400 twips wide;
// flat RTF in Windows-1251 without escapes.
TEST(AnnualRiskZoneLayouts, EveryGridSharesOneFormAcrossTheLandscapePage)
{
    // Ends at \cellx without a number, so startsWith() fixes the alignment and the borders in the
    // order left, top, right, bottom, and leaves the column's edge free.
    const QString gridCell = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx"_s;
    for (const LayoutCase& c : layouts()) {
        const QStringList list = lines(c.layout);
        vz::test::expectFlatCp1251Rtf(list, c.name);
        // An index is used because the border line must come directly after its \trowd.
        // list.value(i + 1) gives an empty string past the end, so a \trowd on the last line fails
        // the comparison instead of reading out of range.
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].startsWith(u"\\trowd"_s)) {
                EXPECT_EQ(list[i], u"\\trowd\\trgaph108\\trrh200"_s) << c.name << " line " << i;
                EXPECT_EQ(list.value(i + 1), u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s)
                    << c.name << " line " << i;
            }
            // The search accepts \cellx anywhere in the line but then demands the full definition
            // at its start, so a cell with another property in front, or with a border missing,
            // fails.
            if (list[i].contains(u"\\cellx"_s)) {
                EXPECT_TRUE(list[i].startsWith(gridCell)) << c.name << ": " << list[i].toStdString();
            }
        }
        const QList<QList<int>> rows = rowEdges(list);
        // Without this a layout that defines no rows would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(rows.isEmpty()) << c.name;
        // \cellx gives the position of a cell's right edge, not its width, so the last edge is
        // where the whole row ends. Rows of different column counts line up on the right only if
        // they share it.
        for (const QList<int>& edges : rows)
            EXPECT_EQ(edges.last(), 15400) << c.name;
    }
}

// A head alone is its heading and the one-row column header in 11-point regular type, with no
// column-number row; its row lays its columns at the same edges.
TEST(AnnualRiskZoneLayouts, HeadsAreTheHeadingAndOneHeaderRowAtTheEdgesOfTheirRecords)
{
    for (const Grid& g : Grids) {
        const QStringList head = lines(layoutCase(g.head).layout);
        const QList<QList<int>> edges = rowEdges(head);
        // Must stop the test on failure, because edges[0] is read right after it.
        ASSERT_EQ(edges.size(), 1) << g.window;
        // Only the first row of the record is compared. A labelled record goes on with two
        // full-width rows that have a single edge and no counterpart in the head.
        EXPECT_EQ(edges[0], rowEdges(lines(layoutCase(g.row).layout)).value(0)) << g.window;
        const QStringList content = contentLines(head);
        ASSERT_EQ(content.size(), 1) << g.window;
        // \fs counts half-points, so \fs22 is 11 points and the heading's \fs24 is 12.
        EXPECT_TRUE(content[0].startsWith(u"\\pard\\intbl\\qc\\b0\\fs22 "_s)) << g.window;
        // Every column needs exactly one closed cell, so the number of \cell must equal the number
        // of edges.
        EXPECT_EQ(content[0].count(u"\\cell"_s), edges[0].size()) << g.window;
        EXPECT_FALSE(content[0].contains(u" 1\\cell"_s)) << g.window;
        EXPECT_TRUE(head[0].startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 "_s)) << g.window;
        // \b0 ends the bold before the paragraph closes, so that it does not run on into what
        // follows.
        EXPECT_TRUE(head[0].endsWith(u"\\b0\\par"_s)) << g.window;
    }
    // The chapter heading stands before the first grid's own; the founders' heading is the caller's.
    const QStringList first = lines(vz::LayoutAVla_cshipHead);
    EXPECT_EQ(first[0],
              u"\\pard\\nowidctlpar\\b\\ql\\fs24 3) інформація щодо наявності у емітента відносин з "
              u"іноземними державами зони ризику\\b0\\par"_s);
    EXPECT_TRUE(first[1].startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 Інформація щодо наявності в структурі"_s));
    // The first head is left out because it carries the chapter heading, and AOrg_zasn_urHead
    // because its heading is a placeholder, checked on its own below.
    for (const char* other : {"AVla_resHead", "AOrg_cshipHead", "AVla_registrHead", "AOrg_contHead", "AOrg_filiaHead",
                              "AOrg_zasnHead", "ACorp_registrHead", "ACorp_cpHead"})
        EXPECT_FALSE(text(layoutCase(other).layout).contains(u"3) інформація"_s)) << other;
    // With the heading passed in as a value, the two windows that share this head can each print
    // their own.
    EXPECT_EQ(lines(vz::LayoutAOrg_zasn_urHead)[0], u"\\pard\\nowidctlpar\\b\\ql\\fs24 %s\\b0\\par"_s);
}

// A record centres one value per column; under it, where the grid has one, a full-width row with
// the label on the left and one with the free text justified.
TEST(AnnualRiskZoneLayouts, RowsPutTheirFreeTextUnderItsLabelAcrossTheGrid)
{
    for (const LayoutCase& c : layouts()) {
        if (isHead(c))
            continue;
        const QStringList list = lines(c.layout);
        const QList<QList<int>> edges = rowEdges(list);
        const QStringList content = contentLines(list);
        // The first row holds the value columns, and its edges give their number. For
        // AVla_cshipRow that is 4, so its first content line must be four times " %s\cell"
        // followed by "\row".
        const int columns = int(edges.value(0).size());
        EXPECT_EQ(content.value(0), u"\\pard\\intbl\\qc"_s + u" %s\\cell"_s.repeated(columns) + u"\\row"_s) << c.name;
        if (c.label.isEmpty()) {
            EXPECT_EQ(edges.size(), 1) << c.name;
            EXPECT_EQ(columns, c.values) << c.name;
            continue;
        }
        // The extra value is the free text: AVla_cshipRow has 4 columns and takes 5 values.
        EXPECT_EQ(columns + 1, c.values) << c.name;
        // The three rows are the values, the label and the free text, in that order. The indexes
        // below rely on this count.
        ASSERT_EQ(edges.size(), 3) << c.name;
        EXPECT_EQ(edges[1], QList<int>{15400}) << c.name;
        EXPECT_EQ(edges[2], QList<int>{15400}) << c.name;
        EXPECT_EQ(content.value(1), u"\\pard\\intbl\\ql "_s + c.label + u"\\cell\\row"_s) << c.name;
        EXPECT_EQ(content.value(2), u"\\pard\\intbl\\qj %s\\cell\\row"_s) << c.name;
        // The records keep the header's 11 points.
        EXPECT_FALSE(vz::layout::text(list).contains(u"\\fs"_s)) << c.name;
    }
}

// The identifier column reads "ІD": a Cyrillic "І" (0xB2 in Windows-1251) and a Latin "D".
TEST(AnnualRiskZoneLayouts, IdentifierHeadersJoinACyrillicIToALatinD)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and "D" is
    // one. Written together, the escape would be read as \xB2D.
    const QByteArray id = "\xB2"
                          "D (";
    for (const LayoutCase& c : layouts()) {
        // The two letters look alike on screen but differ as bytes: Cyrillic "І" is 0xB2 and Latin
        // "I" is 0x49.
        const QByteArray bytes = vz::codepage::toCp1251(text(c.layout));
        // Lists the heads that have the identifier column, so a new head with that column must be
        // added here. The names are C strings, hence qstrcmp, since == would compare pointers.
        const bool expected = qstrcmp(c.name, "AOrg_cshipHead") == 0 || qstrcmp(c.name, "AOrg_zasn_urHead") == 0
            || qstrcmp(c.name, "AOrg_zasnHead") == 0;
        EXPECT_EQ(bytes.count(id), expected ? 1 : 0) << c.name;
        EXPECT_FALSE(bytes.contains("ID")) << c.name;
    }
}

// Each procedure filled with numbered values in a document of its own, and each grid as its
// window prints it (its head, then two records), on a landscape page in one LibreOffice run: what
// each shows stands in its PDF text in order.
TEST(AnnualRiskZoneLayouts, FilledLayoutsAndGridsRenderInLibreOffice)
{
    // On a machine without these programs the test is reported as skipped, not failed, and the
    // checks on the RTF text above still run.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The layouts open no section themselves, so the landscape setting has to be put in front of
    // the body here.
    const auto landscape = [](const QString& body) { return vz::print::LandscapeSectionStart + u"\r\n"_s + body; };
    QList<vz::test::RenderedDoc> docs;
    // Runs parallel to docs: shown[d] is what document d must show, so every append to one list
    // needs an append to the other.
    QList<QStringList> shown;
    for (const LayoutCase& c : layouts()) {
        docs.append({QString::fromLatin1(c.name),
                     landscape(vz::layout::fill(lines(c.layout), vz::test::numberedValues(c.values))),
                     vz::print::AnnualMargins});
        shown.append(c.shown);
    }
    for (const Grid& g : Grids) {
        const LayoutCase& head = layoutCase(g.head);
        const LayoutCase& row = layoutCase(g.row);
        // The body is built up as text, with the head filled once and each record added after it.
        // Only the shared founders' head takes a value here, which shows as "<1>" without a record
        // letter.
        QString body = vz::layout::fill(lines(head.layout), vz::test::numberedValues(head.values));
        QStringList expected = head.shown;
        // The letter sets the two records apart: the third value is "<a3>" in the first and "<b3>"
        // in the second, so a missing or repeated record cannot pass for the other.
        for (const QString& record : {u"a"_s, u"b"_s}) {
            QVariantList values;
            for (int i = 1; i <= row.values; ++i)
                values << u"<%1%2>"_s.arg(record).arg(i);
            body += vz::layout::fill(lines(row.layout), values);
            for (const QString& s : row.shown)
                expected << QString(s).replace(u"<"_s, u"<"_s + record);
        }
        docs.append({QString::fromLatin1(g.window), landscape(body), vz::print::AnnualMargins});
        shown.append(expected);
    }
    const QString out = dir.filePath(u"out"_s);
    // All documents are converted before any is checked, and without the PDFs there is nothing to
    // compare, so a failure here ends the test.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    // Each printout is found by its document's name, so names must not repeat. The "Tf" prefix
    // keeps the window names apart from the layout names.
    for (qsizetype d = 0; d < docs.size(); ++d)
        vz::test::expectShownInOrder(out, docs[d].name, shown[d]);
}
