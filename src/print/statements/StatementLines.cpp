/*
 * Turns constant tables of row codes and captions into ready descriptions of six statement sheets,
 * each in a plain and a consolidated form, and derives the table and field names their amounts are
 * stored under. The first call of statementForm builds every form and keeps them for the rest of
 * the run; later calls only index that list. Building a form fixes its tables and columns first,
 * because each row is converted against them into a line with its indent, style, table and cells.
 * Lookups by code and the list of stored fields then read the finished forms, so the row arrays
 * are the single source for both captions and field names.
 */
#include "print/statements/StatementLines.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace vz::finzvit {

namespace {

// How a line prints, besides its caption and code.
enum LineFlag : unsigned {
    Bold = 1u << 0,        // the whole caption bold
    // Needs a caption with a "\n" in it: "Валовий:\n    прибуток" has the group's name before the
    // break and the line's own words after it. The lines that continue such a group, like 2095,
    // are separate rows without this flag.
    GroupBold = 1u << 1,   // the first of two caption paragraphs bold: the group's name
    // Independent of the code: section openings carry it with code 0 and so get no cells, while
    // totals such as 1095 or 1300 carry it with a real code and keep their amounts.
    Heading = 1u << 2,     // printed in header cells
    Deducted = 1u << 3,    // amounts between parentheses
    // Used in the results rows alone, with code 0 each time, so a titled row never produces a
    // stored field.
    Title = 1u << 4,       // the heading of one of the statement's tables
    // Acts when a form is built: the plain form leaves the row out altogether, so looking up 1055
    // or 2470 there finds nothing.
    Inserted = 1u << 5,    // only the consolidated statement has it
    SecondTable = 1u << 6, // the consolidated statement keeps it in its second table
    // The indirect cash flow: the lines with only inflow or only outflow cells, by the letters the
    // other two columns print ("X" Latin, "Х" Cyrillic; the printed form mixes them).
    InLatin = 1u << 7,   // _03, _05; X, X
    // The two letters look alike in print but are different characters, so any text comparison
    // with the printed form depends on choosing the right flag.
    InCyr = 1u << 8,     // _03, _05; Х, Х
    OutLatin = 1u << 9,  // _04, _06; X, X
    OutCyr = 1u << 10,   // _04, _06; Х, Х
    // At most one of the five In and Out flags belongs on a row: they are tested in a fixed order,
    // an In flag before an Out flag, and a second one would be ignored or would blend the letters.
    OutMixed = 1u << 11, // _04, _06; Х in _03, X in _05
};

// One printed line: its code (0 for a heading without cells) and its caption as printed, its
// leading blanks included, the two paragraphs of one caption cell separated by "\n".
struct StatementLinesRow {
    // Zero may repeat within a sheet, since headings and group captions share it; that is why code
    // 0 can't serve as a lookup key. The defaults let a plain row be written as just its code and
    // caption.
    int code = 0;
    QStringView caption;
    unsigned flags = 0;
};

// Balance, assets (form 1 and 1-к).
constexpr StatementLinesRow AssetsRows[] = {
    {0, u"    I. Необоротні активи", Heading},
    {1000, u"Нематеріальні активи"},
    {1001, u"    первісна вартість"},
    {1002, u"    накопичена амортизація", Deducted},
    {1005, u"Незавершені капітальні інвестиції"},
    {1010, u"Основні засоби"},
    {1011, u"    первісна вартість"},
    {1012, u"    знос", Deducted},
    {1015, u"Інвестиційна нерухомість"},
    {1016, u"    первісна вартість"},
    {1017, u"    знос", Deducted},
    {1020, u"Довгострокові біологічні активи"},
    {1021, u"    первісна вартість"},
    {1022, u"    накопичена амортизація", Deducted},
    {0, u"Довгострокові фінансові інвестиції:"},
    {1030, u"    які обліковуються за методом участі в капіталі інших підприємств"},
    {1035, u"    інші фінансові інвестиції"},
    {1040, u"Довгострокова дебіторська заборгованість"},
    {1045, u"Відстрочені податкові активи"},
    {1050, u"Гудвіл"},
    {1055, u"Гудвіл при консолідації", Inserted},
    {1060, u"Відстрочені аквізиційні витрати"},
    {1065, u"Залишок коштів у централізованих страхових резервних фондах"},
    {1090, u"Інші необоротні активи"},
    {1095, u"Усього за розділом I", Heading},
    {0, u"    II. Оборотні активи", Heading},
    {1100, u"Запаси"},
    {1101, u"Виробничі запаси"},
    {1102, u"Незавершене виробництво"},
    {1103, u"Готова продукція"},
    {1104, u"Товари"},
    {1110, u"Поточні біологічні активи"},
    {1115, u"Депозити перестрахування"},
    {1120, u"Векселі одержані"},
    {1125, u"Дебіторська заборгованість за продукцію, товари, роботи, послуги"},
    {0, u"Дебіторська заборгованість за розрахунками:"},
    {1130, u"    за виданими авансами"},
    {1135, u"    з бюджетом"},
    {1136, u"    у тому числі з податку на прибуток"},
    {1140, u"    з нарахованих доходів"},
    {1145, u"    із внутрішніх розрахунків"},
    {1155, u"Інша поточна дебіторська заборгованість"},
    {1160, u"Поточні фінансові інвестиції"},
    {1165, u"Гроші та їх еквіваленти"},
    {1166, u"Готівка"},
    {1167, u"Рахунки в банках"},
    {1170, u"Витрати майбутніх періодів"},
    {1180, u"Частка перестраховика у страхових резервах"},
    {0, u"у тому числі в:"},
    {1181, u"    резервах довгострокових зобов’язань"},
    {1182, u"    резервах збитків або резервах належних виплат"},
    {1183, u"    резервах незароблених премій"},
    {1184, u"    інших страхових резервах"},
    {1190, u"Інші оборотні активи"},
    {1195, u"Усього за розділом II", Heading},
    {1200, u"    III. Необоротні активи, утримувані для продажу, та групи вибуття", Heading},
    {1300, u"Баланс", Heading},
};

// Balance, equity and liabilities.
constexpr StatementLinesRow LiabilitiesRows[] = {
    {0, u"    I. Власний капітал", Heading},
    {1400, u"Зареєстрований (пайовий) капітал"},
    {1401, u"Внески до незареєстрованого статутного капіталу"},
    {1405, u"Капітал у дооцінках"},
    {1410, u"Додатковий капітал"},
    {1411, u"Емісійний дохід"},
    {1412, u"Накопичені курсові різниці"},
    {1415, u"Резервний капітал"},
    {1420, u"Нерозподілений прибуток (непокритий збиток)"},
    {1425, u"Неоплачений капітал", Deducted},
    {1430, u"Вилучений капітал", Deducted},
    {1435, u"Інші резерви"},
    {1490, u"Неконтрольована частка", Inserted},
    {1495, u"Усього за розділом I", Heading},
    {0, u"    II. Довгострокові зобов’язання і забезпечення", Heading},
    {1500, u"Відстрочені податкові зобов’язання"},
    {1505, u"Пенсійні зобов’язання"},
    {1510, u"Довгострокові кредити банків"},
    {1515, u"Інші довгострокові зобов’язання"},
    {1520, u"Довгострокові забезпечення"},
    {1521, u"Довгострокові забезпечення витрат персоналу"},
    {1525, u"Цільове фінансування"},
    {1526, u"Благодійна допомога"},
    {1530, u"Страхові резерви"},
    {0, u"у тому числі:"},
    {1531, u"    резерв довгострокових зобов’язань"},
    {1532, u"    резерв збитків або резерв належних виплат"},
    {1533, u"    резерв незароблених премій"},
    {1534, u"    інші страхові резерви"},
    {1535, u"Інвестиційні контракти"},
    {1540, u"Призовий фонд"},
    {1545, u"Резерв на виплату джек-поту"},
    {1595, u"Усього за розділом II", Heading},
    {0, u"    IІІ. Поточні зобов’язання і забезпечення", Heading},
    {1600, u"Короткострокові кредити банків"},
    {1605, u"Векселі видані"},
    {0, u"Поточна кредиторська заборгованість за:"},
    {1610, u"    довгостроковими зобов’язаннями"},
    {1615, u"    товари, роботи, послуги"},
    {1620, u"    розрахунками з бюджетом"},
    {1621, u"    у тому числі з податку на прибуток"},
    {1625, u"    розрахунками зі страхування"},
    {1630, u"    розрахунками з оплати праці"},
    {1635, u"    одержаними авансами"},
    {1640, u"    розрахунками з учасниками"},
    {1645, u"    із внутрішніх розрахунків"},
    {1650, u"    страховою діяльністю"},
    {1660, u"Поточні забезпечення"},
    {1665, u"Доходи майбутніх періодів"},
    {1670, u"Відстрочені комісійні доходи від перестраховиків"},
    {1690, u"Інші поточні зобов’язання"},
    {1695, u"Усього за розділом IІІ", Heading},
    {1700, u"ІV. Зобов’язання, пов’язані з необоротними активами, утримуваними для продажу, та групами вибуття",
     Heading},
    {1800, u"Чиста вартість активів недержавного пенсійного фонду"},
    {1900, u"Баланс", Heading},
};

// Statement of financial results (comprehensive income), its four tables.
constexpr StatementLinesRow ResultsRows[] = {
    {0, u"І. Фінансові результати", Title},
    {2000, u"Чистий дохід від реалізації продукції (товарів, робіт, послуг)"},
    {2010, u"Чисті зароблені страхові премії"},
    {2011, u"Премії підписані, валова сума"},
    {2012, u"Премії, передані у перестрахування", Deducted},
    {2013, u"Зміна резерву незароблених премій, валова сума"},
    {2014, u"Зміна частки перестраховиків у резерві незароблених премій"},
    {2050, u"Собівартість реалізованої продукції (товарів, робіт, послуг)", Deducted},
    {2070, u"Чисті понесені збитки за страховими виплатами", Deducted},
    {2090, u"Валовий:\n    прибуток", GroupBold},
    {2095, u"    збиток", Deducted},
    {2105, u"Дохід (витрати) від зміни у резервах довгострокових зобов’язань"},
    {2110, u"Дохід (витрати) від зміни інших страхових резервів"},
    {2111, u"Зміна інших страхових резервів, валова сума"},
    {2112, u"Зміна частки перестраховиків в інших страхових резервах"},
    {2120, u"Інші операційні доходи"},
    {2121, u"Дохід від зміни вартості активів, які оцінюються за справедливою вартістю"},
    {2122, u"Дохід від первісного визнання біологічних активів і сільськогосподарської продукції"},
    {2123, u"Дохід від використання коштів, вивільнених від оподаткування"},
    {2130, u"Адміністративні витрати", Deducted},
    {2150, u"Витрати на збут", Deducted},
    {2180, u"Інші операційні витрати", Deducted},
    {2181, u"Витрати від зміни вартості активів, які оцінюються за справедливою вартістю"},
    {2182, u"Витрати від первісного визнання біологічних активів і сільськогосподарської продукції"},
    {2190, u"Фінансовий результат від операційної діяльності:\n    прибуток", GroupBold},
    {2195, u"    збиток", Deducted},
    {2200, u"Дохід від участі в капіталі"},
    {2220, u"Інші фінансові доходи"},
    {2240, u"Інші доходи"},
    {2241, u"Дохід від благодійної допомоги"},
    {2250, u"Фінансові витрати", Deducted},
    {2255, u"Втрати від участі в капіталі", Deducted},
    {2270, u"Інші витрати", Deducted},
    {2275, u"Прибуток (збиток) від впливу інфляції на монетарні статті"},
    {2290, u"Фінансовий результат до оподаткування:\n    прибуток", GroupBold},
    {2295, u"    збиток", Deducted},
    {2300, u"Витрати (дохід) з податку на прибуток"},
    {2305, u"Прибуток (збиток) від припиненої діяльності після оподаткування"},
    {2350, u"Чистий фінансовий результат:\n    прибуток", GroupBold},
    {2355, u"    збиток", Deducted},
    {0, u"II. Сукупний дохід", Title},
    {2400, u"Дооцінка (уцінка) необоротних активів"},
    {2405, u"Дооцінка (уцінка) фінансових інструментів"},
    {2410, u"Накопичені курсові різниці"},
    {2415, u"Частка іншого сукупного доходу асоційованих та спільних підприємств"},
    {2445, u"Інший сукупний дохід"},
    {2450, u"Інший сукупний дохід до оподаткування", Heading},
    {2455, u"Податок на прибуток, пов’язаний з іншим сукупним доходом", Deducted},
    {2460, u"Інший сукупний дохід після оподаткування", Heading},
    {2465, u"Сукупний дохід (сума рядків 2350, 2355 та 2460)", Heading},
    {2470, u"Чистий прибуток (збиток), що належить:\n    власникам материнської компанії", GroupBold | Inserted},
    {2475, u"    неконтрольованій частці", Inserted},
    {2480, u"Сукупний дохід, що належить:\n    власникам материнської компанії", GroupBold | Inserted},
    {2485, u"    неконтрольованій частці", Inserted},
    {0, u"III. Елементи операційних витрат", Title},
    {2500, u"Матеріальні затрати"},
    {2505, u"Витрати на оплату праці"},
    {2510, u"Відрахування на соціальні заходи"},
    {2515, u"Амортизація"},
    {2520, u"Інші операційні витрати"},
    {2550, u"Разом", Heading},
    {0, u"ІV. Розрахунок показників прибутковості акцій", Title},
    {2600, u"Середньорічна кількість простих акцій"},
    {2605, u"Скоригована середньорічна кількість простих акцій"},
    {2610, u"Чистий прибуток (збиток) на одну просту акцію"},
    {2615, u"Скоригований чистий прибуток (збиток) на одну просту акцію"},
    {2650, u"Дивіденди на одну просту акцію"},
};

// Cash flow, direct method.
constexpr StatementLinesRow DirectRows[] = {
    {0, u"I. Рух коштів у результаті операційної діяльності\nНадходження від:", GroupBold},
    {3000, u"Реалізації продукції (товарів, робіт, послуг)"},
    {3005, u"Повернення податків і зборів"},
    {3006, u" у тому числі податку на додану вартість"},
    {3010, u"Цільового фінансування"},
    {3011, u"Надходження від отримання субсидій, дотацій"},
    {3015, u"Надходження авансів від покупців і замовників"},
    {3020, u"Надходження від повернення авансів"},
    {3025, u"Надходження від відсотків за залишками коштів на поточних рахунках"},
    {3035, u"Надходження від боржників неустойки (штрафів, пені)"},
    {3040, u"Надходження від операційної оренди"},
    {3045, u"Надходження від отримання роялті, авторських винагород"},
    {3050, u"Надходження від страхових премій"},
    {3055, u"Надходження фінансових установ від повернення позик"},
    {3095, u"Інші надходження"},
    {0, u"Витрачання на оплату:"},
    {3100, u"Товарів (робіт, послуг)", Deducted},
    {3105, u"Праці", Deducted},
    {3110, u"Відрахувань на соціальні заходи", Deducted},
    {3115, u"Зобов'язань з податків і зборів", Deducted},
    {3116, u"Витрачання на оплату зобов'язань  з податку на прибуток", Deducted},
    {3117, u"Витрачання на оплату зобов'язань  з податку на додану вартість", Deducted},
    {3118, u"Витрачання на оплату зобов'язань  з інших податків і зборів", Deducted},
    {3135, u"Витрачання на оплату авансів", Deducted},
    {3140, u"Витрачання на оплату повернення авансів", Deducted},
    {3145, u"Витрачання на оплату цільових внесків", Deducted},
    {3150, u"Витрачання на оплату зобов'язань за страховими контрактами", Deducted},
    {3155, u"Витрачання фінансових установ на надання позик", Deducted},
    {3190, u"Інші витрачання", Deducted},
    {3195, u"Чистий рух коштів від операційної діяльності", Bold},
    {0, u"II. Рух коштів у результаті інвестиційної діяльності\nНадходження від реалізації:", GroupBold},
    {3200, u"    фінансових інвестицій"},
    {3205, u"    необоротних активів"},
    {0, u"Надходження від отриманих:"},
    {3215, u"    відсотків"},
    {3220, u"    дивідендів"},
    {3225, u"Надходження від деривативів"},
    {3230, u"Надходження від погашення позик"},
    {3235, u"Надходження від вибуття дочірнього підприємства та іншої господарської одиниці"},
    {3250, u"Інші надходження"},
    {0, u"Витрачання  на придбання:"},
    {3255, u"    фінансових інвестицій", Deducted},
    {3260, u"    необоротних активів", Deducted},
    {3270, u"Виплати за деривативами", Deducted},
    {3275, u"Витрачання на надання позик", Deducted},
    {3280, u"Витрачання на придбання дочірнього підприємства та іншої господарської одиниці", Deducted},
    {3290, u"Інші платежі", Deducted},
    {3295, u"Чистий рух коштів від інвестиційної діяльності", Bold},
    {0, u"III. Рух коштів у результаті фінансової діяльності\nНадходження від:", GroupBold},
    {3300, u"Власного капіталу"},
    {3305, u"Отримання позик"},
    {3310, u"Надходження від продажу частки в дочірньому підприємстві"},
    {3340, u"Інші надходження"},
    {0, u"Витрачання  на:"},
    {3345, u"Викуп власних акцій", Deducted},
    {3350, u"Погашення позик", Deducted},
    {3355, u"Сплату дивідендів", Deducted},
    {3360, u"Витрачання на сплату відсотків", Deducted},
    {3365, u"Витрачання на сплату заборгованості з фінансової оренди", Deducted},
    {3370, u"Витрачання на придбання частки в дочірньому підприємстві", Deducted},
    {3375, u"Витрачання на виплати неконтрольованим часткам у дочірніх підприємствах", Deducted},
    {3390, u"Інші платежі", Deducted},
    {3395, u"Чистий рух коштів від фінансової діяльності", Bold},
    {3400, u"Чистий рух коштів за звітний період", Bold},
    {3405, u"Залишок коштів на початок року"},
    {3410, u"Вплив зміни валютних курсів на залишок коштів"},
    {3415, u"Залишок коштів на кінець року"},
};

// Cash flow, indirect method: every line has all four columns unless its flag says otherwise.
constexpr StatementLinesRow IndirectRows[] = {
    {0, u"I. Рух коштів у результаті операційної діяльності", Bold},
    {3500, u"Прибуток (збиток) від звичайної діяльності до оподаткування"},
    {3505, u"Коригування на:\n    амортизацію необоротних активів", InCyr},
    {3510, u"    збільшення (зменшення) забезпечень"},
    {3515, u"    збиток (прибуток) від нереалізованих курсових різниць"},
    {3520, u"    збиток (прибуток) від неопераційної діяльності та інших не грошових операцій"},
    {3521, u"Прибуток (збиток) від участі в капіталі"},
    {3522,
     u"Зміна вартості активів, які оцінюються за справедливою вартістю, та дохід (витрати) від первісного визнання"},
    {3523, u"Збиток (прибуток) від реалізації необоротних активів, утримуваних для продажу та груп вибуття"},
    {3524, u"Збиток (прибуток) від реалізації фінансових інвестицій"},
    {3526, u"Зменшення (відновлення) корисності необоротних активів"},
    {3540, u"Фінансові витрати", OutCyr},
    {3550, u"Зменшення (збільшення) оборотних активів"},
    {3551, u"Збільшення (зменшення) запасів"},
    {3552, u"Збільшення (зменшення) поточних біологічних активів"},
    {3553, u"Збільшення (зменшення) дебіторської заборгованості за продукцію, товари, роботи, послуги"},
    {3554, u"Зменшення (збільшення) іншої поточної дебіторської заборгованості"},
    {3556, u"Зменшення (збільшення) витрат майбутніх періодів"},
    {3557, u"Зменшення (збільшення) інших оборотних активів"},
    {3560, u"Збільшення (зменшення) поточних зобов'язань"},
    {3561, u"Збільшення (зменшення) поточної кредиторської заборгованості за товари, роботи, послуги"},
    {3562, u"Збільшення (зменшення) поточної кредиторської заборгованості за розрахунками з бюджетом"},
    {3563, u"Збільшення (зменшення) поточної кредиторської заборгованості за розрахунками зі страхування"},
    {3564, u"Збільшення (зменшення) поточної кредиторської заборгованості за розрахунками з оплати праці"},
    {3566, u"Збільшення (зменшення) доходів майбутніх періодів"},
    {3567, u"Збільшення (зменшення) інших поточних зобов'язань"},
    {3570, u"Грошові кошти від операційної діяльності"},
    {3580, u"Сплачений податок на прибуток", OutLatin},
    {3585, u"Сплачені відсотки", OutLatin},
    {3195, u"Чистий рух коштів від операційної діяльності", Bold},
    {0, u"II. Рух коштів у результаті інвестиційної діяльності", Bold},
    {3200, u"Надходження від реалізації:\n    фінансових інвестицій", InLatin},
    {3205, u"    необоротних активів", InCyr},
    {3215, u"Надходження від отриманих:\n    відсотків", InCyr},
    {3220, u"    дивідендів", InCyr},
    {3225, u"Надходження від деривативів", InCyr},
    {3230, u"Надходження від погашення позик", InCyr},
    {3235, u"Надходження від вибуття дочірнього підприємства та іншої господарської одиниці", InCyr},
    {3250, u"Інші надходження", InCyr},
    {3255, u"Витрачання  на придбання: фінансових\n    інвестицій", OutLatin},
    {3260, u"    необоротних активів", OutLatin},
    {3270, u"Виплати за деривативами", OutLatin},
    {3275, u"Витрачання на надання позик", OutLatin},
    {3280, u"Витрачання на придбання дочірнього підприємства та іншої господарської одиниці", OutLatin},
    {3290, u"Інші платежі", OutLatin},
    {3295, u"Чистий рух коштів від інвестиційної діяльності", Bold},
    {0, u"III. Рух коштів у результаті фінансової діяльності", Bold},
    {3300, u"Надходження від:\n    Власного капіталу", InCyr},
    {3305, u"    Отримання позик", InCyr},
    {3310, u"Надходження від продажу частки в дочірньому підприємстві", InCyr},
    {3340, u"Інші надходження", InCyr},
    {3345, u"Витрачання на:\n    Викуп власних акцій", OutMixed},
    {3350, u"    Погашення позик", OutMixed},
    {3355, u"    Сплату дивідендів", OutMixed},
    {3360, u"Витрачання на сплату відсотків", OutMixed},
    {3365, u"Витрачання на сплату заборгованості з фінансової оренди", OutMixed},
    {3370, u"Витрачання на придбання частки в дочірньому підприємстві", OutMixed},
    {3375, u"Витрачання на виплати неконтрольованим часткам у дочірніх підприємствах", OutMixed},
    {3390, u"Інші платежі", OutMixed},
    {3395, u"Чистий рух коштів від фінансової діяльності", Bold},
    {3400, u"Чистий рух грошових коштів за звітний період", Bold},
    {3405, u"Залишок коштів на початок року", InCyr},
    {3410, u"Вплив зміни валютних курсів на залишок коштів"},
    {3415, u"Залишок коштів на кінець року"},
};

// Changes in equity; lines 4111-4116 of the consolidated statement lie in its second table.
constexpr StatementLinesRow EquityRows[] = {
    {4000, u"Залишок на початок року", Bold},
    {4005, u"Коригування:\nЗміна облікової політики", GroupBold},
    {4010, u"Виправлення помилок"},
    {4090, u"Інші зміни"},
    {4095, u"Скоригований залишок на початок року", Bold},
    {4100, u"Чистий прибуток (збиток) за звітний період", Bold},
    {4110, u"Інший сукупний дохід за звітний період", Bold},
    {4111, u"Дооцінка (уцінка) необоротних активів", SecondTable},
    {4112, u"Дооцінка (уцінка) фінансових інструментів", SecondTable},
    {4113, u"Накопичені курсові різниці", SecondTable},
    {4114, u"Частка іншого сукупного доходу асоційованих і спільних підприємств", SecondTable},
    {4116, u"Інший сукупний дохід", SecondTable},
    {4200, u"Розподіл прибутку:\nВиплати власникам", GroupBold},
    {4205, u"Спрямування прибутку до зареєстрованого капіталу"},
    {4210, u"Відрахування до резервного капіталу"},
    {4215, u"Сума чистого прибутку, належна до бюджету відповідно до законодавства"},
    {4220, u"Сума чистого прибутку на створення спеціальних (цільових) фондів"},
    {4225, u"Сума чистого прибутку на матеріальне заохочення"},
    {4240, u"Внески учасників:\nВнески до капіталу", GroupBold},
    {4245, u"Погашення заборгованості з капіталу"},
    {4260, u"Вилучення капіталу:\nВикуп акцій", GroupBold},
    {4265, u"Перепродаж викуплених акцій"},
    {4270, u"Анулювання викуплених акцій"},
    {4275, u"Вилучення частки в капіталі"},
    {4280, u"Зменшення номінальної вартості акцій"},
    {4290, u"Інші зміни в капіталі"},
    {4291, u"Придбання (продаж) неконтрольованої частки в дочірньому підприємстві"},
    {4295, u"Разом змін у капіталі", Bold},
    {4300, u"Залишок на кінець року", Bold},
};

// The span points into the constant arrays above and the captions are views of string literals, so
// nothing is copied and the result stays valid for the whole run. A new value of Sheet needs a
// case here as well as in columnsOf, prefixOf, tableName and AllSheets.
std::span<const StatementLinesRow> rowsOf(Sheet sheet)
{
    switch (sheet) {
    case Sheet::Assets: return AssetsRows;
    case Sheet::Liabilities: return LiabilitiesRows;
    case Sheet::Results: return ResultsRows;
    case Sheet::DirectCashFlow: return DirectRows;
    case Sheet::IndirectCashFlow: return IndirectRows;
    case Sheet::Equity: return EquityRows;
    }
    // Reached only by a value outside the listed cases; the empty span then gives a form without
    // lines rather than a failure here.
    return {};
}

// Each column is given as the suffix of its stored field, its header and the header of the group
// above it, which stays empty where columns aren't grouped. The order is the order in which cells
// are added to a line and fields are listed by valueFields.
QList<StatementColumn> columnsOf(Sheet sheet, bool consolidated)
{
    const QString reporting = u"За звітний період"_s;
    const QString previous = u"За аналогічний період попереднього року"_s;
    switch (sheet) {
    case Sheet::Assets:
    case Sheet::Liabilities:
        return {{3, u"На початок звітного періоду"_s, {}},
                {4, u"На кінець звітного періоду"_s, {}},
                {0, u"На дату переходу на МСФЗ"_s, {}}};
    case Sheet::Results:
    case Sheet::DirectCashFlow: return {{3, reporting, {}}, {4, previous, {}}};
    case Sheet::IndirectCashFlow:
        // The two periods each cover an inflow and an outflow column, so suffixes 3 and 4 share
        // one group header and 5 and 6 the other. setIndirectCells relies on this pairing: odd
        // suffixes are inflow, even ones outflow.
        return {{3, u"надход- ження"_s, reporting},
                {4, u"видаток"_s, reporting},
                {5, u"надход- ження"_s, previous},
                {6, u"видаток"_s, previous}};
    case Sheet::Equity: {
        // Columns 3 to 10 are grouped under the parent company's owners only in the consolidated
        // statement; in the plain one the empty group leaves them ungrouped.
        const QString owners = consolidated ? u"Належить власникам материнської компанії"_s : QString();
        QList<StatementColumn> columns = {{3, u"Зареєстрований капітал"_s, owners},
                                          {4, u"Капітал у дооцінках"_s, owners},
                                          {5, u"Додатковий капітал"_s, owners},
                                          {6, u"Резервний капітал"_s, owners},
                                          {7, u"Нерозподілений прибуток (непокритий збиток)"_s, owners},
                                          {8, u"Неоплачений капітал"_s, owners},
                                          {9, u"Вилучений капітал"_s, owners},
                                          {10, u"Всього"_s, owners}};
        // The non-controlling share and the grand total stand outside the owners' group, hence
        // their empty group header. The consolidated sheet thus has ten columns, suffixes 3 to 12,
        // against eight in the plain one.
        if (consolidated)
            columns += {{11, u"Неконтрольована частка"_s, {}}, {12, u"Разом"_s, {}}};
        return columns;
    }
    }
    return {};
}

// The cells of an indirect cash-flow line and the letters of the columns without one.
void setIndirectCells(StatementLine& line, unsigned flags)
{
    // Both letters are named once, and the Cyrillic one is written as an escape so that it can't
    // be mistaken for the Latin X in the source.
    const QString latin = u"X"_s;
    const QString cyrillic = u"\u0425"_s;
    if (flags & (InLatin | InCyr)) {
        const QString& letter = flags & InLatin ? latin : cyrillic;
        line.cells = {3, 5};
        line.crosses = {{4, letter}, {6, letter}};
    } else if (flags & (OutLatin | OutCyr | OutMixed)) {
        // The two letters are chosen separately because OutMixed differs between periods. OutLatin
        // gives X and X, OutCyr gives Х and Х, and OutMixed falls through both tests to the
        // Cyrillic letter in column 3 and the Latin one in column 5.
        const QString& first = flags & OutLatin ? latin : cyrillic;
        const QString& second = flags & OutCyr ? cyrillic : latin;
        // The whole list is replaced, not filtered, so whatever cells the line had before are
        // dropped. A line with none of the five flags passes both branches and keeps all its
        // columns.
        line.cells = {4, 6};
        line.crosses = {{3, first}, {5, second}};
    }
}

// Reads the form's sheet, columns and tables, so these must be filled in before the first row is
// converted; with an empty table list the access to its first element would break the precondition
// of at().
StatementLine makeLine(const StatementLinesRow& row, const StatementForm& form)
{
    StatementLine line;
    line.code = row.code;
    // The blanks a caption's last paragraph begins with are its indent.
    const qsizetype paragraph = row.caption.lastIndexOf(u'\n') + 1;
    // Without a "\n" lastIndexOf gives -1 and the paragraph starts at 0, so one formula serves
    // both kinds of caption. For "Валовий:\n    прибуток" the break is at 8, the paragraph starts
    // at 9, text stops at 13 and the indent is 4. The size test comes first so that a caption
    // ending in blanks isn't read past its end.
    qsizetype text = paragraph;
    while (text < row.caption.size() && row.caption.at(text) == u' ')
        ++text;
    line.indent = int(text - paragraph);
    // Joins what precedes the last paragraph, its "\n" included, to the text after the blanks,
    // giving "Валовий:\nприбуток". Blanks elsewhere, such as the double ones inside some cash-flow
    // captions, are kept as printed. The result is a string of the line's own, no longer a view of
    // the literal.
    line.caption = row.caption.left(paragraph).toString().append(row.caption.mid(text));
    line.bold = row.flags & Bold;
    line.groupBold = row.flags & GroupBold;
    line.heading = row.flags & Heading;
    line.deducted = row.flags & Deducted;
    line.title = row.flags & Title;
    line.inserted = row.flags & Inserted;
    line.table = row.flags & SecondTable && form.tables.size() > 1 ? form.tables.at(1) : form.tables.at(0);
    if (row.code == 0)
        return line;
    // Every line with a code starts with all the form's columns; only the indirect cash flow takes
    // some away afterwards.
    for (const StatementColumn& column : form.columns)
        line.cells.append(column.suffix);
    // Has to follow the loop above. Done earlier, the columns would be appended to the reduced
    // list, and an inflow line would end up with 3, 5, 3, 4, 5, 6.
    if (form.sheet == Sheet::IndirectCashFlow)
        setIndirectCells(line, row.flags);
    return line;
}

// The prefix depends on the sheet alone, not on the consolidated choice. Both cash-flow methods
// share RK and both halves of the balance share BP, so a field name identifies an amount only
// together with its table.
QString prefixOf(Sheet sheet)
{
    switch (sheet) {
    case Sheet::Assets:
    case Sheet::Liabilities: return u"BP"_s;
    case Sheet::Results: return u"FP"_s;
    case Sheet::DirectCashFlow:
    case Sheet::IndirectCashFlow: return u"RK"_s;
    case Sheet::Equity: return u"VK"_s;
    }
    return QString();
}

// The order of the steps matters: makeLine consults the form while it is still being filled, so
// sheet, tables and columns come before the loop over the rows. The lines are appended in the
// order of the row array, which is therefore the printed order.
StatementForm buildForm(Sheet sheet, bool consolidated)
{
    StatementForm form;
    form.sheet = sheet;
    form.consolidated = consolidated;
    form.prefix = prefixOf(sheet);
    form.tables = {tableName(sheet, consolidated)};
    // tableName knows only the first table of a sheet; the second one of the consolidated changes
    // in equity is added here and must stay at position 1, where makeLine looks for it.
    if (sheet == Sheet::Equity && consolidated)
        form.tables.append(u"Vk73k2"_s);
    form.captionHeader = sheet == Sheet::Assets ? u"Актив"_s : sheet == Sheet::Liabilities ? u"Пасив"_s : u"Стаття"_s;
    form.columns = columnsOf(sheet, consolidated);
    // Rows marked Inserted are skipped in the plain form: its assets go from 1050 straight to
    // 1060, while the consolidated form has 1055 between them.
    for (const StatementLinesRow& row : rowsOf(sheet))
        if (consolidated || !(row.flags & Inserted))
            form.lines.append(makeLine(row, form));
    return form;
}

// In the order of Sheet: the catalogue is indexed by it.
constexpr Sheet AllSheets[] = {Sheet::Assets,         Sheet::Liabilities,      Sheet::Results,
                               Sheet::DirectCashFlow, Sheet::IndirectCashFlow, Sheet::Equity};

} // namespace

// Gives the letter to print in a column that has no cell on this line, or a null string when no
// cross is recorded for the suffix. A column with an amount also yields the null string, so the
// result alone doesn't tell whether a cell exists.
QString StatementLine::crossAt(int suffix) const
{
    for (const Cross& cross : crosses)
        if (cross.suffix == suffix)
            return cross.letter;
    return QString();
}

// Reverses the split made in makeLine: the blanks go back in front of the last paragraph, so
// "Валовий:\nприбуток" with an indent of 4 becomes "Валовий:\n    прибуток" again.
QString StatementLine::indentedCaption() const
{
    QString shown = caption;
    // Works on a copy, leaving the stored caption without its indent. With no "\n" the position is
    // 0 and the blanks lead the text; an indent of 0 inserts nothing.
    return shown.insert(caption.lastIndexOf(u'\n') + 1, QString(indent, u' '));
}

// These names and the prefixes from prefixOf have to match the stored tables exactly. The two
// halves of the balance, and likewise the two cash-flow methods, lie in separate tables, which is
// what keeps apart equal field names such as RK3195_03 of both methods.
QString tableName(Sheet sheet, bool consolidated)
{
    switch (sheet) {
    case Sheet::Assets: return consolidated ? u"Bp73k_a"_s : u"Bp73_a"_s;
    case Sheet::Liabilities: return consolidated ? u"Bp73k_p"_s : u"Bp73_p"_s;
    case Sheet::Results: return consolidated ? u"Fp73k"_s : u"Fp73"_s;
    case Sheet::DirectCashFlow: return consolidated ? u"Rk73k_1"_s : u"Rk73_1"_s;
    case Sheet::IndirectCashFlow: return consolidated ? u"Rk73k_2"_s : u"Rk73_2"_s;
    // For the consolidated statement this is the table of the main lines only; code that needs the
    // table of 4111-4116 has to take it from the line, not from here.
    case Sheet::Equity: return consolidated ? u"Vk73k"_s : u"Vk73"_s;
    }
    return QString();
}

// Takes the column as numbered in the printed statement, whereas valueField takes the stored
// suffix. Neither the line nor the column is checked against the form, so a name comes back even
// for a cell the sheet doesn't have.
QString fieldName(Sheet sheet, int line, int column)
{
    // The balance's transition column (5 in the printed statement) is stored as _00.
    const bool balance = sheet == Sheet::Assets || sheet == Sheet::Liabilities;
    // Restricted to the balance because 5 is an ordinary column elsewhere: in the indirect cash
    // flow it is the previous period's inflow and must stay _05.
    const int suffix = balance && column == 5 ? 0 : column;
    return u"%1%2_%3"_s.arg(prefixOf(sheet)).arg(line).arg(suffix, 2, 10, QChar(u'0'));
}

QString valueField(Sheet sheet, int line, int suffix)
{
    const bool balance = sheet == Sheet::Assets || sheet == Sheet::Liabilities;
    // The balance's suffix 0 is passed on as printed column 5, which fieldName turns into _00
    // again; the other suffixes are the same in both numberings and go through unchanged.
    return fieldName(sheet, line, balance && suffix == 0 ? 5 : suffix);
}

// The reference points into a list that is never changed after it is built, so callers may keep
// it, and pointers to its lines, without copying the form.
const StatementForm& statementForm(Sheet sheet, bool consolidated)
{
    // Built once, on the first call; the language guarantees that threads arriving at the same
    // time wait for it. The loops put the plain form of a sheet directly before its consolidated
    // one, twelve forms in all, and the index below depends on that layout.
    static const QList<StatementForm> forms = [] {
        QList<StatementForm> all;
        for (const Sheet each : AllSheets)
            for (const bool set : {false, true})
                all.append(buildForm(each, set));
        return all;
    }();
    // Two places per sheet, the consolidated form second: Results is third in the order, at 2, so
    // its plain form is at 4 and its consolidated one at 5. Reordering Sheet without AllSheets
    // would return another sheet's form without any error.
    return forms.at(int(sheet) * 2 + (consolidated ? 1 : 0));
}

// The pointer leads into the form passed in and lives only as long as that form stays unchanged,
// so it mustn't be taken from a temporary. Null means the form has no such line, which is normal
// when a consolidated-only code is looked up in a plain form.
const StatementLine* findLine(const StatementForm& form, int code)
{
    // Code 0 is refused because it would otherwise match the first heading, which has no cells.
    // The search runs through the lines in printed order and stops at the first match.
    for (const StatementLine& line : form.lines)
        if (line.code == code && code != 0)
            return &line;
    return nullptr;
}

// Lists the stored amounts of a sheet line by line and, within a line, in column order; for the
// balance that means suffixes 3, 4 and then 0. Each entry names its table as well, since the
// consolidated changes in equity are spread over two.
QList<ValueFieldRef> valueFields(Sheet sheet, bool consolidated)
{
    const StatementForm& form = statementForm(sheet, consolidated);
    QList<ValueFieldRef> out;
    // Goes through the form's columns and asks the line about each, because a line of the indirect
    // cash flow may own only two of the four. Lines with code 0 are left out: they would all yield
    // the same meaningless name.
    for (const StatementLine& line : form.lines)
        for (const StatementColumn& column : form.columns)
            if (line.code != 0 && line.hasCell(column.suffix))
                out.append({line.table, valueField(sheet, line.code, column.suffix), line.code, column.suffix});
    return out;
}

} // namespace vz::finzvit
