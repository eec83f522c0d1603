// Parts 2 to 13 of the corporate-governance report and the sustainability report: their
// placeholders, the rows each part yields, the heads and rows that read as one table, and how
// LibreOffice renders each of them filled and the parts laid one after the other.
#include "print/sections/GovernanceReportPartLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "print/LayoutStyles.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// One record per layout function. The tests walk these records, so a part gets its placeholder,
// append and rendering checks by being listed, without a test of its own.
struct LayoutCase {
    // Serves as the lookup key, as the label in failure messages and as the name of the rendered
    // document. The whole-report test also compares it literally, so renaming a case there means
    // renaming it in both places.
    const char* name;
    Layout layout;
    // The number of placeholders in the part, 0 for a head that prints fixed text only. A part's
    // values are filled as "<1>" up to "<values>", so ACorpzzbory_rTable with 4 takes "<1>" to
    // "<4>".
    int values;
    bool landscape;    // a table wider than a portrait page, printed on the driver's landscape page
    // A selection of captions and values, not the full text. An entry such as "<6> <7>" stands for
    // two values printed side by side in one cell. The list must not be empty, because the
    // whole-report test takes its first entry.
    QStringList shown; // what its printout shows, in order
};

// The order of the cases is the order of the printed report: the rendering test lays the parts one
// after another as listed here. The landscape head and row of part 10 must stay next to each other
// and directly before the head of part 11, where that test returns to the ordinary page.
const QList<LayoutCase>& layouts()
{
    // Built on the first call and kept for the whole run, so references to its cases stay valid
    // while a test holds them.
    static const QList<LayoutCase> cases = {
        // Parts 2 and 3: meetings
        {"ACorpzzbory_rHead",
         vz::LayoutACorpzzbory_rHead,
         0,
         false,
         {u"Частина 2. Інформація про загальні збори акціонерів (учасників) та загальний опис прийнятих на таких "
          u"зборах рішень ____ (____)"_s}},
        {"ACorpzzbory_rTable",
         vz::LayoutACorpzzbory_rTable,
         4,
         false,
         {u"Дата проведення"_s, u"<1>"_s, u"Спосіб проведення"_s, u"<2>"_s, u"Суб'єкт скликання"_s, u"<3>"_s,
          u"Питання порядку денного та прийняті рішення:"_s, u"<4>"_s, u"URL-адреса протоколу загальних зборів:"_s}},
        {"ACorpvzbory_rHead",
         vz::LayoutACorpvzbory_rHead,
         0,
         false,
         {u"Частина 3. Інформація про збори власників облігацій та загальний опис прийнятих на таких зборах "
          u"рішень: ____ (____)"_s}},
        {"ACorpvzbory_rTable",
         vz::LayoutACorpvzbory_rTable,
         4,
         false,
         {u"Дата проведення"_s, u"<1>"_s, u"Суб'єкт скликання"_s, u"<3>"_s,
          u"Питання порядку денного та прийняті рішення:"_s, u"<4>"_s}},
        // Parts 4 and 5: composition
        {"ACorpssk_rHead",
         vz::LayoutACorpssk_rHead,
         0,
         false,
         {u"Частина 4. Рада"_s, u"Персональний склад ради та її комітетів"_s,
          u"Ім'я члена ради, строк повноважень у звітному періоді"_s, u"РНОКПП"_s, u"УНЗР"_s,
          u"Голова/ заступник голови ради"_s, u"Голова / член комітету ради"_s, u"Назва комітету - 1"_s,
          u"Назва комітету - 2"_s, u"Назва комітету - 3"_s}},
        {"ACorpssk_rRow", vz::LayoutACorpssk_rRow, 7, false, {u"<1>"_s, u"<4>"_s, u"<7>"_s}},
        {"ACorpssk_vHead",
         vz::LayoutACorpssk_vHead,
         0,
         false,
         {u"Частина 5. Виконавчий орган"_s, u"Персональний склад колегіального виконавчого органу та його комітетів"_s,
          u"Ім'я члена виконавчого органу, строк повноважень у звітному періоді"_s,
          u"Голова/ заступник голови виконавчого органу"_s, u"Голова / член комітету виконавчого органу"_s,
          u"Назва комітету - 1"_s, u"Назва комітету - 3"_s}},
        {"ACorpssk_vRow", vz::LayoutACorpssk_vRow, 7, false, {u"<1>"_s, u"<7>"_s}},
        // Parts 4 and 5: meetings of the bodies and their committees
        {"ACorppzr_orTable",
         vz::LayoutACorppzr_orTable,
         4,
         false,
         {u"Інформація про проведені засідання ради та загальний опис прийнятих рішень"_s,
          u"Кількість засідань ради у звітному періоді:"_s, u"<1>"_s, u"з них очних:"_s, u"<2>"_s,
          u"з них заочних:"_s, u"<3>"_s, u"Опис ключових рішень ради:"_s, u"<4>"_s}},
        {"ACorppkzr_orTable",
         vz::LayoutACorppkzr_orTable,
         16,
         false,
         {u"Інформація про проведені засідання комітетів ради та загальний опис прийнятих рішень"_s,
          u"Назва комітету - 1"_s, u"Назва комітету - 3"_s, u"Кількість засідань комітету ради у звітному періоді:"_s,
          u"<1>"_s, u"<3>"_s, u"з них очних:"_s, u"з них заочних:"_s, u"Опис ключових рішень комітету ради:"_s,
          u"<10>"_s,
          u"Оцінка незалежності суб'єктів аудиторської діяльності, які надають послуги з обов'язкового аудиту"_s,
          u"<13>"_s, u"<15>"_s, u"<16>"_s}},
        {"ACorppzv_orTable",
         vz::LayoutACorppzv_orTable,
         4,
         false,
         {u"Інформація про проведені засідання колегіального виконавчого органу та загальний опис прийнятих "
          u"рішень"_s,
          u"1"_s, u"2"_s, u"Кількість засідань ради у звітному періоді:"_s, u"<1>"_s, u"Опис ключових рішень ради:"_s,
          u"<4>"_s}},
        {"ACorppkzv_orTable",
         vz::LayoutACorppkzv_orTable,
         13,
         false,
         {u"Інформація про проведені засідання комітетів колегіального виконавчого органу та загальний опис "
          u"прийнятих рішень"_s,
          u"Назва комітету - 2"_s, u"Кількість засідань комітету ради у звітному періоді:"_s, u"<1>"_s,
          u"Опис ключових рішень комітету ради:"_s, u"<12>"_s, u"<13>"_s}},
        // Part 5: sole executive body; part 6: secretary; part 7: internal control
        {"ACorpovo_prTable",
         vz::LayoutACorpovo_prTable,
         11,
         false,
         {u"Інформація про одноосібний виконавчий орган та загальний опис прийнятих рішень"_s,
          u"Ім'я керівника, термін повноважень у звітному періоді"_s, u"<1>"_s, u"Опис ключових рішень керівника"_s,
          u"<4>"_s, u"Сфера відповідальності заступника керівника"_s, u"<8>"_s,
          u"Ім'я та посада особи, яка виконувала обов'язки керівника у звітному періоді"_s, u"<9>"_s, u"<11>"_s}},
        {"ACorpskr_rdTable",
         vz::LayoutACorpskr_rdTable,
         10,
         false,
         {u"Частина 6. Інформація про корпоративного секретаря, а також звіт щодо результатів його діяльності"_s,
          u"Ім'я"_s, u"<1>"_s, u"Документи, які регулюють діяльність корпоративного секретаря"_s, u"<4>"_s,
          u"Дата та номер рішення про призначення корпоративного секретаря"_s, u"<6> <7>"_s,
          u"Дата та номер рішення про затвердження звіту корпоративного секретаря за завітний період"_s,
          u"<8> <9>"_s,
          u"Основні положення звіту щодо результатів діяльності корпоративного секретаря за завітний період"_s,
          u"<10>"_s}},
        {"ACorpooh_vkTable",
         vz::LayoutACorpooh_vkTable,
         14,
         false,
         {u"Частина 7. Опис основних характеристик систем внутрішнього контролю особи"_s, u"1"_s, u"2"_s,
          u"Система внутрішнього контролю передбачає модель трьох ліній захисту"_s, u"<1>"_s,
          u"Перелік підрозділів та опис функцій підрозділів третьої лінії захисту"_s, u"<4>"_s,
          u"Перелік основних внутрішніх документів щодо системи внутрішнього контролю"_s, u"<6>"_s, u"<7> <8>"_s,
          u"Основні положення звіту системи внутрішнього контролю (у тому числі комплаєнс-ризиків)"_s, u"<9>"_s,
          u"Наявність затвердженої декларації схильності до ризиків"_s, u"<10>"_s,
          u"Дата та номер рішення про затвердження декларації схильності до ризиків"_s, u"<13> <14>"_s}},
        // Parts 8 to 10
        {"ACorpovzp_aHead",
         vz::LayoutACorpovzp_aHead,
         0,
         false,
         {u"Частина 8. Інформація щодо осіб, які прямо або опосередковано є власниками значного пакета акцій особи"_s,
          u"Ім'я або повне найменування акціонера"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Розмір значного пакета акцій"_s,
          u"Розмір пакета акцій, що знаходиться в прямому та (опосередкованому) володінні"_s}},
        {"ACorpovzp_aRow", vz::LayoutACorpovzp_aRow, 5, false, {u"<1>"_s, u"<5>"_s}},
        {"ACorpopu_gaHead",
         vz::LayoutACorpopu_gaHead,
         0,
         false,
         {u"Частина 9. Інформація щодо будь-яких обмежень прав участі та голосування акціонерів (учасників) на "
          u"загальних зборах особи"_s,
          u"права участі та/або голосування якого обмежено"_s, u"Опис наявного обмеження"_s}},
        {"ACorpopu_gaRow", vz::LayoutACorpopu_gaRow, 4, false, {u"<1>"_s, u"<4>"_s}},
        {"ACorpppz_poHead",
         vz::LayoutACorpppz_poHead,
         0,
         true,
         {u"Частина 10. Інформація щодо порядку призначення/звільнення посадових осіб (крім ради та виконавчого "
          u"органу) особи"_s,
          u"Ім'я посадової особи"_s, u"Опис ключових повноважень посадової особи"_s,
          u"Порядок призначення та звільнення посадової особи"_s}},
        {"ACorpppz_poRow", vz::LayoutACorpppz_poRow, 6, true, {u"<1>"_s, u"<6>"_s}},
        // Part 11
        {"ACorpvcvorpHead",
         vz::LayoutACorpvcvorpHead,
         0,
         false,
         {u"Частина 11. Інформація про винагороду членів виконавчого органу та/або ради особи"_s}},
        {"ACorpvcvorpTable",
         vz::LayoutACorpvcvorpTable,
         22,
         false,
         {u"Орган управління"_s, u"<1>"_s, u"Посада"_s, u"<5>"_s, u"Дата вступу на посаду"_s, u"<6>"_s,
          u"Розмір винагороди у"_s, u"Виплатили: <7>"_s,
          u"Мають виплатити: <8>"_s, u"Прийнято рішення про виплату: <9>"_s,
          u"Розмір змінної частини винагороди"_s, u"Прийнято рішення про виплату: <18>"_s,
          u"URL-адреса вебсайту особи"_s, u"<21>"_s,
          u"Співвідношення середнього розміру винагороди члена виконавчого органу/ради із середнім розміром "
          u"винагороди працівників особи:<22>"_s}},
        // Parts 12 and 13
        {"ACorppriosobTable",
         vz::LayoutACorppriosobTable,
         5,
         false,
         {u"Частина 12. Інформація про політику розкриття інформації особою"_s,
          u"Назва внутрішнього документа, який визначає політику щодо розкриття інформації"_s, u"<1>"_s, u"<3> <4>"_s,
          u"Опис ключових положень внутрішнього документу"_s, u"<5>"_s}},
        {"ACorpinroradTable",
         vz::LayoutACorpinroradTable,
         4,
         false,
         {u"Частина 13. Інформація про радника"_s, u"Повне найменування"_s, u"<1>"_s,
          u"Ідентифікаційний код юридичної особи"_s, u"<2>"_s, u"URL-адреса вебсайту"_s, u"<3>"_s,
          u"щодо використання права голосу щодо особи"_s, u"<4>"_s}},
        // The sustainability report
        {"ASt_rozvTable",
         vz::LayoutASt_rozvTable,
         9,
         false,
         {u"2) звіт про сталий розвиток"_s, u"1"_s,
          u"Оцінка діяльності щодо захисту довкілля та соціальної відповідальності за звітний період:"_s, u"<1>"_s,
          u"2"_s, u"1. Перелік ризиків щодо захисту довкілля"_s, u"<2>"_s, u"2. Заходи, які планується здійснити"_s,
          u"<3>"_s, u"3"_s, u"Перелік політик з питань захисту довкілля"_s, u"<4>"_s, u"4"_s,
          u"1. Перелік питань, які розглядались виконавчим органом"_s, u"<5>"_s,
          u"2. Перелік питань, які розглядались радою"_s, u"<6>"_s, u"5"_s, u"Перелік ключових стейкхолдерів"_s,
          u"<7>"_s, u"6"_s, u"<8>"_s, u"7"_s,
          u"Основні положення політики щодо взаємодії зі стейкхолдерами, у тому числі акціонерами/учасниками:"_s,
          u"<9>"_s}},
    };
    return cases;
}

QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// Gives a reference into the static list of cases, not a copy, so the tests can name a part and
// still use the same captions and layout as the loops over all parts.
const LayoutCase& layoutCase(const char* name)
{
    return vz::test::caseNamed(layouts(), name);
}

// The part filled with "<first>", "<first + 1>" ...: the parts of one printout take values of
// their own.
QString filled(Layout layout, int first = 1)
{
    const QStringList list = lines(layout);
    QVariantList values;
    // As many values are made as the part has placeholders, whatever the case's own count says.
    // With first = 200 and four placeholders the values are "<200>", "<201>", "<202>" and "<203>";
    // a head without placeholders gets an empty list.
    for (int i = 0; i < vz::layout::placeholderCount(list); ++i)
        values << u"<%1>"_s.arg(first + i);
    return vz::layout::fill(list, values);
}

// The right edges of each row definition of the part, in order.
QList<QList<int>> rowEdges(const QStringList& list)
{
    // Matches the RTF control word \cellx with its number, the right edge of a cell in twips
    // measured from the left of the row. The four backslashes in the literal come down to one in
    // the text.
    static const QRegularExpression edge(u"\\\\cellx(\\d+)"_s);
    QList<QList<int>> rows;
    for (const QString& line : list) {
        // A line that begins with \trowd opens a new row; edges found on that line or on the lines
        // after it go to this row. An edge before the first \trowd would have no row to go to, so
        // a part must define a row before its cells.
        if (line.startsWith(u"\\trowd"_s))
            rows.append(QList<int>());
        for (const auto& m : edge.globalMatch(line))
            rows.last().append(m.captured(1).toInt());
    }
    return rows;
}

// Counts the lines that end in \row, that is finished rows, while rowEdges counts row definitions.
// Two rows written on one line would count as one.
int rowCount(const QStringList& list)
{
    return int(list.filter(QRegularExpression(u"\\\\row$"_s)).size());
}

} // namespace

// The expected placeholders are given as a string of kinds, one 's' per value: 4 values make
// "ssss" and a head with none makes an empty string.
TEST(GovernanceReportPartLayouts, EveryPartTakesItsValuesInOrder)
{
    for (const LayoutCase& c : layouts())
        vz::test::expectPlaceholdersInOrder(lines(c.layout), QString(c.values, u's'), c.name);
}

// A layout adds its lines at the end of the list it is given and must neither clear it nor depend
// on what is there. Printing relies on this, since a head and its repeated parts are laid one
// after another.
TEST(GovernanceReportPartLayouts, EveryPartAppendsToWhatTheListHolds)
{
    for (const LayoutCase& c : layouts()) {
        // Starts from a list that already holds a line and lays the part out twice. A layout that
        // replaced the list, or that wrote something different the second time, would fail the
        // comparison with the same lines taken twice.
        QStringList list = {u"\\pard\\par"_s};
        c.layout(list);
        c.layout(list);
        const QStringList once = lines(c.layout);
        EXPECT_EQ(list, QStringList{u"\\pard\\par"_s} + once + once) << c.name;
    }
}

// Pins whole RTF lines, with alignment, font size and bold switches, which the rendered text
// cannot show. The lines are compared before filling, so the values still stand as %s.
TEST(GovernanceReportPartLayouts, LinesStandAsTheFormWritesThem)
{
    // A part may appear several times, once for each line pinned. The position of a line within
    // its part is not checked here, only that the part has it.
    const struct {
        const char* name;
        QString line;
    } exact[] = {
        {"ACorpzzbory_rHead",
         u"\\pard\\nowidctlpar\\b\\ql\\fs24 Частина 2. Інформація про загальні збори акціонерів (учасників) та "
         u"загальний опис прийнятих на таких зборах рішень ____ (____)\\b0\\par"_s},
        {"ACorpvzbory_rHead",
         u"\\pard\\nowidctlpar\\b\\ql\\fs24 Частина 3. Інформація про збори власників облігацій та загальний опис "
         u"прийнятих на таких зборах рішень: ____ (____)\\b0\\par"_s},
        {"ACorpzzbory_rTable", u"\\pard\\intbl\\ql\\b\\fs24 Суб'єкт скликання\\cell\\b0 %s\\cell\\row"_s},
        {"ACorpzzbory_rTable",
         u"\\pard\\intbl\\ql\\b\\fs24 URL-адреса протоколу загальних зборів:\\cell\\b0\\cell\\row"_s},
        {"ACorpvzbory_rTable", u"\\pard\\intbl\\ql\\b0\\fs24 %s\\cell\\row"_s},
        {"ACorpssk_rHead", u"\\pard\\nowidctlpar\\b\\qc\\fs24 Персональний склад ради та її комітетів\\b0\\par"_s},
        {"ACorpssk_rHead",
         u"\\pard\\intbl\\qc\\b0\\fs22 Ім'я члена ради, строк повноважень у звітному періоді\\cell РНОКПП\\cell "
         u"УНЗР\\cell Голова/ заступник голови ради\\cell\\tab Голова / член комітету ради\\cell\\row"_s},
        {"ACorpssk_vHead",
         u"\\pard\\intbl\\qc\\b0\\fs22\\cell\\cell\\cell\\cell Назва комітету - 1\\cell Назва комітету - 2\\cell "
         u"Назва комітету - 3\\cell\\row"_s},
        {"ACorppzr_orTable", u"\\pard\\intbl\\ql\\b0\\fs24 з них заочних:\\cell %s\\cell\\row"_s},
        {"ACorppzr_orTable", u"\\pard\\intbl\\ql\\b0\\fs22 Опис ключових рішень ради:\\cell\\qj %s\\cell\\row"_s},
        {"ACorppzv_orTable", u"\\pard\\intbl\\qc\\b0\\fs24 1\\cell 2\\cell\\row"_s},
        {"ACorppkzr_orTable",
         u"\\pard\\intbl\\qc\\b0\\fs24\\cell Назва комітету - 1\\cell Назва комітету - 2\\cell Назва комітету - "
         u"3\\cell\\row"_s},
        {"ACorppkzr_orTable", u"\\pard\\intbl\\ql\\b0\\fs24 з них очних:\\cell\\qc %s\\cell %s\\cell %s\\cell\\row"_s},
        {"ACorppkzv_orTable", u"\\pard\\ql\\b0\\fs24 %s\\par"_s},
        {"ACorpovo_prTable",
         u"\\pard\\intbl\\ql\\b0\\fs22 Сфера відповідальності заступника керівника\\cell\\qj %s\\cell\\row"_s},
        {"ACorpskr_rdTable",
         u"\\pard\\intbl\\ql\\b0\\fs24 Дата та номер рішення про затвердження звіту корпоративного секретаря за "
         u"завітний період\\cell %s %s\\cell\\row"_s},
        {"ACorpooh_vkTable", u"\\pard\\intbl\\qc\\b0\\fs24 1\\cell 2\\cell\\row"_s},
        {"ACorpovzp_aRow", u"\\pard\\intbl\\qc\\b0\\fs22 %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"ACorpvcvorpTable",
         u"\\pard\\intbl\\ql\\b0\\fs24 Форми виплати винагороди, яку виплатили та/або мають виплатити у звітному "
         u"періоді та/або рішення про виплату якої прийнято у звітному періоді\\cell Виплатили: %s\\par Мають "
         u"виплатити: %s\\par Прийнято рішення про виплату: %s\\cell\\row"_s},
        {"ACorpvcvorpTable",
         u"\\pard\\b Співвідношення середнього розміру винагороди члена виконавчого органу/ради із середнім розміром "
         u"винагороди працівників особи:\\b0 %s\\pard\\par"_s},
        {"ASt_rozvTable", u"\\pard\\nowidctlpar\\b\\ql\\fs24 2) звіт про сталий розвиток\\b0\\par"_s},
        {"ASt_rozvTable", u"\\pard\\intbl\\qc\\b0\\fs24\\cell\\ql %s\\cell\\row"_s},
        {"ASt_rozvTable",
         u"\\pard\\intbl\\qc\\b0\\fs24\\cell\\ql 2. Заходи, які планується здійснити / здійснюються для "
         u"мінімізації/усунення кожного із ризиків:\\cell %s\\cell\\row"_s},
    };
    // QStringList::contains compares whole elements, so a line with one extra space or control
    // word does not match. The part's name and the expected line are printed on failure, and the
    // loop goes on to the remaining entries.
    for (const auto& e : exact)
        EXPECT_TRUE(lines(layoutCase(e.name).layout).contains(e.line)) << e.name << ": " << e.line.toStdString();
}

// Whether a part ends with a paragraph decides how its records join. RTF rows that follow each
// other with no paragraph between them read as one table, so the blank paragraph keeps two general
// meetings apart, while the bondholders' meetings run together. The joined documents of the
// rendering test count 2 tables and 1 for the same two parts.
TEST(GovernanceReportPartLayouts, GeneralMeetingsEndWithTheMinutesRowAndBondholdersMeetingsDoNot)
{
    const QStringList general = lines(vz::LayoutACorpzzbory_rTable);
    const QStringList bondholders = lines(vz::LayoutACorpvzbory_rTable);
    EXPECT_EQ(rowCount(general), 6);
    EXPECT_EQ(general.last(), vz::print::BlankParagraph);
    EXPECT_EQ(rowCount(bondholders), 5);
    EXPECT_TRUE(bondholders.last().endsWith(u"\\row"_s));
    // The bondholders' part is exactly the beginning of the general one: five common rows, then
    // the general part adds its sixth row and the blank paragraph. A change to a common row has to
    // be made in both.
    EXPECT_EQ(general.mid(0, bondholders.size()), bondholders);
    // The part headings come from the heads alone.
    for (const QStringList& table : {general, bondholders})
        EXPECT_FALSE(vz::layout::text(table).contains(u"Частина"_s));
    // Six rows: three of caption and value, split at 3000, then two of full width for the agenda
    // and its decisions, then one more of caption and value for the address of the minutes.
    EXPECT_EQ(rowEdges(general),
              QList<QList<int>>({{3000, 10000}, {3000, 10000}, {3000, 10000}, {10000}, {10000}, {3000, 10000}}));
}

// The header has two rows. The upper one has five cells, the last running from 6450 to 10000; the
// lower one divides that span into three committee columns ending at 7600, 8750 and 10000. The
// first four columns have the same edges in both rows, as a vertical merge needs.
TEST(GovernanceReportPartLayouts, CompositionHeadersMergeTheFirstFourColumnsOverBothRows)
{
    for (const auto& [head, row] : {std::pair<Layout, Layout>{vz::LayoutACorpssk_rHead, vz::LayoutACorpssk_rRow},
                                    std::pair<Layout, Layout>{vz::LayoutACorpssk_vHead, vz::LayoutACorpssk_vRow}}) {
        const QStringList header = lines(head);
        const QList<QList<int>> edges = rowEdges(header);
        // Stops the test if the number of rows is wrong, because the next lines index both rows
        // directly.
        ASSERT_EQ(edges.size(), 2);
        EXPECT_EQ(edges[0], QList<int>({3000, 4150, 5300, 6450, 10000}));
        EXPECT_EQ(edges[1], QList<int>({3000, 4150, 5300, 6450, 7600, 8750, 10000}));
        // The part for a record must be a single row with the seven edges of the lower header row.
        // If they differed, the columns of the members would not stand under their headings.
        EXPECT_EQ(rowEdges(lines(row)), QList<QList<int>>{edges[1]});
        const QString all = vz::layout::text(header);
        for (const int right : {3000, 4150, 5300, 6450}) {
            // \clvmgf marks the first cell of a vertical merge and \clvmrg the cell below that
            // continues it. Each of the four columns needs both marks, put before the border
            // settings and the right edge of the cell.
            EXPECT_TRUE(all.contains(u"\\clvmgf"_s + vz::print::TopGridCell + u"\\cellx%1"_s.arg(right))) << right;
            EXPECT_TRUE(all.contains(u"\\clvmrg"_s + vz::print::TopGridCell + u"\\cellx%1"_s.arg(right))) << right;
        }
        // The prefix \clvm is shared by both marks, so four starts and four continuations make 8.
        // A higher count would mean that a committee column is merged too.
        EXPECT_EQ(all.count(u"\\clvm"_s), 8);
    }
}

// These heads are a title and one header row, and the records follow at once. The edges are
// compared for head and record alike, so a column moved in one must be moved in the other. The
// third table reaches 15400 twips, about 27 cm, which is why it is printed in landscape.
TEST(GovernanceReportPartLayouts, HoldersRestrictionsAndOfficersHeadsHaveNoColumnNumberRow)
{
    const struct {
        Layout head;
        Layout row;
        QList<int> edges;
    } lists[] = {
        {vz::LayoutACorpovzp_aHead, vz::LayoutACorpovzp_aRow, {3000, 4750, 6500, 8250, 10000}},
        {vz::LayoutACorpopu_gaHead, vz::LayoutACorpopu_gaRow, {3000, 4750, 6500, 10000}},
        {vz::LayoutACorpppz_poHead, vz::LayoutACorpppz_poRow, {3000, 4500, 6000, 9140, 12300, 15400}},
    };
    for (const auto& l : lists) {
        const QStringList head = lines(l.head);
        EXPECT_TRUE(head.first().startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 Частина "_s));
        EXPECT_EQ(rowCount(head), 1);
        EXPECT_EQ(rowEdges(head), QList<QList<int>>{l.edges});
        // The records' cells are centred vertically, as the header's.
        EXPECT_EQ(rowEdges(lines(l.row)), QList<QList<int>>{l.edges});
        // One \clvertalc per cell: the number of edges is the number of cells, so 5, 4 and 6 are
        // expected. A cell without the mark would be aligned to the top.
        EXPECT_EQ(vz::layout::text(lines(l.row)).count(u"\\clvertalc"_s), l.edges.size());
    }
}

// The title is printed by the head alone, which has no rows, so the table can be repeated for each
// person without repeating the title. The ratio is a paragraph after the table, not a row of it,
// and so separates one person's table from the next.
TEST(GovernanceReportPartLayouts, RemunerationIsAThirteenRowTableAndItsRatio)
{
    const QStringList table = lines(vz::LayoutACorpvcvorpTable);
    EXPECT_EQ(rowCount(table), 13);
    EXPECT_EQ(rowCount(lines(vz::LayoutACorpvcvorpHead)), 0);
    EXPECT_FALSE(vz::layout::text(table).contains(u"Частина"_s));
    // Four rows hold the same cell with three values: paid, to be paid and decided. They take 12
    // of the 22 values, from "<7>" to "<18>".
    EXPECT_EQ(vz::layout::text(table).count(u"\\cell Виплатили: %s\\par Мають виплатити: %s\\par Прийнято рішення "
                                            u"про виплату: %s\\cell\\row"_s),
              4);
    // An empty ratio leaves the bold label alone in its paragraph.
    QVariantList values = vz::test::numberedValues(22);
    // Index 21 is the 22nd value, the ratio, which is the last one. Filled with an empty string,
    // the line keeps "\b0 " with its space, which in RTF only ends the control word and is not
    // printed.
    values[21] = QString();
    EXPECT_TRUE(vz::layout::fill(table, values).endsWith(u"працівників особи:\\b0 \\pard\\par"_s));
}

TEST(GovernanceReportPartLayouts, SustainabilityNumbersItsItemsInTheNarrowColumn)
{
    const QStringList list = lines(vz::LayoutASt_rozvTable);
    // Matches a row whose first cell is centred and holds one digit or nothing. The optional group
    // takes the space and the digit, so " 3" is captured for item 3 and nothing for a continuation
    // row. An item numbered 10 or more would not match.
    static const QRegularExpression firstCell(u"^\\\\pard\\\\intbl\\\\qc\\\\b0\\\\fs24( \\d)?\\\\cell"_s);
    QStringList numbers;
    int beside = 0;
    for (const QString& line : list) {
        const auto m = firstCell.match(line);
        if (!m.hasMatch())
            continue;
        // A captured digit means the row opens an item. Otherwise the first cell is empty and the
        // row continues the item above it.
        if (m.capturedLength(1) > 0)
            numbers << m.captured(1).trimmed();
        else if (line.endsWith(u"\\cell %s\\cell\\row"_s))
            ++beside;
    }
    EXPECT_EQ(numbers, QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));
    EXPECT_EQ(beside, 5);
    EXPECT_EQ(rowCount(list), 16);
    // Each row begins with the narrow column ending at 300. The rest is either one cell up to
    // 10000 or two cells divided at 5000, and no third form is allowed.
    for (const QList<int>& edges : rowEdges(list))
        EXPECT_TRUE(edges == QList<int>({300, 10000}) || edges == QList<int>({300, 5000, 10000}));
}

// Every part filled with numbered values in a document of its own, and the parts laid one after
// the other as the sections print them, in one LibreOffice run into tagged PDF: what each shows
// stands in its PDF text in order, and a head with its rows, or the bondholders' meetings one
// after another, are one table.
TEST(GovernanceReportPartLayouts, FilledLayoutsRenderInLibreOffice)
{
    // The test needs both programs at these fixed paths and is skipped, not failed, where one is
    // absent. The other tests of the suite inspect the RTF lines alone and still run there.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Holds the documents and their PDFs and is removed with its contents when the test ends, so
    // nothing is left to look at after a failure.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Document {
        // The name, the RTF body and the margins. The name is also how the checks find the PDF, so
        // it must differ between the documents of one run.
        vz::test::RenderedDoc doc;
        QStringList shown;
        int tables; // -1: not counted
    };
    QList<Document> docs;
    // Puts the start of a landscape section before a body. Only the documents made here need it;
    // the whole report switches its pages by section breaks.
    const auto landscape = [](const QString& body) { return vz::print::LandscapeSectionStart + u"\r\n"_s + body; };
    // Each part stands alone first, so a fault in it shows under its own name. Tables are not
    // counted for these, as the captions are what matters.
    for (const LayoutCase& c : layouts()) {
        const QString body = filled(c.layout);
        docs.append({{QString::fromLatin1(c.name), c.landscape ? landscape(body) : body, vz::print::AnnualMargins},
                     c.shown,
                     -1});
    }

    // A head printed once, then its part once per record, each record with values of its own.
    const auto joined = [&](const char* headName, const char* partName, int records, int tables) {
        // Both are references to the shared cases. The captions are therefore copied before the
        // numbers in them are changed, which leaves the list intact for the whole report.
        const LayoutCase& head = layoutCase(headName);
        const LayoutCase& part = layoutCase(partName);
        QString body = filled(head.layout);
        QStringList shown = head.shown;
        static const QRegularExpression value(u"<(\\d+)>"_s);
        // Record r takes its values from 100 * r on, so record 1 starts at "<100>" and record 2 at
        // "<200>". A part has at most 22 values, so the ranges do not overlap and a value found in
        // the PDF belongs to one record.
        for (int r = 1; r <= records; ++r) {
            body += u"\r\n"_s + filled(part.layout, 100 * r);
            for (QString caption : part.shown) {
                // Renumbers a caption to the values of its record: "<4>" becomes "<203>" in record
                // 2, as 200 + 4 - 1. The search runs over a copy because the caption is rewritten
                // meanwhile. New numbers start at 100 and old ones end at 22, so a number already
                // replaced is not replaced again.
                for (const auto& m : value.globalMatch(QString(caption)))
                    caption.replace(m.captured(0), u"<%1>"_s.arg(100 * r + m.captured(1).toInt() - 1));
                shown << caption;
            }
        }
        // The suffix keeps this document apart from the one that shows the head alone under the
        // plain name.
        return Document{{QString::fromLatin1(headName) + u"Joined"_s, body, vz::print::AnnualMargins}, shown, tables};
    };
    docs.append(joined("ACorpzzbory_rHead", "ACorpzzbory_rTable", 2, 2));
    docs.append(joined("ACorpvzbory_rHead", "ACorpvzbory_rTable", 2, 1));
    // One table is expected for the header and three records together. A paragraph between the
    // header and a record, or between two records, would raise the count.
    docs.append(joined("ACorpssk_rHead", "ACorpssk_rRow", 3, 1));
    docs.append(joined("ACorpssk_vHead", "ACorpssk_vRow", 3, 1));
    docs.append(joined("ACorpovzp_aHead", "ACorpovzp_aRow", 3, 1));
    docs.append(joined("ACorpopu_gaHead", "ACorpopu_gaRow", 3, 1));
    // The head has no rows and each record ends with the ratio paragraph, so two records make two
    // tables.
    docs.append(joined("ACorpvcvorpHead", "ACorpvcvorpTable", 2, 2));
    Document officers = joined("ACorpppz_poHead", "ACorpppz_poRow", 3, 1);
    // The landscape start goes before the finished body, head included, because joined does not
    // look at the case's landscape flag.
    officers.doc.body = landscape(officers.doc.body);
    docs.append(officers);

    // The whole report in the order of its parts, part 10 on a landscape page of its own.
    QString report;
    QStringList reportShown;
    // The page is turned at two named cases: to landscape before the head of part 10 and back to
    // the ordinary section before the head of part 11. The row of part 10 lies between them and
    // stays on the landscape page. A new wide part elsewhere in the list needs breaks of its own
    // here.
    for (const LayoutCase& c : layouts()) {
        if (qstrcmp(c.name, "ACorpppz_poHead") == 0)
            report += vz::print::SectionBreak + u"\r\n"_s + vz::print::LandscapeSectionStart + u"\r\n"_s;
        if (qstrcmp(c.name, "ACorpvcvorpHead") == 0)
            report += vz::print::SectionBreak + u"\r\n"_s + vz::print::SectionStart + u"\r\n"_s;
        report += filled(c.layout) + u"\r\n"_s;
        // One caption per part is enough here, since its other captions are checked in its own
        // document. It shows that the parts come out in order and none is lost across the section
        // breaks.
        reportShown << c.shown.first();
    }
    docs.append({{u"GovernanceReport"_s, report, vz::print::AnnualMargins}, reportShown, -1});

    // The documents are gathered first and converted together, which spares starting LibreOffice
    // for each of them.
    QList<vz::test::RenderedDoc> rendered;
    for (const Document& d : docs)
        rendered << d.doc;
    const QString out = dir.filePath(u"out"_s);
    // Ends the test if the conversion fails, as the checks below read the PDFs it writes.
    ASSERT_TRUE(vz::test::renderToTaggedPdf(dir.path(), out, rendered));

    for (const Document& d : docs) {
        vz::test::expectShownInOrder(out, d.doc.name, d.shown);
        // Skips the documents marked -1. A count of 0 would still be checked.
        if (d.tables >= 0) {
            EXPECT_EQ(vz::test::pdfTableCount(out, d.doc.name), d.tables) << d.doc.name.toStdString();
        }
    }
}
