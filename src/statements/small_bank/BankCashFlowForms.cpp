// The bank's cash flows as data, by the direct method (ISRD) and the indirect one (ISRI): their
// lines, the older annual tables Rgkb3 and Rgkb4 they are carried over from, and the lines whose
// values make a statement hold data.
#include "statements/small_bank/BankForms.h"

#include "statements/small_bank/BankFormSupport.h"

#include "print/statements/BankLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

// Heads the first line of each method's form, 1010 in the direct one and 1000 in the indirect one.
// As a namespace-scope string it is set during static initialisation, so makeISRD and makeISRI
// must not run before that; forms() builds them on its first call.
const QString Operating = u"Грошові кошти від операційної діяльності"_s;

// The changes in operating assets and liabilities, the same in both methods.
QList<BankLine> operatingChanges()
{
    // The order here counts as much as the codes, because OlderNumberedMap numbers the older
    // fields by position. A line inserted in this block shifts the older number of every line
    // after it in both forms, unless its code is also listed among those without a field, as 1730
    // is.
    return {
        {.code = 1600, .caption = u"Зміни в операційних активах та зобов'язаннях"_s},
        {.code = 1610,
         .caption = u"Чисте (збільшення)/зменшення обов'язкових резервів у Національному банку України"_s},
        {.code = 1620, .caption = u"Чисте (збільшення)/зменшення торгових цінних паперів"_s},
        {.code = 1630,
         .caption = u"Чисте (збільшення)/зменшення інших фінансових активів, що обліковуються за справедливою "
                    u"вартістю з визнанням результату переоцінки у фінансових результатах"_s},
        {.code = 1640, .caption = u"Чисте (збільшення)/зменшення коштів в інших банках"_s},
        {.code = 1650, .caption = u"Чисте (збільшення)/зменшення кредитів та заборгованості клієнтів"_s},
        {.code = 1660, .caption = u"Чисте (збільшення)/зменшення інших фінансових активів"_s},
        {.code = 1670, .caption = u"Чисте (збільшення)/зменшення інших активів"_s},
        {.code = 1680, .caption = u"Чисте збільшення/(зменшення) коштів банків"_s},
        {.code = 1690, .caption = u"Чисте збільшення/(зменшення) коштів клієнтів"_s},
        {.code = 1700, .caption = u"Чисте збільшення/(зменшення) боргових цінних паперів, що емітовані банком"_s},
        {.code = 1710, .caption = u"Чисте збільшення/(зменшення) резервів за зобов'язаннями"_s},
        {.code = 1720, .caption = u"Чисте збільшення/(зменшення) інших фінансових зобов'язань"_s},
        {.code = 1730, .caption = u"Чисте збільшення/(зменшення) інших зобов'язань"_s},
    };
}

// Investing, financing and the closing lines; the direct method's window says "за мінусом" where
// the indirect one says "за вирахуванням", and bolds its totals.
QList<BankLine> investingAndFinancing(bool direct)
{
    QList<BankLine> lines{
        {.code = 2010,
         .caption = u"Придбання цінних паперів у портфелі банку на продаж"_s,
         .heading = {u"Грошові кошти від інвестиційної діяльності"_s}},
        {.code = 2020, .caption = u"Надходження від реалізації цінних паперів у портфелі банку на продаж"_s},
        {.code = 2030, .caption = u"Придбання цінних паперів у портфелі банку до погашення"_s},
        {.code = 2040, .caption = u"Надходження від погашення цінних паперів у портфелі банку до погашення"_s},
        {.code = 2050,
         .caption = direct ? u"Придбання дочірніх компаній за мінусом отриманих грошових коштів"_s
                           : u"Придбання дочірніх компаній за вирахуванням отриманих грошових коштів"_s},
        {.code = 2060,
         .caption = direct
             ? u"Надходження від реалізації дочірньої компанії за мінусом сплачених грошових коштів"_s
             : u"Надходження від реалізації дочірньої компанії за вирахуванням сплачених грошових коштів"_s},
        {.code = 2070, .caption = u"Придбання асоційованих компаній"_s},
        {.code = 2080, .caption = u"Надходження від реалізації асоційованих компаній"_s},
        {.code = 2090, .caption = u"Придбання інвестиційної нерухомості"_s},
        {.code = 2100, .caption = u"Надходження від реалізації інвестиційної нерухомості"_s},
        {.code = 2110, .caption = u"Придбання основних засобів"_s},
        {.code = 2120, .caption = u"Надходження від реалізації основних засобів"_s},
        {.code = 2130, .caption = u"Придбання нематеріальних активів"_s},
        {.code = 2140, .caption = u"Надходження від вибуття нематеріальних активів"_s},
        {.code = 2150, .caption = u"Дивіденди, що отримані"_s},
        {.code = 2999,
         .caption = u"Чисті грошові кошти, що отримані/(використані) від інвестиційної діяльності"_s,
         .bold = direct},
        {.code = 3010, .caption = u"Емісія простих акцій"_s, .heading = {u"Грошові кошти від фінансової діяльності"_s}},
        {.code = 3020, .caption = u"Емісія привілейованих акцій"_s},
        {.code = 3030, .caption = u"Інші внески акціонерів, крім емісії акцій"_s},
        {.code = 3040, .caption = u"Викуп власних акцій"_s},
        {.code = 3050, .caption = u"Продаж власних акцій"_s},
        {.code = 3060, .caption = u"Отримання субординованого боргу"_s},
        {.code = 3070, .caption = u"Погашення субординованого боргу"_s},
        {.code = 3080, .caption = u"Отримання інших залучених коштів"_s},
        {.code = 3090, .caption = u"Повернення інших залучених коштів"_s},
        {.code = 3100, .caption = u"Додаткові внески в дочірню компанію"_s},
        {.code = 3110, .caption = u"Надходження від продажу частки участі без втрати контролю"_s},
        {.code = 3120, .caption = u"Дивіденди, що виплачені"_s},
        {.code = 3130, .caption = u"Інші виплати акціонерам, крім дивідендів"_s},
        {.code = 3999,
         .caption = u"Чисті грошові кошти, що отримані/(використані) від фінансової діяльності"_s,
         .bold = direct},
        {.code = 5100,
         .caption = direct
             ? u"Вплив змін офіційного курсу Національного банку України на грошові кошти та їх еквіваленти"_s
             : u"Вплив змін офіційного валютного курсу на грошові кошти та їх еквіваленти"_s,
         .bold = direct},
        {.code = 5200, .caption = u"Чисте збільшення/(зменшення) грошових коштів та їх еквівалентів"_s},
        {.code = 5300, .caption = u"Грошові кошти та їх еквіваленти на початок періоду"_s, .bold = direct},
        {.code = 5400, .caption = u"Грошові кошти та їх еквіваленти на кінець періоду"_s, .bold = direct},
    };
    return lines;
}

// Takes the codes in list order, without sorting or dropping repeats, since the position of a code
// decides its older field number. It has to be called on the finished list: lines appended
// afterwards would be in the form but not in the older map.
QList<int> codesOf(const QList<BankLine>& lines)
{
    QList<int> codes;
    for (const BankLine& l : lines)
        codes << l.code;
    return codes;
}

// Fills in what follows from the method alone: names, titles, headers and the older table. The
// caller passes the complete lines with the map built from them, then sets dataLines and layout
// itself, because those differ in ways the flag does not cover here. Without that last step the
// layout stays null and an empty dataLines means the statement always counts as holding data.
BankFormSpec cashFlowForm(bool direct, QList<BankLine> lines, const QList<OlderPair>& olderMap)
{
    // The word is already in the grammatical case the sentences below need, so it can be put
    // straight into each "%1".
    const QString method = direct ? u"прямим"_s : u"непрямим"_s;
    BankFormSpec f;
    const QString table = direct ? u"ISRD"_s : u"ISRI"_s;
    // Gives "TfISRD" or "TfISRI", the key under which bankForm finds the form.
    f.className = u"Tf"_s + table;
    f.caption = u"Звіт про рух грошових коштів банку за %1 методом"_s.arg(method);
    f.tables = {table};
    f.files = BankTableFiles(table);
    // Drops the leading "IS": "ISRD" leaves "RD", so field(1010, 3) names the column "RD1010_03".
    // The prefix has to agree with the column names of the table.
    f.prefix = table.mid(2);
    f.lines = std::move(lines);
    // The index carries the meaning: 0 annual, 1 annual consolidated, 2 interim, 3 interim
    // consolidated.
    f.titles[0] = u"Звіт про рух грошових коштів за %1 методом"_s.arg(method);
    f.titles[1] = u"Консолідований звіт про рух грошових коштів за %1 методом"_s.arg(method);
    f.titles[2] = u"Проміжний скорочений звіт про рух грошових коштів за %1 методом"_s.arg(method);
    f.titles[3] = u"Проміжний скорочений консолідований звіт про рух грошових коштів за %1 методом"_s.arg(method);
    // The window's header lacks "про", as the form has it.
    f.headers[0] = u"Звіт рух грошових коштів за %1 методом"_s.arg(method);
    // There are only two headers, annual and interim, so a consolidated statement has no header
    // wording of its own here.
    f.headers[1] = u"Проміжний скорочений звіт рух грошових коштів за %1 методом"_s.arg(method);
    // Replaces the usual heads, in the order name, note, reporting period, previous period.
    // Leaving the list empty would bring the usual four back.
    f.columnHeads = {u"Найменування статті"_s, u"Приміт- ки"_s, u"Звітний період"_s, u"Попереденій період"_s};
    // Only the annual report's older edition kept cash flows; they are carried over, never read.
    f.olderAnnual = {{direct ? u"Rgkb3"_s : u"Rgkb4"_s, olderMap}};
    // With this off, an empty cash flow statement is not filled from Rgkb3 or Rgkb4, though their
    // values still travel with the carry-over. No interim table is declared, so olderQuarterly
    // stays empty, and the older column digits keep their defaults, 3 for the reporting period and
    // 4 for the previous one.
    f.olderRead = false;
    return f;
}

} // namespace

// Assembles the direct form in window order: its own receipts and payments, the shared changes,
// the operating total, then the shared tail. The older map is derived only after the last append,
// since it numbers the whole list.
BankFormSpec makeISRD()
{
    // The list is not sorted by code: tax, 1800, stands before the subtotal 1510. Older numbers
    // follow the list, so 1800 is the eleventh line and takes "RGK_11_#", and 1510 takes
    // "RGK_12_#". Sorting by code would swap the two values on carry-over.
    QList<BankLine> lines{
        {.code = 1010, .caption = u"Процентні доходи, що отримані"_s, .heading = {Operating}},
        {.code = 1015, .caption = u"Процентні витрати, що сплачені"_s},
        {.code = 1020, .caption = u"Комісійні доходи, що отримані"_s},
        {.code = 1025, .caption = u"Комісійні витрати, що сплачені"_s},
        {.code = 1060,
         .caption = u"Результат операцій з фінансовими інструментами, що обліковуються за справедливою вартістю "
                    u"через прибуток або збиток"_s},
        {.code = 1070, .caption = u"Результат операцій з фінансовими похідними інструментами"_s},
        {.code = 1080, .caption = u"Результат операцій з іноземною валютою"_s},
        {.code = 1100, .caption = u"Інші отримані операційні доходи"_s},
        {.code = 1110, .caption = u"Виплати на утримання персоналу, сплачені"_s},
        {.code = 1120, .caption = u"Адміністративні та інші операційні витрати, сплачені"_s},
        {.code = 1800, .caption = u"Податок на прибуток, сплачений"_s},
        {.code = 1510,
         .caption = u"Грошові кошти отримані/ (сплачені) від операційної діяльності до змін в операційних активах "
                    u"і зобов'язаннях"_s,
         .bold = true},
    };
    lines << operatingChanges();
    // Kept out of the shared blocks because the indirect form puts two more lines before this
    // total and does not bold it.
    lines << BankLine{.code = 1999,
                      .caption = u"Чисті грошові кошти, що отримані/ (використані) від операційної діяльності"_s,
                      .bold = true};
    lines << investingAndFinancing(true);
    // Each code's place in this list becomes its older number: 1720 is the 25th line and gets
    // "RGK_25_#", 1730 is passed over, and 1999 follows with "RGK_26_#".
    const QList<int> DirectCashFlowLineCodes = codesOf(lines);
    // The older table numbers the lines but 1730, which it lacks.
    const QList<OlderPair> OldDirectCashFlowMap = OlderNumberedMap(u"RGK_"_s, DirectCashFlowLineCodes, {1730});
    BankFormSpec f = cashFlowForm(true, lines, OldDirectCashFlowMap);
    // Operating and investing totals and the closing cash balance decide whether the statement
    // holds data. The financing total 3999 is not among them, so a figure there alone does not
    // make the row filed or its approval date required.
    f.dataLines = {1999, 2999, 5400};
    f.layout = &LayoutISRDCashFlowDirect;
    return f;
}

// Builds the indirect form, which starts from profit before tax and adjusts it instead of listing
// receipts and payments. The steps match makeISRD, and the order of the appends matters for the
// same reason.
BankFormSpec makeISRI()
{
    // These thirteen lines take the older numbers 1 to 13, one more than the direct form has
    // before the shared changes. The same line can therefore have different older numbers in the
    // two forms: 1600 is "RGK_13_#" in the direct form and "RGK_14_#" here.
    QList<BankLine> lines{
        {.code = 1000, .caption = u"Прибуток/(збиток) до оподаткування"_s, .heading = {Operating}},
        {.code = 1030, .caption = u"Знос та амортизація"_s, .heading = {u"Коригування:"_s}},
        {.code = 1040, .caption = u"Чисте збільшення/(зменшення) резервів під знецінення активів"_s},
        {.code = 1050, .caption = u"Амортизація дисконту/(премії)"_s},
        {.code = 1060,
         .caption = u"Результат операцій з фінансовими інструментами, що обліковуються за справедливою вартістю "
                    u"через прибуток або збиток"_s},
        {.code = 1070, .caption = u"Результат операцій з фінансовими похідними інструментами"_s},
        {.code = 1080, .caption = u"Результат операцій з іноземною валютою"_s},
        {.code = 1150, .caption = u"(Нараховані доходи)"_s},
        {.code = 1155, .caption = u"Нараховані витрати"_s},
        {.code = 1200, .caption = u"Чистий збиток/(прибуток) від інвестиційної діяльності"_s},
        {.code = 1300, .caption = u"Чистий збиток/(прибуток) від фінансової діяльності"_s},
        {.code = 1400, .caption = u"Інший рух коштів, що не є грошовим"_s},
        {.code = 1520,
         .caption = u"Чистий грошовий прибуток/(збиток) від операційної діяльності до змін в операційних активах та "
                    u"зобов'язаннях"_s},
    };
    lines << operatingChanges();
    // Here tax comes after the changes in assets and liabilities, between the subtotal before tax
    // and the total, whereas the direct form lists it before them. With 1730 skipped, 1750, 1800
    // and 1999 become older numbers 27, 28 and 29.
    lines << QList<BankLine>{
        {.code = 1750,
         .caption = u"Чисті грошові кошти, що отримані/(використані) від операційної діяльності до сплати податку на "
                    u"прибуток"_s},
        {.code = 1800, .caption = u"Податок на прибуток, що сплачений"_s},
        {.code = 1999, .caption = u"Чисті грошові кошти, що отримані/(використані) від операційної діяльності"_s},
    };
    lines << investingAndFinancing(false);
    const QList<int> IndirectCashFlowLineCodes = codesOf(lines);
    const QList<OlderPair> OldIndirectCashFlowMap = OlderNumberedMap(u"RGK_"_s, IndirectCashFlowLineCodes, {1730});
    BankFormSpec f = cashFlowForm(false, lines, OldIndirectCashFlowMap);
    // Profit before tax, 1000, counts as well, because it is the figure this method starts from;
    // the direct form has no such line.
    f.dataLines = {1000, 1999, 2999, 5400};
    f.layout = &LayoutISRICashFlowIndirect;
    return f;
}

} // namespace vz::smallbank
