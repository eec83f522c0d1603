/*
 * Declares the balance sheet in full and gathers it with the other bank statements into one list
 * that the rest of the program looks up by class name. The list is built once, on first use, by
 * calling each statement's make function, and is constant from then on. Lookups hand out
 * references and pointers into it, so callers share the same specs and need not free them. The
 * balance keeps its older sources beside its lines, and sourcesOf turns them into the same kind of
 * map the other forms write separately.
 */
#include "statements/small_bank/BankForms.h"

#include "statements/small_bank/uISPrym.h"
#include "statements/small_bank/uISVK.h"

#include "print/statements/BankLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

// An older table's map read from the lines' sources.
QList<OlderPair> sourcesOf(const QList<BankLine>& lines, OlderSource BankLine::*which)
{
    // The member pointer chooses the older edition, annual or quarterly, so one walk over the
    // lines serves both maps. The pairs come out in line order.
    QList<OlderPair> map;
    for (const BankLine& l : lines) {
        const OlderSource& s = l.*which;
        // A line without a source in that edition gets no pair. Goodwill, 1110, has an annual
        // field but no quarterly one, so it appears in the first map only.
        if (s.base.isEmpty())
            continue;
        // The plain pair must come before the added one, because a plain pair sets the line and
        // would overwrite what was added earlier. For 1020 in the annual table, "BB_3_#" sets the
        // value and "BB_2_#" is then added to it.
        map << OlderPair{s.base + u'#', l.code};
        if (!s.second.isEmpty())
            map << OlderPair{s.second + u'#', l.code, true};
    }
    return map;
}

// Builds the balance. Unlike the cash flow and income forms it sets no dataLines, so its row is
// always filed, and it keeps the default older column digits 3 and 4.
BankFormSpec makeISBB()
{
    BankFormSpec f;
    f.className = u"TfISBB"_s;
    f.caption = u"Звіт про фінансовий стан банку (Баланс)"_s;
    f.tables = {u"ISBB"_s};
    f.files = {u"Isbb.dbf"_s, u"Isbb.dbt"_s};
    f.balance = true;
    f.prefix = u"BB"_s;
    f.lines = {
        {.code = 1000,
         .caption = u"Грошові кошти та їх еквіваленти"_s,
         .heading = {u"Активи"_s},
         .annual = {u"BB_1_"_s},
         .quarterly = {u"KB1_"_s}},
        {.code = 1010,
         .caption = u"Кошти обов'язкових резервів банку в Національному банку України"_s,
         .annual = {u"BB1_1_"_s},
         .quarterly = {u"KB1_1_"_s}},
        {.code = 1020,
         .caption = u"Фінансові активи, що обліковуються за справедливою вартістю через прибуток або збиток"_s,
         .annual = {u"BB_3_"_s, u"BB_2_"_s},
         .quarterly = {u"KB3_"_s, u"KB2_"_s}},
        {.code = 1030, .caption = u"Кошти в інших банках"_s, .annual = {u"BB_4_"_s}, .quarterly = {u"KB4_"_s}},
        {.code = 1040,
         .caption = u"Кредити та заборгованість клієнтів"_s,
         .annual = {u"BB_5_"_s},
         .quarterly = {u"KB6_"_s}},
        {.code = 1050,
         .caption = u"Цінні папери в портфелі банку на продаж"_s,
         .annual = {u"BB_6_"_s},
         .quarterly = {u"KB8_"_s}},
        {.code = 1060,
         .caption = u"Цінні папери в портфелі банку до погашення"_s,
         .annual = {u"BB_7_"_s},
         .quarterly = {u"KB10_"_s}},
        {.code = 1070,
         .caption = u"Інвестиції в асоційовані/асоційовані та дочірні* компанії"_s,
         .annual = {u"BB_8_"_s},
         .quarterly = {u"KB12_"_s}},
        {.code = 1080, .caption = u"Інвестиційна нерухомість"_s, .annual = {u"BB_9_"_s}, .quarterly = {u"KB13_"_s}},
        {.code = 1090,
         .caption = u"Дебіторська заборгованість щодо поточного податку на прибуток"_s,
         .annual = {u"BB_10_"_s},
         .quarterly = {u"KB14_"_s}},
        {.code = 1100,
         .caption = u"Відстрочений податковий актив"_s,
         .annual = {u"BB_11_"_s},
         .quarterly = {u"KB15_"_s}},
        {.code = 1110, .caption = u"Гудвіл"_s, .annual = {u"BB_12_"_s}},
        {.code = 1120,
         .caption = u"Основні засоби та нематеріальні активи"_s,
         .annual = {u"BB_13_"_s},
         .quarterly = {u"KB16_"_s}},
        {.code = 1130, .caption = u"Інші фінансові активи"_s, .annual = {u"BB_14_"_s}, .quarterly = {u"KB17_"_s}},
        {.code = 1140, .caption = u"Інші активи"_s, .annual = {u"BB_15_"_s}, .quarterly = {u"KB19_"_s}},
        {.code = 1150,
         .caption = u"Необоротні активи, утримувані для продажу, та активи групи вибуття"_s,
         .annual = {u"BB_16_"_s},
         .quarterly = {u"KB21_"_s}},
        {.code = 1990,
         .caption = u"Активи – усього за додатковими статтями"_s,
         .memo = u"BB1990"_s,
         .memoCaption = u"Активи – опис додаткових статей статей та вміст їх показників"_s},
        {.code = 1999,
         .caption = u"Усього активів"_s,
         .bold = true,
         .annual = {u"BB_17_"_s},
         .quarterly = {u"KB23_"_s}},
        {.code = 2000,
         .caption = u"Кошти банків"_s,
         .heading = {u"Зобов'язання"_s},
         .annual = {u"BB_18_"_s},
         .quarterly = {u"KB24_"_s}},
        {.code = 2010, .caption = u"Кошти клієнтів"_s, .annual = {u"BB_19_"_s}, .quarterly = {u"KB25"_s}},
        {.code = 2020, .caption = u"Фінансові зобов'язання, що обліковуються за справедливою вартістю"_s},
        {.code = 2030,
         .caption = u"Боргові цінні папери, емітовані банком"_s,
         .annual = {u"BB_20_"_s},
         .quarterly = {u"KB27_"_s}},
        {.code = 2040, .caption = u"Інші залучені кошти"_s, .annual = {u"BB_21_"_s}, .quarterly = {u"KB28_"_s}},
        {.code = 2050,
         .caption = u"Зобов'язання щодо поточного податку на прибуток"_s,
         .annual = {u"BB_22_"_s},
         .quarterly = {u"KB29_"_s}},
        {.code = 2060,
         .caption = u"Відстрочені податкові зобов'язання"_s,
         .annual = {u"BB_23_"_s},
         .quarterly = {u"KB30_"_s}},
        {.code = 2070, .caption = u"Резерви за зобов'язаннями"_s, .annual = {u"BB_24_"_s}, .quarterly = {u"KB31_"_s}},
        {.code = 2080, .caption = u"Інші фінансові зобов'язання"_s, .annual = {u"BB_25_"_s}, .quarterly = {u"KB32_"_s}},
        {.code = 2090, .caption = u"Інші зобов'язання"_s, .annual = {u"BB_26_"_s}, .quarterly = {u"KB33_"_s}},
        {.code = 2100, .caption = u"Субординований борг"_s, .annual = {u"BB_27_"_s}, .quarterly = {u"KB34_"_s}},
        {.code = 2110, .caption = u"Зобов'язання групи вибуття"_s, .annual = {u"BB_28_"_s}, .quarterly = {u"KB35_"_s}},
        {.code = 2990,
         .caption = u"Зобов’язання – усього за додатковими статтями"_s,
         .memo = u"BB2990"_s,
         .memoCaption = u"Зобов’язання–опис додаткових статей статей та вміст їх показників"_s},
        {.code = 2999,
         .caption = u"Усього зобов'язань"_s,
         .bold = true,
         .annual = {u"BB_29_"_s},
         .quarterly = {u"KB36_"_s}},
        {.code = 3000,
         .caption = u"Статутний капітал"_s,
         .heading = {u"Власний капітал"_s},
         .annual = {u"BB_30_"_s},
         .quarterly = {u"KB37_"_s}},
        {.code = 3010, .caption = u"Емісійні різниці"_s, .annual = {u"BB1_30_"_s}, .quarterly = {u"KB39_"_s}},
        {.code = 3020,
         .caption = u"Незареєстрований статутний капітал"_s,
         .annual = {u"BB2_30_"_s},
         .quarterly = {u"KB39_1_"_s}},
        {.code = 3030, .caption = u"Інший додатковий капітал"_s},
        {.code = 3040,
         .caption = u"Резервні та інші фонди банку"_s,
         .annual = {u"BB_32_"_s},
         .quarterly = {u"KB40_"_s}},
        {.code = 3050, .caption = u"Резерви переоцінки"_s, .annual = {u"BB1_32_"_s}, .quarterly = {u"KB40_1_"_s}},
        {.code = 3060,
         .caption = u"Нерозподілений прибуток (непокритий збиток)"_s,
         .annual = {u"BB_31_"_s},
         .quarterly = {u"KB39_2_"_s}},
        {.code = 3490,
         .caption = u"Власний капітал – усього за додатковими статтями"_s,
         .memo = u"BB3490"_s,
         .memoCaption = u"Власний капітал – опис додаткових статей статей та вміст їх показників"_s},
        {.code = 3500, .caption = u"Неконтрольована частка**"_s, .annual = {u"BB_34_"_s}},
        {.code = 3999,
         .caption = u"Усього власного капіталу"_s,
         .bold = true,
         .annual = {u"BB_35_"_s},
         .quarterly = {u"KB46_"_s}},
        {.code = 9999,
         .caption = u"Усього зобов'язань та власного капіталу"_s,
         .bold = true,
         .annual = {u"BB_36_"_s},
         .quarterly = {u"KB47_"_s}},
    };
    // Order is fixed by index: annual, annual consolidated, interim, interim consolidated. The
    // window headers are left empty, so these titles serve there too.
    f.titles[0] = u"Звіт про фінансовий стан (Баланс)"_s;
    f.titles[1] = u"Консолідований звіт про фінансовий стан (Баланс)"_s;
    f.titles[2] = u"Проміжний скорочений звіт про фінансовий стан (Баланс)"_s;
    f.titles[3] = u"Проміжний консолідований скорочений звіт про фінансовий стан (Баланс)"_s;
    // Must follow the filling of f.lines, since both maps are read from it; done earlier, they
    // would be empty and nothing would come over from the older balance.
    f.olderAnnual = {{u"Bb_1"_s, sourcesOf(f.lines, &BankLine::annual)}};
    f.olderQuarterly = {{u"Bb"_s, sourcesOf(f.lines, &BankLine::quarterly)}};
    f.layout = &LayoutISBBBalance;
    return f;
}

// A function-local static delays the building until the first call, when the string constants of
// the other units have been set up, as long as nobody calls it during static initialisation. The
// language also makes that first call thread-safe.
const QList<BankFormSpec>& forms()
{
    // The balance has to stay first, because ISBB() returns the first entry without checking its
    // name. A new statement must be added here, or bankForm will not find it.
    static const QList<BankFormSpec> all{
        makeISBB(),
        makeISFB(),
        makeISPZ(),
        makeISSD(),
        makeISRD(),
        makeISRI(),
        makeISVK(),
        makeISPrym(),
    };
    return all;
}

} // namespace

// The column is appended after a literal "0", so the form is right for one-digit columns:
// field(1000, 3) on the balance gives "BB1000_03", while column 10 would give "_010".
QString BankFormSpec::field(int code, int column) const
{
    return prefix + QString::number(code) + u"_0"_s + QString::number(column);
}

// Describes the memo format to the user: name, colon, reporting value, comma, previous value,
// semicolon, as in "Name: 120, 95;". Whatever parses the memos has to agree with this text.
QString AdditionalItemsHint()
{
    return u"Для кожної доданої статті зазначається назва статті, після символу двокрапки «:» значення показника за "
           u"звітній період, після символу коми «,» значення показника за попередній період; кожну додану статтю має "
           u"завершувати символ крапка з комою «;»"_s;
}

// Takes the entry by position, so it depends on the order inside forms().
const BankFormSpec& ISBB()
{
    return forms().first();
}

// Compares the whole name, case included, so "TfISBB" is found and "ISBB" is not. An unknown name
// gives null, which the caller must check. The pointer leads into the static list and stays valid
// until the program ends.
const BankFormSpec* bankForm(const QString& className)
{
    for (const BankFormSpec& f : forms())
        if (f.className == className)
            return &f;
    return nullptr;
}

} // namespace vz::smallbank
