// The small- and micro-enterprise statement layouts: placeholders, the RTF they are made of, their
// wordings with the forms' own letters, and how LibreOffice renders them filled.
#include "print/statements/MicroLayouts.h"
#include "print/statements/SmallLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "test_layout_support.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One layout under test: the function that appends its lines to a list, and the number of %s
// placeholders those lines must hold.
struct LayoutCase {
    // Goes into failure messages, since all layouts run through the same loop and would otherwise
    // be hard to tell apart.
    const char* name;
    void (*layout)(QStringList&);
    // An exact count, not a minimum: the shared check also fills the layout with one value more
    // and expects that to be refused.
    int values;
};

// The counts add up from the parts the render test below fills. An assets half takes 13 heading
// values and two amounts a line: 63 is 13 + 2 * 25, 35 is 13 + 2 * 11. A liabilities half takes
// two amounts a line and the notes: 39 is 2 * 19 + 1, 27 is 2 * 13 + 1. A results layout has two
// values ahead of its table and three after it: 27 is 2 + 2 * 11 + 3, 25 is 2 + 2 * 10 + 3. Adding
// a line with amounts to a layout raises its count by two.
const LayoutCase Layouts[] = {
    {"Bm48BalanceAssets", vz::LayoutBm48BalanceAssets, 63},
    {"Bm48BalanceLiab", vz::LayoutBm48BalanceLiab, 39},
    {"Fm48Results", vz::LayoutFm48Results, 27},
    {"Bms48BalanceAssets", vz::LayoutBms48BalanceAssets, 35},
    {"Bms48BalanceLiab", vz::LayoutBms48BalanceLiab, 27},
    {"Fms48Results", vz::LayoutFms48Results, 25},
};

QStringList lines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

// The entries come back joined by \r\n, so an expected text that spans several entries has to
// spell out the breaks between them.
QString text(void (*layout)(QStringList&))
{
    return vz::layout::text(lines(layout));
}

QVariantList numbered(int count)
{
    return vz::test::numberedValues(count);
}

// The lines from the section start up to the row of column numbers (its content line included).
QStringList pageHead(const QStringList& list)
{
    // indexOf compares whole entries, so this finds the row holding exactly the numbers 1 to 4.
    // Without such a row it gives -1, and the head comes out as an empty list.
    const qsizetype numbers = list.indexOf(u"\\pard\\intbl\\qc 1\\cell 2\\cell 3\\cell 4\\cell\\row"_s);
    return list.mid(0, numbers + 1);
}

} // namespace

TEST(EnterpriseLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    // An ASSERT that fails inside the helper leaves the helper and not this loop, so the remaining
    // layouts are still checked.
    for (const LayoutCase& c : Layouts)
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(EnterpriseLayouts, AreFlatRtfInWindows1251AndAppendToWhatTheListHolds)
{
    for (const LayoutCase& c : Layouts) {
        const QString t = text(c.layout);
        // Braces delimit groups in RTF, and an unpaired one would change how all the text after it
        // is read. The layouts switch formatting with control words such as \b and \b0 instead.
        EXPECT_FALSE(t.contains(u'{') || t.contains(u'}')) << c.name;
        EXPECT_FALSE(t.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        // toUcs4 yields whole code points, so a character beyond the basic plane is reported once
        // under its own number and not as two surrogates.
        for (const char32_t ch : t.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);

        // The reference comes from an empty list. Calling the layout twice on a list that already
        // holds an entry then shows both that it clears nothing and that its lines do not depend
        // on what stands before them.
        const QStringList once = lines(c.layout);
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

TEST(EnterpriseLayouts, SmallBalanceOpensWithTheHeadingAndTheCodesBlock)
{
    const QStringList list = lines(vz::LayoutBm48BalanceAssets);
    // Compared entry by entry, so the order and the split into entries count as well as the words.
    // The \cellx numbers are right cell edges in twips from the margin: the box for the codes runs
    // from 8640 to 10000, and the render test checks the printed words against the same two edges.
    const QStringList head{
        u"\\sectd"_s,
        u"\\pard\\fs24\\par\\pard\\qc\\b Фінансова звітність\\par малого підприємництва\\par"_s,
        // "КОДИ" is bold from the heading; the date's label row switches bold off for its value.
        // The rows of the boxes start at the margin after an empty cell without borders.
        u"\\trowd\\trgaph108\\trleft0\\trrh298"_s,
        u"\\cellx8640"_s,
        u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000"_s,
        u"\\pard\\intbl\\qc\\fs22\\cell КОДИ\\cell\\row"_s,
        u"\\trowd\\trgaph108\\trrh298"_s,
        u"\\cellx6650"_s,
        u"\\clvertalc\\clbrdrr\\brdrs\\cellx8640"_s,
        u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000"_s,
        u"\\pard\\intbl\\ql\\cell Дата (рік, місяць, число)\\cell\\qc\\b0 %s\\cell\\row"_s,
        u"\\trowd\\trgaph108"_s,
        u"\\clvertalc\\cellx2160"_s,
        u"\\clvmgf\\cellx6650"_s,
        u"\\clvertalc\\clbrdrr\\brdrs\\cellx8640"_s,
        u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000"_s,
        u"\\pard\\intbl\\b Підприємство\\cell\\b0 %s\\cell\\b за ЄДРПОУ\\cell\\qc\\b0 %s\\cell\\row"_s,
    };
    // The opening is compared as a list, so a difference is reported with both lists. The pieces
    // after it are looked for in the joined text, because several of them run over more than one
    // entry.
    EXPECT_EQ(list.mid(0, head.size()), head);
    const QString t = vz::layout::text(list);
    for (const QString& line :
         {u"\\pard\\intbl\\b Територія\\cell\\b0 %s\\cell\\b за КАТОТТГ\\cell\\qc\\b0 %s\\cell\\row"_s,
          u"\\pard\\intbl\\b Організаційно-правова форма господарювання\\cell\\b0 %s\\cell\\b за КОПФГ\\cell\\qc\\b0 "
          u"%s\\cell\\row"_s,
          // The activity's row has its height and its label cell opens a merge group too.
          u"\\trowd\\trgaph108\\trrh298\r\n\\clvmgf\\cellx2160\r\n\\clvmgf\\cellx6650\r\n"_s,
          u"\\pard\\intbl\\b Вид економічної діяльності\\cell\\b0 %s\\cell\\b за КВЕД\\cell\\qc\\b0 %s\\cell\\row"_s,
          u"\\pard\\b Середня кількість працівників, осіб: \\b0 %s\\par\r\n"
          u"\\pard\\b Одиниця виміру: \\b0 тис.грн. з одним десятковим знаком\\par\r\n"
          u"\\pard\\b Адреса, телефон: \\b0 %s\\par\r\n"
          u"\\pard\\fs24\\par\\pard\\qc\\b 1. %s\\par\r\n"
          u"\\b0\\fs22 на %s p.\r\n"
          u"\\par Форма №1-м\\par\r\n"
          u"\\trowd\\trgaph108\\trleft0\\trrh280\r\n\\cellx7500\r\n"_s,
          u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell 1801006\\cell\\row"_s,
          u"\\pard\\intbl\\qc Актив\\cell Код рядка\\cell На початок звітного року\\cell На кінець звітного "
          u"періоду\\cell\\row"_s})
        EXPECT_TRUE(t.contains(line)) << line.toStdString();
    // The year's abbreviation after the balance date is a Latin "p".
    EXPECT_TRUE(vz::codepage::toCp1251(t).contains("\\fs22 \xED\xE0 %s p."));
    // The assets half ends inside its section, after a blank paragraph.
    EXPECT_TRUE(t.endsWith(u"\\row\r\n\\pard\\par"_s));
    // \sect is also the beginning of \sectd, so the single match is the \sectd that opens the
    // layout. A closing \sect here would make it two and would cut the balance before its
    // liabilities half.
    EXPECT_EQ(t.count(u"\\sect"_s), 1);
}

// Each expected text is the content line of one row: caption, line code, and the two amounts.
// Parentheses around %s belong to the layout, so a deducted amount is to be passed without them.
TEST(EnterpriseLayouts, StatementLinesCarryTheirCodesBoldCaptionsAndDeductedAmounts)
{
    const QString assets = text(vz::LayoutBm48BalanceAssets);
    const QString liab = text(vz::LayoutBm48BalanceLiab);
    const QString results = text(vz::LayoutFm48Results);
    const QString microResults = text(vz::LayoutFms48Results);
    // The text member is a reference to one of the four strings above, which saves a copy per
    // case; those strings have to outlive the array.
    const struct {
        const QString& text;
        QString line;
    } cases[] = {
        {assets, u"\\pard\\intbl\\ql\\b I. Необоротні активи\\b0\\cell\\cell\\cell\\cell\\row"_s},
        {assets, u"\\pard\\intbl\\ql     Накопичена амортизація\\cell\\qc 1002\\cell (%s)\\cell (%s)\\cell\\row"_s},
        {assets, u"\\pard\\intbl\\ql Довгострокові біологічні активи \\cell\\qc 1020\\cell %s\\cell %s\\cell\\row"_s},
        {assets, u"\\pard\\intbl\\ql\\b Баланс\\b0\\cell\\qc 1300\\cell %s\\cell %s\\cell\\row"_s},
        {liab, u"\\pard\\intbl\\ql\\b II. Довгострокові зобов`язання, цільове фінансування та забезпечення\\b0\\cell"
               u"\\qc 1595\\cell %s\\cell %s\\cell\\row"_s},
        {liab, u"\\pard\\intbl\\ql\\b III. Поточні зобов'язання\\b0\\cell\\cell\\cell\\cell\\row"_s},
        {liab, u"\\pard\\intbl\\ql\\b Баланс\\b0\\cell\\qc 1900\\cell %s\\cell %s\\cell\\row"_s},
        // A split caption: its first part bold, one shown blank, the sum in regular type.
        {results, u"\\pard\\intbl\\ql\\b Разом доходи\\b0  (2000 + 2120 + 2240)\\cell\\qc 2280\\cell %s\\cell %s"
                  u"\\cell\\row"_s},
        {results, u"\\pard\\intbl\\ql\\b Разом витрати\\b0  (2050 + 2180 + 2270)\\cell\\qc 2285\\cell (%s)\\cell "
                  u"(%s)\\cell\\row"_s},
        {results, u"\\pard\\intbl\\ql Фінансовий результат до оподаткування (2280 - 2285)\\cell\\qc 2290\\cell "
                  u"%s\\cell %s\\cell\\row"_s},
        // What lessens or adds to the micro enterprise's result prints signed, without parentheses.
        {microResults, u"\\pard\\intbl\\ql Витрати (доходи), які зменшують (збільшують) фінансовий результат після "
                       u"оподаткування \\cell\\qc 2310\\cell %s\\cell %s\\cell\\row"_s},
        {microResults, u"\\pard\\intbl\\ql\\b Чистий прибуток (збиток)\\b0  (2290 - 2300 - (+) 2310)\\cell\\qc 2350"
                       u"\\cell %s\\cell %s\\cell\\row"_s},
    };
    // Counting instead of searching also catches a line that was appended twice.
    for (const auto& c : cases)
        EXPECT_EQ(c.text.count(c.line), 1) << c.line.toStdString();
    // Every line is a grid row of height 200 under the four-column grid.
    EXPECT_TRUE(assets.contains(u"\\trowd\\trgaph108\\trrh200\r\n\\trbrdrl"_s));
    // Counts the rows whose first column ends at 5850: 2 of the table's head and 27 below it.
    // Fewer of the 27 carry amounts, since the 50 placeholders after the 13 heading values make 25
    // pairs; a caption row such as "I." has empty cells.
    EXPECT_EQ(assets.count(u"\\cellx5850\r\n"_s), 2 + 27);
}

// Counterpart of the check on the assets half: that one opens the section and leaves it open, this
// one opens none and closes it. The two are valid as one section when printed in that order.
TEST(EnterpriseLayouts, LiabilitiesContinueTheSectionAndEndIt)
{
    for (const auto layout : {vz::LayoutBm48BalanceLiab, vz::LayoutBms48BalanceLiab}) {
        const QStringList list = lines(layout);
        const QString t = vz::layout::text(list);
        // The half starts directly with a row definition, so page settings come from the section
        // the assets half opened.
        EXPECT_TRUE(t.startsWith(u"\\trowd\\trgaph108\\trrh529\r\n"_s));
        EXPECT_TRUE(t.contains(u"\\pard\\intbl\\qc Пасив\\cell Код рядка\\cell На початок звітного року\\cell На "
                               u"кінець звітного періоду\\cell\\row"_s));
        // The notes placeholder is an entry of its own after the last \row. Its value therefore
        // has to bring its own paragraph, as the notes helper in the render test does.
        EXPECT_TRUE(t.endsWith(u"\\row\r\n%s\r\n\\pard\\par\\sect"_s));
        // Looks for \sectd and not \sect, because the closing \sect just checked is expected here.
        EXPECT_FALSE(t.contains(u"\\sectd"_s));
        // The first line of equity stands in a taller row.
        const qsizetype capital = list.indexOf(u"\\trowd\\trgaph108\\trrh205"_s);
        // Has to stop the test: with -1 the index below would be 5 and would read an unrelated
        // entry.
        ASSERT_GE(capital, 0);
        // A bordered row takes seven entries: \trowd, the \trbrdrl line, four \cellx lines and the
        // content. With \trowd at 0 the content stands at 6.
        EXPECT_TRUE(list[capital + 6].contains(u"\\qc 1400\\cell"_s));
    }
    // The small enterprise's unpaid capital row has no border line of its own, the micro's has.
    const auto unpaid = [](void (*layout)(QStringList&)) {
        // Returns two entries starting five before the content line. Without a border line the
        // four cells fill i - 4 to i - 1, so i - 5 is \trowd itself. With a border line \trowd
        // moves to i - 6 and i - 5 is the border line. The same offset thus tells the two shapes
        // apart.
        const QStringList list = lines(layout);
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].contains(u"Неоплачений капітал"_s))
                return list.mid(i - 5, 2);
        // An absent caption gives an empty list, which fails both comparisons below; value(0)
        // turns it into an empty string instead of reading out of range.
        return QStringList();
    };
    EXPECT_EQ(unpaid(vz::LayoutBm48BalanceLiab),
              (QStringList{u"\\trowd\\trgaph108\\trrh200"_s,
                           u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx5850"_s}));
    // Just the first entry is compared, as the border line at i - 5 already shows that the row has
    // one.
    EXPECT_EQ(unpaid(vz::LayoutBms48BalanceLiab).value(0), u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s);
}

// Unlike the halves of the balance, this layout both opens its section with \sectd and closes it
// with \sect, so it can follow a finished balance directly.
TEST(EnterpriseLayouts, ResultsAreASectionOfTheirOwnWithNotesAndSignatures)
{
    const QString t = text(vz::LayoutFm48Results);
    EXPECT_TRUE(t.startsWith(u"\\sectd\r\n\\pard\\fs24\\qc\\b 2. %s\\par\r\n\\b0\\fs22 за %s\r\n\\par Форма "
                             u"№2-м\\par\r\n\\trowd\\trgaph108\\trleft0\\trrh280\r\n\\cellx7500\r\n"_s));
    EXPECT_TRUE(t.contains(u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell 1801007\\cell\\row"_s));
    EXPECT_TRUE(t.contains(u"\\pard\\intbl\\qc Стаття\\cell Код рядка\\cell За звітний період\\cell За аналогічний "
                           u"період попереднього року\\cell\\row"_s));
    // The last three placeholders are the notes and the two signatories, in this order; callers
    // append their values after the amounts.
    EXPECT_TRUE(t.endsWith(u"\\row\r\n%s\r\n\\par Керівник\\tab\\tab\\tab\\tab %s\\par\r\n"
                           u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par\r\n\\sect"_s));
    EXPECT_TRUE(text(vz::LayoutFms48Results)
                    .contains(u"\\pard\\intbl\\qc Стаття\\cell Код рядка\\cell За звітний період\\cell За попередній "
                              u"період\\cell\\row"_s));
}

// The micro enterprise's pages are the small one's with their own heading line, form numbers and
// lines; the form codes stay.
TEST(EnterpriseLayouts, MicroPagesDifferFromTheSmallOnesInHeadingAndFormNumbers)
{
    // The expected micro head is derived from the small one by two replacements, so any other
    // difference between the two heads fails the comparison, in widths and borders as much as in
    // words.
    QStringList small = pageHead(lines(vz::LayoutBm48BalanceAssets));
    small.replaceInStrings(u"малого підприємництва"_s, u"мікропідприємництва"_s);
    // The \par in the pattern ties the replacement to the end of the form number.
    small.replaceInStrings(u"Форма №1-м\\par"_s, u"Форма №1-мс\\par"_s);
    EXPECT_EQ(pageHead(lines(vz::LayoutBms48BalanceAssets)), small);
    EXPECT_TRUE(text(vz::LayoutBms48BalanceAssets).contains(u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell 1801006\\cell\\row"_s));
    EXPECT_TRUE(text(vz::LayoutFms48Results).contains(u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell 1801007\\cell\\row"_s));

    // The balance's form number ends in a Cyrillic "с" (0xF1), the results' in a Latin "c" (0x63).
    const QByteArray balance = vz::codepage::toCp1251(text(vz::LayoutBms48BalanceAssets));
    // Compared as Windows-1251 bytes because the two letters look the same on screen and in the
    // source.
    const QByteArray results = vz::codepage::toCp1251(text(vz::LayoutFms48Results));
    // The literal is split after \xB9 because a hexadecimal escape takes in all hex digits that
    // follow it: unsplit, the digit 1 would become part of the escape.
    EXPECT_TRUE(balance.contains("\\par \xD4\xEE\xF0\xEC\xE0 \xB9" "1-\xEC\xF1\\par"));
    EXPECT_TRUE(results.contains("\\par \xD4\xEE\xF0\xEC\xE0 \xB9" "2-\xEC\x63\\par"));
    EXPECT_FALSE(results.contains("2-\xEC\xF1"));
}

// All six filled with numbered values and rendered in one LibreOffice run, each statement as its
// callers join it: the balance's two halves formatted apart and put one after the other.
TEST(EnterpriseLayouts, FilledLayoutsRenderInLibreOffice)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Holds the RTF files and the PDFs, and is removed with them when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Tops up the given values to the layout's placeholder count with "<n>", where n is the
    // placeholder's position. The 13 codes are thus followed by "<14>" up to "<63>" in the small
    // assets half. A list that is already complete is passed on as it is.
    const auto fill = [](void (*layout)(QStringList&), QVariantList values) {
        const int count = vz::layout::placeholderCount(lines(layout));
        for (qsizetype i = values.size() + 1; i <= count; ++i)
            values << u"<%1>"_s.arg(i);
        return vz::layout::fill(lines(layout), values);
    };
    // The order is that of the placeholders in the assets half, from the date in the box to the
    // balance date under the title. The enterprise's name goes through TextToRtf because its
    // braces would otherwise be read as RTF groups.
    const QVariantList codes{u"31.12.2024"_s,
                             vz::TextToRtf(u"ТОВ \"Мале {підприємство}\""_s),
                             u"12345678"_s,
                             u"м. Київ"_s,
                             u"UA80000000000093317"_s,
                             u"Товариство з обмеженою відповідальністю"_s,
                             u"240"_s,
                             u"Виробництво хліба"_s,
                             u"10.71"_s,
                             u"7"_s,
                             u"м. Київ, вул. Хлібна, 1, 044-123-45-67"_s,
                             u"Баланс (Звіт про фінансовий стан)"_s,
                             u"31 грудня 2024"_s};
    // Opens with \pard, which drops the table property of the row before it, and closes with \par,
    // so the notes form a paragraph of their own below the table.
    const auto notes = [](const QString& words) {
        return u"\\pard\\fs22 "_s + vz::TextToRtf(words) + u"\\par"_s;
    };
    // Builds the complete list: title and period, two amounts a line, then notes and the two
    // names. The i + 2 keeps each number equal to its placeholder's position, so 11 lines give
    // "<3>" to "<24>".
    const auto results = [&](void (*layout)(QStringList&), int lines) {
        QVariantList values{u"Звіт про фінансові результати (Звіт про сукупний дохід)"_s, u"2024 рік"_s};
        for (int i = 1; i <= 2 * lines; ++i)
            values << u"<%1>"_s.arg(i + 2);
        return fill(layout, values + QVariantList{notes(u"Примітки до звіту"_s), u"Петренко П.П."_s,
                                                  u"Іваненко І.І."_s});
    };
    // The liabilities are numbered in square brackets so that they can't be mistaken for the
    // assets' "<n>" in the same PDF. For 19 lines they run from "[1]" to "[38]", and the notes are
    // the 39th value.
    const auto balance = [&](void (*assets)(QStringList&), void (*liab)(QStringList&), int liabLines) {
        QVariantList values;
        for (int i = 1; i <= 2 * liabLines; ++i)
            values << u"[%1]"_s.arg(i);
        return fill(assets, codes) + u"\r\n"_s + fill(liab, values + QVariantList{notes(u"Примітки до балансу"_s)});
    };
    const struct {
        QString name;
        QString body;
    } docs[] = {
        {u"small"_s, balance(vz::LayoutBm48BalanceAssets, vz::LayoutBm48BalanceLiab, 19) + u"\r\n"_s
                         + results(vz::LayoutFm48Results, 11)},
        {u"micro"_s, balance(vz::LayoutBms48BalanceAssets, vz::LayoutBms48BalanceLiab, 13) + u"\r\n"_s
                         + results(vz::LayoutFms48Results, 10)},
    };
    QList<vz::test::RenderedDoc> rendered;
    for (const auto& d : docs)
        rendered.append({d.name, d.body});
    const QString out = dir.filePath(u"out"_s);
    // Everything below reads the PDFs, so the test stops here when the conversion fails.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, rendered));

    static const QRegularExpression space(u"\\s+"_s);
    // pdftotext reads a table column by column and clips long cells: each text is looked for on
    // its own.
    const auto shown = [&out](const QString& name, const QStringList& texts) {
        // Runs of white space, line breaks included, become one blank, so a text that wraps in its
        // cell can still be found.
        const QString text = vz::test::pdfText(out, name)
                                 .replace(space, u" "_s);
        for (const QString& t : texts)
            EXPECT_TRUE(text.contains(t)) << name.toStdString() << ": " << t.toStdString() << "\n"
                                          << text.toStdString();
    };
    // The enterprise's name is looked for with "(" where the value had "{", the form in which
    // TextToRtf lets a brace through, and it is cut short because the cell may clip the rest.
    const QStringList both{u"Фінансова звітність"_s, u"Дата (рік, місяць, число)"_s, u"Підприємство"_s,
                           u"ТОВ \"Мале (підпри"_s, u"Середня кількість працівників, осіб: 7"_s,
                           u"Одиниця виміру: тис.грн. з одним десятковим знаком"_s,
                           u"Адреса, телефон: м. Київ, вул. Хлібна, 1, 044-123-45-67"_s,
                           u"1. Баланс (Звіт про фінансовий стан)"_s, u"на 31 грудня 2024 p."_s, u"Актив"_s,
                           u"I. Необоротні активи"_s, u"Пасив"_s, u"Неоплачений капітал"_s,
                           u"II. Довгострокові зобов`язання, цільове фінансування та забезпечення"_s,
                           u"Примітки до балансу"_s, u"2. Звіт про фінансові результати (Звіт про сукупний дохід)"_s,
                           u"за 2024 рік"_s, u"Стаття"_s, u"Примітки до звіту"_s, u"Керівник"_s, u"Петренко П.П."_s,
                           u"Головний бухгалтер"_s, u"Іваненко І.І."_s};
    // The values of every page, the first and last of each grid, and the codes in their boxes:
    // every row stands at the margin, so none falls off the page.
    const QStringList codesShown{u"КОДИ"_s, u"12345678"_s, u"240"_s, u"10.71"_s};
    // Amounts from known lines: "([9])" is the first amount of the fifth liabilities line,
    // "(<18>)" of the third assets line (14 + 2 * 2) and "(<11>)" of the fifth results line (3 + 2
    // * 4). The blank after "№1-м" keeps the micro form's "№1-мс" from matching.
    shown(u"small"_s, both + codesShown + QStringList{u"малого підприємництва"_s, u"Форма №1-м "_s, u"Форма №2-м "_s,
                                         u"1420"_s, u"([9])"_s, u"[38]"_s, u"<14>"_s, u"(<18>)"_s, u"<63>"_s,
                                         u"<3>"_s, u"(<11>)"_s, u"<24>"_s});
    // The last numbers follow from the shorter tables: "[26]" is 2 * 13, "<35>" the last assets
    // amount and "<22>" is 2 + 2 * 10.
    shown(u"micro"_s, both + codesShown + QStringList{u"мікропідприємництва"_s, u"Форма №1-мс"_s, u"Форма №2-мc"_s,
                                         u"1420"_s, u"([5])"_s, u"[26]"_s, u"<14>"_s, u"<35>"_s, u"<3>"_s,
                                         u"<22>"_s});
    // Nothing off the page, and the codes, the date and the forms' codes each in its box, whole (the
    // margin is 1400 twips).
    for (const QString& name : {u"small"_s, u"micro"_s}) {
        const QString pdf = out + u'/' + name + u".pdf"_s;
        // Comparing with an empty list makes a failure print the words that ran off the page.
        EXPECT_EQ(vz::support::wordsBeyondPage(pdf), QStringList()) << name.toStdString();
        QList<vz::support::CellPlacement> boxed;
        // The limits are the box's cell edges plus the margin: 8640 + 1400 = 10040 and 10000 +
        // 1400 = 11400.
        for (const QString& word : codesShown + QStringList{u"31.12.2024"_s})
            boxed.append(vz::support::CellPlacement{word, 10040, 11400});
        // The form's code has a narrower cell, 9000 to 10000 from the margin. Both form codes are
        // looked for in one PDF, since each document holds the balance and the results.
        boxed.append(vz::support::CellPlacement{u"1801006"_s, 10400, 11400});
        boxed.append(vz::support::CellPlacement{u"1801007"_s, 10400, 11400});
        EXPECT_EQ(vz::support::misplacedWords(pdf, boxed), QStringList()) << name.toStdString();
    }
}
