// The bank's profit or loss and other comprehensive income as data: one catalogue of lines, given
// whole as one report (ISFB) or split into profit or loss (ISPZ) and comprehensive income (ISSD),
// with the older edition's tables each form is read and carried over from.
#include "statements/small_bank/BankForms.h"

#include "statements/small_bank/BankFormSupport.h"

#include "print/statements/BankLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

// The captions of the description memos. Each serves three lines, in profit or loss, in items not
// reclassified and in items reclassified: this one belongs to 1390, 2190 and 2690, the next to
// 1395, 2195 and 2695.
const QString Income = u"Додаткові статті (доходи) – опис статей та вміст показників"_s;
const QString Expenses = u"Додаткові статті (витрати) – опис статей та вміст показників"_s;
// Captions of the amount lines that go with those memos. Since three lines share the same words, a
// line can be told apart by its code but not by its caption.
const QString IncomeTotal = u"Додаткові статті (доходи) – усього за додатковими статтями"_s;
const QString ExpensesTotal = u"Додаткові статті (витрати) – усього за додатковими статтями"_s;
// Both begin with a Latin capital C, as the form has it.
const QString NotReclassified = u"Cтатті, що не будуть рекласифіковані в прибуток чи збиток"_s;
const QString Reclassified = u"Cтатті, що будуть рекласифіковані в прибуток чи збиток"_s;

// Every line of the statement in window order, as the window shows it; a description line's memo
// is its prefix and code ("FB1390").
const QList<BankLine>& resultsCatalogue()
{
    // Built once and shared by the three forms, so nothing form-specific may be stored here. That
    // is why a memo holds only the digits, "1390", until incomeForm puts the form's prefix before
    // it. Some captions repeat, such as 2360 and 2860, and only the code and the heading above
    // separate them.
    static const QList<BankLine> lines{
        {.code = 1000, .caption = u"Процентні доходи"_s},
        {.code = 1005, .caption = u"Процентні витрати"_s},
        {.code = 1010, .caption = u"Чистий процентний дохід / (Чисті процентні витрати)"_s},
        {.code = 1020,
         .caption = u"Чисте (збільшення) зменшення резервів під знецінення кредитів та заборгованості клієнтів, "
                    u"коштів в інших банках"_s},
        {.code = 1030,
         .caption = u"Чистий процентний дохід (Чисті процентні витрати) після створення резерву під знецінення "
                    u"кредитів та заборгованості клієнтів, коштів в інших банках"_s},
        {.code = 1040, .caption = u"Комісійні доходи"_s},
        {.code = 1045, .caption = u"Комісійні витрати"_s},
        {.code = 1050,
         .caption = u"Результат від операцій з фінансовими інструментами, що обліковуються за справедливою вартістю "
                    u"через прибуток або збиток"_s},
        {.code = 1060, .caption = u"Результат від операцій з хеджування справедливої вартості"_s},
        {.code = 1070, .caption = u"Результат від продажу цінних паперів у портфелі банку на продаж"_s},
        {.code = 1080, .caption = u"Результат від операцій з іноземною валютою"_s},
        {.code = 1090, .caption = u"Результат від переоцінки іноземної валюти"_s},
        {.code = 1100, .caption = u"Результат від переоцінки об'єктів інвестиційної нерухомості"_s},
        {.code = 1110,
         .caption = u"Доходи (витрати), які виникають під час первісного визнання фінансових активів за процентною "
                    u"ставкою, вищою або нижчою, ніж ринкова"_s},
        {.code = 1120,
         .caption = u"Витрати (доходи), які виникають під час первісного визнання фінансових зобов'язань за "
                    u"процентною ставкою, вищою або нижчою, ніж ринкова"_s},
        {.code = 1130,
         .caption = u"Чисте (збільшення) зменшення резервів під знецінення дебіторської заборгованості та інших "
                    u"фінансових активів"_s},
        {.code = 1140,
         .caption = u"Чисте (збільшення) зменшення резервів під знецінення цінних паперів у портфелі банку на "
                    u"продаж"_s},
        {.code = 1150,
         .caption = u"Чисте (збільшення) зменшення резервів під знецінення цінних паперів у портфелі банку до "
                    u"погашення"_s},
        {.code = 1160, .caption = u"Чисте (збільшення) зменшення резервів за зобов'язаннями"_s},
        {.code = 1170, .caption = u"Інші операційні доходи"_s},
        {.code = 1180, .caption = u"Адміністративні та інші операційні витрати"_s},
        {.code = 1190, .caption = u"Частка в прибутку (збитку) асоційованих компаній"_s},
        {.code = 1390, .caption = IncomeTotal, .memo = u"1390"_s, .memoCaption = Income},
        {.code = 1395, .caption = ExpensesTotal, .memo = u"1395"_s, .memoCaption = Expenses},
        {.code = 1500, .caption = u"Прибуток (збиток) до оподаткування"_s},
        {.code = 1510, .caption = u"Витрати на податок на прибуток"_s},
        {.code = 1520, .caption = u"Прибуток (збиток) від діяльності, що триває"_s},
        {.code = 1530, .caption = u"Прибуток (збиток) від припиненої діяльності після оподаткування"_s},
        {.code = 1999, .caption = u"Прибуток (збиток) за рік"_s},
        {.code = 2000,
         .caption = u"Переоцінка основних засобів та нематеріальних активів"_s,
         .heading = {u"Інший сукупний дохід:"_s, NotReclassified}},
        {.code = 2040, .caption = u"Частка іншого сукупного прибутку асоційованої компанії"_s},
        {.code = 2190, .caption = IncomeTotal, .memo = u"2190"_s, .memoCaption = Income},
        {.code = 2195, .caption = ExpensesTotal, .memo = u"2195"_s, .memoCaption = Expenses},
        {.code = 2250, .caption = u"Податок на прибуток, пов'язаний із статтями іншого сукупного доходу"_s},
        {.code = 2360, .caption = u"Інший сукупний дохід"_s},
        {.code = 2510, .caption = u"Переоцінка цінних паперів у портфелі банку на продаж"_s, .heading = {Reclassified}},
        {.code = 2520, .caption = u"Результат переоцінки за операціями з хеджування грошових потоків"_s},
        {.code = 2530, .caption = u"Накопичені курсові різниці від перерахунку у валюту подання звітності"_s},
        {.code = 2540, .caption = u"Частка іншого сукупного прибутку асоційованої компанії"_s},
        {.code = 2690, .caption = IncomeTotal, .memo = u"2690"_s, .memoCaption = Income},
        {.code = 2695, .caption = ExpensesTotal, .memo = u"2695"_s, .memoCaption = Expenses},
        {.code = 2750, .caption = u"Податок на прибуток, пов'язаний із статтями іншого сукупного доходу"_s},
        {.code = 2860, .caption = u"Інший сукупний дохід"_s},
        {.code = 2900, .caption = u"Інший сукупний дохід після оподаткування"_s},
        {.code = 2999, .caption = u"Усього сукупного доходу за рік"_s},
        {.code = 3010, .caption = u"власникам банку"_s, .heading = {u"Прибуток (збиток), що належить:"_s}},
        {.code = 3020, .caption = u"неконтрольованій частці"_s},
        {.code = 3210, .caption = u"власникам банку"_s, .heading = {u"Усього сукупного доходу, що належить:"_s}},
        {.code = 3220, .caption = u"неконтрольованій частці"_s},
        {.code = 4110,
         .caption = u"чистий прибуток (збиток) на одну просту акцію"_s,
         .heading = {u"Прибуток (збиток) на акцію від діяльності, що триває:"_s},
         .decimals = 5},
        {.code = 4120, .caption = u"скоригований чистий прибуток (збиток) на одну просту акцію"_s, .decimals = 5},
        {.code = 4210,
         .caption = u"чистий прибуток (збиток) на одну просту акцію"_s,
         .heading = {u"Прибуток (збиток) на акцію від припиненої діяльності:"_s},
         .decimals = 5},
        {.code = 4220, .caption = u"скоригований чистий прибуток (збиток) на одну просту акцію"_s, .decimals = 5},
        {.code = 4310,
         .caption = u"чистий прибуток (збиток) на одну просту акцію за рік"_s,
         .heading = {u"Прибуток (збиток) на акцію, що належить власникам банку:"_s},
         .decimals = 5},
        {.code = 4320,
         .caption = u"скоригований чистий прибуток (збиток) на одну просту акцію за рік"_s,
         .decimals = 5},
    };
    return lines;
}

// The whole catalogue in its own order. A new catalogue line shows up in a form only when its code
// is added to that form's list as well.
const QList<int> ResultsLineCodes{1000, 1005, 1010, 1020, 1030, 1040, 1045, 1050, 1060, 1070, 1080, 1090, 1100, 1110,
                                  1120, 1130, 1140, 1150, 1160, 1170, 1180, 1190, 1390, 1395, 1500, 1510, 1520, 1530,
                                  1999, 2000, 2040, 2190, 2195, 2250, 2360, 2510, 2520, 2530, 2540, 2690, 2695, 2750,
                                  2860, 2900, 2999, 3010, 3020, 3210, 3220, 4110, 4120, 4210, 4220, 4310, 4320};
// Leaves out other comprehensive income, 2000 to 2999, and the split of total comprehensive
// income, 3210 and 3220. The split of profit, 3010 and 3020, and the per-share lines stay.
const QList<int> ProfitLossLineCodes{1000, 1005, 1010, 1020, 1030, 1040, 1045, 1050, 1060, 1070, 1080, 1090, 1100,
                                     1110, 1120, 1130, 1140, 1150, 1160, 1170, 1180, 1190, 1390, 1395, 1500, 1510,
                                     1520, 1530, 1999, 3010, 3020, 4110, 4120, 4210, 4220, 4310, 4320};
// Starts with the year's profit, 1999, which the profit or loss form also carries, because total
// comprehensive income builds on it. The same amount therefore lives in two tables when the
// statement is split, as "PZ1999" and "SD1999" fields.
const QList<int> ComprehensiveIncomeLineCodes{1999, 2000, 2040, 2190, 2195, 2250, 2360, 2510, 2520, 2530,
                                              2540, 2690, 2695, 2750, 2860, 2900, 2999, 3210, 3220};

// The older edition's maps as its forms give them: the row, a sub-index after the dot, and the
// line. Kept as they are, also where a row feeds a second line or a line is given twice.
const char* const OldAnnualResultsMap =
    "31:1000 31.1:1005 31.2:1010 32:1040 32.1:1045 43:1060 43.1:1050 11:1070 11.1:1080 11.2:1090 11.3:1100 "
    "09:1110 20:1120 17:1130 18:1140 12:1150 24:1160 33:1170 34:1180 13:1190 13.1:1500 35:1510 35.1:1520 "
    "19:1530 19.1:1999 19.2:2510 19.3:2000 19.4:2520 19.5:2530 19.6:2540 29:2750 29.1:2900 29.2:2999 "
    "29.3:3010 29.4:3020 301:3210 302:3220 36:4110 36.1:4120 36.2:4210 36.3:4220 36.4:4310 36.5:4320";
const char* const OldQuarterResultsMap1 =
    "31:1000 31.1:1005 31.2:1010 32:1040 32.1:1045 32.2:1050 43:1060 11:1070 11.1:1080 11.2:1090 11.3:1100 "
    "09:1110 20:1120 17:1130 18:1140 12:1150 24:1160 33:1170 34:1180 13:1190 13.1:1500 35:1510 35.1:1520 "
    "19:1530 19.1:1999";
const char* const OldQuarterResultsMap2 = "19.2:2510 19.3:2000 19.4:2520 19.6:2540 29:2750 29.1:2900 29.2:2999 "
                                          "36:4110 36.1:4120 36.2:4210 36.3:4220 36.3:4310 36.4:4320 36.5:4320";
const char* const OldAnnualProfitLossMap =
    "31:1000 31.1:1005 31.2:1010 32:1040 32.1:1045 32.2:1050 43:1060 43.1:1050 11:1070 11.1:1080 11.2:1090 "
    "11.3:1100 09:1110 20:1120 17:1130 18:1140 12:1150 24:1160 33:1170 34:1180 13:1190 13.1:1500 35:1510 "
    "35.1:1520 19:1530 19.1:1999 29.3:3010 29.4:3020 36:4110 36.1:4120 36.2:4210 36.3:4220 36.4:4310 36.5:4320";
// The first 26 pairs of the annual map, then the first four per-share lines.
const char* const OldQuarterProfitLossMap =
    "31:1000 31.1:1005 31.2:1010 32:1040 32.1:1045 32.2:1050 43:1060 43.1:1050 11:1070 11.1:1080 11.2:1090 "
    "11.3:1100 09:1110 20:1120 17:1130 18:1140 12:1150 24:1160 33:1170 34:1180 13:1190 13.1:1500 35:1510 "
    "35.1:1520 19:1530 19.1:1999 36:4110 36.1:4120 36.2:4210 36.3:4220";
// Row 19.6 fills the associates' share in both groups, 2040 and 2540. Rows 29.3 and 29.4 go to
// 3210 and 3220 here, the split of comprehensive income, while the annual profit or loss map sends
// the same row numbers to 3010 and 3020.
const char* const OldComprehensiveIncomeMap = "19.1:1999 19.3:2000 19.6:2040 29:2750 19.2:2510 19.4:2520 19.5:2530 "
                                              "19.6:2540 29.1:2900 29.2:2999 29.3:3210 29.4:3220";

// Builds what the three income forms have in common by picking lines from the catalogue and giving
// them the form's own prefix. The window caption is the same for all three. The caller adds the
// older tables and the layout, without which the form would have a null layout and nothing to
// carry over.
BankFormSpec incomeForm(const char* className, const QString& table, const QString& prefix, const QList<int>& codes,
                        const QStringList& titles)
{
    BankFormSpec f;
    f.className = QString::fromLatin1(className);
    f.caption = u"Звіт про прибутки і збитки та інший сукупний дохід банку (Звіт про фінансові результати)"_s;
    f.tables = {table};
    f.files = BankTableFiles(table);
    f.prefix = prefix;
    // The outer loop runs over the codes, so the form follows the order of its code list, not that
    // of the catalogue. A code the catalogue lacks is dropped without notice, and a code listed
    // twice gives two lines. Each catalogue line is copied because its memo may be changed below;
    // the catalogue itself must stay as it is.
    for (int code : codes)
        for (BankLine l : resultsCatalogue())
            if (l.code == code) {
                // An ordinary line has to keep its memo empty, because a filled memo marks an
                // additional-items line; prefixing it regardless would give every line a memo
                // called "FB". With the check, 1390 becomes "FB1390" in the full report and
                // "PZ1390" in profit or loss.
                if (!l.memo.isEmpty())
                    l.memo = prefix + l.memo;
                f.lines << l;
            }
    // QStringList::value gives an empty string past the end, so a short list leaves the remaining
    // titles empty instead of reading out of range.
    for (int i = 0; i < 4; ++i)
        f.titles[i] = titles.value(i);
    // In the older income tables the previous period has digit 5, not the default 4; the reporting
    // period keeps 3. The pair "FB_31_#1" thus stands for "FB_31_31" and "FB_31_51".
    f.olderColumns[1] = 5;
    return f;
}

} // namespace

// Declares the undivided report, which holds the complete catalogue. It leaves
// olderInterimOrdinary off, unlike the two split forms, and sets no dataLines, so it always counts
// as holding data.
BankFormSpec makeISFB()
{
    BankFormSpec f = incomeForm(
        "TfISFB", u"ISFB"_s, u"FB"_s, ResultsLineCodes,
        {u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s,
         u"Консолідований звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s,
         u"Проміжний скорочений звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s,
         u"Проміжний скорочений консолідований звіт про прибутки і збитки та інший сукупний дохід (Звіт про "
         u"фінансові результати)"_s});
    f.olderAnnual = {{u"FB_RZSD"_s, OlderRowMap(u"FB_"_s, OldAnnualResultsMap)}};
    f.olderQuarterly = {{u"FB_1"_s, OlderRowMap(u"FB_"_s, OldQuarterResultsMap1)},
                        {u"FB_2"_s, OlderRowMap(u"FB_"_s, OldQuarterResultsMap2)}};
    f.layout = &LayoutISFBResults;
    return f;
}

// Declares profit or loss on its own, for reports that split the statement; its comprehensive
// income counterpart is makeISSD.
BankFormSpec makeISPZ()
{
    BankFormSpec f = incomeForm("TfISPZ", u"ISPZ"_s, u"PZ"_s, ProfitLossLineCodes,
                                {u"Звіт про прибутки і збитки"_s, u"Консолідований звіт про прибутки і збитки"_s,
                                 u"Проміжний скорочений звіт про прибутки і збитки"_s,
                                 u"Проміжний скорочений консолідований звіт про прибутки і збитки"_s});
    // The older split forms kept the field prefix "FB_" even though this form's new fields begin
    // with "PZ", so the prefix given here must not be derived from the form's.
    f.olderAnnual = {{u"FB_RZ"_s, OlderRowMap(u"FB_"_s, OldAnnualProfitLossMap)}};
    f.olderQuarterly = {{u"FB_PZ"_s, OlderRowMap(u"FB_"_s, OldQuarterProfitLossMap)}};
    // Interim values from the older table are carried over as an ordinary statement, not as an
    // interim one. It has no bearing on the annual table above.
    f.olderInterimOrdinary = true;
    f.layout = &LayoutISPZProfitLoss;
    return f;
}

// Declares comprehensive income on its own. Its lines begin with the profit for the year, so the
// form can be read without the profit or loss statement beside it.
BankFormSpec makeISSD()
{
    BankFormSpec f = incomeForm("TfISSD", u"ISSD"_s, u"SD"_s, ComprehensiveIncomeLineCodes,
                                {u"Звіт про сукупний дохід"_s, u"Консолідований звіт про сукупний дохід"_s,
                                 u"Проміжний скорочений звіт про сукупний дохід"_s,
                                 u"Проміжний скорочений консолідований звіт про сукупний дохід"_s});
    f.olderAnnual = {{u"FB_SD"_s, OlderRowMap(u"FB_"_s, OldComprehensiveIncomeMap)}};
    // One older table served both the annual and the interim report, so the declaration is copied,
    // map included. It must come after olderAnnual is set; before that, the copy would be empty.
    f.olderQuarterly = f.olderAnnual;
    f.olderInterimOrdinary = true;
    // The layout works on this form's own set of lines, so a change to
    // ComprehensiveIncomeLineCodes has to be matched there.
    f.layout = &LayoutISSDComprehensiveIncome;
    return f;
}

} // namespace vz::smallbank
