// The bank statements' layouts: their placeholders, the frame they share, the lines each form
// prints in its own wording, and how LibreOffice renders them filled.
#include "print/statements/BankLayouts.h"

#include "framework/sections/LayoutValues.h"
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

// `name` labels failures and also names the rendered document, so the expectations of the
// LibreOffice test use the same spelling. `values` is how many placeholders the layout holds, and
// that many numbered values fill it.
struct LayoutCase {
    const char* name;
    void (*layout)(QStringList&);
    int values;
};

// The order matters: `Portrait` takes the first six entries, so a new portrait statement goes
// before ISVKEquity and raises `PortraitCount`. The first equity part has no section end of its
// own and would fail the frame checks.
const LayoutCase Layouts[] = {
    {"ISBBBalance", vz::LayoutISBBBalance, 96},
    {"ISFBResults", vz::LayoutISFBResults, 123},
    {"ISPZProfitLoss", vz::LayoutISPZProfitLoss, 83},
    {"ISSDComprehensiveIncome", vz::LayoutISSDComprehensiveIncome, 49},
    {"ISRDCashFlowDirect", vz::LayoutISRDCashFlowDirect, 129},
    {"ISRICashFlowIndirect", vz::LayoutISRICashFlowIndirect, 135},
    {"ISVKEquity", vz::LayoutISVKEquity, 146},
    {"ISVKEquityPart2", vz::LayoutISVKEquityPart2, 150},
    {"ISPrymNotes", vz::LayoutISPrymNotes, 2},
};

// The portrait statements: one whole frame each.
const LayoutCase* const Portrait = Layouts;
constexpr int PortraitCount = 6;

QStringList lines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

QString text(void (*layout)(QStringList&))
{
    return vz::layout::text(lines(layout));
}

// Value n prints as <n>, so a rendered <96> shows that the ninety-sixth placeholder was filled.
QVariantList numbered(int count)
{
    return vz::test::numberedValues(count);
}

// The content lines of a layout's table rows, top to bottom.
QStringList contentLines(void (*layout)(QStringList&))
{
    // Row definitions start with \trowd and cell definitions with \cl, so the prefix leaves them
    // out. It keeps rows that go on with \qc or \b, and empty ones such as \pard\intbl\cell\row.
    QStringList out;
    for (const QString& l : lines(layout))
        if (l.startsWith(u"\\pard\\intbl"_s))
            out << l;
    return out;
}

// The content line that holds the caption (a caption in a cell of its own).
QString lineOf(void (*layout)(QStringList&), const QString& caption)
{
    // The space ends the control word before the caption, and \cell keeps a longer caption that
    // starts the same from matching. Indentation belongs to the argument: four leading spaces make
    // five in the line. The second form is a bold caption, closed by \b0 inside its cell.
    for (const QString& l : contentLines(layout))
        if (l.contains(u' ' + caption + u"\\cell"_s) || l.contains(u' ' + caption + u"\\b0\\cell"_s))
            return l;
    return {};
}

// The line codes of a layout's item lines in order (the text of each row's second cell).
QStringList codes(void (*layout)(QStringList&))
{
    // The centred cell must hold exactly four digits. Rows with an empty code cell (\qc\cell) and
    // the equity table's row of column numbers therefore stay out of the list.
    static const QRegularExpression code(u"\\\\cell\\\\qc (\\d{4})\\\\cell"_s);
    QStringList out;
    for (const QString& l : contentLines(layout)) {
        const auto m = code.match(l);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

} // namespace

TEST(BankLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    for (const LayoutCase& c : Layouts)
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(BankLayouts, AreFlatGridRowsInWindows1251AndAppendToTheList)
{
    for (const LayoutCase& c : Layouts) {
        const QStringList once = lines(c.layout);
        const QString all = vz::layout::text(once);
        // With no groups, nothing restores the formatting at a closing brace, so a layout has to
        // switch bold off with its own \b0.
        EXPECT_FALSE(all.contains(u'{') || all.contains(u'}')) << c.name;
        EXPECT_FALSE(all.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        for (const char32_t ch : all.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        for (qsizetype i = 0; i < once.size(); ++i)
            if (once[i].startsWith(u"\\trowd"_s)) {
                // `value` gives an empty string past the end, so a \trowd on the last line fails
                // here rather than indexing out of range.
                EXPECT_TRUE(once.value(i + 1).startsWith(u"\\trbrdrl"_s)) << c.name << " line " << i;
            }

        // The entry already present and the second call catch a layout that clears the list, or
        // whose lines depend on what it holds.
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

// Consecutive bank statements never share a page: each portrait frame is a section of its own,
// and its notes stand before the approval line and the signatures.
TEST(BankLayouts, PortraitFramesAreWholeSectionsClosingWithNotesApprovalAndSignatures)
{
    for (int i = 0; i < PortraitCount; ++i) {
        const LayoutCase& c = Portrait[i];
        const QStringList list = lines(c.layout);
        EXPECT_EQ(list.first(), u"\\sectd"_s) << c.name;
        EXPECT_EQ(list.last(), u"\\pard\\sect"_s) << c.name;
        EXPECT_EQ(list.value(2), u"\\b0\\fs22 %s\\par"_s) << c.name;
        // The notes placeholder is a line by itself, while those in rows share their line with
        // cell marks, so the last line equal to %s is the notes. The checks below count from this
        // index, hence the fatal one.
        const qsizetype notes = list.lastIndexOf(u"%s"_s);
        ASSERT_GT(notes, 0) << c.name;
        EXPECT_EQ(list.value(notes + 1), u"Затверджено до випуску та підписано\\par\\par"_s) << c.name;
        const QString tail = list.mid(notes).join(QString());
        EXPECT_TRUE(tail.contains(u"\\pard\\intbl\\qc %s року\\cell Керівник\\cell %s\\cell\\row"_s)) << c.name;
        EXPECT_TRUE(tail.contains(u"\\trowd\\trgaph108\\trleft4700\\trrh200"_s)) << c.name;
        EXPECT_TRUE(tail.contains(u"\\pard\\intbl\\qc %s\\cell Головний бухгалтер\\cell %s\\cell\\row"_s)) << c.name;
        EXPECT_TRUE(tail.contains(u"(прізвище виконавця, номер телефону)"_s)) << c.name;
        EXPECT_TRUE(vz::layout::text(list).contains(
            u"Найменування статті\\cell Примітки\\cell Звітний період\\cell Попередній період\\cell\\row"_s))
            << c.name;
    }
    EXPECT_EQ(lines(vz::LayoutISBBBalance).value(1), u"\\qc\\b\\fs28 %s\\par"_s);
    EXPECT_EQ(lines(vz::LayoutISBBBalance).value(3), u"\\b0\\fs22\\qr (тис.грн.)\\par"_s);
    EXPECT_EQ(lines(vz::LayoutISFBResults).value(3), u"\\b0\\qr (тис.грн.)\\par"_s);
    EXPECT_EQ(lines(vz::LayoutISRDCashFlowDirect).value(1), u"\\pard\\qc\\lang1058\\b\\f0\\fs28 %s\\par"_s);
    EXPECT_TRUE(text(vz::LayoutISFBResults).contains(u"\\clvmgf\\clvertalc"_s));
    EXPECT_TRUE(text(vz::LayoutISFBResults).contains(u"\\pard\\intbl\\nowidctlpar\\qc Найменування статті"_s));
    EXPECT_TRUE(text(vz::LayoutISRICashFlowIndirect).contains(u"\\pard\\intbl\\qc\\b0 Найменування статті"_s));
}

TEST(BankLayouts, FinancialPositionDescriptionLinesShareTheTotalsCodeAndSpanBothPeriods)
{
    const QStringList list = lines(vz::LayoutISBBBalance);
    for (const QString& code : {u"1990"_s, u"2990"_s, u"3490"_s}) {
        const QString description = u"\\qc "_s + code + u"\\cell %s\\cell\\row"_s;
        // `indexOf` with an expression wants the whole line to match, so .* takes up the caption
        // in front. The searched text is full of backslashes and has to be escaped.
        const qsizetype at = list.indexOf(QRegularExpression(u".*"_s + QRegularExpression::escape(description)));
        ASSERT_GT(at, 0) << code.toStdString();
        // The line before the content is the row's last cell definition: one value cell reaching
        // to 10000 covers both periods. The total's content line is then found by distance, seven
        // lines on, so a line added to that row's definition moves it.
        EXPECT_EQ(list[at - 1], u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000"_s);
        EXPECT_TRUE(list[at + 7].contains(u"\\qc "_s + code + u"\\cell %s\\cell %s\\cell\\row"_s))
            << list[at + 7].toStdString();
    }
    // Only the three section headings are bold.
    QStringList bold;
    // \b is also the start of \b0, so a line is left bold when it has the first and lacks the
    // second. The АКТИВИ row has both, goes on to the next branch and is collected.
    for (const QString& l : contentLines(vz::LayoutISBBBalance))
        if (l.contains(u"\\b"_s) && !l.contains(u"\\b0"_s)) {
            ADD_FAILURE() << "bold left on: " << l.toStdString();
        } else if (l.startsWith(u"\\pard\\intbl\\b "_s)) {
            bold << l;
        }
    EXPECT_EQ(bold, QStringList({u"\\pard\\intbl\\b АКТИВИ\\b0\\cell\\row"_s,
                                 u"\\pard\\intbl\\b ЗОБОВ'ЯЗАННЯ\\b0\\cell\\row"_s,
                                 u"\\pard\\intbl\\b ВЛАСНИЙ КАПІТАЛ\\b0\\cell\\row"_s}));
}

TEST(BankLayouts, ResultsFormsPrintTheirOwnLinesAndWording)
{
    const QStringList pl = codes(vz::LayoutISPZProfitLoss);
    const QStringList ci = codes(vz::LayoutISSDComprehensiveIncome);
    // The profit for the year ends the one statement and opens the other.
    EXPECT_EQ(pl.indexOf(u"1999"_s), pl.indexOf(u"1530"_s) + 1);
    EXPECT_EQ(ci.first(), u"1999"_s);
    EXPECT_EQ(ci.last(), u"3220"_s);
    EXPECT_EQ(pl.last(), u"4320"_s);

    // The two-report form's description lines carry no code, the one report's do.
    const QString description = u"Додаткові статті (доходи) – опис статей та вміст показників"_s;
    // In either form the description takes one placeholder across both periods; what differs is
    // the code cell, \qc\cell when empty against \qc 1390\cell. `lineOf` returns the first row
    // with this caption, so 1390 belongs to that one.
    EXPECT_TRUE(lineOf(vz::LayoutISPZProfitLoss, description).endsWith(u"\\qc\\cell %s\\cell\\row"_s));
    EXPECT_TRUE(lineOf(vz::LayoutISFBResults, description).endsWith(u"\\qc 1390\\cell %s\\cell\\row"_s));

    // Each entry pairs a wording the form must print with a near variant or a heading it must not.
    // The difference can be one character, a slash for a space or в for у, and the double space in
    // "доходу,  що буде" is part of the expected text. Rows copied from one form to another would
    // fail here.
    const struct {
        void (*layout)(QStringList&);
        QString shown;
        QString notShown;
    } wordings[] = {
        {vz::LayoutISFBResults, u"Прибуток (збиток), що належить:"_s, u"Прибуток/(збиток), що належить:"_s},
        {vz::LayoutISPZProfitLoss, u"Прибуток/(збиток), що належить:"_s, u"Прибуток (збиток), що належить:"_s},
        {vz::LayoutISFBResults, u"що буде рекласифікований в прибуток"_s, u"що буде рекласифікований у прибуток чи збиток після"_s},
        {vz::LayoutISSDComprehensiveIncome, u"що буде рекласифікований у прибуток чи збиток після"_s, u"що буде рекласифікований в прибуток"_s},
        {vz::LayoutISSDComprehensiveIncome, u"СТАТТІ, ЩО МОЖУТЬ БУТИ РЕКЛАСИФІКОВАНІ"_s, u"СТАТТІ, ЩО БУДУТЬ РЕКЛАСИФІКОВАНІ"_s},
        {vz::LayoutISPZProfitLoss, u"Прибуток/(збиток) на акцію, що належить власникам:"_s, u"ІНШИЙ СУКУПНИЙ ДОХІД:"_s},
        {vz::LayoutISFBResults, u"іншого сукупного доходу,  що буде"_s, u"Прибуток/(збиток) на акцію, що належить власникам:"_s},
    };
    for (const auto& w : wordings) {
        EXPECT_TRUE(text(w.layout).contains(w.shown)) << w.shown.toStdString();
        EXPECT_FALSE(text(w.layout).contains(w.notShown)) << w.notShown.toStdString();
    }
    // Three empty rows across the table part the profit-or-loss statement's closing groups.
    EXPECT_EQ(contentLines(vz::LayoutISPZProfitLoss).count(u"\\pard\\intbl\\cell\\row"_s), 3);
    EXPECT_EQ(contentLines(vz::LayoutISFBResults).count(u"\\pard\\intbl\\cell\\row"_s), 0);

    // Only 1010, 1030 and 1999 are bold; 2900 and 2999 are not.
    for (const auto layout : {vz::LayoutISFBResults, vz::LayoutISPZProfitLoss, vz::LayoutISSDComprehensiveIncome}) {
        QStringList bold;
        // \b0 directly before \row means that bold ran over the code and both values. A row with
        // bold on its caption alone closes it before the first \cell and isn't matched.
        static const QRegularExpression code(u"\\\\cell\\\\qc (\\d{4})\\\\cell %s\\\\cell %s\\\\cell\\\\b0\\\\row"_s);
        for (const QString& l : contentLines(layout)) {
            const auto m = code.match(l);
            if (m.hasMatch())
                bold << m.captured(1);
        }
        EXPECT_EQ(bold, layout == vz::LayoutISSDComprehensiveIncome ? QStringList{u"1999"_s}
                                                                   : QStringList({u"1010"_s, u"1030"_s, u"1999"_s}));
    }
}

TEST(BankLayouts, CashFlowMethodsDifferInTheOperatingSectionAndTheBoldTotals)
{
    const QStringList direct = codes(vz::LayoutISRDCashFlowDirect);
    const QStringList indirect = codes(vz::LayoutISRICashFlowIndirect);
    EXPECT_EQ(direct.indexOf(u"1800"_s) + 1, direct.indexOf(u"1510"_s));
    EXPECT_EQ(indirect.indexOf(u"1750"_s) + 1, indirect.indexOf(u"1800"_s));
    // From 2010 on the two methods list the same codes, so a line added there to one has to be
    // added to the other.
    EXPECT_EQ(direct.mid(direct.indexOf(u"2010"_s)), indirect.mid(indirect.indexOf(u"2010"_s)));
    // The indirect method's three extra codes all lie before 2010. The counts also fit the
    // placeholder table: 61 rows of two values make 122, and two heading lines, the notes and four
    // in the approval and signature rows bring it to 129; 64 rows give 128 and 135.
    EXPECT_EQ(direct.size(), 61);
    EXPECT_EQ(indirect.size(), 64);

    EXPECT_EQ(lineOf(vz::LayoutISRICashFlowIndirect, u"Коригування:"_s),
              u"\\pard\\intbl Коригування:\\cell\\cell\\cell\\cell\\row"_s);
    EXPECT_TRUE(lineOf(vz::LayoutISRDCashFlowDirect,
                       u"Вплив змін офіційного курсу Національного банку України на грошові кошти та їх еквіваленти"_s)
                    .contains(u"5100"_s));
    EXPECT_TRUE(lineOf(vz::LayoutISRICashFlowIndirect,
                       u"Вплив змін офіційного валютного курсу на грошові кошти та їх еквіваленти"_s)
                    .contains(u"5100"_s));

    // The indirect method closes no row with \b0, while the direct one sets seven totals in bold;
    // 5200, between two of them, stays plain.
    EXPECT_FALSE(text(vz::LayoutISRICashFlowIndirect).contains(u"\\b0\\row"_s));
    const QString direct1 = text(vz::LayoutISRDCashFlowDirect);
    for (const QString& code : {u"1510"_s, u"1999"_s, u"2999"_s, u"3999"_s, u"5100"_s, u"5300"_s, u"5400"_s})
        EXPECT_TRUE(direct1.contains(u"\\qc "_s + code + u"\\cell %s\\cell %s\\cell\\b0\\row"_s)) << code.toStdString();
    EXPECT_FALSE(direct1.contains(u"5200\\cell %s\\cell %s\\cell\\b0\\row"_s));
    EXPECT_EQ(direct1.count(u"\\trrh205"_s), 4);
    EXPECT_EQ(text(vz::LayoutISRICashFlowIndirect).count(u"\\trrh205"_s), 6);
}

// The two equity parts form one landscape table: the second continues with a row, and its
// approval date stands without "року"; the notes page after it is portrait again.
TEST(BankLayouts, EquityIsOneLandscapeTableInTwoPartsAndTheNotesPageIsPortrait)
{
    const QStringList first = lines(vz::LayoutISVKEquity);
    const QStringList second = lines(vz::LayoutISVKEquityPart2);
    // A4 on its side: 16838 by 11906 twips is 297 by 210 mm.
    EXPECT_EQ(first.first(), u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s);
    EXPECT_TRUE(first.last().endsWith(u"\\cell\\row"_s));
    EXPECT_FALSE(first.join(QString()).contains(u"\\sect\\"_s) || first.last().endsWith(u"\\sect"_s));
    // The second part opens with a row and no \sectd, so it takes its landscape page from the
    // first and has to come right after it.
    EXPECT_EQ(second.first(), u"\\trowd\\trgaph108\\trleft-500\\trrh200"_s);
    EXPECT_EQ(second.last(), u"\\pard\\sect"_s);

    const QString all = vz::layout::text(first);
    EXPECT_TRUE(all.contains(u"Неконт-рольо-вана частка"_s));
    EXPECT_TRUE(all.contains(u"резервні та інші фонди\\cell \r\nрезерви переоцінки\\cell"_s));
    EXPECT_TRUE(all.contains(u"\\pard\\intbl\\qc 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell 6\\cell 7\\cell 8\\cell 9\\cell "
                             u"10\\cell 11\\cell\\row"_s));
    // A heading row keeps all eleven columns: one \cell closes the caption and ten more close
    // empty cells.
    EXPECT_EQ(lineOf(vz::LayoutISVKEquity, u"Емісія акцій:"_s),
              u"\\pard\\intbl Емісія акцій:\\cell\\qc"_s + u"\\cell"_s.repeated(10) + u"\\row"_s);
    // The caption, 2350 and nine placeholders are the eleven cells. The caption's four spaces
    // follow the one that ends \intbl.
    EXPECT_EQ(lineOf(vz::LayoutISVKEquityPart2, u"    купівля"_s),
              u"\\pard\\intbl     купівля\\cell\\qc 2350"_s + u"\\cell %s"_s.repeated(9) + u"\\cell\\row"_s);

    const QString part2 = vz::layout::text(second);
    EXPECT_TRUE(part2.contains(u"Додаткові статті – опис статей та вміст показників\\cell\\qc\\cell %s\\cell\\row"_s));
    EXPECT_TRUE(part2.contains(u"\\trowd\\trgaph108\\trleft-500\r\n"_s)); // the first signature row has no height
    EXPECT_TRUE(part2.contains(u"\\pard\\intbl\\qc %s\\cell Керівник\\cell %s\\cell\\row"_s));
    EXPECT_FALSE(part2.contains(u"року"_s));

    EXPECT_EQ(lines(vz::LayoutISPrymNotes),
              QStringList({u"\\sectd"_s, u"\\qc\\b\\fs28 Примітки до фінансової звітності\\b0\\par"_s,
                           u"\\fs22 %s\\par\\par"_s, u"\\qj %s"_s, u"\\pard\\sect"_s}));
}

// A note's references and its block as the notes page and the guarantors' print both make them.
TEST(BankLayouts, ANotesReferenceNamesItsStatementLineAndAddedLineAndTypedTextIsMadeSafe)
{
    const struct {
        const char* name;
        QString code, point, pointNN, line;
    } cases[] = {
        {"both", u"BB"_s, u"1000"_s, u"0"_s,
         u"Форма \"Звіт про фінансовий стан (Баланс)\", стаття 1000, номер за порядком додаткової статті - 0.\r\n"_s},
        {"no added line", u"RI"_s, u"1040"_s, {},
         u"Форма \"Звіт банку про рух грошових коштів за непрямим методом\", стаття 1040.\r\n"_s},
        {"no line", u"VK"_s, {}, u"2"_s,
         u"Форма \"Звіт про зміни у власному капіталі (Звіт про власний капітал)\", номер за порядком додаткової статті "
         u"- 2.\r\n"_s},
        {"no statement", u"XX"_s, u"{1}\\"_s, {}, u"Форма \"\", стаття (1//.\r\n"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vz::NoteReferenceLine(vz::NoteStatementName(c.code), c.point, c.pointNN), c.line) << c.name;
    EXPECT_EQ(vz::NoteStatements().size(), 7);
    // The reference keeps its line break, which RTF ignores; the paragraphs come from \par. The
    // text gets the same replacement, {x} becoming (x/.
    EXPECT_EQ(vz::NoteBlock(u"3"_s, u"R\r\n"_s, u"Текст {x}"_s), u"\\b 3.\\b0  R\r\n\\par\\par Текст (x/\\par\\par"_s);
}

// Every layout filled with numbered values, each in a document of its own, in one LibreOffice run.
TEST(BankLayouts, FilledLayoutsRenderInLibreOffice)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QList<vz::test::RenderedDoc> docs;
    for (const LayoutCase& c : Layouts) {
        // Numbering starts at <1> again for each layout, so in the equity document the second
        // part's values repeat the first's up to <146>, and <150> can come from the second alone.
        // The 150 below has to stay equal to that part's count in the table.
        QString body = vz::layout::fill(lines(c.layout), numbered(c.values));
        // The first equity part ends inside its table: the second closes it.
        if (c.layout == vz::LayoutISVKEquity)
            body += u"\r\n"_s + vz::layout::fill(lines(vz::LayoutISVKEquityPart2), numbered(150));
        docs.append({QString::fromLatin1(c.name), body});
    }
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    // pdftotext spreads a cell's text over lines and pads columns, so runs of white space become
    // one space before captions of several words are looked for.
    static const QRegularExpression space(u"\\s+"_s);
    const auto shown = [&out](const char* name) {
        return vz::test::pdfText(out, QString::fromLatin1(name)).replace(space, u" "_s);
    };
    // The highest number in each entry is the last placeholder of its document, so finding it
    // shows that the fill reached the end.
    const struct {
        const char* name;
        QStringList texts;
    } expected[] = {
        {"ISBBBalance",
         {u"<1>"_s, u"<2>"_s, u"(тис.грн.)"_s, u"Найменування статті"_s, u"Попередній період"_s, u"АКТИВИ"_s,
          u"Грошові кошти та їх еквіваленти"_s, u"Звітний період"_s, u"<3>"_s, u"<4>"_s, u"Усього зобов'язань та власного капіталу"_s, u"9999"_s, u"<91>"_s,
          u"<92>"_s, u"Затверджено до випуску"_s, u"<93> року"_s, u"Керівник"_s, u"<94>"_s,
          u"(підпис, ініціали, прізвище)"_s, u"Головний бухгалтер"_s, u"<96>"_s}},
        {"ISFBResults", {u"Процентні доходи"_s, u"<4>"_s, u"ІНШИЙ СУКУПНИЙ ДОХІД:"_s, u"<123>"_s}},
        {"ISPZProfitLoss", {u"Прибуток/(збиток) за рік"_s, u"1999"_s, u"<83>"_s}},
        {"ISSDComprehensiveIncome", {u"Прибуток/(збиток) за рік"_s, u"<4>"_s, u"<49>"_s}},
        {"ISRDCashFlowDirect",
         {u"Грошові кошти від операційної діяльності:"_s, u"Грошові кошти від фінансової діяльності:"_s, u"<129>"_s}},
        {"ISRICashFlowIndirect", {u"Коригування:"_s, u"Прибуток/(збиток) до оподаткування"_s, u"<4>"_s, u"<135>"_s}},
        {"ISVKEquity",
         {u"Найменування статті"_s, u"Дивіденди 1370"_s, u"<146>"_s, u"Дивіденди 2370"_s, u"9999"_s,
          u"Затверджено до випуску"_s, u"<150>"_s}},
        {"ISPrymNotes", {u"Примітки до фінансової звітності"_s, u"<1>"_s, u"<2>"_s}},
    };
    for (const auto& e : expected) {
        const QString pdf = shown(e.name);
        for (const QString& t : e.texts)
            EXPECT_TRUE(pdf.contains(t)) << e.name << ": " << t.toStdString() << "\n" << pdf.toStdString();
        // Words beyond the sheet's edge can still turn up in the extracted text, so their places
        // are checked as well.
        EXPECT_EQ(vz::support::wordsBeyondPage(out + u'/' + QString::fromLatin1(e.name) + u".pdf"_s), QStringList())
            << e.name;
    }
}
