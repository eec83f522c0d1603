/*
 * Builds the four statement specifications as constant data and offers lookups over them. Each
 * maker fills one SmallFormSpec with its tables and lines, the older line codes, the control rules
 * and the print layouts; the public accessors build it on first use and hand out the same object
 * afterwards. A line with code 0 is a caption alone, so lineCodes passes over it. The order of the
 * lines is shared: the window's rows and the values poured into a layout both follow it, so moving
 * a line here also moves its printed amounts.
 */
#include "statements/small_bank/SmallForms.h"

#include "print/statements/MicroLayouts.h"
#include "print/statements/SmallLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

using statements::Relation;

// The code stays 0, which makes the line a caption: lineCodes leaves it out and the window lays it
// across all four columns without boxes.
FormLine heading(const QString& caption)
{
    return {.caption = caption, .bold = true};
}

// Takes code 0 too, for a caption that is not bold: "Поточна заборгованість за:" has no amounts of
// its own and introduces the coded lines under it.
FormLine line(int code, const QString& caption)
{
    return {.code = code, .caption = caption};
}

// One level in, for a component of a line above. With brackets the amount is a positive figure
// that a rule subtracts, as 1012 is taken from 1011 to give 1010.
FormLine indented(int code, const QString& caption, bool brackets = false)
{
    return {.code = code, .caption = caption, .indent = 1, .brackets = brackets};
}

// Bold is for display alone: nothing is summed because of it, and what a total must equal is
// stated separately in the rules. The brackets are for a total of expenses, such as 2285.
FormLine total(int code, const QString& caption, bool brackets = false)
{
    return {.code = code, .caption = caption, .bold = true, .brackets = brackets};
}

// The amount is held as a positive number although it lowers the result, so the minus has to stand
// in the rules: 2350 is checked as 2290 - 2300.
FormLine deducted(int code, const QString& caption)
{
    return {.code = code, .caption = caption, .brackets = true};
}

// Rules written for column 3 hold in column 4 too.
SumRule rule(Relation relation, int line, const char* expression, const QString& message)
{
    // The expression must be ASCII with its tokens parted by spaces, because ParseRuleTerms splits
    // on the space alone.
    return {relation, line, QString::fromLatin1(expression), message};
}

// The makers copy these titles when a specification is first asked for, so none may be requested
// while the static objects of another source file are still being initialised: the titles could be
// empty then.
const QString SmallTitle = u"Звіт про фінансові результати"_s;
const QString InterimTitle = u"Проміжний звіт про фінансові результати"_s;

// The small enterprise's balance, with the assets table first. That order counts, since the older
// tables, the window's tabs and the layouts are matched to the tables by index and have to be kept
// in step with them.
SmallFormSpec makeBm48()
{
    SmallFormSpec f;
    f.className = u"TfBm48"_s;
    f.caption = u"Баланс малого підприємства"_s;
    f.title = u"Баланс"_s;
    f.formNumber = u"Форма № 1-м"_s;
    f.formCode = u"Код за ДКУД     1801006"_s;
    // A balance has an opening column 3 and a closing column 4; its carry-over fills column 3, and
    // the window needs two tables for its two tabs.
    f.kind = FormKind::Balance;
    f.prefix = u"BM"_s;
    // Part lines such as 1103 under 1100 or 1136 under 1135 hold amounts of their own, but the
    // section total must not add them, as they are already inside the line above.
    f.tables = {
        {u"Bm48_a"_s,
         true,
         u"Актив"_s,
         {heading(u"І. Необоротні активи"_s),
          line(1000, u"Нематеріальні активи:"_s),
          indented(1001, u"Первісна вартість"_s),
          indented(1002, u"Накопичена амортизація"_s, true),
          line(1005, u"Незавершені капітальні інвестиції"_s),
          line(1010, u"Основні засоби:"_s),
          indented(1011, u"первісна вартість"_s),
          indented(1012, u"знос"_s, true),
          line(1020, u"Довгострокові біологічні активи"_s),
          line(1030, u"Довгострокові фінансові інвестиції"_s),
          line(1090, u"Інші необоротні активи"_s),
          total(1095, u"Усьго за розділом І"_s),
          heading(u"ІІ. Оборотні активи"_s),
          line(1100, u"Запаси"_s),
          indented(1103, u"у тому числі готова продукція"_s),
          line(1110, u"Поточні біологічні активи"_s),
          line(1125, u"Дебіторська заборгованість за товари, роботи, послуги"_s),
          line(1135, u"Дебіторська заборгованість за розрахунками з бюджетом"_s),
          indented(1136, u"у тому числі з податку на прибуток"_s),
          line(1155, u"Інша поточна дебіторська заборгованість"_s),
          line(1160, u"Поточні фінансові інвестиції"_s),
          line(1165, u"Гроші та їх еквіваленти"_s),
          line(1170, u"Витрати майбутніх періодів"_s),
          line(1190, u"Інші оборотні активи"_s),
          total(1195, u"Усьго за розділом ІІ"_s),
          total(1200, u"ІІІ. Необоротні активи, утримувані для продажу, та групи вибуття"_s),
          total(1300, u"Баланс"_s)}},
        {u"Bm48_p"_s,
         false,
         u"Пасив"_s,
         {heading(u"І. Власний капітал"_s),
          line(1400, u"Зареєстрований (пайовий) капітал"_s),
          line(1410, u"Додатковий капітал"_s),
          line(1415, u"Резервний капітал"_s),
          line(1420, u"Нерозподілений прибуток (непокритий збиток)"_s),
          deducted(1425, u"Неоплачений капітал"_s),
          total(1495, u"Усього за розділом І"_s),
          total(1595, u"ІІ. Довгострокові зобов`язання, цільове фінансування та забезпечення"_s),
          line(1600, u"Короткострокові кредити банків"_s),
          line(0, u"Поточна заборгованість за:"_s),
          indented(1610, u"довгостроковими зобов`язаннями"_s),
          indented(1615, u"товари, роботи, послуги"_s),
          indented(1620, u"розрахунками з бюджетом"_s),
          indented(1621, u"у тому числі з податку на прибуток"_s),
          indented(1625, u"розрахунками зі страхування"_s),
          indented(1630, u"розрахунками з оплати праці"_s),
          line(1665, u"Доходи майбутніх періодів"_s),
          line(1690, u"Інші поточні зобов`язання"_s),
          total(1695, u"Усього за розділом ІІІ"_s),
          total(1700,
                u"IV. Зобов'язання, пов'язані з необоротними активами, утримуваними для продажу, та групами вибуття"_s),
          total(1900, u"Баланс"_s)}},
    };
    // With a name here both tables go to Report.xml as one merged row, so a specification that
    // sets it must have a second table.
    f.mergedXml = u"Bm48"_s;
    f.olderTables = {u"Bm_a"_s, u"Bm_p"_s};
    // Each entry is the current code, the older code and, where given, another older code to add.
    // Some older lines serve twice so that totals include the regrouped lines: older 270 becomes
    // 1170 and is also added to 260 for 1195, and older 630 becomes 1665 and is also added to 620
    // for 1695. Lines without an entry, such as 1000 or 1136, are not set by a conversion.
    f.older = {{1005, 20},  {1010, 30},       {1011, 31},  {1012, 32},       {1020, 35},  {1030, 40},  {1090, 70},
               {1095, 80},  {1100, 100, 130}, {1103, 130}, {1110, 110},      {1125, 160}, {1135, 170}, {1155, 210},
               {1160, 220}, {1165, 230, 240}, {1190, 250}, {1195, 260, 270}, {1170, 270}, {1200, 275}, {1300, 280},
               {1400, 300}, {1410, 320},      {1415, 340}, {1420, 350},      {1425, 360}, {1495, 380}, {1595, 430, 480},
               {1600, 500}, {1610, 510},      {1615, 530}, {1620, 550},      {1625, 570}, {1630, 580}, {1700, 605},
               {1690, 610}, {1695, 620, 630}, {1665, 630}, {1900, 640}};
    // Names every coded line of both tables. A filled list replaces the default of all lines, so a
    // line added to the tables is carried over only when its code is entered here as well.
    f.carried = {1000, 1001, 1002, 1005, 1010, 1011, 1012, 1020, 1030, 1090, 1095, 1100, 1103, 1110, 1125,
                 1135, 1136, 1155, 1160, 1165, 1190, 1195, 1170, 1200, 1300, 1400, 1410, 1415, 1420, 1425,
                 1495, 1595, 1600, 1610, 1615, 1620, 1621, 1625, 1630, 1700, 1690, 1695, 1665, 1900};
    f.checkHeader = u"Баланс суб'єкта малого підприємництва:"_s;
    // Findings come out in this order. 1425 is typed as a positive amount and subtracted: 1400 =
    // 100, 1410 = 20, 1415 = 5, 1420 = 30 and 1425 = 10 call for 1495 = 145. The last rule ties
    // the two sides together, 1900 of the liabilities against 1300 of the assets; a rule can reach
    // over both tables because each amount is found by its line code.
    f.rules = {
        rule(
            Relation::Equal, 1000, "1001 - 1002",
            u"   Рядок балансу 1000 стовпчик 3 має дорівнювати: Рядок балансу 1001 стовпчик 3 - Рядок 1002 стовпчик 3"_s),
        rule(
            Relation::Equal, 1010, "1011 - 1012",
            u"   Рядок балансу 1010 стовпчик 3 має дорівнювати: Рядок балансу 1011 стовпчик 3 - Рядок 1012 стовпчик 3"_s),
        rule(
            Relation::Equal, 1095, "1000 + 1005 + 1010 + 1020 + 1030 + 1090",
            u"   Рядок балансу 1095 стовпчик 3 має дорівнювати: Рядок балансу 1000 стовпчик 3 + Рядок балансу 1005 стовпчик 3 + Рядок 1010 стовпчик 3 + Рядок 1020 стовпчик 3 + Рядок 1030 стовпчик 3 + Рядок 1090 стовпчик 3"_s),
        rule(Relation::NotLess, 1135, "1136",
             u"   Рядок балансу 1135 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1136 стовпчик 3"_s),
        rule(
            Relation::Equal, 1195, "1100 + 1110 + 1125 + 1135 + 1155 + 1160 + 1165 + 1170 + 1190",
            u"   Рядок балансу 1195 стовпчик 3 має дорівнювати: Рядок балансу 1100 стовпчик 3 + Рядок 1110 стовпчик 3 + Рядок 1125 стовпчик 3 + Рядок 1135 стовпчик 3 + Рядок 1155 стовпчик 3 + Рядок 1160 стовпчик 3 + Рядок 1165 стовпчик 3 + Рядок 1170 стовпчик 3 + Рядок 1190 стовпчик 3"_s),
        rule(
            Relation::Equal, 1300, "1095 + 1195 + 1200",
            u"   Рядок балансу 1300 стовпчик 3 має дорівнювати: Рядок балансу 1095 стовпчик 3 + Рядок 1195 стовпчик 3 + Рядок 1200 стовпчик 3"_s),
        rule(
            Relation::NotMore, 1425, "1400",
            u"   Рядок балансу 1425 стовпчик 3, як правило, має бути меншим або дорівнювати: Рядок балансу 1400 стовпчик 3"_s),
        rule(
            Relation::Equal, 1495, "1400 + 1410 + 1415 + 1420 - 1425",
            u"   Рядок балансу 1495 стовпчик 3 має дорівнювати: Рядок балансу 1400 стовпчик 3 + Рядок 1410 стовпчик 3 + Рядок 1415 стовпчик 3 + Рядок 1420 стовпчик 3 - Рядок 1425 стовпчик 3"_s),
        rule(Relation::NotLess, 1620, "1621",
             u"   Рядок балансу 1620 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1621 стовпчик 3"_s),
        rule(
            Relation::Equal, 1695, "1600 + 1610 + 1615 + 1620 + 1625 + 1630 + 1665 + 1690",
            u"   Рядок балансу 1695 стовпчик 3 має дорівнювати: Рядок балансу 1600 стовпчик 3 + Рядок 1610 стовпчик 3 + Рядок 1615 стовпчик 3 + Рядок 1620 стовпчик 3 + Рядок 1625 стовпчик 3 + Рядок 1630 стовпчик 3 + Рядок 1665 стовпчик 3 + Рядок 1690 стовпчик 3"_s),
        rule(
            Relation::Equal, 1900, "1495 + 1595 + 1695 + 1700",
            u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1495 стовпчик 3 + Рядок 1595 стовпчик 3 + Рядок 1695 стовпчик 3 + Рядок 1700 стовпчик 3"_s),
        rule(Relation::Exact, 1900, "1300",
             u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1300 стовпчик 3"_s),
    };
    // The assets table keeps the signers for the whole set: the results statement names this same
    // table and prints them from it.
    f.signersTable = u"Bm48_a"_s;
    // One layout for each table, in the order of the tables; printing stops at the shorter of the
    // two lists.
    f.layouts = {&LayoutBm48BalanceAssets, &LayoutBm48BalanceLiab};
    return f;
}

// The small enterprise's results, in one table. The merged name and the carried list stay empty,
// so the table goes to Report.xml by itself and an annual carry-over takes every coded line.
SmallFormSpec makeFm48()
{
    SmallFormSpec f;
    f.className = u"TfFm48"_s;
    f.caption = u"Звіт про фінансові результати малого підприємства"_s;
    f.title = SmallTitle;
    f.formNumber = u"Форма №2-м"_s;
    f.formCode = u"Код за ДКУД   1801007"_s;
    // Results set the reporting period beside the same period of the year before, so an annual
    // carry-over moves column 3 into column 4.
    f.kind = FormKind::Results;
    f.prefix = u"FM"_s;
    // The lines run from income through expenses to profit and not by rising code: 2280 stands
    // before 2050. Sorting them would put amounts into the wrong places of the printout.
    f.tables = {{u"Fm48"_s,
                 true,
                 u"Стаття"_s,
                 {total(2000, u"Чистий дохід (виручка) від реалізації продукції (товарів, робіт, послуг)"_s),
                  line(2120, u"Інші операційні доходи"_s), line(2240, u"Інші доходи"_s),
                  total(2280, u"Разом доходи (2000 + 2120 + 2240)"_s),
                  deducted(2050, u"Собівартість реалізованої продукції (товарів, робіт, послуг)"_s),
                  deducted(2180, u"Інші операційні витрати"_s), deducted(2270, u"Інші витрати"_s),
                  total(2285, u"Разом витрати (2050 + 2180 + 2270)"_s, true),
                  line(2290, u"Фінансовий результат до оподаткування (2280 - 2285)"_s),
                  deducted(2300, u"Податок на прибуток"_s), total(2350, u"Чистий прибуток (збиток) (2290 - 2300)"_s)}}};
    f.olderTables = {u"Fm"_s};
    // Here one older line goes to one current line without additions; older 70 gives the income
    // total 2280 and older 120 the expense total 2285.
    f.older = {{2000, 30},  {2120, 40},  {2240, 50},  {2280, 70},  {2050, 80}, {2180, 90},
               {2270, 100}, {2285, 120}, {2290, 130}, {2300, 140}, {2350, 150}};
    f.checkHeader = u"Звіт про фінансові резутьтати суб'єкта малого підприємництва:"_s;
    const QString r = u"   Рядок звіту про фінансові результати "_s;
    // The rules follow the calculation. With 2000 = 100, 2120 = 20, 2240 = 5, 2285 = 85 and 2300 =
    // 7 they expect 2280 = 125, 2290 = 40 and 2350 = 33. Each rule reads the stored totals and not
    // the recomputed ones, so a wrong 2280 can also show up in the rule for 2290.
    f.rules = {
        rule(
            Relation::Equal, 2280, "2000 + 2120 + 2240",
            r + u"2280 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2000 стовпчик 3 + Рядок 2120 стовпчик 3 + Рядок 2240 стовпчик 3"_s),
        rule(
            Relation::Equal, 2285, "2050 + 2180 + 2270",
            r + u"2285 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2050 стовпчик 3 + Рядок 2180 стовпчик 3 + Рядок 2270 стовпчик 3"_s),
        rule(
            Relation::Equal, 2290, "2280 - 2285",
            r + u"2290 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2280 стовпчик 3 - Рядок 2285 стовпчик 3"_s),
        rule(
            Relation::Equal, 2350, "2290 - 2300",
            r + u"2350 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2290 стовпчик 3 - Рядок 2300 стовпчик 3"_s),
    };
    // The signers are edited in this window too, and the boxes here change the same two fields of
    // the balance's table.
    f.signersTable = u"Bm48_a"_s;
    f.layouts = {&LayoutFm48Results};
    // Used by the printout alone, which takes one or the other by the annual mode of the data
    // module.
    f.annualTitle = SmallTitle;
    f.interimTitle = InterimTitle;
    return f;
}

// The micro enterprise's balance: fewer lines, in tables of its own, under the same BM field
// prefix as the small balance. The carried list stays empty, so a carry-over takes every coded
// line.
SmallFormSpec makeBms48()
{
    SmallFormSpec f;
    f.className = u"TfBms48"_s;
    f.caption = u"Баланс мікропідприємства"_s;
    f.title = u"Баланс"_s;
    f.formNumber = u"Форма № 1-мc"_s;
    f.formCode = u"Код за ДКУД     1801006"_s;
    f.kind = FormKind::Balance;
    f.prefix = u"BM"_s;
    f.tables = {
        {u"Bms48_a"_s,
         true,
         u"Актив"_s,
         {heading(u"І. Необоротні активи"_s), line(1010, u"Основні засоби:"_s), indented(1011, u"первісна вартість"_s),
          indented(1012, u"знос"_s, true), line(1090, u"Інші необоротні активи"_s),
          total(1095, u"Усьго за розділом І"_s), heading(u"ІІ. Оборотні активи"_s), line(1100, u"Запаси"_s),
          line(1155, u"Поточна дебіторська заборгованість"_s), line(1165, u"Гроші та їх еквіваленти"_s),
          line(1190, u"Інші оборотні активи"_s), total(1195, u"Усьго за розділом ІІ"_s), total(1300, u"Баланс"_s)}},
        {u"Bms48_p"_s,
         false,
         u"Пасив"_s,
         {heading(u"І. Власний капітал"_s), line(1400, u"Капітал"_s),
          line(1420, u"Нерозподілений прибуток (непокритий збиток)"_s), line(1425, u"Неоплачений капітал"_s),
          total(1495, u"Усього за розділом І"_s),
          total(1595, u"ІІ. Довгострокові зобов`язання, цільове фінансування та забезпечення"_s),
          line(1600, u"Короткострокові кредити банків"_s), line(0, u"Поточна кредиторська заборгованість за:"_s),
          indented(1615, u"товари, роботи, послуги"_s), indented(1620, u"розрахунками з бюджетом"_s),
          indented(1625, u"розрахунками зі страхування"_s), indented(1630, u"розрахунками з оплати праці"_s),
          line(1690, u"Інші поточні зобов`язання"_s), total(1695, u"Усього за розділом ІІІ"_s),
          total(1900, u"Баланс"_s)}},
    };
    f.mergedXml = u"Bms48"_s;
    f.olderTables = {u"Bms_a"_s, u"Bms_p"_s};
    // Two older codes in an entry are added: older 230 = 40 and 240 = 15 give 1165 = 55. The whole
    // list is tried on both tables, and each table takes the lines it has fields for.
    f.older = {{1010, 30},  {1011, 31},       {1012, 32},       {1090, 70},  {1095, 80},  {1100, 100},
               {1155, 210}, {1165, 230, 240}, {1190, 250},      {1195, 260}, {1300, 280}, {1400, 300},
               {1420, 350}, {1495, 380},      {1595, 430, 480}, {1600, 500}, {1615, 530}, {1620, 550},
               {1625, 570}, {1630, 580},      {1690, 610},      {1695, 620}, {1900, 640}};
    f.checkHeader = u"Баланс суб'єкта малого підприємництва:"_s;
    const QString b = u"   Рядок балансу "_s;
    // The sums are shorter than in the small balance because lines are absent: 1095 is 1010 +
    // 1090, and 1300 has no 1200 to add. A rule may name only lines of this statement, since its
    // amounts are looked up in these tables.
    f.rules = {
        rule(Relation::Equal, 1010, "1011 - 1012",
             b + u"1010 стовпчик 3 має дорівнювати: Рядок балансу 1011 стовпчик 3 - Рядок 1012 стовпчик 3"_s),
        rule(Relation::Equal, 1095, "1010 + 1090",
             b + u"1095 стовпчик 3 має дорівнювати: Рядок балансу 1010 стовпчик 3 + Рядок 1090 стовпчик 3"_s),
        rule(
            Relation::Equal, 1195, "1100 + 1155 + 1165 + 1190",
            b + u"1195 стовпчик 3 має дорівнювати: Рядок балансу 1100 стовпчик 3 + Рядок 1155 стовпчик 3 + Рядок 1165 стовпчик 3 + Рядок 1190 стовпчик 3"_s),
        rule(Relation::Equal, 1300, "1095 + 1195",
             b + u"1300 стовпчик 3 має дорівнювати: Рядок балансу 1095 стовпчик 3 + Рядок 1195 стовпчик 3"_s),
        rule(
            Relation::Equal, 1495, "1400 + 1420 - 1425",
            b + u"1495 стовпчик 3 має дорівнювати: Рядок балансу 1400 стовпчик 3 + Рядок 1420 стовпчик 3 - Рядок 1425 стовпчик 3"_s),
        rule(
            Relation::Equal, 1695, "1600 + 1615 + 1620 + 1625 + 1630 + 1690",
            b + u"1695 стовпчик 3 має дорівнювати: Рядок балансу 1600 стовпчик 3 + Рядок 1615 стовпчик 3 + Рядок 1620 стовпчик 3 + Рядок 1625 стовпчик 3 + Рядок 1630 стовпчик 3 + Рядок 1690 стовпчик 3"_s),
        rule(
            Relation::Equal, 1900, "1495 + 1595 + 1695",
            b + u"1900 стовпчик 3 має дорівнювати: Рядок балансу 1495 стовпчик 3 + Рядок 1595 стовпчик 3 + Рядок 1695 стовпчик 3"_s),
        rule(Relation::Exact, 1900, "1300", b + u"1900 стовпчик 3 має дорівнювати: Рядок балансу 1300 стовпчик 3"_s),
    };
    f.signersTable = u"Bms48_a"_s;
    f.layouts = {&LayoutBms48BalanceAssets, &LayoutBms48BalanceLiab};
    return f;
}

// The micro enterprise's results. Income other than sales is one line, 2160, and expenses other
// than cost of sales are one line, 2165, so the totals 2280 and 2285 have two members each.
SmallFormSpec makeFms48()
{
    SmallFormSpec f;
    f.className = u"TfFms48"_s;
    f.caption = u"Звіт про фінансові результати мікропідприємства"_s;
    f.title = SmallTitle;
    f.formNumber = u"Форма №2-мc"_s;
    f.formCode = u"Код за ДКУД   1801007"_s;
    f.kind = FormKind::Results;
    f.prefix = u"FM"_s;
    f.tables = {
        {u"Fms48"_s,
         true,
         u"Стаття"_s,
         {total(2000, u"Чистий дохід (виручка) від реалізації продукції (товарів, робіт, послуг)"_s),
          line(2160, u"Інші доходи"_s), total(2280, u"Разом доходи (2000 + 2160)"_s),
          deducted(2050, u"Собівартість реалізованої продукції (товарів, робіт, послуг)"_s),
          deducted(2165, u"Інші витрати"_s), total(2285, u"Разом витрати (2050 + 2165)"_s, true),
          line(2290, u"Фінансовий результат до оподаткування (2280 - 2285)"_s),
          deducted(2300, u"Податок на прибуток"_s),
          line(2310, u"Витрати (доходи), які зменшують (збільшують) фінансовий результат після оподаткування "_s),
          total(2350, u"Чистий прибуток (збиток) (2290 - 2300 - (+) 2310)"_s)}}};
    f.olderTables = {u"Fms"_s};
    // An older code need not go where the small results send it: older 40 gives 2160 here and 2120
    // there, older 100 gives 2165 here and 2270 there.
    f.older = {{2000, 30},  {2160, 40},  {2280, 70},  {2050, 80},  {2165, 100},
               {2285, 120}, {2290, 130}, {2300, 140}, {2310, 145}, {2350, 150}};
    f.checkHeader = u"Звіт про фінансові результати суб'єкта малого підприємництва:"_s;
    const QString r = u"   Рядок звіту про фінансові результати "_s;
    // 2310 brings its own sign into the last rule: an expense is positive and lowers the profit,
    // an income is negative and raises it. With 2290 = 100 and 2300 = 18, 2310 = 5 calls for 2350
    // = 77 and 2310 = -5 for 87.
    f.rules = {
        rule(
            Relation::Equal, 2280, "2000 + 2160",
            r + u"2280 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2000 стовпчик 3 + Рядок 2160 стовпчик 3"_s),
        rule(
            Relation::Equal, 2285, "2050 + 2165",
            r + u"2285 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2050 стовпчик 3 + Рядок 2165 стовпчик 3"_s),
        rule(
            Relation::Equal, 2290, "2280 - 2285",
            r + u"2290 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2280 стовпчик 3 - Рядок 2285 стовпчик 3"_s),
        rule(
            Relation::Equal, 2350, "2290 - 2300 - 2310",
            r + u"2350 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2290 стовпчик 3 - Рядок 2300 стовпчик 3 - Рядок 2310 стовпчик 3"_s),
    };
    f.signersTable = u"Bms48_a"_s;
    // Leaves the signers' boxes to the balance window; the printout still reads both names through
    // signersTable.
    f.editsSigners = false;
    f.layouts = {&LayoutFms48Results};
    f.annualTitle = SmallTitle;
    f.interimTitle = InterimTitle;
    return f;
}

} // namespace

// The .dbt holds the memo fields, so a table flagged with memo must travel with both files: Bm48_a
// gives two names, Bm48_p only its .dbf.
QStringList FormTable::files() const
{
    QStringList out{table + u".dbf"_s};
    if (memo)
        out << table + u".dbt"_s;
    return out;
}

// For the small balance: Bm48_a.dbf, Bm48_a.dbt, Bm48_p.dbf. Template copies, the filling in of
// absent files and the copy of a saved report all use this list, so a table left out of it would
// be missed by each of them.
QStringList SmallFormSpec::files() const
{
    QStringList out;
    for (const FormTable& t : tables)
        out += t.files();
    return out;
}

// Keeps the order of the tables and of their lines, which the results printout relies on when it
// fills its layout by position.
QList<int> SmallFormSpec::lineCodes() const
{
    QList<int> out;
    for (const FormTable& t : tables)
        for (const FormLine& l : t.lines)
            if (l.code != 0)
                out << l.code;
    return out;
}

// Meant for a real line code. Code 0 would match the first caption and return that caption's table
// instead of an empty name.
QString SmallFormSpec::tableOf(int code) const
{
    for (const FormTable& t : tables)
        for (const FormLine& l : t.lines)
            if (l.code == code)
                return t.table;
    return {};
}

// The zero before the column is a fixed character and not padding, so the column must be a single
// digit: 3 gives "_03".
QString SmallFormSpec::field(int code, int column) const
{
    return prefix + QString::number(code) + u"_0"_s + QString::number(column);
}

// Built once, on the first call, and kept until the program ends, so a window may hold on to the
// reference. The same is true of the three accessors below.
const SmallFormSpec& Bm48()
{
    static const SmallFormSpec f = makeBm48();
    return f;
}

const SmallFormSpec& Fm48()
{
    static const SmallFormSpec f = makeFm48();
    return f;
}

const SmallFormSpec& Bms48()
{
    static const SmallFormSpec f = makeBms48();
    return f;
}

const SmallFormSpec& Fms48()
{
    static const SmallFormSpec f = makeFms48();
    return f;
}

// Turns "1001 - 1002" into {1, 1001} and {-1, 1002}. The numbers are line codes and not amounts;
// the caller looks the amounts up and adds them with these signs. An empty expression gives no
// terms and so a sum of zero.
QList<RuleTerm> ParseRuleTerms(const QString& expression)
{
    QList<RuleTerm> terms;
    double sign = 1;
    for (const QString& token : expression.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"+"_s || token == u"-"_s) {
            // The sign only waits here for the next code; of two operators in a row the later one
            // counts.
            sign = token == u"-"_s ? -1 : 1;
            continue;
        }
        terms << RuleTerm{sign, token.toInt()};
        // Back to plus, so that a minus touches one term only: in "2290 - 2300 - 2310" each minus
        // has to be written out.
        sign = 1;
    }
    return terms;
}

} // namespace vz::smallbank
