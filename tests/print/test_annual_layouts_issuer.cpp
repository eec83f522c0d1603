// The annual report's title, contents and issuer pages, its issuer, financial-activity, securities,
// mortgage and fund sections: their placeholders, the year variants, the lists they clear, the
// sections they open, and how LibreOffice renders each of them filled.
#include "print/sections/AnnualTitleLayouts.h"
#include "print/sections/FinancialActivityLayouts.h"
#include "print/sections/FundLayouts.h"
#include "print/sections/IssuerLayouts.h"
#include "print/sections/MortgageLayouts.h"
#include "print/sections/SecuritiesLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// A procedure of the current edition's shape; those taking the report year are laid for 2010.
struct LayoutCase {
    // Besides labelling failures, the name is the key for layoutCase and the base of the RTF file
    // name in the rendering run, so two entries may not share one: the second would overwrite the
    // first's file.
    const char* name;
    // A plain function pointer, so a procedure that also takes the report year is wrapped in a
    // lambda without captures, which converts to this type and fixes the year at 2010.
    Layout layout;
    // One letter for each value in the order the section passes them: the row "%s - %s\cell
    // %s\cell %g" is "sssg". The same string chooses the sample values for the rendering run, so a
    // wrong letter here affects both checks.
    QString kinds;     // its placeholders in order: 's' a text, 'g' a number
    // A clearing procedure discards whatever the caller still holds in the list, so this flag
    // decides which result the repeated-call test expects.
    bool clears;       // empties the list before it appends
    // It concerns the rendering run alone, where a landscape section start is put before the body.
    // It says nothing about whether the layout writes a section of its own.
    bool landscape;    // a table wider than a portrait page, printed on the driver's landscape page
    // A selection, not the whole printout: values skipped between two entries are left unchecked.
    // Text values appear as their position in angle brackets, such as <6>, and a number at
    // position 4 appears as 4,5.
    QStringList shown; // what its printout shows, in order
};

// Builds the kinds string for layouts that take text only: texts(3) is "sss". Mixed rows append to
// it, so texts(9) + "ggss" describes thirteen values with numbers at positions 10 and 11.
QString texts(int count)
{
    return QString(count, u's');
}

// The one table that drives the loops over all layouts. A layout entered here is checked for
// placeholders, encoding, list handling, section marks and rendering, without any further test
// code.
const QList<LayoutCase>& layouts()
{
    // Built on the first call and kept until the program ends, so the references that layoutCase
    // hands out stay valid through a test.
    static const QList<LayoutCase> cases = {
        // Title pages, contents page and issuer data
        {"ATitlistPage",
         vz::LayoutATitlistPage,
         texts(17),
         false,
         false,
         {u"Титульний аркуш"_s,
          u"Підтверджую ідентичність та достовірність Інформації"_s,
          u"<1>"_s,
          u"<2>"_s,
          u"(посада)"_s,
          u"(підпис)"_s,
          u"(прізвище та ініціали керівника)"_s,
          u"<3>"_s,
          u"(дата)"_s,
          u"Річна інформація емітента цінних паперів"_s,
          u"за <4> рік"_s,
          u"I. Загальні відомості"_s,
          u"1. Повне найменування емітента"_s,
          u"<5>"_s,
          u"5. Міжміський код, телефон та факс"_s,
          u"<9>"_s,
          u"<10>"_s,
          u"II. Дані про дату та місце оприлюднення річної інформації"_s,
          u"1. Річна інформація розміщена у загальнодоступній інформаційній базі даних Комісії"_s,
          u"<11>"_s,
          u"2. Річна інформація опублікована у"_s,
          u"<12>"_s,
          u"<13>"_s,
          u"(номер та найменування офіційного друкованого видання)"_s,
          u"<14>"_s,
          u"<15>"_s,
          u"в мережі Інтернет"_s,
          u"<16>"_s,
          u"<17>"_s,
          u"(адреса сторінки)"_s}},
        {"ATitlist854Page",
         vz::LayoutATitlist854Page,
         texts(12),
         false,
         false,
         {u"Титульний аркуш"_s,
          u"<1>"_s,
          u"(дата реєстрації особою електронного документа)"_s,
          u"<2>"_s,
          u"(вихідний реєстраційний номер електронного документа)"_s,
          u"Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про "
          u"розкриття інформації емітентами цінних паперів, а також особами"_s,
          u"(далі - Положення)."_s,
          u"<3>"_s,
          u"<4>"_s,
          u"(посада)"_s,
          u"(місце для накладання електронного підпису"_s,
          u"(прізвище та ініціали керівника або уповноваженої особи)"_s,
          u"Річний звіт"_s,
          u"<5> (<6>)"_s,
          u"за <7> рік"_s,
          u"Рішення про затвердження річного звіту: <8>"_s,
          u"Особа, яка здійснює діяльність з оприлюднення регульованої інформації: <9>"_s,
          u"фондового ринку: <10>"_s,
          u"Дані про дату та місце оприлюднення річної інформації:"_s,
          u"Річну інформацію розміщено на власному вебсайті емітента"_s,
          u"<11>"_s,
          u"<12>"_s,
          u"(URL-адреса вебсайту)"_s,
          u"(дата)"_s}},
        {"AZmistTable",
         vz::LayoutAZmistTable,
         texts(50),
         false,
         false,
         {u"Зміст"_s, u"Відмітьте (Х), якщо відповідна інформація міститься у річній інформації"_s,
          u"1. Основні відомості про емітента"_s, u"<1>"_s, u"7. Інформація про посадових осіб емітента:"_s,
          u"1) інформація щодо освіти та стажу роботи"_s, u"<7>"_s, u"(для публічних акціонерних товариств)"_s,
          u"<9>"_s, u"12. Відомості про цінні папери емітента:"_s, u"<13>"_s,
          u"які включено до складу іпотечного покриття"_s, u"<36>"_s, u"33. Звіт про стан об'єкта нерухомості"_s,
          u"<49>"_s, u"34. Примітки:"_s, u"<50>"_s}},
        {"AUrosob1Text",
         vz::LayoutAUrosob1Text,
         texts(16),
         false,
         false,
         {u"ІІІ. Основні відомості про емітента"_s, u"1. Повне найменування"_s, u"<1>"_s,
          u"5. Статутний капітал (грн)"_s, u"<5>"_s, u"10. Органи управління підприємства"_s, u"<10>"_s,
          u"11. Банки, що обслуговують емітента"_s, u"1) найменування банку"_s, u"<11>"_s, u"6) Поточний рахунок"_s,
          u"<16>"_s}},
        {"AUrosob854Table",
         vz::LayoutAUrosob854Table,
         texts(18),
         false,
         false,
         {u"I. Загальна інформація"_s, u"1. Ідентифікаційні дані та загальна інформація"_s, u"1"_s,
          u"Повне найменування"_s, u"<1>"_s, u"Адреса електронної пошти для офіційного каналу зв'язку"_s, u"<10>"_s,
          u"18"_s, u"Структура управління особи"_s, u"<18>"_s}},
        // Issuer sections
        {"ALicenceHead",
         [](QStringList& l) { vz::LayoutALicenceHead(l, 2010); },
         {},
         false,
         false,
         {u"Інформація щодо отриманих особою ліцензій"_s, u"Вид діяльності"_s, u"Номер ліцензії"_s,
          u"Орган державної влади, що видав ліцензію"_s, u"Дата закінчення строку дії ліцензії (за наявності)"_s,
          u"1"_s, u"5"_s}},
        {"ALicenceRow", vz::LayoutALicenceRow, texts(6), false, false, {u"<1>"_s, u"<5>"_s, u"Опис"_s, u"<6>"_s}},
        {"ARa_infoHead",
         vz::LayoutARa_infoHead,
         {},
         false,
         false,
         {u"Інформація про рейтингове агентство:"_s, u"№ з/п"_s, u"Повне найменування, країна"_s,
          u"Ознака рейтингового агентства"_s, u"Дата визначення або оновлення"_s, u"Рівень кредитного рейтингу"_s}},
        {"ARa_infoRow",
         vz::LayoutARa_infoRow,
         texts(7),
         false,
         false,
         {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s, u"<5>"_s, u"<6>"_s, u"<7>"_s}},
        {"APerson_p854Head",
         vz::LayoutAPerson_p854Head,
         {},
         false,
         true,
         {u"№ з/п"_s, u"Посада"_s, u"РНОКПП"_s, u"Рік народження"_s, u"Стаж роботи (років)"_s,
          u"Повне найменування, ідентифікаційний код юридичної особи"_s,
          u"Непогашена судимість за корисливі та посадові злочини (Так/Ні)"_s, u"11"_s}},
        {"APerson_p854Row",
         vz::LayoutAPerson_p854Row,
         texts(14),
         false,
         true,
         {u"<1>"_s, u"<8>"_s, u"<9>"_s, u"<11>"_s, u"<12>"_s, u"<14>"_s}},
        {"AOrgstr854Head",
         vz::LayoutAOrgstr854Head,
         {},
         false,
         false,
         {u"6. Відокремлені підрозділи"_s, u"№ з/п"_s, u"Найменування відокремленого підрозділу"_s,
          u"Тип (філія, представництво, відділення тощо)"_s, u"Функції відокремленого підрозділу"_s, u"5"_s}},
        {"AOrgstr854Row", vz::LayoutAOrgstr854Row, texts(5), false, true, {u"<1>"_s, u"<5>"_s}},
        {"AOwner_po854Head",
         vz::LayoutAOwner_po854Head,
         {},
         false,
         true,
         {u"Інформація щодо володіння посадовими особами акціями особи"_s, u"№ з/п"_s, u"Кількість акцій, шт."_s,
          u"Кількість за типами акцій"_s, u"прості іменні"_s, u"привілейовані іменні"_s, u"9"_s}},
        {"AOwner_po854Row", vz::LayoutAOwner_po854Row, texts(9), true, true, {u"<1>"_s, u"<9>"_s}},
        {"AObslug854Table",
         vz::LayoutAObslug854Table,
         texts(12),
         false,
         false,
         {u"Повне найменування або ім'я"_s, u"<1>"_s, u"УНЗР"_s, u"<3>"_s, u"Міжміський код та телефон"_s, u"<10>"_s,
          u"Вид послуг, які надає особа"_s, u"<12>"_s}},
        {"ACp_zab854Head",
         vz::LayoutACp_zab854Head,
         {},
         false,
         false,
         {u"Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення:"_s, u"Номер ISIN"_s,
          u"Вид забезпечення"_s, u"5"_s}},
        {"ACp_zab854Row", vz::LayoutACp_zab854Row, texts(5), false, false, {u"<1>"_s, u"<5>"_s}},
        {"AOs_zab854Head",
         vz::LayoutAOs_zab854Head,
         {},
         false,
         false,
         {u"Інформація щодо всіх осіб, які надають забезпечення за зобов'язаннями емітента:"_s, u"Повне найменування"_s,
          u"Вид забезпечення"_s, u"4"_s}},
        {"AOs_zab854Row", vz::LayoutAOs_zab854Row, texts(4), false, false, {u"<1>"_s, u"<4>"_s}},
        {"ABanks854Table",
         vz::LayoutABanks854Table,
         texts(5),
         false,
         false,
         {u"<1>"_s, u"Повне найменування (в т.ч. філії, відділення банку)"_s, u"<2>"_s, u"IBAN"_s, u"<4>"_s,
          u"Валюта рахунку"_s, u"<5>"_s}},
        // Economic and financial activity
        {"AOsn_zasbTable",
         [](QStringList& l) { vz::LayoutAOsn_zasbTable(l, 2010); },
         texts(85),
         false,
         false,
         {u"Інформація про основні засоби (за залишковою вартістю)"_s, u"Найменування основних засобів"_s,
          u"Власні основні засоби, тис. грн"_s, u"на початок періоду"_s, u"1. Виробничого призначення:"_s, u"<1>"_s,
          u"<6>"_s, u"інвестиційна нерухомість"_s, u"Усього"_s, u"<84>"_s, u"Опис"_s, u"<85>"_s}},
        {"AChaktivyTable",
         [](QStringList& l) { vz::LayoutAChaktivyTable(l, 2010); },
         texts(11),
         false,
         false,
         {u"Інформація щодо вартості чистих активів"_s, u"Найменування показника"_s, u"За попередній період"_s,
          u"Розрахункова вартість чистих активів, тис.грн"_s, u"<1>"_s, u"<2>"_s, u"<10>"_s, u"Висновок"_s, u"<11>"_s}},
        {"AZobovyazHead",
         [](QStringList& l) { vz::LayoutAZobovyazHead(l, 2010); },
         texts(1),
         false,
         false,
         {u"Інформація про зобов'язання та забезпечення емітента"_s, u"Види зобов’язань"_s, u"Дата погашення"_s,
          u"Кредити банку"_s, u"X"_s, u"<1>"_s, u"у тому числі:"_s}},
        {"AZobovyazRow", vz::LayoutAZobovyazRow, texts(5), false, false, {u"<1>"_s, u"<2>"_s, u"<5>"_s}},
        {"AZobovyazSecHead",
         vz::LayoutAZobovyazSecHead,
         texts(2),
         false,
         false,
         {u"Зобов’язання за цінними паперами"_s, u"<1>"_s, u"у тому числі:"_s, u"за облігаціями"_s, u"<2>"_s}},
        {"AZobovyazBondRow", vz::LayoutAZobovyazBondRow, texts(2), false, false, {u"<1>"_s, u"X"_s, u"<2>"_s}},
        {"AZobovyazOtherSecHead",
         vz::LayoutAZobovyazOtherSecHead,
         texts(2),
         false,
         false,
         {u"за векселями (всього)"_s, u"<1>"_s, u"за іншими цінними паперами"_s, u"<2>"_s}},
        {"AZobovyazOtherSecRow",
         vz::LayoutAZobovyazOtherSecRow,
         texts(4),
         false,
         false,
         {u"<1>"_s, u"<3>"_s, u"X"_s, u"<4>"_s}},
        {"AZobovyazTotal",
         vz::LayoutAZobovyazTotal,
         texts(2),
         false,
         false,
         {u"Усього зобов'язань та забезпечень"_s, u"<1>"_s, u"Опис"_s, u"<2>"_s}},
        {"AObs_prodHead",
         vz::LayoutAObs_prodHead,
         {},
         false,
         true,
         {u"Інформація про обсяги виробництва та реалізації основних видів продукції"_s, u"№ з/п"_s,
          u"Основний вид продукції"_s, u"Обсяг виробництва"_s, u"Обсяг реалізованої продукції"_s,
          u"у відсотках до всієї виробленої продукції"_s, u"у відсотках до всієї реалізованої продукції"_s, u"8"_s}},
        {"AObs_prodRow",
         vz::LayoutAObs_prodRow,
         u"sssggsgg"_s,
         false,
         true,
         {u"<1>"_s, u"<3>"_s, u"4,5"_s, u"5,5"_s, u"<6>"_s, u"7,5"_s, u"8,5"_s}},
        {"ACvrpHead",
         vz::LayoutACvrpHead,
         {},
         false,
         false,
         {u"Інформація про собівартість реалізованої продукції"_s, u"№ з/п"_s, u"Склад витрат"_s,
          u"Відсоток від загальної собівартості реалізованої продукції (у відсотках)"_s, u"3"_s}},
        {"ACvrpRow", vz::LayoutACvrpRow, u"ssg"_s, false, false, {u"<1>"_s, u"<2>"_s, u"3,5"_s}},
        // Securities, dividends and income
        {"ADyvidend854Table",
         vz::LayoutADyvidend854Table,
         texts(21),
         false,
         false,
         {u"4. Дивіденд"_s, u"Інформація про виплату дивідендів та інших доходів за цінними паперами у звітному році"_s,
          u"Інформація про виплату дивідендів"_s, u"У звітному періоді"_s, u"за простими акціями"_s,
          u"за привілейованими акціями"_s, u"Сума нарахованих дивідендів, грн."_s, u"<1>"_s, u"<2>"_s,
          u"Спосіб виплати дивідендів"_s, u"<12>"_s, u"За результатами звітного періоду: <13>"_s,
          u"За результатами попереднього періоду: <14>"_s, u"За результатами звітного періоду: <15>"_s,
          u"За результатами попереднього періоду: <20>"_s, u"Опис"_s, u"<21>"_s}},
        {"APapery_aHead",
         vz::LayoutAPapery_aHead,
         {},
         false,
         true,
         {u"3. Цінні папери"_s, u"Інформація про випуски акцій особи"_s, u"Дата реєстрації випуску"_s,
          u"Частка у статутному капіталі (у відсотках)"_s, u"10"_s}},
        {"APapery_aRow", vz::LayoutAPapery_aRow, texts(11), false, true, {u"<1>"_s, u"<10>"_s, u"Опис"_s, u"<11>"_s}},
        {"AObmcpHead",
         vz::LayoutAObmcpHead,
         {},
         false,
         true,
         {u"Уточнення щодо наявності обмежень за акціями"_s, u"Міжнародний ідентифікаційний номер"_s,
          u"Кількість інших не голосуючих акцій, шт."_s, u"4"_s}},
        {"AObmcpRow", vz::LayoutAObmcpRow, texts(4), false, true, {u"<1>"_s, u"<4>"_s}},
        {"AOblig854Head",
         [](QStringList& l) { vz::LayoutAOblig854Head(l, 2010); },
         {},
         false,
         true,
         {u"Інформація про облігації"_s, u"Дата реєстрації випуску"_s, u"Облігації (відсоткові, цільові, дисконтні)"_s,
          u"Строк виплати процентів"_s, u"Дата погашення облігацій"_s, u"13"_s}},
        {"AOblig854Row", vz::LayoutAOblig854Row, texts(14), false, true, {u"<1>"_s, u"<13>"_s, u"Опис"_s, u"<14>"_s}},
        {"APaper_dr854Head",
         vz::LayoutAPaper_dr854Head,
         {},
         false,
         true,
         {u"Інформація про інші цінні папери"_s, u"Дата випуску"_s, u"Умови обігу та погашення"_s, u"7"_s}},
        {"APaper_dr854Row",
         vz::LayoutAPaper_dr854Row,
         texts(8),
         false,
         true,
         {u"<1>"_s, u"<7>"_s, u"Опис"_s, u"<8>"_s}},
        {"APohidcp854Head",
         vz::LayoutAPohidcp854Head,
         {},
         false,
         true,
         {u"Інформація про деривативні цінні папери"_s, u"Дата реєстрації випуску"_s, u"Серія"_s,
          u"Характеристика базового активу"_s, u"12"_s}},
        {"APohidcp854Row",
         vz::LayoutAPohidcp854Row,
         texts(9) + u"ggss"_s,
         false,
         true,
         {u"<1>"_s, u"<9>"_s, u"10,5"_s, u"11,5"_s, u"<12>"_s, u"Додаткова інформація"_s, u"<13>"_s}},
        {"AVykup854Head",
         vz::LayoutAVykup854Head,
         {},
         false,
         true,
         {u"Інформація про придбання власних акцій протягом звітного періоду"_s, u"№ з/п"_s, u"Вид дії"_s,
          u"викуп/ набуття іншим чином/ продаж/ анулювання"_s, u"Частка від статутного капіталу (у відсотках)"_s,
          u"9"_s}},
        {"AVykupRow",
         vz::LayoutAVykupRow,
         texts(10),
         false,
         true,
         {u"<1>"_s, u"<9>"_s, u"Додаткова інформація"_s, u"<10>"_s}},
        {"ADohid_vdHead",
         vz::LayoutADohid_vdHead,
         {},
         false,
         false,
         {u"III. Фінансова інформація"_s, u"1. Інформація про розмір доходу за видами діяльності особи"_s,
          u"Вид діяльності особи"_s, u"Розмір доходу особи"_s, u"Відсоткове вираження"_s, u"3"_s}},
        {"ADohid_vdRow", vz::LayoutADohid_vdRow, u"sssg"_s, false, false, {u"<1> - <2>"_s, u"<3>"_s, u"4,5"_s}},
        {"AGar_to854Head",
         vz::LayoutAGar_to854Head,
         {},
         false,
         true,
         {u"Інформація про забезпечення випуску боргових цінних паперів"_s, u"Дата реєстрації випуску"_s,
          u"Сума забезпечення"_s, u"8"_s}},
        {"AGar_to854Row",
         vz::LayoutAGar_to854Row,
         texts(9),
         false,
         true,
         {u"<1>"_s, u"<8>"_s, u"Додаткова інформація"_s, u"<9>"_s}},
        // Mortgage bonds and certificates
        {"AOblig_ipHead",
         vz::LayoutAOblig_ipHead,
         {},
         false,
         true,
         {u"Інформація про випуски іпотечних облігацій"_s, u"1"_s, u"20"_s}},
        {"AOblig_ipRow", vz::LayoutAOblig_ipRow, texts(21), false, true, {u"Опис"_s, u"<21>"_s}},
        {"ARozm_ipHead",
         vz::LayoutARozm_ipHead,
         {},
         false,
         true,
         {u"Інформація про склад, структуру і розмір іпотечного покриття"_s,
          u"Інформація про розмір іпотечного покриття та його співвідношення"_s, u"№ з/п"_s,
          u"Розмір іпотечного покриття на звітну дату, грн"_s, u"(коефіцієнт іпотечного покриття)"_s, u"7"_s}},
        {"ARozm_ipRow", vz::LayoutARozm_ipRow, texts(7), false, true, {u"<1>"_s, u"<7>"_s}},
        {"AZob_ipHead",
         vz::LayoutAZob_ipHead,
         {},
         false,
         true,
         {u"Інформація щодо співвідношення розміру іпотечного покриття"_s, u"№ з/п"_s,
          u"Розмір іпотечного покриття, грн"_s, u"дата"_s, u"сума"_s, u"7"_s}},
        {"AZob_ipRow", vz::LayoutAZob_ipRow, texts(8), false, true, {u"<1>"_s, u"<7>"_s, u"Опис"_s, u"<8>"_s}},
        {"AZminy_iaHead",
         vz::LayoutAZminy_iaHead,
         {},
         false,
         true,
         {u"Інформація про заміни іпотечних активів"_s, u"Дата виникнення змін"_s,
          u"Іпотечні активи, щодо яких відбулась заміна"_s, u"Причини заміни або включення"_s,
          u"виключені зі складу іпотечного покриття"_s, u"включені до складу іпотечного покриття"_s, u"9"_s}},
        {"AZminy_iaRow", vz::LayoutAZminy_iaRow, texts(10), false, true, {u"<1>"_s, u"<9>"_s, u"Опис"_s, u"<10>"_s}},
        {"AStr_ipTable",
         vz::LayoutAStr_ipTable,
         texts(90),
         false,
         true,
         {u"Відомості про структуру іпотечного покриття"_s, u"Частка складової:"_s,
          u"в загальному розмірі іпотечного покриття"_s, u"за звітний період"_s, u"сума, грн"_s,
          u"I. Іпотечні активи (всього), в тому числі:"_s, u"100"_s, u"<1>"_s, u"100"_s, u"<2>"_s, u"<6>"_s,
          u"посвідчені заставною"_s, u"II. Інші активи (всього), в тому числі:"_s,
          u"3. Цінні папери гарантовані державою"_s, u"<83>"_s, u"<90>"_s}},
        {"APrava_iaTable",
         vz::LayoutAPrava_iaTable,
         texts(7),
         false,
         false,
         {u"Відомості щодо підстав виникнення"_s, u"Частка в загальному розмірі іпотечних активів"_s, u"у відсотках"_s,
          u"грн"_s, u"Видача (надання) кредитів, позик, забезпечених іпотекою"_s, u"<1>"_s, u"<2>"_s,
          u"Договір відступлення права вимоги"_s, u"Інша підстава"_s, u"<5>"_s, u"<6>"_s, u"<7>"_s}},
        {"ABorgTable",
         vz::LayoutABorgTable,
         texts(25),
         false,
         false,
         {u"Інформація про наявність прострочених боржником строків"_s, u"Строк прострочених платежів"_s,
          u"Частка в сукупному розмірі іпотечного покриття"_s, u"До 30 днів"_s, u"<1>"_s, u"<5>"_s, u"Понад 180 днів"_s,
          u"<25>"_s}},
        {"AVyp_isHead",
         vz::LayoutAVyp_isHead,
         {},
         false,
         false,
         {u"Інформація про випуски іпотечних сертифікатів"_s, u"1"_s, u"16"_s}},
        {"AVyp_isRow", vz::LayoutAVyp_isRow, texts(17), false, true, {u"Опис"_s, u"<17>"_s}},
        {"ARstr_iaHead",
         vz::LayoutARstr_iaHead,
         {},
         false,
         true,
         {u"Інформація щодо реєстру іпотечних активів"_s, u"№ з/п"_s, u"Кількість власників (осіб)"_s,
          u"Обсяг в обігу (грн)"_s, u"Сума платежів за іпотечними сертифікатами участі"_s,
          u"іпотечних сертифікатів участі"_s, u"сумарний розмір процентів"_s, u"10"_s}},
        {"ARstr_iaRow", vz::LayoutARstr_iaRow, texts(11), false, true, {u"<1>"_s, u"<10>"_s, u"Опис"_s, u"<11>"_s}},
        // Construction-financing fund
        {"AFonTable",
         vz::LayoutAFonTable,
         texts(7),
         false,
         false,
         {u"Повне найменування фінансової установи, що створила ФОН"_s, u"<1>"_s, u"Дата створення ФОН"_s, u"<5>"_s,
          u"Строк дії ФОН"_s, u"<6>"_s, u"Опис"_s, u"<7>"_s}},
        {"ASert_fonHead",
         vz::LayoutASert_fonHead,
         {},
         false,
         true,
         {u"Інформація про випуски сертифікатів ФОН"_s, u"1"_s, u"12"_s}},
        {"ASert_fonRow", vz::LayoutASert_fonRow, texts(13), false, true, {u"Опис"_s, u"<13>"_s}},
        {"AO_fonHead",
         vz::LayoutAO_fonHead,
         {},
         true,
         false,
         {u"Інформація про осіб, що володіють сертифікатами ФОН"_s, u"Повне найменування власника сертифікатів ФОН"_s,
          u"Дата внесення до реєстру"_s, u"Кількість за видами сертифікатів ФОН"_s, u"іменні"_s, u"на пред'явника"_s}},
        {"AO_fonRow", vz::LayoutAO_fonRow, texts(8), true, false, {u"<1>"_s, u"<8>"_s}},
        {"AO_fonFzHead",
         vz::LayoutAO_fonFzHead,
         {},
         true,
         false,
         {u"Ім'я власника сертифікатів ФОН"_s, u"Дата внесення до реєстру"_s, u"Кількість сертифікатів, шт."_s,
          u"Кількість за видами сертифікатів ФОН"_s, u"іменні"_s, u"на пред'явника"_s}},
        {"AO_fonFzRow", vz::LayoutAO_fonFzRow, texts(6), true, false, {u"<1>"_s, u"<6>"_s}},
        {"AO_fonTotal", vz::LayoutAO_fonTotal, texts(4), true, false, {u"Усього"_s, u"<1>"_s, u"<4>"_s}},
        {"ACha_fonHead",
         vz::LayoutACha_fonHead,
         {},
         true,
         false,
         {u"Розрахунок вартості чистих активів ФОН"_s, u"(на кінець звітного періоду)"_s, u"Назва ФОН"_s,
          u"Кількість сертифікатів ФОН, шт."_s, u"вартість майна ФОН, грн"_s, u"чисті активи ФОН, грн"_s,
          u"за попередній звітний період, грн"_s, u"1"_s, u"7"_s}},
        {"ACha_fonRow", vz::LayoutACha_fonRow, texts(8), true, false, {u"<1>"_s, u"<7>"_s, u"Опис"_s, u"<8>"_s}},
        {"APrav_FonHead", vz::LayoutAPrav_FonHead, {}, false, false, {u"Правила ФОН"_s}},
        {"APrav_FonTable",
         vz::LayoutAPrav_FonTable,
         texts(4),
         false,
         false,
         {u"Повне найменування фінансової установи, що створила ФОН"_s, u"<1>"_s,
          u"Ідентифікаційний код юридичної особи емітента"_s, u"<2>"_s, u"Правила ФОН"_s, u"<4>"_s}},
    };
    return cases;
}

// Keeps the entries separate, one for each line of RTF, for checks that index a line, look at its
// neighbour or compare a whole entry.
QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// Joins the entries with a carriage return and line feed, which is why expected strings that run
// over several lines contain \r\n. Use it for patterns that cross lines and for counts over the
// whole layout.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

// Overload for the procedures that take the report year. It calls them directly, so a test can ask
// for an edition other than the 2010 one fixed in the table.
template <typename Year>
QString text(Year layout, int year)
{
    // The list starts empty on each call, so the result holds a single edition and two years can
    // be compared as whole strings.
    QStringList list;
    layout(list, year);
    return vz::layout::text(list);
}

// Finds an entry by its printed name, so tables of expectations can name a layout by string and
// still run the same procedure, with the same fixed year, as the loops do.
const LayoutCase& layoutCase(const char* name)
{
    return vz::test::caseNamed(layouts(), name);
}

} // namespace

// The sections fill these layouts by position, so a placeholder that is added, dropped or swapped
// shifts the values after it into the wrong cells. Comparing with the kinds string catches a
// changed count as well as a %s that has become a %g.
TEST(AnnualIssuerLayouts, EachTakesTheValuesItsSectionPassesInOrder)
{
    for (const LayoutCase& c : layouts())
        vz::test::expectPlaceholdersInOrder(lines(c.layout), c.kinds, c.name);
}

// Checks the raw form of the lines before any values are filled in. The finished document is
// encoded as Windows-1251 in one pass, so the layouts hold plain characters rather than escapes,
// and each character must exist in that code page.
TEST(AnnualIssuerLayouts, AreFlatRtfInWindows1251OfGridRows)
{
    for (const LayoutCase& c : layouts()) {
        const QStringList list = lines(c.layout);
        const QString all = vz::layout::text(list);
        // Braces open and close groups in RTF. Without groups, formatting set in one line lasts
        // into the lines after it, which the records that set no font size depend on.
        EXPECT_FALSE(all.contains(u'{') || all.contains(u'}')) << c.name;
        // The pattern is a backslash followed by an apostrophe, the start of an RTF byte escape.
        // Plain apostrophes, as in зобов'язання, are allowed.
        EXPECT_FALSE(all.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        // Walks code points rather than UTF-16 units, so a character outside the basic plane is
        // reported once with its real number instead of as two surrogates.
        for (const char32_t ch : all.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        for (qsizetype i = 0; i < list.size(); ++i) {
            // The line ends are added when the entries are joined. A break inside an entry would
            // make one entry two lines and upset every check that counts or indexes entries.
            EXPECT_FALSE(list[i].contains(u'\n') || list[i].contains(u'\r')) << c.name << " line " << i;
            if (list[i].startsWith(u"\\trowd"_s)) {
                // The border settings must be the very next entry after a row definition starts.
                // value() gives an empty string past the end, so a \trowd in the last entry fails
                // the check instead of reading outside the list.
                EXPECT_TRUE(list.value(i + 1).startsWith(u"\\trbrdrl\\brdrs\\trbrdrt"_s)) << c.name << " line " << i;
            }
        }
        // Every row defined is ended.
        EXPECT_EQ(all.count(u"\\trowd"_s), all.count(u"\\row"_s)) << c.name;
    }
}

// Callers either gather many rows in one list or reuse a list for each record, and the two kinds
// of procedure are not interchangeable: a row that suddenly clears loses the earlier rows, and one
// that stops clearing repeats them.
TEST(AnnualIssuerLayouts, TheHolderAndNetAssetPartsClearTheListAndTheOthersAppend)
{
    for (const LayoutCase& c : layouts()) {
        // The reference result of a single call. An appending layout must give exactly this again
        // on each further call, so the comparison also shows that the output does not depend on
        // what the list already holds.
        const QStringList once = lines(c.layout);
        // The first entry stands for the output of an earlier section. It has to survive an
        // appending layout and vanish with a clearing one.
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        // For a clearing layout two calls equal one call; for the others the expected list is
        // "kept" followed by the same lines twice. Whole lists are compared, so a line that is
        // lost, doubled or moved shows up.
        EXPECT_EQ(list, c.clears ? once : QStringList{u"kept"_s} + once + once) << c.name;
    }
    // The officials' shareholdings: one list formatted per shareholder holds one row.
    QStringList list;
    // Two calls stand for two shareholders. The caller must format and print the list after each
    // call, because the next call empties it.
    vz::LayoutAOwner_po854Row(list);
    vz::LayoutAOwner_po854Row(list);
    EXPECT_EQ(vz::layout::text(list).count(u"\\row"_s), 1);
    // The holders' heads and rows laid in turn into the same two lists.
    QStringList heads, rows;
    // One list carries the heads and the other the rows. The order of the calls matters here: each
    // list ends up with the last layout written to it, whatever stood there before.
    vz::LayoutAO_fonHead(heads);
    vz::LayoutAO_fonRow(rows);
    vz::LayoutAO_fonFzRow(rows);
    vz::LayoutAO_fonFzHead(heads);
    // Equality with a fresh run shows that nothing of the first head is left, neither before nor
    // after the new lines.
    EXPECT_EQ(heads, lines(vz::LayoutAO_fonFzHead));
    // This column title belongs to the first head only, so finding it would mean that the second
    // head was added after the first.
    EXPECT_FALSE(vz::layout::text(heads).contains(u"Повне найменування власника"_s));
    // The first row has 8 placeholders and the second 6. A count of 14 would mean the second call
    // had appended, and the values would then no longer fit.
    EXPECT_EQ(vz::layout::placeholderCount(rows), 6);
    // The total clears the list as well, so the holders' rows must already have been formatted and
    // printed when it is laid; afterwards only its own 4 placeholders remain.
    vz::LayoutAO_fonTotal(rows);
    EXPECT_TRUE(vz::layout::text(rows).contains(u"\\qr\\b Усього\\cell"_s));
    EXPECT_EQ(vz::layout::placeholderCount(rows), 4);
}

// The year selects the wording of both the heading and the column titles, and the change falls
// between 2009 and 2010. The tests use these two neighbouring years so that a threshold moved by
// one year is noticed.
TEST(AnnualIssuerLayouts, LicencesHeadingAndHeaderFollowTheEdition)
{
    const QString older = text(vz::LayoutALicenceHead, 2009);
    const QString current = text(vz::LayoutALicenceHead, 2010);
    EXPECT_TRUE(older.startsWith(
        u"\\pard\\b\\fs24 12. Інформація про одержані ліцензії (дозволи) на окремі види діяльності\\par\r\n"_s));
    EXPECT_TRUE(current.startsWith(u"\\pard\\b\\fs24 Інформація щодо отриманих особою ліцензій\\par\r\n"_s));
    // The older column titles are bold (\b) while the current ones switch bold off (\b0), so the
    // editions differ in formatting as well as in words. The match takes in the whole header row
    // up to \row.
    EXPECT_TRUE(older.contains(u"\\pard\\intbl\\nowidctlpar\\qc\\b\\fs22 Вид діяльності\\cell Номер ліцензії (дозволу)"
                               u"\\cell Дата видачі\\cell Державний орган, що видав\\cell "
                               u"Дата закінчення дії ліцензії (дозволу)\\cell\\row"_s));
    EXPECT_TRUE(current.contains(u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\fs22 Вид діяльності\\cell Номер ліцензії\\cell "
                                 u"Дата видачі\\cell Орган державної влади, що видав ліцензію\\cell "
                                 u"Дата закінчення строку дії ліцензії (за наявності)\\cell\\row"_s));
    // Two editions only: every year before the first threshold is the older one, every year from it the current.
    EXPECT_EQ(text(vz::LayoutALicenceHead, 2000), older);
    // Together with the year 2000 above, a year far from the threshold shows that the choice is a
    // comparison with a limit and not a match on single years.
    EXPECT_EQ(text(vz::LayoutALicenceHead, 2025), current);
    EXPECT_TRUE(current.contains(u"\\trowd\\trgaph28\\trleft80\\trrh200\r\n"_s));
    // The layout ends with the finished row of column numbers, so the first licence row can follow
    // directly with its own row definition.
    EXPECT_TRUE(current.endsWith(u"\\pard\\intbl\\qc\\b0 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell\\row"_s));
}

// Only the headings depend on the year. The 2009 form numbers them 1, 2 and 3 under a chapter
// title XII, and the chapter title is written by the fixed-assets table because that layout comes
// first in the chapter.
TEST(AnnualIssuerLayouts, FinancialActivityHeadingsAreNumberedBefore2010)
{
    const QString older = text(vz::LayoutAOsn_zasbTable, 2009);
    const QString current = text(vz::LayoutAOsn_zasbTable, 2010);
    // The older edition opens with two heading paragraphs and the current one with a single
    // paragraph. The pattern runs into \trowd, so an extra paragraph between heading and table
    // would fail.
    EXPECT_TRUE(older.startsWith(
        u"\\pard\\nowidctlpar\\b\\qc\\fs28 XII. Інформація про господарську та фінансову діяльність емітента\\par\r\n"
        u"\\pard\\b\\ql\\fs24 1. Інформація про основні засоби емітента (за залишковою вартістю)\\par\r\n\\trowd"_s));
    EXPECT_TRUE(current.startsWith(
        u"\\pard\\nowidctlpar\\b\\ql\\fs24 Інформація про основні засоби (за залишковою вартістю)\\par\r\n\\trowd"_s));
    EXPECT_FALSE(current.contains(u"XII."_s));
    // Apart from the headings the two are one table.
    EXPECT_EQ(older.mid(older.indexOf(u"\\trowd"_s)), current.mid(current.indexOf(u"\\trowd"_s)));
    // Both editions take the same 85 values, so a section can fill either one without looking at
    // the year. The joined text is passed as a list of one entry, which leaves the count
    // unchanged.
    EXPECT_EQ(vz::layout::placeholderCount({older}), 85);

    EXPECT_TRUE(
        text(vz::LayoutAChaktivyTable, 2009)
            .startsWith(u"\\pard\\nowidctlpar\\b\\fs24 2. Інформація щодо вартості чистих активів емітента\\par"_s));
    EXPECT_TRUE(text(vz::LayoutAChaktivyTable, 2010)
                    .startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 Інформація щодо вартості чистих активів\\par"_s));
    // The current and older headings have the same words here. What differs is the number 3 in
    // front and the explicit left alignment (\ql) of the current form.
    EXPECT_TRUE(
        text(vz::LayoutAZobovyazHead, 2009)
            .startsWith(
                u"\\pard\\nowidctlpar\\b\\fs24 3. Інформація про зобов'язання та забезпечення емітента\\par"_s));
    EXPECT_TRUE(
        text(vz::LayoutAZobovyazHead, 2010)
            .startsWith(
                u"\\pard\\nowidctlpar\\ql\\b\\fs24 Інформація про зобов'язання та забезпечення емітента\\par"_s));
    // The bonds' head has one form: the section exists from 2010 on.
    EXPECT_EQ(text(vz::LayoutAOblig854Head, 2009), text(vz::LayoutAOblig854Head, 2010));
}

// Section marks have to balance across layouts that are printed one after another: some open and
// close a section themselves, others open one and leave it to a later part. A mark too many or too
// few changes the page breaks and the page orientation of whatever follows.
TEST(AnnualIssuerLayouts, SectionsOpenAndCloseWhereTheFormsDo)
{
    const struct {
        const char* name;
        QString starts;
        // Not the same as closing its own section. AVyp_isHead has one break, but it comes at the
        // very start and ends the section before it; the section it then opens stays open.
        int breaks;   // the section breaks it writes
        // Left empty for a layout that does not end with a break. Every text ends with the empty
        // string, so the check then passes without testing anything.
        QString ends; // what it ends with, when it closes its section
    } sections[] = {
        {"ATitlistPage", u"\\sectd\r\n"_s, 1, u"\r\n\\pard\\sect"_s},
        {"ATitlist854Page", u"\\sectd\r\n"_s, 1, u"\r\n\\pard\\sect"_s},
        {"AZmistTable", u"\\sectd\r\n"_s, 1, u"\r\n\\pard\\sect"_s},
        {"AUrosob1Text", u"\\sectd\r\n"_s, 0, {}},
        {"AOrgstr854Head", u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905\r\n"_s, 0, {}},
        {"ACvrpHead", u"\\sectd\\lndscpsxn\\pgwsxn11906\\pghsxn16838 \r\n"_s, 0, {}},
        {"ABorgTable", u"\\sectd\r\n"_s, 0, {}},
        {"AVyp_isHead", u"\\pard\\sect\r\n\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906\r\n"_s, 1, {}},
        {"ACha_fonHead", u"\\sectd\r\n"_s, 0, {}},
    };
    for (const auto& s : sections) {
        // Goes through the table entry, so a layout that takes a year is checked in its 2010 form.
        const QString all = text(layoutCase(s.name).layout);
        EXPECT_TRUE(all.startsWith(s.starts)) << s.name;
        EXPECT_TRUE(all.endsWith(s.ends)) << s.name;
        EXPECT_EQ(all.count(u"\\sectd"_s), 1) << s.name;
        // "\sect" is also the beginning of "\sectd", so the first count includes both marks. For
        // AVyp_isHead that is 2 minus 1, leaving one real break.
        EXPECT_EQ(all.count(u"\\sect"_s) - all.count(u"\\sectd"_s), s.breaks) << s.name;
    }
    // The others open and end no section of their own.
    for (const LayoutCase& c : layouts()) {
        // Starts as false for each layout and becomes true when the name occurs in the table
        // above, which excludes exactly those layouts from the check that follows.
        bool listed = false;
        for (const auto& s : sections)
            listed = listed || qstrcmp(s.name, c.name) == 0;
        if (!listed) {
            // Searching for the shorter mark covers both cases at once, since it is found in a
            // section opening as well as in a break.
            EXPECT_FALSE(text(c.layout).contains(u"\\sect"_s)) << c.name;
        }
    }
    // It leaves its section open and ends with an empty paragraph, so the text printed next starts
    // below the bank details in the same section.
    EXPECT_TRUE(text(vz::LayoutAUrosob1Text).endsWith(u"\r\n\\pard\\par"_s));
}

// The lines the section prints rely on as they stand.
TEST(AnnualIssuerLayouts, HeadingsAndRowsTheSectionsRelyOnStandAsWritten)
{
    // Each string is a complete entry of the list, including a trailing blank where there is one.
    // Changing a single space or control word in the layout therefore calls for a change here too.
    const struct {
        const char* name;
        QString line;
    } exact[] = {
        {"AOrgstr854Head", u"\\pard\\b\\i\\fs24 6. Відокремлені підрозділи\\b0\\i0\\par"_s},
        {"ADohid_vdHead", u"\\pard\\nowidctlpar\\b\\qc\\fs24 III. Фінансова інформація\\b0\\par"_s},
        {"ADohid_vdHead",
         u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 1. Інформація про розмір доходу за видами діяльності особи\\b0\\i0\\par"_s},
        {"ADohid_vdRow", u"\\pard\\intbl\\nowidctlpar\\qc\\b0 %s - %s\\cell %s\\cell %g\\cell\\row"_s},
        {"APapery_aHead", u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Цінні папери\\b0\\i0\\par"_s},
        {"APrav_FonHead", u"\\pard\\par\\qc\\b\\fs24 Правила ФОН\\par"_s},
        {"AZobovyazHead",
         u"\\pard\\nowidctlpar\\ql\\b\\fs24 Інформація про зобов'язання та забезпечення емітента\\par"_s},
        {"ACvrpHead", u"\\sectd\\lndscpsxn\\pgwsxn11906\\pghsxn16838 "_s},
        {"AVyp_isHead", u"\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s},
        {"ALicenceHead", u"\\pard\\b\\fs24 Інформація щодо отриманих особою ліцензій\\par"_s},
        {"AUrosob854Table", u"\\pard\\nowidctlpar\\b\\qc\\fs24 I. Загальна інформація\\b0\\par"_s},
        {"ADyvidend854Table", u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 4. Дивіденд\\b0\\i0\\par"_s},
    };
    // contains() on a string list compares whole entries and does not search inside them. A line
    // that merely has the expected text as a part of it fails.
    for (const auto& e : exact)
        EXPECT_TRUE(lines(layoutCase(e.name).layout).contains(e.line)) << e.name << ": " << e.line.toStdString();
}

// Reads the contents page back from its RTF and sorts the item lines by their last cell: a %s
// means the item takes a mark, an empty cell means it only introduces the items beneath it. An
// item line of neither kind is reported with its text.
TEST(AnnualIssuerLayouts, ContentsPageMarksEveryItemButTheGroupLines)
{
    const QStringList list = lines(vz::LayoutAZmistTable);
    QStringList groups;
    int marks = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The prefix singles out item lines: a table paragraph, left aligned, not bold, 12 points.
        // Headings and row definitions do not start this way and are passed over.
        if (!list[i].startsWith(u"\\pard\\intbl\\ql\\b0\\fs24 "_s))
            continue;
        QString line = list[i];
        // A row that does not end in this entry continues in the next one. Without joining them
        // the last cell would be missing and the item could not be classified.
        if (!line.endsWith(u"\\row"_s))
            line += list[i + 1]; // a line the form breaks
        if (line.endsWith(u"\\cell\\qc %s\\cell\\row"_s))
            ++marks;
        else if (line.endsWith(u"\\cell\\qc\\cell\\row"_s))
            groups << line.mid(23, 3);
        else
            ADD_FAILURE() << line.toStdString();
    }
    // The layout takes 50 values. These 49 are the marks, and the fiftieth is the text of the
    // notes in item 34, whose line has another form and is not counted here.
    EXPECT_EQ(marks, 49);
    // The prefix is 23 characters long, so three characters from there give the item number: "7. "
    // with its blank, but "12." without one, because the second digit takes up a place.
    EXPECT_EQ(groups, QStringList({u"7. "_s, u"12."_s, u"14."_s, u"19."_s}));
    // Item 20's two lines meet with one blank between its words; item 11 begins with one blank.
    const qsizetype twenty = list.indexOf(QRegularExpression(u".*20\\. Інформація про наявність.*"_s));
    // indexOf gives -1 when no line matches, and that must not be used as an index below, so the
    // test stops here.
    ASSERT_GE(twenty, 0);
    // RTF readers ignore the line break between two entries, so the blank between "включено" and
    // "до" has to be in the text itself. It stands at the end of the first entry, and the next one
    // begins without a blank.
    EXPECT_TRUE(list[twenty].endsWith(u"які включено "_s));
    EXPECT_EQ(list[twenty + 1], u"до складу іпотечного покриття\\cell\\qc %s\\cell\\row"_s);
    // The first blank after \fs24 only ends the control word and is not printed. The second one is
    // the blank that the reader sees before the number.
    EXPECT_TRUE(vz::layout::text(list).contains(u"\\fs24  11. Інформація про юридичних осіб"_s));
    // Four blanks follow the control word, of which three are printed and indent the sub-item.
    EXPECT_TRUE(vz::layout::text(list).contains(u"\\fs24    5) інформація про викуп"_s));
    // The notes row is the last one, and the section break must follow directly after it. The
    // value goes on a line of its own within the cell, after \par.
    EXPECT_TRUE(
        vz::layout::text(list).contains(u"\\pard\\intbl\\qj 34. Примітки:\\par %s\\cell\\row\r\n\\pard\\sect"_s));
}

// Some labels on the title pages are passed in as values, so the caller decides the wording and
// the layout fixes only the place. The test ties those places to their cells, where a swapped pair
// of values would otherwise still give a valid page.
TEST(AnnualIssuerLayouts, TitlePagesPutTheCallersPartsWhereTheFormHasThem)
{
    const QStringList older = lines(vz::LayoutATitlistPage);
    // Item 6 is an insertion line; the third place's label and the cell under it are values too.
    EXPECT_EQ(older.count(u"%s"_s), 1);
    const QString all = vz::layout::text(older);
    // Underlining is switched off again right after the value. With no groups in the layout it
    // would otherwise run on into the following cells.
    EXPECT_TRUE(all.contains(u"\\ul %s\\ul0\\cell"_s));
    // The first cell takes the label of the place of publication, not the publication itself. Only
    // "в мережі Інтернет" is fixed text in this row.
    EXPECT_TRUE(
        all.contains(u"\\pard\\intbl\\ql\\fs24 %s\\cell\\qc %s\\cell\\ql в мережі Інтернет\\cell\\qc %s\\cell\\row"_s));
    EXPECT_TRUE(
        all.contains(u"\\pard\\intbl\\ql\\fs24 %s\\cell\\qc\\fs20 (адреса сторінки)\\cell\\cell (дата)\\cell\\row"_s));
    EXPECT_TRUE(all.contains(u"(номер та найменування офіційного друкованого видання) \\cell"_s));
    EXPECT_TRUE(all.contains(u"\\cellx4800"_s));
    // An empty last value leaves the first cell of the last row empty.
    QVariantList values = vz::test::numberedValues(17);
    // Index 16 is the seventeenth and last value. It is replaced by an empty string while the list
    // keeps its length, so the other values stay in their places.
    values[16] = QString();
    // The cell is empty but its \cell mark remains, so "(адреса сторінки)" stays in the second
    // column and does not move to the left.
    EXPECT_TRUE(
        vz::layout::fill(older, values).contains(u"\\pard\\intbl\\ql\\fs24 \\cell\\qc\\fs20 (адреса сторінки)"_s));

    const QStringList current = lines(vz::LayoutATitlist854Page);
    // This is a comparison with a whole entry, so the blank at its end counts: the sentence goes
    // on in the next entry, and without the blank two words would run together.
    EXPECT_TRUE(
        current.contains(u"\\pard\\par\\intbl\\b0\\fs24 Підтверджую ідентичність та достовірність інформації, що "
                         u"розкрита відповідно до вимог Положення про розкриття інформації "_s));
    // The expression must match the entire entry, hence the .* at both ends. The position is
    // needed because the text carries on in the entry that follows.
    const qsizetype place = current.indexOf(QRegularExpression(u".*\\(місце для накладання.*"_s));
    ASSERT_GE(place, 0);
    EXPECT_TRUE(current[place].endsWith(u"уповноваженої особи емітента/особи, "_s));
    EXPECT_TRUE(current[place + 1].startsWith(
        u"яка надає забезпечення, що базується на кваліфікованому сертифікаті відкритого ключа)\\cell\\cell "_s));
    // \clvmgf starts a vertically merged cell and \clvmrg continues it in a row below. Both have
    // the same right edge, 3415 twips, so that the signature cell lines up across the rows.
    EXPECT_TRUE(vz::layout::text(current).contains(u"\\clvmgf\\clvertalt\\cellx3415"_s));
    EXPECT_TRUE(vz::layout::text(current).contains(u"\\clvmrg\\clvertalt\\cellx3415"_s));
}

// In the two transfer rows each share cell holds two values, the reporting period first and the
// previous one below it. The values therefore run cell by cell: 13 and 14 for the first cell, 15
// and 16 for the second, then 17 to 20 for the next row.
TEST(AnnualIssuerLayouts, DividendsTakeTwoPeriodsPerShareCellInTheTransferRows)
{
    // The numbered values print their own position, so a pattern such as <13> before <14> proves
    // which value lands in which place.
    const QString filled = vz::layout::fill(lines(vz::LayoutADyvidend854Table), vz::test::numberedValues(21));
    EXPECT_TRUE(filled.contains(
        u"\\cell\\qc За результатами звітного періоду: <13>\\par За результатами попереднього періоду: <14>\\cell "
        u"За результатами звітного періоду: <15>\\par За результатами попереднього періоду: <16>\\cell\\row"_s));
    // The pair for the last cell of the second transfer row. If the order were by period instead
    // of by cell, 19 and 20 would not meet in one cell.
    EXPECT_TRUE(filled.contains(u"періоду: <19>\\par За результатами попереднього періоду: <20>\\cell\\row"_s));
    EXPECT_TRUE(filled.startsWith(u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 4. Дивіденд\\b0\\i0\\par\r\n"_s));
    // Value 21 is the description in the closing row. The empty paragraph after it ends the table,
    // so that a following table does not join on to it.
    EXPECT_TRUE(filled.endsWith(u"\\cellx10000\r\n\\pard\\intbl\\ql Опис\\cell\\qj <21>\\cell\\row\r\n\\pard\\par"_s));
}

// The number row is the last line of each of these heads and shows how many columns the records
// below it must fill. The test compares it with the cells defined for it, which catches a column
// added in only one of the two places.
TEST(AnnualIssuerLayouts, ColumnNumberRowsCountTheColumnsWithoutAGap)
{
    const struct {
        const char* name;
        int columns;
    } heads[] = {
        {"ALicenceHead", 5},     {"ARa_infoHead", 5},     {"APerson_p854Head", 11}, {"AOrgstr854Head", 5},
        {"AOwner_po854Head", 9}, {"ACp_zab854Head", 5},   {"AOs_zab854Head", 4},    {"AObs_prodHead", 8},
        {"ACvrpHead", 3},        {"APapery_aHead", 10},   {"AObmcpHead", 4},        {"AOblig854Head", 13},
        {"APaper_dr854Head", 7}, {"APohidcp854Head", 12}, {"AVykup854Head", 9},     {"ADohid_vdHead", 3},
        {"AGar_to854Head", 8},   {"AOblig_ipHead", 20},   {"ARozm_ipHead", 7},      {"AZob_ipHead", 7},
        {"AZminy_iaHead", 9},    {"AVyp_isHead", 16},     {"ARstr_iaHead", 10},     {"ASert_fonHead", 12},
        {"ACha_fonHead", 7},
    };
    for (const auto& h : heads) {
        const QStringList list = lines(layoutCase(h.name).layout);
        // Built as it stands in the line: for 3 columns " 1\cell 2\cell 3\cell". The leading blank
        // is the one that ends the control word before the 1.
        QString numbers;
        for (int i = 1; i <= h.columns; ++i)
            numbers += u' ' + QString::number(i) + u"\\cell"_s;
        // Only the end of the line is compared, because alignment and font settings in front of
        // the numbers differ from head to head.
        EXPECT_TRUE(list.last().endsWith(numbers + u"\\row"_s)) << h.name << ": " << list.last().toStdString();
        // The row defines as many cells as it numbers.
        qsizetype at = list.size() - 2;
        // Counts backwards from the entry before the number row. The layouts write one cell
        // boundary for each entry, so the unbroken run of \cellx entries is the definition of that
        // last row; an earlier row's cells are cut off by the first entry without one.
        int defined = 0;
        while (at >= 0 && list[at].contains(u"\\cellx"_s)) {
            ++defined;
            --at;
        }
        EXPECT_EQ(defined, h.columns) << h.name;
    }
}

// A font size stays in force until another one is set. These records set none and so print in the
// last size of the head before them; a size changed at the end of a head changes its rows too.
TEST(AnnualIssuerLayouts, MortgageAndFundRecordsKeepTheSizeTheirHeadSets)
{
    // No size command of any kind may appear in a record. A description line inside the record
    // follows the same rule.
    for (const Layout record :
         {vz::LayoutAOblig_ipRow, vz::LayoutARozm_ipRow, vz::LayoutAZob_ipRow, vz::LayoutAZminy_iaRow,
          vz::LayoutAVyp_isRow, vz::LayoutARstr_iaRow, vz::LayoutASert_fonRow, vz::LayoutAO_fonRow,
          vz::LayoutAO_fonFzRow, vz::LayoutAO_fonTotal, vz::LayoutACha_fonRow})
        EXPECT_FALSE(text(record).contains(u"\\fs"_s)) << text(record).toStdString();
    for (const Layout head :
         {vz::LayoutAOblig_ipHead, vz::LayoutARozm_ipHead, vz::LayoutAZob_ipHead, vz::LayoutAZminy_iaHead,
          vz::LayoutAVyp_isHead, vz::LayoutARstr_iaHead, vz::LayoutASert_fonHead, vz::LayoutAO_fonHead,
          vz::LayoutAO_fonFzHead, vz::LayoutACha_fonHead}) {
        const QString all = text(head);
        // Takes the last size command, since a head may use a larger size for its title first. RTF
        // counts in half points, so \fs22 is 11 points.
        EXPECT_EQ(all.mid(all.lastIndexOf(u"\\fs"_s), 5), u"\\fs22"_s) << all.toStdString();
    }
    // The rules table takes the heading's 12 points.
    EXPECT_FALSE(text(vz::LayoutAPrav_FonTable).contains(u"\\fs"_s));
    // The rules heading must be printed before its table, which has no size of its own and would
    // otherwise take over whatever size the text before it used.
    EXPECT_TRUE(text(vz::LayoutAPrav_FonHead).contains(u"\\fs24"_s));
}

// The three rows that stand for a whole have the figure 100 written into the layout in both
// percentage columns. The section passes only six values for such a row, and passing a percentage
// as well would shift every value after it.
TEST(AnnualIssuerLayouts, TheCoverStructurePrintsAHundredForEachGroupsWhole)
{
    const QStringList list = lines(vz::LayoutAStr_ipTable);
    const QString all = vz::layout::text(list);
    // The tail shared by those rows: a fixed 100, one value, a second fixed 100, then five values,
    // and the end of the row.
    const QString whole =
        u"\\cell\\qc 100\\cell %s\\cell 100\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s;
    // Counting and naming work together: the count rules out a fourth row of this form, and the
    // loop ties the three found to their group labels.
    EXPECT_EQ(all.count(whole), 3);
    for (const QString& group :
         {u"\\ql I. Іпотечні активи (всього), в тому числі:"_s,
          u"\\ql 1. Права вимоги за грошовими зобов'язаннями, забезпеченими іпотекою, в тому числі:"_s,
          u"\\ql II. Інші активи (всього), в тому числі:"_s})
        EXPECT_TRUE(all.contains(group + whole)) << group.toStdString();
    // The sub-item occurs once under each of two parents with the same words, so only its position
    // tells the two apart. It is aligned right to set it off from the items above it.
    EXPECT_EQ(all.count(u"\\qr посвідчені заставною\\cell"_s), 2);
    // Each row repeats the same opening, header rows included. The left edge of -462 twips puts
    // the table beyond the page margin, and one row with another value would stand out of line.
    EXPECT_EQ(all.count(u"\\trowd\\trgaph108\\trleft-462\\trrh200"_s), 16);
}

// %g drops a fraction that is zero, so 42.0 prints as 42, and 7.25 prints as 7,25 with a decimal
// comma. A number that arrives as text, like "12,5", is printed exactly as passed.
TEST(AnnualIssuerLayouts, NumbersInTheGeneralFormatPrintWholeNumbersWithoutDecimals)
{
    EXPECT_TRUE(vz::layout::fill(lines(vz::LayoutACvrpRow), {u"1"_s, u"Сировина"_s, 42.0})
                    .endsWith(u"\\qc\\b0 1\\cell Сировина\\cell 42\\cell\\row"_s));
    // Four values for three cells: the code and the name of the activity share the first cell,
    // joined by a dash.
    const QString row =
        vz::layout::fill(lines(vz::LayoutADohid_vdRow), {u"01.11"_s, u"Вирощування"_s, u"12,5"_s, 7.25});
    EXPECT_TRUE(
        row.endsWith(u"\\pard\\intbl\\nowidctlpar\\qc\\b0 01.11 - Вирощування\\cell 12,5\\cell 7,25\\cell\\row"_s));
}

// Every procedure filled with numbered values, each in a document of its own, and the older
// edition's variants beside them, in one LibreOffice run; the wide tables on a landscape page. What
// each shows stands in its PDF text in order.
TEST(AnnualIssuerLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Both programs are needed, one to make the PDF and one to read its text. Where either is
    // missing this test is skipped, and the checks on the raw RTF still run.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Holds the RTF files and the PDF folder, and is removed with everything in it when the test
    // ends, also after a failed assertion.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Document {
        // Links the three steps: the RTF file is written under this name, and the printed text is
        // later looked up by it.
        QString name;
        QString body;
        QStringList shown;
    };
    QList<Document> docs;
    for (const LayoutCase& c : layouts()) {
        const QString body = vz::layout::fill(lines(c.layout), vz::test::numberedValues(c.kinds));
        // The section start goes before the filled body, on a line of its own. Without it a wide
        // table would run past the edge of the portrait page and its last columns could be missing
        // from the text.
        docs.append({QString::fromLatin1(c.name),
                     c.landscape ? vz::print::LandscapeSectionStart + u"\r\n"_s + body : body, c.shown});
    }
    // Lays the 2009 edition of a procedure that takes the year and fills it with the same kind of
    // numbered values, since the table above covers only 2010.
    const auto older = [](void (*layout)(QStringList&, int), const QString& kinds) {
        QStringList list;
        layout(list, 2009);
        return vz::layout::fill(list, vz::test::numberedValues(kinds));
    };
    // The added 2009 in the name keeps this file apart from the one made for the 2010 edition,
    // which is part of the same run.
    docs.append({u"ALicenceHead2009"_s,
                 older(vz::LayoutALicenceHead, {}),
                 {u"12. Інформація про одержані ліцензії (дозволи) на окремі види діяльності"_s,
                  u"Номер ліцензії (дозволу)"_s, u"Державний орган, що видав"_s}});
    docs.append({u"AOsn_zasbTable2009"_s,
                 older(vz::LayoutAOsn_zasbTable, texts(85)),
                 {u"XII. Інформація про господарську та фінансову діяльність емітента"_s,
                  u"1. Інформація про основні засоби емітента (за залишковою вартістю)"_s, u"<1>"_s, u"<85>"_s}});
    docs.append({u"AChaktivyTable2009"_s,
                 older(vz::LayoutAChaktivyTable, texts(11)),
                 {u"2. Інформація щодо вартості чистих активів емітента"_s, u"<11>"_s}});
    docs.append({u"AZobovyazHead2009"_s,
                 older(vz::LayoutAZobovyazHead, texts(1)),
                 {u"3. Інформація про зобов'язання та забезпечення емітента"_s, u"<1>"_s}});

    QStringList files;
    for (const Document& d : docs) {
        const QString file = dir.filePath(d.name + u".rtf"_s);
        // Encoding to Windows-1251 happens here for the complete document, after filling, so the
        // values go through the same conversion as the fixed text.
        vz::support::writeFile(
            file, vz::codepage::toCp1251(vz::print::document(vz::print::AnnualMargins, QString(), d.body)));
        files << file;
    }
    const QString out = dir.filePath(u"out"_s);
    // All files are handed over in one call, because starting LibreOffice for each layout would be
    // slow. If the conversion fails, the test stops here, as there would be no PDF to read.
    ASSERT_TRUE(vz::support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, files));

    // Runs only after every file has been converted, so a layout that prints wrongly is reported
    // under its own name and the rest are still checked.
    for (const Document& d : docs)
        vz::test::expectShownInOrder(out, d.name, d.shown);
}
