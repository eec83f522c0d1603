// The cash-flow statement by either method, individual and consolidated: placeholders, the rows
// and letters of the form, the variants, and how LibreOffice renders them filled.
#include "print/statements/CashFlowLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "test_layout_support.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One layout function prints both variants, with `consolidated` as the flag passed to it. `values`
// is the placeholder count, the same for either flag.
struct LayoutCase {
    const char* name;
    void (*layout)(QStringList&, bool);
    bool consolidated;
    int values;
};

// The position in this table names the rendered document, flow0 to flow3. The rendering test also
// tells the methods apart by the count, taking 127 for the direct one, so a placeholder added to
// that layout changes the comparison there too.
const LayoutCase Layouts[] = {
    {"QFinzvit73CashFlowDirect", vz::LayoutQFinzvit73CashFlowDirect, false, 127},
    {"QFinzvit73CashFlowDirect consolidated", vz::LayoutQFinzvit73CashFlowDirect, true, 127},
    {"QFinzvit73CashFlowIndirect", vz::LayoutQFinzvit73CashFlowIndirect, false, 189},
    {"QFinzvit73CashFlowIndirect consolidated", vz::LayoutQFinzvit73CashFlowIndirect, true, 189},
};

QStringList lines(const LayoutCase& c)
{
    QStringList list;
    c.layout(list, c.consolidated);
    return list;
}

QVariantList numbered(int count)
{
    return vz::test::numberedValues(count);
}

// Numbered values whose notes placeholder (the third from the end) holds a notes paragraph, as
// the print fills it: the paragraph also leaves the table.
QVariantList withNotes(QVariantList values)
{
    // The placeholders end with the notes and the two signatories. For 127 values `at` is 124, and
    // since the numbering starts at 1 the paragraph shows <125>. The list must hold at least three
    // values.
    const qsizetype at = values.size() - 3;
    values[at] = u"\\pard\\qj Примітки: <%1>\\par"_s.arg(at + 1);
    return values;
}

// The content line of the row whose code cell holds `code`.
QString rowOf(const QStringList& list, int code)
{
    // The code must fill its centred cell, so the same digits in a caption don't match. If no row
    // has it, the empty string returned fails the comparison.
    for (const QString& line : list)
        if (line.startsWith(u"\\pard\\intbl"_s) && line.contains(u"\\qc %1\\cell"_s.arg(code)))
            return line;
    return QString();
}

} // namespace

TEST(CashFlowLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    // The question mark also catches a % at the very end of the text. A per cent sign that doesn't
    // start %s fails, a literal one included.
    static const QRegularExpression percent(u"%(.?)"_s);
    for (const LayoutCase& c : Layouts) {
        const QStringList list = lines(c);
        for (const auto& m : percent.globalMatch(vz::layout::text(list)))
            EXPECT_EQ(m.captured(1), u"s"_s) << c.name;
        ASSERT_EQ(vz::layout::placeholderCount(list), c.values) << c.name;
        const QString filled = vz::layout::fill(list, numbered(c.values));
        qsizetype at = 0;
        // Each search starts at the previous find, so the values have to come in order. A missing
        // one gives -1, which is below `at` and ends the test. The closing > keeps <1> from being
        // found in <12>.
        for (int i = 1; i <= c.values; ++i) {
            const qsizetype next = filled.indexOf(u"<%1>"_s.arg(i), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        // Appending: a second call repeats the lines after what the list held.
        QStringList twice{u"kept"_s};
        c.layout(twice, c.consolidated);
        c.layout(twice, c.consolidated);
        EXPECT_EQ(twice, QStringList{u"kept"_s} + list + list) << c.name;
    }
}

TEST(CashFlowLayouts, AreFlatRtfInWindows1251BetweenASectionStartAndItsEnd)
{
    for (const LayoutCase& c : Layouts) {
        const QStringList list = lines(c);
        const QString text = vz::layout::text(list);
        EXPECT_FALSE(text.contains(u'{') || text.contains(u'}')) << c.name;
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name;
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        EXPECT_EQ(list.first(), u"\\sectd"_s) << c.name;
        // The last three placeholders stand here, the notes first and then the two signatures;
        // `withNotes` counts back from the end by this order.
        EXPECT_EQ(list.mid(list.size() - 4),
                  (QStringList{u"%s"_s, u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par"_s,
                               u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par"_s, u"\\sect"_s}))
            << c.name;
    }
}

TEST(CashFlowLayouts, TheConsolidatedFlagChangesOnlyTheTitleTheFormAndItsCode)
{
    const struct {
        void (*layout)(QStringList&, bool);
        QString title, titleK, form, formK, code, codeK;
    } cases[] = {
        {vz::LayoutQFinzvit73CashFlowDirect, u"Звіт про рух грошових коштів (за прямим методом)"_s,
         u"Консолідований звіт про рух грошових коштів (за прямим методом)"_s, u"Форма №3"_s, u"Форма №3-к"_s,
         u"1801004"_s, u"1801009"_s},
        {vz::LayoutQFinzvit73CashFlowIndirect, u"Звіт про рух грошових коштів (за непрямим методом)"_s,
         u"Консолідований звіт про рух грошових коштів (за непрямим методом)"_s, u"Форма №3-н"_s,
         u"Форма №3-кн"_s, u"1801006"_s, u"1801010"_s},
    };
    for (const auto& c : cases) {
        QStringList individual;
        QStringList consolidated;
        c.layout(individual, false);
        c.layout(consolidated, true);
        // The comparison below goes by position, and an extra line in one variant would shift
        // everything after it, so unequal sizes end the test first.
        ASSERT_EQ(individual.size(), consolidated.size());
        QStringList differ;
        for (qsizetype i = 0; i < individual.size(); ++i)
            if (individual[i] != consolidated[i])
                differ << individual[i] << consolidated[i];
        // Differing lines are collected in pairs, individual then consolidated. Three differences
        // make six entries, in the order title, form, code, so a fourth one anywhere fails.
        EXPECT_EQ(differ,
                  (QStringList{u"\\pard\\nowidctlpar\\b\\qc\\fs24 "_s + c.title + u"\\b0\\par"_s,
                               u"\\pard\\nowidctlpar\\b\\qc\\fs24 "_s + c.titleK + u"\\b0\\par"_s,
                               u"\\pard\\qc "_s + c.form + u"\\par"_s, u"\\pard\\qc "_s + c.formK + u"\\par"_s,
                               u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell "_s + c.code + u"\\cell\\row"_s,
                               u"\\pard\\intbl\\qr\\cell Код за ДКУД\\cell "_s + c.codeK + u"\\cell\\row"_s}));
    }
}

TEST(CashFlowLayouts, RowsCarryTheirCaptionsWeightAndTheLettersOfTheForm)
{
    QStringList direct;
    vz::LayoutQFinzvit73CashFlowDirect(direct, false);
    QStringList indirect;
    vz::LayoutQFinzvit73CashFlowIndirect(indirect, false);
    // The form's crossed cells hold two letters that look alike, Latin X and Cyrillic U+0425. The
    // escape lets them be told apart in the source. Swapping them would leave the print looking
    // the same yet fail here; row 3345 has one of each.
    const QString latin = u"X"_s;
    const QString cyr = u"\u0425"_s;
    // The first space after a control word ends it and isn't printed, so further ones indent the
    // caption: five before "фінансових інвестицій" in the direct 3200 print as four. An indirect
    // row has receipts and payments for each period. 3505 and 3200 take numbers in the receipts
    // and a letter in the payments, 3580, 3540 and 3345 the other way round, and 3500 and 3400
    // take all four numbers.
    const struct {
        const QStringList* list;
        int code;
        QString line;
    } cases[] = {
        {&direct, 3006, u"\\pard\\intbl\\ql  у тому числі податку на додану вартість\\cell\\qc 3006\\cell %s\\cell %s\\cell\\row"_s},
        {&direct, 3195, u"\\pard\\intbl\\ql\\b Чистий рух коштів від операційної діяльності\\b0\\cell\\qc 3195\\cell %s\\cell %s\\cell\\row"_s},
        {&direct, 3200, u"\\pard\\intbl\\ql     фінансових інвестицій\\cell\\qc 3200\\cell %s\\cell %s\\cell\\row"_s},
        {&indirect, 3500, u"\\pard\\intbl\\ql Прибуток (збиток) від звичайної діяльності до оподаткування\\cell\\qc 3500\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {&indirect, 3505, u"\\pard\\intbl\\ql Коригування на:\\par     амортизацію необоротних активів\\cell\\qc 3505\\cell %s\\cell "_s + cyr + u"\\cell %s\\cell "_s + cyr + u"\\cell\\row"_s},
        {&indirect, 3200, u"\\pard\\intbl\\ql Надходження від реалізації:\\par     фінансових інвестицій\\cell\\qc 3200\\cell %s\\cell "_s + latin + u"\\cell %s\\cell "_s + latin + u"\\cell\\row"_s},
        {&indirect, 3580, u"\\pard\\intbl\\ql Сплачений податок на прибуток\\cell\\qc 3580\\cell "_s + latin + u"\\cell %s\\cell "_s + latin + u"\\cell %s\\cell\\row"_s},
        {&indirect, 3540, u"\\pard\\intbl\\ql Фінансові витрати\\cell\\qc 3540\\cell "_s + cyr + u"\\cell %s\\cell "_s + cyr + u"\\cell %s\\cell\\row"_s},
        {&indirect, 3345, u"\\pard\\intbl\\ql Витрачання на:\\par     Викуп власних акцій\\cell\\qc 3345\\cell "_s + cyr + u"\\cell %s\\cell "_s + latin + u"\\cell %s\\cell\\row"_s},
        {&indirect, 3400, u"\\pard\\intbl\\ql\\b Чистий рух грошових коштів за звітний період\\b0\\cell\\qc 3400\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOf(*c.list, c.code), c.line) << c.code;
    // The section headings: the direct one over its first group, the indirect one alone.
    EXPECT_TRUE(direct.contains(u"\\pard\\intbl\\ql\\b I. Рух коштів у результаті операційної діяльності\\b0\\par "
                                u"Надходження від:\\cell\\qc\\cell\\cell\\cell\\row"_s));
    // A heading row leaves its code and value cells empty: five in the indirect form, with its two
    // columns for each period, and three in the direct one.
    EXPECT_TRUE(indirect.contains(u"\\pard\\intbl\\ql\\b III. Рух коштів у результаті фінансової діяльності\\b0"
                                  u"\\cell\\qc\\cell\\cell\\cell\\cell\\cell\\row"_s));
    // "Стаття" and "Код рядка" over both header rows, with no rule between them.
    const QString text = vz::layout::text(indirect);
    // The upper cells lack \clbrdrb and the lower ones \clbrdrt; either border added would draw a
    // line between them. The edges at 4000 and 4800 have to agree in both rows for the cells to
    // line up.
    EXPECT_TRUE(text.contains(u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2\\cellx4000\r\n"
                              u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2\\cellx4800\r\n"_s));
    EXPECT_TRUE(text.contains(u"\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2\\cellx4000\r\n"
                              u"\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2\\cellx4800\r\n"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\intbl\\qc\\cell\\cell надход- ження\\cell видаток\\cell надход- ження\\cell видаток\\cell\\row"_s));
}

// All four filled with numbered values and a date, each in a document of its own, rendered in one
// run.
TEST(CashFlowLayouts, FilledLayoutsRenderInLibreOffice)
{
    // A real date takes the place of value 1, because the checks below are about a date fitting
    // its box; <1> therefore isn't looked for.
    const QString Date = u"20.04.2024"_s;
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<vz::test::RenderedDoc> docs;
    for (int i = 0; i < int(std::size(Layouts)); ++i) {
        const LayoutCase& c = Layouts[i];
        // The notes value brings its own \pard, which ends the in-table state left by the last
        // row; a bare <125> would not.
        QVariantList values = withNotes(numbered(c.values));
        values[0] = Date;
        docs.append({u"flow%1"_s.arg(i), vz::layout::fill(lines(c), values)});
    }
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    static const QRegularExpression space(u"\\s+"_s);
    for (int i = 0; i < int(std::size(Layouts)); ++i) {
        const LayoutCase& c = Layouts[i];
        // All white space goes, here and from the expected strings below, because a narrow cell
        // can break a caption over several lines. A match therefore says nothing about where the
        // text was broken.
        const QString text =
            vz::test::pdfText(out, u"flow%1"_s.arg(i)).remove(space);
        const bool direct = c.values == 127;
        // The value numbered `values - 3` is the last one ahead of the notes and the two
        // signatures: <124> of 127 in the direct form, <186> of 189 in the indirect.
        QStringList shown = {u"КОДИ"_s,
                             u"Дата"_s,
                             Date,
                             u"Підприємство"_s,
                             u"<2>"_s,
                             u"за ЄДРПОУ"_s,
                             u"<3>"_s,
                             u"За <4>"_s,
                             u"Код за ДКУД"_s,
                             u"Стаття"_s,
                             u"Код рядка"_s,
                             u"За звітний період"_s,
                             u"<5>"_s,
                             u"Залишок коштів на кінець року"_s,
                             u"3415"_s,
                             u"<%1>"_s.arg(c.values - 3),
                             u"Керівник"_s,
                             u"<%1>"_s.arg(c.values - 1),
                             u"Головний бухгалтер"_s,
                             u"<%1>"_s.arg(c.values)};
        shown << (direct ? u"Реалізації продукції (товарів, робіт, послуг)"_s : u"видаток"_s);
        shown << (c.consolidated ? (direct ? u"1801009"_s : u"1801010"_s) : (direct ? u"1801004"_s : u"1801006"_s));
        for (const QString& s : shown)
            EXPECT_TRUE(text.contains(QString(s).remove(u' '))) << c.name << ": " << s.toStdString() << "\n" << text.toStdString();
        // Every row of the codes block and the form's code at the margin: nothing off the page,
        // each word in its own box (the margin is 1400 twips).
        const QString pdf = out + u"/flow%1.pdf"_s.arg(i);
        EXPECT_EQ(vz::support::wordsBeyondPage(pdf), QStringList()) << c.name;
        const QString code =
            c.consolidated ? (direct ? u"1801009"_s : u"1801010"_s) : (direct ? u"1801004"_s : u"1801006"_s);
        // Each entry gives a word and the left and right bounds of its box in twips, so the date
        // has 11400 - 10040 = 1360 to fit in. The row with ДКУД is divided at 10400 instead, which
        // leaves the form's code 1000.
        EXPECT_EQ(vz::support::misplacedWords(pdf,
                                              {{u"КОДИ"_s, 10040, 11400},
                                               {u"Дата"_s, 8050, 10040},
                                               {Date, 10040, 11400},
                                               {u"<3>"_s, 10040, 11400},
                                               {u"ДКУД"_s, 8900, 10400},
                                               {code, 10400, 11400}}),
                  QStringList())
            << c.name;
        // Set in the faces of Times New Roman's and Arial's widths, the date fills its box whole.
        for (const QString& face : vz::support::pdfFontFaces(pdf))
            EXPECT_TRUE(face.startsWith(u"Liberation"_s)) << c.name << ": " << face.toStdString();
        // The search above ignores white space, so a date split over two lines would pass it; this
        // check is for that split.
        EXPECT_EQ(vz::support::valuesBrokenInWords(pdf, {Date}), QStringList()) << c.name;
    }
}
