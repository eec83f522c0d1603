// The non-financial part's opening layouts (the management report, the governance code and the
// practice questionnaire), the agreements, dividend policy and internal-document links, and the
// older edition's dividends table: their placeholders, the rows the sections rely on, the
// questionnaire read as one table, and how LibreOffice renders each of them filled.
#include "print/sections/AgreementPolicyLayouts.h"
#include "print/sections/GovernancePracticeLayouts.h"
#include "print/sections/OlderIssuerLayouts.h"
#include "print/sections/PublicationLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "print/RtfDocument.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// One row per layout procedure of the sections under test. The tests that walk layouts() use the
// name in their failure messages, and the rendering test also uses it as the document's name, so
// two cases must not share one.
struct LayoutCase {
    const char* name;
    Layout layout;
    // The number of values the layout consumes when it is filled. A head that only prints fixed
    // text has 0, and a row that packs several values into one cell counts each of them:
    // AAgrcorp854Row has six columns but takes 8.
    int values;
    bool landscape;    // a table wider than a portrait page, printed on a landscape page
    QStringList shown; // what its printout shows, in order
};

// The shared table of cases, walked by the placeholder, flat RTF, append and rendering tests. A
// layout added here gets all four checks. The tests further down name their layouts themselves, so
// a new one needs its own expectations there.
const QList<LayoutCase>& layouts()
{
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid and each test sees the same cases.
    static const QList<LayoutCase> cases = {
        {"AManrepaHead",
         vz::LayoutAManrepaHead,
         6,
         false,
         {u"IV. Нефінансова інформація"_s, u"1. Звіт керівництва (звіт про управління)"_s,
          u"1. Звернення до акціонерів/учасників та інших стейкхолдерів від голови ради особи"_s, u"<1>"_s,
          u"2. Звернення до акціонерів/учасників та інших стейкхолдерів від керівника особи"_s, u"<2>"_s,
          u"3. Інформація про розвиток та вірогідні перспективи подальшого розвитку особи"_s, u"<3>"_s,
          u"4. Інформація про укладення деривативних контрактів"_s, u"фінансового стану і доходів або витрат"_s,
          u"<4>"_s, u"1) Завдання та політика особи щодо управління фінансовими ризиками"_s, u"<5>"_s,
          u"2) Схильність особи до цінових ризиків, кредитного ризику"_s, u"<6>"_s}},
        {"ACorp_kdText",
         vz::LayoutACorp_kdText,
         3,
         false,
         {u"1) звіт про корпоративне управління"_s,
          u"Частина 1. Інформація про кодекс корпоративного управління, яким керується особа"_s,
          u"Інформація про кодекс корпоративного управління, яким керується особа"_s,
          u"Прийнято рішення про застосування іншого кодексу"_s,
          u"Назва органу управління, яким прийнято рішення про затвердження застосування іншого кодексу"_s, u"<1>"_s,
          u"Дата прийняття рішення щодо затвердження застосування іншого кодексу"_s, u"<2>"_s,
          u"URL-адреса з текстом кодексу"_s, u"<3>"_s}},
        {"ACorp_asTable",
         vz::LayoutACorp_asTable,
         34,
         false,
         {u"Інформація про практику корпоративного управління особи, застосовувану понад визначені законодавством вимоги"_s,
          u"Відповідність практики (Так/Ні)"_s,
          u"Опис наявної практики/обґрунтування відхилення"_s,
          u"1. Цілі особи"_s,
          u"мета щодо створення довгострокової сталої цінності"_s,
          u"<1>"_s,
          u"<2>"_s,
          u"2. Акціонери та стейкхолдери"_s,
          u"Права акціонерів"_s,
          u"<3>"_s,
          u"Права міноритарних акціонерів"_s,
          u"1) загальні збори акціонерів"_s,
          u"поданих \"за\" та \"проти\" кожного рішення"_s,
          u"2) взаємодія з акціонерами"_s,
          u"3) поглинання"_s,
          u"зокрема:"_s,
          u"а) не вчиняти дії щодо протидії поглинанню"_s,
          u"в) загальні збори приймають остаточне рішення"_s,
          u"4) інші стейкхолдери"_s,
          u"Особа розкриває звіт щодо аспектів взаємодії зі стейкхолдерами"_s,
          u"<33>"_s,
          u"<34>"_s}},
        {"ACorp_nrTable",
         vz::LayoutACorp_nrTable,
         55,
         false,
         {u"3. Наглядова рада"_s, u"Члени наглядової ради не входять до складу наглядових рад"_s, u"<1>"_s,
          u"Представники однієї зі статей становлять не менше 40 <27> від складу наглядової ради"_s, u"<28>"_s,
          u"<29>"_s, u"вступний тренінг після їх обрання"_s, u"ґ) питання стратегії особи;"_s,
          u"є) роль комітетів наглядової ради"_s, u"1) комітети наглядової ради"_s,
          u"Більшість комітету з питань ризиків становлять незалежні члени"_s, u"<54>"_s, u"<55>"_s}},
        {"ACorp_voTable",
         vz::LayoutACorp_voTable,
         8,
         false,
         {u"4. Виконавчий орган"_s, u"Виконавчий орган розробляє стратегію особи"_s, u"<1>"_s,
          u"в період між засіданнями Наглядової ради"_s, u"<8>"_s}},
        {"ACorp_rdTable",
         vz::LayoutACorp_rdTable,
         15,
         false,
         {u"5. Рада директорів"_s, u"Звіт ради директорів містить оцінку її діяльності"_s, u"<1>"_s,
          u"Представники однієї зі статей становлять не менше 40 <5> від складу ради директорів"_s, u"<6>"_s, u"<7>"_s,
          u"становлять незалежні невиконавчі директори"_s, u"<15>"_s}},
        {"ACorp_vdTable",
         vz::LayoutACorp_vdTable,
         6,
         false,
         {u"6. Винагорода"_s, u"Винагорода членів ради і виконавчого органу"_s, u"<1>"_s,
          u"є фіксованою та не залежить від досягнення особою фінансових показників"_s, u"<6>"_s}},
        {"ACorp_riTable",
         vz::LayoutACorp_riTable,
         6,
         false,
         {u"7. Розкриття інформації і прозорість"_s, u"і забезпечуєскладання фінансових звітів особи"_s, u"<4>"_s,
          u"присвячений виключно питанням корпоративного управління"_s, u"<6>"_s}},
        {"ACorp_skTable",
         vz::LayoutACorp_skTable,
         20,
         false,
         {u"8. Система контролю і стандарти етики"_s, u"моделі концепції \"трьох ліній захисту\""_s, u"<1>"_s,
          u"яка покриває такі питання:"_s, u"a) конфлікту інтересів"_s, u"г) зловживання службовим становищем"_s,
          u"<19>"_s, u"<20>"_s}},
        {"ACorp_kuTable",
         vz::LayoutACorp_kuTable,
         6,
         false,
         {u"9. Оцінка корпоративного управління"_s, u"процедура щорічної самооцінки членів ради"_s, u"<1>"_s,
          u"із залученням незалежного зовнішнього експерта"_s, u"<6>"_s}},
        {"AAgrcorp854Head",
         vz::LayoutAAgrcorp854Head,
         0,
         true,
         {u"2. Корпоративні та інші договори"_s,
          u"Інформація про корпоративні/акціонерні договори, укладені акціонерами (учасниками) особи"_s,
          u"Для фізичної особи: ім'я, РНОКПП, УНЗР або повне найменування осіб, що є сторонами договору"_s,
          u"Дата укладення договору та дата набрання чинності ним"_s, u"Предмет договору"_s, u"Строк дії договору"_s,
          u"Кількість акцій (часток), що належать особам"_s,
          u"на дату виникнення обов'язку надіслати таке повідомлення"_s, u"123456"_s}},
        {"AAgrcorp854Row", vz::LayoutAAgrcorp854Row, 8, true, {u"<1> <2> <3>"_s, u"<4>"_s, u"<8>"_s}},
        {"AAgrconst854Head",
         vz::LayoutAAgrconst854Head,
         0,
         true,
         {u"Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб"_s,
          u"сторонами договору та/або правочину"_s, u"та/або дата вчинення правочину"_s,
          u"Предмет договору та/або правочину"_s, u"Ціна договору та/або правочину"_s,
          u"Строк дії договору та/або правочину"_s, u"12345"_s}},
        {"AAgrconst854Row", vz::LayoutAAgrconst854Row, 7, true, {u"<1> <2> <3>"_s, u"<4>"_s, u"<7>"_s}},
        {"ADyvidend_pTable",
         vz::LayoutADyvidend_pTable,
         6,
         false,
         {u"3. Дивідендна політика"_s,
          u"Наявність затвердженого внутрішнього документу, який визначає дивідендну політику"_s, u"<1>"_s,
          u"Назва внутрішнього документу"_s, u"<2>"_s, u"Назва органу, який прийняв рішення"_s, u"<3>"_s,
          u"Дата та номер рішення"_s, u"<4> <5>"_s, u"Опис ключових положень"_s, u"<6>"_s}},
        {"ALinkvdHead",
         vz::LayoutALinkvdHead,
         0,
         false,
         {u"5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи"_s, u"№ з/п"_s,
          u"Назва внутрішнього документа"_s, u"Опис ключових питань, які регулюються внутрішнім документом"_s,
          u"URL-адреса вебсайту особи, за якою розміщено внутрішній документ"_s, u"1234"_s}},
        {"ALinkvdRow", vz::LayoutALinkvdRow, 4, false, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s}},
        {"ADyvidend65Table",
         vz::LayoutADyvidend65Table,
         25,
         false,
         {u"VIII. Інформація про дивіденди"_s, u"За результатами звітного періоду"_s, u"У звітному періоді"_s,
          u"за простими акціями"_s, u"за привілейованими акціями"_s, u"Сума нарахованих дивідендів, грн."_s, u"<1>"_s,
          u"<4>"_s, u"Дата складення переліку осіб"_s,
          u"Дата (дати) перерахування/ відправлення дивідендів безпосередньо акціонерам"_s, u"<24>"_s, u"Опис"_s,
          u"<25>"_s}},
    };
    return cases;
}

// The questionnaire's parts in the order the sections print them, with their count of questions.
const struct {
    Layout layout;
    // Each question takes two values, the answer and the description, so this count ties in with
    // LayoutCase::values: 17 questions make the 34 values of the first part. The two parts with a
    // "40 %" question need one more for the sign: 27 * 2 + 1 = 55 and 7 * 2 + 1 = 15.
    int questions;
} Questionnaire[] = {
    {vz::LayoutACorp_asTable, 17}, {vz::LayoutACorp_nrTable, 27}, {vz::LayoutACorp_voTable, 4},
    {vz::LayoutACorp_rdTable, 7},  {vz::LayoutACorp_vdTable, 3},  {vz::LayoutACorp_riTable, 3},
    {vz::LayoutACorp_skTable, 10}, {vz::LayoutACorp_kuTable, 3},
};

// The lines one layout produces by itself, with the %s placeholders still in them. Tests that
// check positions or a single line use this form.
QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// The same lines joined by \r\n, still unfilled. Use it for expectations that span several lines,
// such as a row's definition followed by its cell text; those must spell out the \r\n between the
// lines.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

// The questionnaire's parts laid one after the other into one list.
QStringList wholeQuestionnaire()
{
    QStringList list;
    // Each part appends to the same list, so the order of the array is the order of the sections
    // and the placeholders run on from part to part. The second part's first value is thus the
    // 35th of the whole.
    for (const auto& part : Questionnaire)
        part.layout(list);
    return list;
}

// Numbered values with the percent sign at the given places (1-based).
QVariantList withPercent(int count, const QList<int>& at)
{
    // The sign replaces a value instead of being inserted, so the other values keep the number of
    // their position. With 15 values and the sign at 5 the list runs <4>, %, <6>. Each place must
    // lie between 1 and count, because it is used as an index without a check.
    QVariantList values = vz::test::numberedValues(count);
    for (const int i : at)
        values[i - 1] = u"%"_s;
    return values;
}

// The opening of a question's text line. A section title's line begins \pard\intbl\ql\b\fs24 and
// the column header's \pard\intbl\qc, so this prefix picks out questions alone. Its \b0 is needed
// because \pard resets paragraph settings but not bold, which would otherwise carry over from the
// title row above.
const QString QuestionStart = u"\\pard\\fs24\\intbl\\pard\\intbl\\ql\\b0 "_s;

} // namespace

// Values are matched to placeholders by position, so the count and the order are what a section
// and its layout have to agree on. One placeholder too many in the middle would push each later
// value into the wrong cell.
TEST(AnnualPracticeLayouts, EachTakesTheValuesItsSectionPassesInOrder)
{
    for (const LayoutCase& c : layouts())
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(AnnualPracticeLayouts, AreFlatRtfInWindows1251OfGridRows)
{
    for (const LayoutCase& c : layouts()) {
        vz::test::expectFlatRtfOfGridRows(lines(c.layout), c.name);
        // The search is for a prefix, so it also catches \sectd and the other section control
        // words. Page orientation is left to the caller: the rendering test puts
        // LandscapeSectionStart in front of the wide tables itself.
        EXPECT_FALSE(text(c.layout).contains(u"\\sect"_s)) << c.name << ": the sections open no page of their own";
    }
}

// A layout must add its lines at the end, leave earlier ones alone and produce the same lines on
// each call. Building the questionnaire from eight parts in one list depends on this.
TEST(AnnualPracticeLayouts, AppendToWhatTheListHolds)
{
    for (const LayoutCase& c : layouts()) {
        const QStringList once = lines(c.layout);
        // The first entry shows that nothing already in the list is cleared or changed, and the
        // second call shows that the output does not depend on what the first one left there.
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

// The percent sign of the "40 %" questions is one value of its own: passed in, the statement reads
// "40 %", and every question after it keeps its own answer and description.
TEST(AnnualPracticeLayouts, ThePercentSignOfTheFortyPercentQuestionsIsAValueOfItsOwn)
{
    const struct {
        Layout layout;
        int values;
        // The 1-based place of the sign among the part's values. In the supervisory board part it
        // is 27, because the 13 questions before it use up 26 values.
        int percent;
        QString statement;
    } parts[] = {
        {vz::LayoutACorp_nrTable, 55, 27,
         u"Представники однієї зі статей становлять не менше 40 % від складу наглядової ради"_s},
        {vz::LayoutACorp_rdTable, 15, 5,
         u"Представники однієї зі статей становлять не менше 40 % від складу ради директорів"_s},
    };
    for (const auto& p : parts) {
        const QString filled = vz::layout::fill(lines(p.layout), withPercent(p.values, {p.percent}));
        // The sign sits in the statement's cell, so the question's own answer and description are
        // the two values after it: <28> and <29> for the sign at 27, <6> and <7> for the sign at
        // 5.
        EXPECT_TRUE(
            filled.contains(QuestionStart + p.statement
                            + u"\\cell\\qc <%1>\\cell\\ql <%2>\\cell\\row"_s.arg(p.percent + 1).arg(p.percent + 2)))
            << p.statement.toStdString();
        // Each question row holds the next two values, the answer centred and the description left.
        int next = 1;
        // A question's three cells stand on one line, sub-points included, so the filled text can
        // be walked line by line. Lines that define cells or hold titles are skipped, as they take
        // no values.
        for (const QString& line : filled.split(u"\r\n"_s)) {
            if (!line.startsWith(QuestionStart))
                continue;
            // The sign uses up a number that no answer cell shows, so the count steps over it
            // before the row is compared. In the directors' part the first two questions show 1 to
            // 4, then 5 is skipped and the third shows 6 and 7.
            if (next == p.percent)
                ++next;
            EXPECT_TRUE(line.endsWith(u"\\cell\\qc <%1>\\cell\\ql <%2>\\cell\\row"_s.arg(next).arg(next + 1)))
                << line.toStdString();
            next += 2;
        }
        // After the last question next stands one past the last value. For 15 values it goes 1, 3,
        // 5 (stepped to 6), 8, 10, 12, 14, 16. A missing or extra question row would end on
        // another number.
        EXPECT_EQ(next, p.values + 1);
    }
    // Empty answers and descriptions leave their cells empty; the statements still print.
    QVariantList empty(15, QString());
    // Index 4 is the fifth value, the place of the sign in this part. Left empty like the rest, it
    // would make the statement read "40" with no sign.
    empty[4] = u"%"_s;
    const QString filled = vz::layout::fill(lines(vz::LayoutACorp_rdTable), empty);
    // All seven questions match, the "40 %" one included. The blank after \qc and \ql ends the
    // control word and is not text, so the cells print truly empty.
    EXPECT_EQ(filled.count(u"\\cell\\qc \\cell\\ql \\cell\\row"_s), 7);
    EXPECT_TRUE(filled.contains(u"40 % від складу ради директорів\\cell"_s));
}

TEST(AnnualPracticeLayouts, QuestionnaireRowsAreSectionTitlesAcrossTheTableAndThreeCellQuestions)
{
    // A title row is a single bordered cell that ends at 10000 twips, the same right edge as the
    // last cell of a question row, so the title spans the full width of the table.
    const QString sectionRow =
        u"\\trowd\\trgaph108\\trrh200\r\n\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb"
        u"\\brdrs\r\n\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000\r\n"
        u"\\pard\\intbl\\ql\\b\\fs24 "_s;
    // The right edges of the statement, answer and description cells, in twips from the left:
    // 4000, 5500 and 10000. QuestionStart is joined on so that the column header, which has other
    // text formatting, is not counted as a question.
    const QString questionCells = u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx4000\r\n"
                                  u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx5500\r\n"
                                  u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx10000\r\n"_s
        + QuestionStart;
    // The entries stand in the same order as Questionnaire, because the loop below reads both
    // arrays with one index. A part added, removed or moved in one must be changed in the other
    // too.
    const struct {
        Layout layout;
        QStringList sections;
    } parts[] = {
        {vz::LayoutACorp_asTable,
         {u"1. Цілі особи"_s, u"2. Акціонери та стейкхолдери"_s, u"1) загальні збори акціонерів"_s,
          u"2) взаємодія з акціонерами"_s, u"3) поглинання"_s, u"4) інші стейкхолдери"_s}},
        {vz::LayoutACorp_nrTable, {u"3. Наглядова рада"_s, u"1) комітети наглядової ради"_s}},
        {vz::LayoutACorp_voTable, {u"4. Виконавчий орган"_s}},
        {vz::LayoutACorp_rdTable, {u"5. Рада директорів"_s}},
        {vz::LayoutACorp_vdTable, {u"6. Винагорода"_s}},
        {vz::LayoutACorp_riTable, {u"7. Розкриття інформації і прозорість"_s}},
        {vz::LayoutACorp_skTable, {u"8. Система контролю і стандарти етики"_s}},
        {vz::LayoutACorp_kuTable, {u"9. Оцінка корпоративного управління"_s}},
    };
    for (qsizetype i = 0; i < qsizetype(std::size(parts)); ++i) {
        const QString all = text(parts[i].layout);
        qsizetype at = 0;
        for (const QString& title : parts[i].sections) {
            // Searching from the previous title's place checks the order of the titles as well as
            // their presence.
            const qsizetype next = all.indexOf(sectionRow + title + u"\\cell\\row"_s, at);
            EXPECT_GE(next, at) << title.toStdString();
            at = next;
        }
        // The totals catch rows that the searches above would pass over, such as a title that is
        // not in the list.
        EXPECT_EQ(all.count(sectionRow), parts[i].sections.size());
        EXPECT_EQ(all.count(questionCells), Questionnaire[i].questions);
        // Each table row opens with one \trowd, so titles and questions must account for all of
        // them. Only the first part has one more, for the column header: 6 titles, 17 questions
        // and the header make 24, while the second part has 2 + 27 = 29.
        EXPECT_EQ(all.count(u"\\trowd"_s), parts[i].sections.size() + Questionnaire[i].questions + (i == 0 ? 1 : 0));
    }
    // The first part's heading and column header.
    EXPECT_TRUE(text(vz::LayoutACorp_asTable)
                    .startsWith(u"\\pard\\nowidctlpar\\b\\qc\\fs24 Інформація про практику корпоративного управління "
                                u"особи, застосовувану понад визначені законодавством вимоги\\b0\\par\r\n"_s));
    // The first header cell is left empty, so nothing is printed above the column of statements.
    EXPECT_TRUE(text(vz::LayoutACorp_asTable)
                    .contains(u"\\pard\\intbl\\qc\\b0\\fs24\\cell Відповідність практики (Так/Ні)\\cell Опис наявної "
                              u"практики/обґрунтування відхилення\\cell\\row"_s));
}

TEST(AnnualPracticeLayouts, StatementsKeepTheirSubPointsQuotesAndSpellingInTheFirstCell)
{
    const QString sk = text(vz::LayoutACorp_skTable);
    // A \par inside a cell starts a new paragraph without ending the cell, so the four sub-points
    // remain one question with one answer and one description. The row moves on at \cell.
    EXPECT_TRUE(sk.contains(u"яка покриває такі питання:\\par a) конфлікту інтересів, запобігання і управління "
                            u"конфліктом інтересів;\\par б) правочинів із заінтересованістю;\\par в) інсайдерської "
                            u"торгівлі; та\\par г) зловживання службовим становищем\\cell\\qc %s"_s));
    // The first sub-point's letter is the Latin one, byte 0x61 in Windows-1251; the others Cyrillic.
    const QByteArray bytes = vz::codepage::toCp1251(sk);
    // The Latin and the Cyrillic letter look the same on screen and in this source, so the check
    // goes down to the encoded bytes. Retyping the letter on a Ukrainian keyboard would turn 0x61
    // into 0xE0 and fail here.
    EXPECT_TRUE(bytes.contains("\\par a) "));
    EXPECT_TRUE(bytes.contains("\\par \xE1) "));
    EXPECT_FALSE(bytes.contains("\\par \xE0) "));
    // Section 2's take-over sub-points begin with the Cyrillic letters.
    EXPECT_TRUE(vz::codepage::toCp1251(text(vz::LayoutACorp_asTable)).contains("\\par \xE0) "));
    EXPECT_TRUE(sk.contains(u"моделі концепції \"трьох ліній захисту\"\\cell"_s));
    EXPECT_TRUE(text(vz::LayoutACorp_asTable).contains(u"поданих \"за\" та \"проти\" кожного рішення"_s));
    EXPECT_TRUE(text(vz::LayoutACorp_riTable).contains(u"і забезпечуєскладання фінансових звітів"_s));
    // The blank after \par matters: it leaves out \pard and also a \par that closes a heading,
    // which is followed by a line break. What is counted is the breaks between sub-points within a
    // cell.
    EXPECT_EQ(text(vz::LayoutACorp_nrTable).count(u"\\par "_s), 8);
    EXPECT_EQ(text(vz::LayoutACorp_asTable).count(u"\\par "_s), 3);
}

// The parts laid one after the other read as one table: nothing outside a table stands between the
// column header and the last question.
TEST(AnnualPracticeLayouts, TheQuestionnairesPartsFollowOneAnotherInOneTable)
{
    const QStringList all = wholeQuestionnaire();
    // The list's indexOf with a regular expression wants the whole entry to match, hence the
    // trailing .* after the control word.
    const qsizetype first = all.indexOf(QRegularExpression(u"^\\\\trowd.*"_s));
    // The heading paragraph comes before the table, so the first row cannot be at 0, and -1 would
    // mean that there is no row at all. Either would make the loop below meaningless, so the test
    // stops here.
    ASSERT_GT(first, 0);
    // RTF rows belong to one table as long as no paragraph outside a table comes between them. The
    // accepted openings are those of row definitions, borders, cell edges and text inside a table,
    // so a plain \pard paragraph at the joint of two parts fails.
    for (qsizetype i = first; i < all.size(); ++i)
        EXPECT_TRUE(all[i].startsWith(u"\\trowd"_s) || all[i].startsWith(u"\\trbrdrl"_s)
                    || all[i].startsWith(u"\\clbrdrl"_s) || all[i].startsWith(u"\\clvertalc\\clbrdrl"_s)
                    || all[i].startsWith(u"\\pard\\intbl"_s) || all[i].startsWith(QuestionStart))
            << i << ": " << all[i].toStdString();
    EXPECT_TRUE(all.last().endsWith(u"\\row"_s));
    // The parts' value counts add up to 150, the length of the run of values that fills the whole
    // questionnaire.
    EXPECT_EQ(vz::layout::placeholderCount(all), 34 + 55 + 8 + 15 + 6 + 6 + 20 + 6);
}

TEST(AnnualPracticeLayouts, ManagementReportItemsAreJustifiedParagraphsEachFollowedByItsText)
{
    const QStringList list = lines(vz::LayoutAManrepaHead);
    // Two headings and six items of three lines each, 20 lines in all. The assertion guards the
    // indexing below, which reaches list[19].
    ASSERT_EQ(list.size(), 2 + 6 * 3);
    EXPECT_EQ(list[0], u"\\pard\\nowidctlpar\\b\\qc\\fs24 IV. Нефінансова інформація\\b0\\par"_s);
    EXPECT_EQ(list[1], u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 1. Звіт керівництва (звіт про управління)\\b0\\i0\\par"_s);
    for (int item = 0; item < 6; ++item) {
        // An item takes its statement, its value and a blank paragraph. Item 3, counted from 0,
        // thus begins at 2 + 3 * 3 = 11, which is the fourth statement compared in full below.
        const qsizetype at = 2 + item * 3;
        EXPECT_TRUE(list[at].startsWith(u"\\pard\\qj\\fs24 "_s)) << list[at].toStdString();
        EXPECT_FALSE(list[at].contains(u"\\b"_s)) << list[at].toStdString();
        EXPECT_EQ(list[at + 1], u"\\pard\\qj\\fs24 %s\\par"_s);
        EXPECT_EQ(list[at + 2], vz::print::BlankParagraph);
    }
    EXPECT_EQ(list[2 + 3 * 3],
              u"\\pard\\qj\\fs24 4. Інформація про укладення деривативних контрактів або вчинення правочинів щодо "
              u"деривативних цінних паперів емітентом (крім укладених / вчинених особою, яка провадить клірингову "
              u"діяльність центрального контрагента, у межах провадження нею клірингової діяльності центрального "
              u"контрагента), якщо це впливає на оцінку його активів, зобов'язань, фінансового стану і доходів або "
              u"витрат\\par"_s);
}

// Two tables with the label on the left and the value on the right. They differ in the label's
// width, 4000 against 3500 twips, and in vertical alignment: the code's cells are centred with
// \clvertalc, while the policy's leave it out and stay at the top.
TEST(AnnualPracticeLayouts, LabelAndValueTablesPutEachValueBesideItsLabel)
{
    const QString kd = vz::layout::fill(lines(vz::LayoutACorp_kdText), vz::test::numberedValues(3));
    EXPECT_TRUE(kd.startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 1) звіт про корпоративне управління\\b0\\par\r\n"
                              u"\\pard\\nowidctlpar\\b\\ql\\fs24 Частина 1. "_s));
    EXPECT_TRUE(kd.contains(u"\\b0\\par\r\n\\pard\\par\r\n\\pard\\nowidctlpar\\b\\qc\\fs24 Інформація про кодекс "
                            u"корпоративного управління, яким керується особа\\b0\\par\r\n\\trowd"_s));
    // The first row's left cell is empty, its right one the fixed text.
    EXPECT_TRUE(kd.contains(
        u"\\cellx10000\r\n\\pard\\intbl\\qc\\b0\\fs24\\cell Прийнято рішення про застосування іншого кодексу\\cell\\row"_s));
    EXPECT_TRUE(kd.endsWith(u"\\pard\\intbl\\ql URL-адреса з текстом кодексу\\cell <3>\\cell\\row"_s));
    // Four rows for three values, since the first row holds fixed text and takes none.
    EXPECT_EQ(kd.count(u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx4000"_s), 4);

    const QString policy = vz::layout::fill(lines(vz::LayoutADyvidend_pTable), vz::test::numberedValues(6));
    EXPECT_TRUE(
        policy.startsWith(u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Дивідендна політика\\b0\\i0\\par\r\n\\trowd"_s));
    EXPECT_TRUE(policy.contains(u"\\pard\\intbl\\ql\\b0\\fs24 Наявність затвердженого внутрішнього документу, який "
                                u"визначає дивідендну політику\\cell <1>\\cell\\row"_s));
    // The decision's date and number share the fourth row's value cell.
    EXPECT_TRUE(policy.contains(u"\\pard\\intbl\\ql Дата та номер рішення про затвердження внутрішнього документу, "
                                u"який визначає дивідендну політику\\cell <4> <5>\\cell\\row"_s));
    // Five rows for six values, because the date and the number of the decision are printed in one
    // cell.
    EXPECT_EQ(policy.count(u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx3500"_s), 5);
    EXPECT_FALSE(policy.contains(u"\\clvertalc"_s));
}

// The head and the row are separate layouts, so that a head can be printed once and the row
// repeated below it. What the row leaves unset, such as the font size, comes from the text printed
// before it.
TEST(AnnualPracticeLayouts, AgreementHeadsStandAloneAndTheirRowsShareTheFirstCell)
{
    const struct {
        Layout head;
        Layout row;
        int columns;
        // The first cell takes three values and each further one takes a single value, so the
        // count is the columns plus two: 6 gives 8 and 5 gives 7.
        int values;
        QString opening; // the head's first line
    } tables[] = {
        {vz::LayoutAAgrcorp854Head, vz::LayoutAAgrcorp854Row, 6, 8,
         u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 2. Корпоративні та інші договори\\b0\\i0\\par"_s},
        {vz::LayoutAAgrconst854Head, vz::LayoutAAgrconst854Row, 5, 7,
         u"\\pard\\ql\\b0\\fs24 Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність "
         u"осіб, які здійснюють контроль над емітентом\\par"_s},
    };
    for (const auto& t : tables) {
        const QStringList head = lines(t.head);
        EXPECT_EQ(head.first(), t.opening);
        // The header and its column numbers, bold 11 points, the last edge at the landscape width.
        QString numbers;
        // Builds the cells of the numbering row, for five columns " 1\cell 2\cell" and so on up to
        // 5. The leading blank ends the control word before it and does not print.
        for (int i = 1; i <= t.columns; ++i)
            numbers += u' ' + QString::number(i) + u"\\cell"_s;
        EXPECT_EQ(head.last(), u"\\pard\\intbl\\qc\\b\\fs22"_s + numbers + u"\\row"_s);
        EXPECT_EQ(vz::layout::text(head).count(u"\\trowd\\trgaph108\\trrh300"_s), 2);
        // Both the header row and the numbering row end at 15400 twips, against 10000 for the
        // portrait tables. This is why these cases are marked landscape.
        EXPECT_EQ(vz::layout::text(head).count(u"\\cellx15400"_s), 2);

        // Empty personal numbers leave the name and two blanks in the first cell; the row is not bold.
        QVariantList values = vz::test::numberedValues(t.values);
        // The second and third values share the first cell with the name. The blanks between them
        // are fixed text in the layout, so they stay when the values are empty and the cell reads
        // "<1>" followed by two blanks.
        values[1] = values[2] = QString();
        const QString row = vz::layout::fill(lines(t.row), values);
        EXPECT_TRUE(row.contains(u"\\pard\\intbl\\qc\\b0 <1>  \\cell <4>\\cell"_s)) << row.toStdString();
        EXPECT_TRUE(row.endsWith(u"<%1>\\cell\\row"_s.arg(t.values)));
        // The row carries on with the size set by the head, \fs22, which is 11 points since RTF
        // counts in half-points. It does set \b0 itself, because the head's last line leaves bold
        // switched on.
        EXPECT_FALSE(row.contains(u"\\fs"_s));
        EXPECT_FALSE(row.contains(u"\\clvertalc"_s)) << "top grid cells";
    }
    EXPECT_TRUE(lines(vz::LayoutAAgrcorp854Head)[1].startsWith(u"\\pard\\ql\\b0\\fs24 Інформація про корпоративні"_s));
}

TEST(AnnualPracticeLayouts, LinkRowsInheritTheHeadsSizeAndSetNoWeight)
{
    const QString head = text(vz::LayoutALinkvdHead);
    EXPECT_TRUE(head.startsWith(u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 5. Перелік посилань на внутрішні документи "
                                u"особи, що розміщені на вебсайті особи\\b0\\i0\\par\r\n"_s));
    EXPECT_TRUE(head.endsWith(u"\\pard\\intbl\\qc\\b0\\fs22 1\\cell 2\\cell 3\\cell 4\\cell\\row"_s));
    // Neither \b0 nor \fs appears here: the head's last line has set both, and character
    // formatting lasts past \pard. Text in another size or weight printed between the head and its
    // rows would change how the rows look.
    EXPECT_TRUE(text(vz::LayoutALinkvdRow).endsWith(u"\\pard\\intbl\\qc %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s));
    EXPECT_EQ(text(vz::LayoutALinkvdRow).count(u"\\clvertalc\\clbrdrl"_s), 4);
}

// This table switches bold within each row, on for the caption and off for the values, so each new
// row has to turn it on again with \b.
TEST(AnnualPracticeLayouts, OlderDividendsTableHasBoldCaptionsBesideValuesThatAreNot)
{
    const QString all = text(vz::LayoutADyvidend65Table);
    EXPECT_TRUE(all.startsWith(u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VIII. Інформація про дивіденди\\par\r\n"_s));
    // Bold stays on from the heading through the header.
    EXPECT_TRUE(all.contains(u"\\pard\\intbl\\qc\\fs22\\cell За результатами звітного періоду\\cell У звітному "
                             u"періоді\\cell\\row"_s));
    EXPECT_TRUE(all.contains(u"\\pard\\intbl\\ql\\b Сума нарахованих дивідендів, грн.\\cell\\qc\\b0 %s\\cell %s\\cell "
                             u"%s\\cell %s\\cell\\row"_s));
    EXPECT_TRUE(all.contains(u"\\pard\\intbl\\ql\\b Дата (дати) перерахування/ відправлення дивідендів"_s));
    EXPECT_TRUE(all.endsWith(u"\\pard\\intbl\\ql\\b Опис\\cell\\qj\\b0 %s\\cell\\row\r\n\\pard\\par"_s));
    EXPECT_EQ(all.count(u"\\trowd\\trgaph108\\trrh200"_s), 9);
    // The top left cell is merged over the two header rows: \clvmgf opens the merge and \clvmrg
    // continues it. The upper cell has no bottom border and the lower one no top border, so no
    // line is drawn through the merged cell.
    EXPECT_TRUE(all.contains(u"\\clvmgf\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\cellx4000"_s));
    EXPECT_TRUE(all.contains(u"\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx4000"_s));
    // The publication prints the same table, its captions not bold and its rows without a height.
    const QString pub = text(vz::LayoutADyvidend65Pub);
    // The publication's captions follow \ql directly, with no switch to bold. Its wording differs
    // slightly too, "грн" without the full stop, so the expected strings of the two editions
    // cannot be shared.
    EXPECT_FALSE(pub.contains(u"\\ql\\b "_s));
    EXPECT_FALSE(pub.contains(u"\\trrh"_s));
    EXPECT_TRUE(pub.contains(u"\\pard\\intbl\\ql Сума нарахованих дивідендів, грн\\cell\\qc %s"_s));
}

// Every procedure filled with numbered values in a document of its own, the questionnaire's parts
// in one document with one run of values, and the "40 %" parts given the percent sign, all in one
// LibreOffice run; the agreements on a landscape page. What each shows stands in its PDF text in
// order, and so do its values.
TEST(AnnualPracticeLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Both programs are looked for under these fixed paths. On a machine that lacks them, or has
    // them elsewhere, the test is reported as skipped and the layouts are covered by the text
    // checks above alone.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Holds what the run writes, the PDFs in its "out" folder included, and is deleted when the
    // test ends. To look at a PDF after a failure, turn off the automatic removal first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Document {
        QString name;
        QString body;
        // Each list is checked on its own against the full text. The captions and the complete run
        // of values can therefore overlap without having to be woven into one sequence.
        QList<QStringList> shown; // each in order
    };
    QList<Document> docs;
    for (const LayoutCase& c : layouts()) {
        QStringList values;
        for (int i = 1; i <= c.values; ++i)
            values << u"<%1>"_s.arg(i);
        const QString body = vz::layout::fill(lines(c.layout), vz::test::numberedValues(c.values));
        // The tables that end at 15400 twips get the landscape section start in front of their
        // body; the others are rendered as they are.
        docs.append({QString::fromLatin1(c.name),
                     c.landscape ? vz::print::LandscapeSectionStart + u"\r\n"_s + body : body,
                     {c.shown, values}});
    }

    const int total = 34 + 55 + 8 + 15 + 6 + 6 + 20 + 6;
    // The numbers are places in the joined run, not in a part. The parts end at 34, 89, 97, 112,
    // 118, 124, 144 and 150, so section 3 runs from 35 to 89 and its "40 %" question has <62> and
    // <63>.
    const QStringList whole = {u"Відповідність практики (Так/Ні)"_s,
                               u"1. Цілі особи"_s,
                               u"2. Акціонери та стейкхолдери"_s,
                               u"4) інші стейкхолдери"_s,
                               u"<34>"_s,
                               u"3. Наглядова рада"_s,
                               u"не менше 40 % від складу наглядової ради"_s,
                               u"<62>"_s,
                               u"<63>"_s,
                               u"1) комітети наглядової ради"_s,
                               u"<89>"_s,
                               u"4. Виконавчий орган"_s,
                               u"<97>"_s,
                               u"5. Рада директорів"_s,
                               u"не менше 40 % від складу ради директорів"_s,
                               u"<103>"_s,
                               u"<104>"_s,
                               u"6. Винагорода"_s,
                               u"7. Розкриття інформації і прозорість"_s,
                               u"8. Система контролю і стандарти етики"_s,
                               u"9. Оцінка корпоративного управління"_s,
                               u"<150>"_s};
    // Section 3's percent sign is the 61st value of the run, section 5's the 102nd; every other value
    // prints in its turn.
    QStringList values;
    for (int i = 1; i <= total; ++i)
        if (i != 61 && i != 102)
            values << u"<%1>"_s.arg(i);
    docs.append(
        {u"Questionnaire"_s, vz::layout::fill(wholeQuestionnaire(), withPercent(total, {61, 102})), {whole, values}});

    QList<vz::test::RenderedDoc> rendered;
    for (const Document& d : docs)
        rendered.append({d.name, d.body, vz::print::AnnualMargins});
    const QString out = dir.filePath(u"out"_s);
    // Without the PDFs there is nothing to read, so a failed conversion ends the test here instead
    // of reporting each missing fragment.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, rendered));

    for (const Document& d : docs) {
        const QString pdf = vz::test::pdfRawTextWithoutBlanks(out, d.name);
        for (const QStringList& shown : d.shown)
            vz::test::expectFragmentsInOrder(pdf, shown, d.name);
    }
    // The percent sign prints once per "40 %" question, and nowhere a placeholder's remains.
    const QString printed = vz::test::pdfRawTextWithoutBlanks(out, u"Questionnaire"_s);
    // The blanks are taken out of the PDF text, so the sign is looked for right behind the number.
    // The two hits are the questions of sections 3 and 5.
    EXPECT_EQ(printed.count(u"40%"_s), 2);
    EXPECT_FALSE(printed.contains(u"%s"_s));
}
