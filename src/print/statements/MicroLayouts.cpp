/*
 * Supplies the lines of the micro-enterprise's balance and results and leaves the drawing to the
 * small enterprise's builders. Each function keeps its lines in a static list, built on the first
 * call, and passes it on with the wording that differs. The assets half opens the section and the
 * liabilities half closes it, so they must be appended in that order; the results form a section
 * of their own.
 */
#include "print/statements/MicroLayouts.h"

#include "print/statements/SmallLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

using EnterpriseLine = print::enterprise::StatementLine;

void LayoutBms48BalanceAssets(QStringList& list)
{
    // Entries without a code print as bold section headings and take no values. The 11 with a code
    // take two each, which with the 13 of the head makes 35, so adding or removing a line here
    // changes what the caller must pass.
    static const QList<EnterpriseLine> lines{
        {.caption = u"I. Необоротні активи"_s},
        {.caption = u"Основні засоби"_s, .code = 1010},
        {.caption = u"    первісна вартість"_s, .code = 1011},
        {.caption = u"    знос"_s, .code = 1012, .deducted = true},
        {.caption = u"Інші необоротні активи"_s, .code = 1090},
        {.caption = u"Усього за розділом I"_s, .code = 1095, .bold = true},
        {.caption = u"II. Оборотні активи"_s},
        {.caption = u"Запаси"_s, .code = 1100},
        {.caption = u"Поточна дебіторська заборгованість"_s, .code = 1155},
        {.caption = u"Гроші та їх еквіваленти"_s, .code = 1165},
        {.caption = u"Інші оборотні активи"_s, .code = 1190},
        {.caption = u"Усього за розділом II"_s, .code = 1195, .bold = true},
        {.caption = u"Баланс"_s, .code = 1300, .bold = true},
    };
    // The form number ends in a Cyrillic "с".
    print::enterprise::addBalanceAssets(list, u"мікропідприємництва"_s, u"1-мс"_s, lines);
}

void LayoutBms48BalanceLiab(QStringList& list)
{
    static const QList<EnterpriseLine> lines{
        {.caption = u"I. Власний капітал"_s},
        {.caption = u"Капітал"_s, .code = 1400, .row = print::gridRow(205)},
        {.caption = u"Нерозподілений прибуток (непокритий збиток)"_s, .code = 1420},
        {.caption = u"Неоплачений капітал"_s, .code = 1425, .deducted = true},
        {.caption = u"Усього за розділом I"_s, .code = 1495, .bold = true},
        // The apostrophe here is a grave accent, as the form has it.
        {.caption = u"II. Довгострокові зобов`язання, цільове фінансування та забезпечення"_s,
         .code = 1595,
         .bold = true},
        {.caption = u"III. Поточні зобов'язання"_s},
        {.caption = u"Короткострокові кредити банків"_s, .code = 1600},
        {.caption = u"Поточна кредиторська заборгованість за: за товари, роботи, послуги"_s, .code = 1615},
        {.caption = u"    розрахунками з бюджетом"_s, .code = 1620},
        {.caption = u"    розрахунками зі страхування"_s, .code = 1625},
        {.caption = u"    розрахунками з оплати праці"_s, .code = 1630},
        {.caption = u"Інші поточні зобов'язання"_s, .code = 1690},
        {.caption = u"Усього за розділом III"_s, .code = 1695, .bold = true},
        {.caption = u"Баланс"_s, .code = 1900, .bold = true},
    };
    print::enterprise::addBalanceLiab(list, lines);
}

void LayoutFms48Results(QStringList& list)
{
    // Values follow the order of this list, not of the codes: 2280 comes before 2050. A line with
    // a formula gets a bold caption without setting the bold flag. The title, the period, ten
    // pairs of amounts, the notes paragraph and two names make 25 values.
    static const QList<EnterpriseLine> lines{
        {.caption = u"Чистий дохід від реалізації продукції (товарів, робіт, послуг)"_s, .code = 2000},
        {.caption = u"Інші доходи"_s, .code = 2160},
        {.caption = u"Разом доходи"_s, .code = 2280, .regular = u"(2000 + 2160)"_s},
        {.caption = u"Собівартість реалізованої продукції (товарів, робіт, послуг)"_s, .code = 2050, .deducted = true},
        {.caption = u"Інші витрати"_s, .code = 2165, .deducted = true},
        {.caption = u"Разом витрати"_s, .code = 2285, .deducted = true, .regular = u"(2050 + 2165)"_s},
        {.caption = u"Фінансовий результат до оподаткування (2280 - 2285)"_s, .code = 2290},
        {.caption = u"Податок на прибуток"_s, .code = 2300, .deducted = true},
        // Its amount is signed: what lessens or adds to the result prints as the caller gives it.
        {.caption = u"Витрати (доходи), які зменшують (збільшують) фінансовий результат після оподаткування "_s,
         .code = 2310},
        {.caption = u"Чистий прибуток (збиток)"_s, .code = 2350, .regular = u"(2290 - 2300 - (+) 2310)"_s},
    };
    // The form number's last letter is a Latin "c", as the form has it.
    print::enterprise::addResults(list, u"2-мc"_s, u"За попередній період"_s, lines);
}

} // namespace vz
