// The older annual edition's issuer, securities, business and other sections: their placeholders,
// the year variants, the lists they clear, the sections they open, the lines their callers rely
// on, and how LibreOffice renders each of them filled.
#include "print/sections/OlderIssuerLayouts.h"
#include "print/sections/OlderSecuritiesLayouts.h"
#include "print/sections/SecuritiesLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// A procedure of the older edition; those taking the report year are laid for 2009.
struct LayoutCase {
    // Key for `layoutCase`, label in failure messages and title of the rendered document, so it
    // must be unique: a second entry of the same name would never be found by the lookup.
    const char* name;
    // A plain function pointer. The procedures that also take a report year enter as lambdas that
    // capture nothing, since those alone convert to this type, and each lambda fixes the year at
    // 2009.
    Layout layout;
    // Serves twice: as the expected placeholder sequence, and as the recipe for the values that
    // fill the layout before it is rendered. Empty for a layout without placeholders, such as a
    // heading whose captions are fixed.
    QString kinds;     // its placeholders in order: 's' a text, 'g' a number
    bool clears;       // empties the list before it appends
    // The rendering test puts a landscape section start before such a body. A head that opens its
    // own landscape page has false here, while the rows laid under it have true: compare
    // `AObligInterestHead` with `AObligInterestRow`.
    bool landscape;    // wider than a portrait page, printed on a landscape page it does not open itself
    // A selection, not the full text: captions and values may be left out, but those listed must
    // keep their order. "<3>" is the third value where it is a text, and "9,5" the ninth where it
    // is a number.
    QStringList shown; // what its printout shows, in order
};

// Shorthand for layouts that take texts alone: `texts(3)` is "sss". A mixed layout appends its
// other kinds, so `texts(8) + "ggs"` describes eleven values of which the ninth and tenth are
// numbers.
QString texts(int count)
{
    // The constructor that repeats one character. A count of 0 gives an empty string, which equals
    // the `{}` used in the table, so heads without values can be compared through `texts(0)` as
    // well.
    return QString(count, u's');
}

// The table most tests of this file walk. A new entry is thereby put through the placeholder, RTF,
// clearing, section and rendering checks at once, so its flags must agree with what the procedure
// does.
const QList<LayoutCase>& layouts()
{
    // Built on the first call and kept until the program ends. `layoutCase` hands out references
    // into this list, and they stay valid because nothing changes it afterwards.
    static const QList<LayoutCase> cases = {
        // Founders and participants
        {"AZasnHead",
         [](QStringList& l) { vz::LayoutAZasnHead(l, 2009); },
         {},
         true,
         false,
         {u"IV. Інформація про засновників та/або учасників емітента та кількість і вартість акцій (розмір часток, паїв)"_s,
          u"Найменування юридичної особи засновника та/або учасника"_s,
          u"Ідентифікаційний код юридичної особи засновника та/або учасника"_s, u"Місцезнаходження"_s,
          u"Відсоток акцій (часток, паїв), які належать засновнику та/або учаснику (від загальної кількості)"_s}},
        {"AZasnRow", vz::LayoutAZasnRow, texts(4), true, false, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s}},
        {"AZasnFzHead",
         vz::LayoutAZasnFzHead,
         {},
         true,
         false,
         {u"Прізвище, ім'я, по батькові фізичної особи"_s,
          u"Відсоток акцій (часток, паїв), які належать засновнику"_s}},
        {"AZasnFzRow", vz::LayoutAZasnFzRow, texts(2), true, false, {u"<1>"_s, u"<2>"_s}},
        {"AZasnTotal", vz::LayoutAZasnTotal, texts(1), true, false, {u"Усього"_s, u"<1>"_s}},
        // Officials
        {"APerson_pText",
         vz::LayoutAPerson_pText,
         texts(10),
         false,
         false,
         {u"1) Посада"_s, u"<1>"_s,
          u"2) Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s, u"<2>"_s,
          u"3) Ідентифікаційний код юридичної особи"_s, u"<3>"_s, u"4) Рік народження"_s, u"<4>"_s, u"5) Освіта"_s,
          u"<5>"_s, u"6) Стаж роботи (років)"_s, u"<6>"_s,
          u"7) Найменування підприємства та попередня посада, яку займав"_s, u"<7>"_s,
          u"8) Дата набуття повноважень та термін, на який обрано (призначено)"_s, u"<8>, обрано <9>"_s, u"9) Опис"_s,
          u"<10>"_s}},
        {"AOwner_poHead",
         vz::LayoutAOwner_poHead,
         texts(2),
         false,
         false,
         {u"2. Інформація про володіння посадовими особами емітента акціями емітента"_s, u"Посада"_s, u"<1>"_s,
          u"<2>"_s, u"Кількість акцій (шт.)"_s, u"Від загальної кількості акцій (у відсотках)"_s,
          u"Кількість за видами акцій"_s, u"Прості іменні"_s, u"Прості на пред\u2019явника"_s,
          u"Привілейо-вані іменні"_s, u"Привілейо-вані на пред'явника"_s, u"1"_s, u"9"_s}},
        {"AOwner_poRow", vz::LayoutAOwner_poRow, texts(9), true, true, {u"<1>"_s, u"<3>"_s, u"<4>"_s, u"<9>"_s}},
        {"AOwner_poTotal", vz::LayoutAOwner_poTotal, texts(6), true, true, {u"Усього"_s, u"<1>"_s, u"<6>"_s}},
        // Holders of the shares
        {"AOwnerHead",
         [](QStringList& l) { vz::LayoutAOwnerHead(l, 2009); },
         {},
         true,
         false,
         {u"VI. Інформація про власників пакетів, яким належить 10 і більше відсотків акцій емітента (для "
          u"акціонерних товариств, крім публічних) /"_s,
          u"Інформація про власників пакетів, яким належить 5 і більше відсотків акцій емітента (для публічних "
          u"акціонерних товариств)"_s,
          u"Найменування юридичної особи"_s, u"Ідентифікаційний код юридичної особи"_s, u"Місцезнаходження"_s,
          u"Кількість акцій (шт.)"_s, u"Кількість за видами акцій"_s, u"Прості іменні"_s, u"Привілейовані іменні"_s}},
        {"AOwnerRow", vz::LayoutAOwnerRow, texts(7), true, true, {u"<1>"_s, u"<3>"_s, u"<7>"_s}},
        {"AOwnerFzHead",
         [](QStringList& l) { vz::LayoutAOwnerFzHead(l, 2009); },
         {},
         true,
         true,
         {u"Прізвище, ім'я, по батькові фізичної особи"_s, u"Кількість акцій (шт.)"_s,
          u"Від загальної кількості акцій (у відсотках)"_s, u"Кількість за видами акцій"_s, u"Прості іменні"_s,
          u"Привілейовані іменні"_s}},
        {"AOwnerFzRow", vz::LayoutAOwnerFzRow, texts(5), true, true, {u"<1>"_s, u"<5>"_s}},
        {"AOwnerTotal", vz::LayoutAOwnerTotal, texts(4), true, true, {u"Усього"_s, u"<1>"_s, u"<4>"_s}},
        // Meetings, dividends, service providers
        {"AZboryTable",
         [](QStringList& l) { vz::LayoutAZboryTable(l, 2009); },
         texts(5),
         false,
         false,
         {u"Вид загальних зборів"_s, u"чергові"_s, u"позачергові"_s, u"<1>"_s, u"<2>"_s, u"Дата проведення"_s, u"<3>"_s,
          u"Кворум зборів"_s, u"<4>"_s, u"Опис"_s, u"<5>"_s}},
        {"ADyvidend65Table",
         vz::LayoutADyvidend65Table,
         texts(25),
         false,
         false,
         {u"VIII. Інформація про дивіденди"_s, u"За результатами звітного періоду"_s, u"У звітному періоді"_s,
          u"за простими акціями"_s, u"за привілейованими акціями"_s, u"Сума нарахованих дивідендів, грн."_s, u"<1>"_s,
          u"<4>"_s, u"Нараховані дивіденди на одну акцію, грн."_s, u"<5>"_s,
          u"Сума виплачених/перерахованих дивідендів, грн."_s,
          u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s,
          u"Дата (дати) перерахування дивідендів через депозитарну систему"_s,
          u"Дата (дати) перерахування/ відправлення дивідендів безпосередньо акціонерам"_s, u"<21>"_s, u"<24>"_s,
          u"Опис"_s, u"<25>"_s}},
        {"AObslugTable",
         vz::LayoutAObslugTable,
         texts(12),
         false,
         false,
         {u"<1>"_s, u"<2>"_s, u"Організаційно-правова форма"_s, u"<3>"_s, u"Код за ЄДРПОУ"_s, u"<4>"_s,
          u"Місцезнаходження"_s, u"Номер ліцензії або іншого документа на цей вид діяльності"_s,
          u"Назва державного органу, що видав ліцензію або інший документ"_s,
          u"Дата видачі ліцензії або іншого документа"_s, u"Міжміський код та телефон"_s, u"Факс"_s, u"<10>"_s,
          u"Вид діяльності"_s, u"<11>"_s, u"Опис"_s, u"<12>"_s}},
        // Bonds and other securities
        {"AObligInterestHead",
         vz::LayoutAObligInterestHead,
         {},
         false,
         false,
         {u"1) Процентні облігації"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
          u"Найменування органу, що зареєстрував випуск"_s, u"Номінальна вартість (грн.)"_s,
          u"Процентна ставка за облігаціями (у відсотках)"_s, u"Термін виплати процентів"_s,
          u"Сума виплаченого процентного доходу у звітному періоді (грн)"_s, u"Дата погашення облігацій"_s, u"1"_s,
          u"11"_s}},
        {"AObligInterestRow",
         vz::LayoutAObligInterestRow,
         texts(12),
         false,
         true,
         {u"<1>"_s, u"<11>"_s, u"Опис"_s, u"<12>"_s}},
        {"AObligDiscountHead",
         vz::LayoutAObligDiscountHead,
         {},
         true,
         true,
         {u"2) Дисконтні облігації"_s, u"Дата реєстрації випуску"_s, u"Номінальна вартість (грн)"_s,
          u"Загальна номінальна вартість (грн)"_s, u"Дата погашення облігацій"_s, u"1"_s, u"8"_s}},
        {"AObligDiscountRow",
         vz::LayoutAObligDiscountRow,
         texts(9),
         true,
         true,
         {u"<1>"_s, u"<8>"_s, u"Опис"_s, u"<9>"_s}},
        {"AObligTargetHead",
         vz::LayoutAObligTargetHead,
         {},
         true,
         true,
         {u"3) Цільові (безпроцентні) облігації"_s, u"Дата реєстрації випуску"_s,
          u"Найменування товару (послуги), під який здійснено випуск"_s, u"Дата погашення облігацій"_s, u"1"_s,
          u"9"_s}},
        {"AObligTargetRow",
         vz::LayoutAObligTargetRow,
         texts(10),
         true,
         true,
         {u"<1>"_s, u"<9>"_s, u"Опис"_s, u"<10>"_s}},
        {"APaper_drHead",
         vz::LayoutAPaper_drHead,
         {},
         false,
         true,
         {u"Дата реєстрації випуску"_s, u"Вид цінних паперів"_s, u"Обсяг випуску (грн)"_s,
          u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s, u"Умови обігу та погашення"_s, u"1"_s, u"5"_s}},
        {"APaper_drRow", vz::LayoutAPaper_drRow, texts(6), false, true, {u"<1>"_s, u"<5>"_s, u"Опис"_s, u"<6>"_s}},
        {"APohidcpHead",
         vz::LayoutAPohidcpHead,
         {},
         false,
         true,
         {u"2) Інформація про похідні цінні папери емітента"_s, u"Дата реєстрації випуску"_s,
          u"Вид похідних цінних паперів"_s, u"Серія"_s, u"Строк (термін) виконання"_s,
          u"Кількість похідних цінних паперів у випуску (шт.)"_s, u"Характеристика базового активу"_s, u"1"_s,
          u"11"_s}},
        {"APohidcpRow",
         vz::LayoutAPohidcpRow,
         texts(8) + u"ggs"_s,
         false,
         true,
         {u"<1>"_s, u"<8>"_s, u"9,5"_s, u"10,5"_s, u"<11>"_s}},
        {"AVykupHead",
         vz::LayoutAVykupHead,
         {},
         false,
         true,
         {u"4. Інформація про викуп (продаж раніше викуплених товариством акцій) власних акцій протягом звітного "
          u"періоду"_s,
          u"№ з/п"_s, u"Дата зарахування / списання акцій на рахунок / з рахунку емітента"_s, u"Вид дії"_s,
          u"викуп/продаж"_s, u"Кількість акцій, що викуплено / продано (шт.)"_s,
          u"Частка від статутного капіталу (у відсотках)"_s, u"1"_s, u"9"_s}},
        // Business description
        {"ABus_textText",
         vz::LayoutABus_textText,
         texts(19),
         false,
         false,
         {u"XI. Опис бізнесу"_s,
          u"Важливі події розвитку (в тому числі злиття, поділ, приєднання, перетворення, виділ)"_s,
          u"<1>"_s,
          u"Організаційна структура емітента, дочірні підприємства"_s,
          u"<2>"_s,
          u"Cередньооблікова чисельність штатних працівників облікового складу"_s,
          u"<3>"_s,
          u"Належність емітента до будь-яких об'єднань підприємств"_s,
          u"<4>"_s,
          u"Cпільна діяльність, яку емітент проводить з іншими організаціями"_s,
          u"<5>"_s,
          u"Будь-які пропозиції щодо реорганізації з боку третіх осіб"_s,
          u"<6>"_s,
          u"Опис обраної облікової політики"_s,
          u"<7>"_s,
          u"Основні види продукції або послуг"_s,
          u"<8>"_s,
          u"Основні придбання або відчуження активів за останні п'ять років"_s,
          u"<9>"_s,
          u"Правочини з власниками істотної участі"_s,
          u"<10>"_s,
          u"Основні засоби емітента, включаючи об'єкти оренди"_s,
          u"<11>"_s,
          u"Проблеми, які впливають на діяльність емітента"_s,
          u"<12>"_s,
          u"Факти виплати штрафних санкцій"_s,
          u"<13>"_s,
          u"Опис обраної політики щодо фінансування діяльності емітента"_s,
          u"<14>"_s,
          u"Вартість укладених, але ще не виконаних договорів"_s,
          u"<15>"_s,
          u"Стратегія подальшої діяльності емітента"_s,
          u"<16>"_s,
          u"Опис політики емітента щодо досліджень та розробок"_s,
          u"<17>"_s,
          u"Судові справи, за якими розглядаються позовні вимоги"_s,
          u"<18>"_s,
          u"Інша інформація, яка може бути істотною"_s,
          u"<19>"_s}},
        // Security of the issues and the regulated information
        {"AGar_toHead",
         vz::LayoutAGar_toHead,
         {},
         false,
         false,
         {u"XIII. Інформація про забезпечення випуску боргових цінних паперів"_s, u"Дата реєстрації випуску"_s,
          u"Обсяг випуску (грн)"_s, u"Вид забезпечення (порука/страхування/гарантія)"_s,
          u"Найменування поручителя, страховика, гаранта"_s, u"Код за ЄДРПОУ"_s, u"Сума забезпе-чення"_s, u"1"_s,
          u"7"_s}},
        {"AGar_toRow", vz::LayoutAGar_toRow, texts(8), false, false, {u"<1>"_s, u"<7>"_s, u"Опис"_s, u"<8>"_s}},
        {"AOsoblyvaHead",
         vz::LayoutAOsoblyvaHead,
         texts(1),
         false,
         false,
         {u"№ з/п"_s, u"Вид <1> інформації"_s, u"Дата розкриття інформації"_s,
          u"URL-адреси, за якими розміщена інформація, яка розкривалася протягом звітного року"_s, u"1"_s, u"4"_s}},
        {"AOsoblyvaRow", vz::LayoutAOsoblyvaRow, texts(4), false, false, {u"<1>"_s, u"<4>"_s}},
    };
    return cases;
}

// Finds an entry by comparing the characters of the names, not the pointers, so a literal written
// in a test matches the equal literal in the table. The first match wins.
const LayoutCase& layoutCase(const char* name)
{
    // The element is taken by reference on purpose: the function returns a reference to it, and a
    // copy made by the loop would be gone by the time the caller used it.
    for (const LayoutCase& c : layouts())
        if (qstrcmp(c.name, name) == 0)
            return c;
    // A name missing from the table is a mistake in the test itself. The exception stops that test
    // with the name as its message, instead of letting it compare the wrong layout.
    throw std::logic_error(name);
}

// Lays a procedure without a year argument. The overload below takes those with a year; the
// compiler picks between them by the function pointer's type, so a test can pass either kind by
// its bare name.
QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// The same lines as one string. The expected strings in the tests carry "\r\n" between lines and
// none after the last, so a search in this form can span a line break, which a search in the list
// cannot.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

// Lays the procedure for a given year into an empty list. A procedure that clears the list and one
// that appends to it therefore look alike here; the difference is tested separately with a list
// that already holds a line.
QStringList lines(void (*layout)(QStringList&, int), int year)
{
    QStringList list;
    layout(list, year);
    return list;
}

QString text(void (*layout)(QStringList&, int), int year)
{
    return vz::layout::text(lines(layout, year));
}

// The right edges a layout's rows define, in order.
QList<int> edges(const QString& all)
{
    // After C++ unescaping the pattern matches a literal backslash, `cellx` and a number with an
    // optional minus, as an edge may lie left of the margin. From `\cellx1554` it captures 1554.
    // Being static, it is compiled once.
    static const QRegularExpression cellx(u"\\\\cellx(-?\\d+)"_s);
    QList<int> out;
    // Matches come in text order, row after row, so the edges of a layout with several table rows
    // follow one another without a mark between rows. Callers have to know how many columns each
    // row has to cut the list apart.
    for (const auto& m : cellx.globalMatch(all))
        out << m.captured(1).toInt();
    return out;
}

} // namespace

TEST(OlderAnnualLayouts, EachTakesItsCountOfValuesInOrder)
{
    // The year procedures pass through here in their 2009 form alone, because their table entries
    // fix that year. The second loop below covers the other side of the change.
    for (const LayoutCase& c : layouts())
        vz::test::expectPlaceholdersInOrder(lines(c.layout), c.kinds, c.name);
    // The year changes no placeholder.
    const struct {
        const char* name;
        void (*layout)(QStringList&, int);
        // How many text placeholders the layout has in both years. It is enough to hold a count,
        // as none of these four takes a number.
        int values;
    } years[] = {
        {"AZasnHead", vz::LayoutAZasnHead, 0},
        {"AOwnerHead", vz::LayoutAOwnerHead, 0},
        {"AOwnerFzHead", vz::LayoutAOwnerFzHead, 0},
        {"AZboryTable", vz::LayoutAZboryTable, 5},
    };
    // 2009 and 2010 are the two sides of the edition change, so one year from each is tried. If a
    // variant gained or lost a placeholder, the values a caller passes would shift against their
    // captions.
    for (const auto& y : years)
        for (const int year : {2009, 2010})
            vz::test::expectPlaceholdersInOrder(lines(y.layout, year), texts(y.values), y.name);
}

TEST(OlderAnnualLayouts, AreFlatRtfInWindows1251OfGridRows)
{
    // The name goes along so that a failure tells which procedure broke; the loop itself gives no
    // other hint.
    for (const LayoutCase& c : layouts())
        vz::test::expectFlatRtfOfGridRows(lines(c.layout), c.name);
}

// A section that keeps one list per part refills it for every record: those parts clear it.
TEST(OlderAnnualLayouts, ThePartsASectionRefillsClearTheListAndTheOthersAppend)
{
    for (const LayoutCase& c : layouts()) {
        // The output laid into an empty list is the yardstick for both kinds of procedure.
        const QStringList once = lines(c.layout);
        // The foreign line "kept" makes a missing or an unexpected clear visible: it must vanish
        // with a procedure that clears and survive with one that appends.
        QStringList list{u"kept"_s};
        // Two calls, as for two records. A clearing procedure must leave one copy of its lines, an
        // appending one must leave "kept" followed by two copies. One call alone would not show
        // that the second record replaces the first.
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, c.clears ? once : QStringList{u"kept"_s} + once + once) << c.name;
    }
    // The holders' section lays its heads in one list and its rows and totals in another.
    QStringList heads, rows;
    // Heads and rows are laid in turn, as for legal entities and then natural persons. Because
    // each of these procedures clears the list it is given, the two lists must be separate: with a
    // shared one, the row would wipe out the head before it was used.
    vz::LayoutAOwnerHead(heads, 2010);
    vz::LayoutAOwnerRow(rows);
    vz::LayoutAOwnerFzHead(heads, 2010);
    vz::LayoutAOwnerFzRow(rows);
    // Nothing of the first head may remain in front of the second.
    EXPECT_EQ(heads, lines(vz::LayoutAOwnerFzHead, 2010));
    // The first row has 7 placeholders and the second 5. Finding 5 shows that the second replaced
    // the first; appended, they would make 12, and values meant for one record would fill the
    // other's cells.
    EXPECT_EQ(vz::layout::placeholderCount(rows), 5);
    vz::LayoutAOwnerTotal(rows);
    // The total clears the row in the same way, leaving its own 4 placeholders instead of 9.
    EXPECT_EQ(vz::layout::placeholderCount(rows), 4);
}

TEST(OlderAnnualLayouts, HoldersHeadingIsTheTwoLineOneBefore2010AndTheOneLineOneFrom2010)
{
    const QStringList older = lines(vz::LayoutAOwnerHead, 2009);
    const QStringList current = lines(vz::LayoutAOwnerHead, 2010);
    // The formatting both headings share. Keeping it apart leaves the wording as the one
    // difference between the expected lines of the two years.
    const QString title = u"\\pard\\slmult1\\qc\\b\\f0\\fs28 "_s;
    // The indexes below reach 3 here and 2 in the list for 2010, so these size checks must end the
    // test first; reading past the end of a `QStringList` is not allowed.
    ASSERT_GE(older.size(), 4);
    ASSERT_GE(current.size(), 3);
    // Index 2, because the first two lines end the section in force and open the landscape page.
    // This line has no `\par`, so the heading goes on in the next one.
    EXPECT_EQ(older[2],
              title
                  + u"VI. Інформація про власників пакетів, яким належить 10 і більше відсотків акцій "
                    u"емітента (для акціонерних товариств, крім публічних) / "_s);
    // The second half of the same paragraph: it carries no formatting of its own and relies on
    // that of the line before, and its `\par` closes the heading. Placing anything between the two
    // lines would break the title apart.
    EXPECT_EQ(older[3],
              u"Інформація про власників пакетів, яким належить 5 і більше відсотків акцій емітента "
              u"(для публічних акціонерних товариств)\\par"_s);
    // From 2010 the heading is complete in one line, so whatever follows stands one index earlier
    // than in 2009. That is why the comparison below sets `mid(4)` against `mid(3)`.
    EXPECT_EQ(current[2],
              title + u"VIII. Інформація про осіб, що володіють 5 і більше відсотками акцій емітента\\par"_s);
    // The header cells do not change with the year; every earlier year is the older edition.
    EXPECT_EQ(older.mid(4), current.mid(3));
    EXPECT_EQ(text(vz::LayoutAOwnerHead, 2000), text(vz::LayoutAOwnerHead, 2009));
    // A year far past the change must give the 2010 wording, which shows that the choice is a
    // threshold and not a test for the single year.
    EXPECT_EQ(text(vz::LayoutAOwnerHead, 2025), text(vz::LayoutAOwnerHead, 2010));

    // The natural persons' header names the kinds of shares by the edition's word.
    const QString fzOlder = text(vz::LayoutAOwnerFzHead, 2009);
    const QString fzCurrent = text(vz::LayoutAOwnerFzHead, 2010);
    // The expected string includes the "\r\n" in the middle of the header cells. It pins where the
    // line is split, which a search in the separate lines could not do.
    EXPECT_TRUE(fzOlder.contains(u"\\pard\\intbl\\qc\\b\\fs22 Прізвище, ім'я, по батькові фізичної особи\\cell "
                                 u"Кількість акцій (шт.)\\cell \r\nВід загальної кількості акцій (у відсотках)\\cell "
                                 u"Кількість за видами акцій\\cell\\row"_s));
    EXPECT_TRUE(fzCurrent.contains(u"Прізвище, ім'я, по батькові (за наявності) фізичної особи\\cell"_s));
    // The last caption says "типами" where the 2009 one says "видами"; the check after it makes
    // sure that the old word does not survive beside the new one.
    EXPECT_TRUE(fzCurrent.contains(u"Кількість за типами акцій\\cell\\row"_s));
    EXPECT_FALSE(fzCurrent.contains(u"за видами"_s));
}

TEST(OlderAnnualLayouts, FoundersAndMeetingsTakeTheOlderWordsBefore2010)
{
    const QString founders = text(vz::LayoutAZasnHead, 2009);
    // `startsWith` also pins the plain `\sectd` in front: this section opens on a page with the
    // default section settings and has no landscape switch.
    EXPECT_TRUE(founders.startsWith(u"\\sectd\r\n\\pard\\qc\\b\\fs28 IV. Інформація про засновників та/або учасників "
                                    u"емітента та кількість і вартість акцій (розмір часток, паїв)\\par\r\n"_s));
    // The header line is split before its last caption.
    EXPECT_TRUE(founders.endsWith(u"\\cell Місцезнаходження\\cell \r\nВідсоток акцій (часток, паїв), які належать "
                                  u"засновнику та/або учаснику (від загальної кількості)\\cell\\row"_s));
    // Both the section number and the wording change with the year: "IV" with number and value of
    // shares in 2009, "VI" with their percentage in 2010.
    EXPECT_TRUE(
        text(vz::LayoutAZasnHead, 2010)
            .contains(
                u"\\fs28 VI. Інформація про засновників та/або учасників емітента та відсоток акцій (часток, паїв)\\par"_s));

    // The caption of the first choice depends on the year, "чергові" in 2009 and "річні" in 2010,
    // while the cells around it and their formatting stay the same.
    EXPECT_TRUE(
        text(vz::LayoutAZboryTable, 2009)
            .contains(
                u"\\pard\\intbl\\ql\\b\\fs24 Вид загальних зборів\\cell\\qc чергові\\cell позачергові\\cell\\row"_s));
    EXPECT_TRUE(
        text(vz::LayoutAZboryTable, 2010)
            .contains(
                u"\\pard\\intbl\\ql\\b\\fs24 Вид загальних зборів\\cell\\qc річні\\cell позачергові\\cell\\row"_s));
}

TEST(OlderAnnualLayouts, BusinessDescriptionPrintsNineteenBoldItemsEachWithItsText)
{
    // The list and the joined text are both needed: the list counts whole lines that are equal to
    // a pattern, the text finds passages that run over a line end.
    const QStringList list = lines(vz::LayoutABus_textText);
    const QString all = vz::layout::text(list);
    EXPECT_TRUE(
        all.startsWith(u"\\sectd\r\n\\pard\\nowidctlpar\\qc\\b\\fs28 XI. Опис бізнесу\\par\\fs24\\qj Важливі "
                       u"події розвитку (в тому числі злиття, поділ, приєднання, перетворення, виділ)\\par\r\n"_s));
    // 18 and not 19, because the first item follows the section title on the same line and takes
    // its bold from there, so it lacks this prefix.
    EXPECT_EQ(all.count(u"\\pard\\b\\qj "_s), 18);
    // Every one of the 19 items has its value line, the first included. `QStringList::count`
    // compares whole lines, so a value line with different formatting would be missing from the
    // count.
    EXPECT_EQ(list.count(u"\\pard\\b0\\qj %s\\par"_s), 19);
    // The bare `\par` lines are the blank paragraphs between items, hence one fewer than the
    // items. After the last value a `\pard\par` stands instead, as the next check shows.
    EXPECT_EQ(list.count(u"\\par"_s), 18);
    EXPECT_TRUE(all.endsWith(u"\\pard\\b0\\qj %s\\par\r\n\\pard\\par"_s));

    // Each item's text in bold, then its value: the items in order.
    QStringList items;
    // Collects the item texts without their formatting. The prefix is 11 characters long: 5 for
    // `\pard`, 2 for `\b`, 3 for `\qj` and 1 for the blank. If the prefix changes, the 11 has to
    // change with it.
    for (const QString& line : list)
        if (line.startsWith(u"\\pard\\b\\qj "_s))
            items << line.mid(11);
    // Guards the indexes 0 and 17 used next.
    ASSERT_EQ(items.size(), 18);
    // The list starts with the second item of the description, since the first has no prefix to be
    // collected by. So `items[0]` is item 2 and `items[17]` is item 19.
    EXPECT_TRUE(items[0].startsWith(u"Організаційна структура емітента, дочірні підприємства"_s));
    EXPECT_TRUE(items[17].startsWith(u"Інша інформація, яка може бути істотною для оцінки інвестором"_s));

    // Items 3 and 5 begin with a Latin "C" where the Cyrillic letter would stand.
    const QByteArray bytes = vz::codepage::toCp1251(all);
    // The searched words leave out their first letter, which is supplied below as a Latin one. The
    // comparison is made on bytes, because the two letters look the same on screen but are encoded
    // differently.
    for (const QByteArray& item : {vz::codepage::toCp1251(u"ередньооблікова чисельність штатних працівників"_s),
                                   vz::codepage::toCp1251(u"пільна діяльність, яку емітент проводить"_s)}) {
        // A plain `'C'` is the byte 0x43, while the Cyrillic letter is 0xD1 in Windows-1251. The
        // search therefore fails if someone "corrects" the spelling, and the change gets noticed.
        const qsizetype at = bytes.indexOf(QByteArray("\\pard\\b\\qj ") + 'C' + item);
        // A failed search gives -1, and reading a byte relative to that would compare something
        // unrelated, so the test has to stop here.
        ASSERT_GE(at, 0) << item.toStdString();
        // Offset 11 skips the prefix `\pard\b\qj ` and lands on the item's first letter; this
        // works as Windows-1251 uses one byte for each character.
        EXPECT_EQ(bytes.at(at + 11), char(0x43));
    }
    // Both blanks after the comma are part of the expected text. Collapsing them would change the
    // printed line and fail here.
    EXPECT_TRUE(all.contains(u"найменування та місцезнаходження об'єднання,  зазначаються опис діяльності"_s));
    // Three items end in a blank before their paragraph's end.
    for (const QString& end :
         {u"за звітний рік \\par"_s, u"спосіб фінансування \\par"_s, u"за необхідності інша інформація \\par"_s})
        EXPECT_TRUE(all.contains(end)) << end.toStdString();

    // An item left empty still prints its bold text and an empty paragraph.
    QVariantList values = vz::test::numberedValues(19);
    // Index 4 is the fifth value, the one under the item on joint activity. The other 18 keep
    // their numbers, so the neighbours are filled as usual.
    values[4] = QString();
    const QString filled = vz::layout::fill(list, values);
    // The `%s` leaves nothing behind, so the value line becomes `\pard\b0\qj \par`. The separator
    // `\par` and the sixth item follow unchanged: an empty value neither drops the item nor pulls
    // the next one up.
    EXPECT_TRUE(filled.contains(u"за звітний рік по кожному виду спільної діяльності\\par\r\n\\pard\\b0\\qj \\par\r\n"
                                u"\\par\r\n\\pard\\b\\qj Будь-які пропозиції"_s));
}

TEST(OlderAnnualLayouts, WideSectionsEndTheSectionInForceBeforeTheirLandscapePage)
{
    // Page width and height in twips: 16838 by 11906 is A4 lying on its side. The blank after
    // `\sectd` belongs to the expected line.
    const QString landscape = u"\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906\r\n"_s;
    const struct {
        const char* name;
        // The opening lines in full. A leading `\pard\sect` ends the section in force before
        // `\sectd` sets up the next; the entries without it open with `\sectd` straight away.
        QString starts;
    } sections[] = {
        {"AOwner_poHead", u"\\pard\\sect\r\n"_s + landscape},
        {"AOwnerHead", u"\\pard\\sect\r\n"_s + landscape},
        {"AObligInterestHead", landscape},
        {"AZasnHead", u"\\sectd\r\n"_s},
        {"ABus_textText", u"\\sectd\r\n"_s},
    };
    for (const auto& s : sections) {
        const QString all = text(layoutCase(s.name).layout);
        EXPECT_TRUE(all.startsWith(s.starts)) << s.name;
        // Each of these opens exactly one section. The `\sect` that ends the previous one is not
        // counted, because the letter d is missing from it.
        EXPECT_EQ(all.count(u"\\sectd"_s), 1) << s.name;
    }
    // The table knows this head in its 2009 form, so the 2010 form is checked on its own: the
    // change of heading must not touch the page setup.
    EXPECT_TRUE(text(vz::LayoutAOwnerHead, 2010).startsWith(u"\\pard\\sect\r\n"_s + landscape));
    // The others open and end no section.
    for (const LayoutCase& c : layouts()) {
        // Tells whether the layout is among the five section openers above. A new procedure that
        // opens a section has to be added there, or the check below will fail on it.
        bool listed = false;
        for (const auto& s : sections)
            listed = listed || qstrcmp(s.name, c.name) == 0;
        if (!listed) {
            // `\sect` is also the beginning of `\sectd`, so this one search rules out both ending
            // and opening a section. Either would change the page of everything laid after it.
            EXPECT_FALSE(text(c.layout).contains(u"\\sect"_s)) << c.name;
        }
    }
}

// The lines the sections' prints rely on as they stand.
TEST(OlderAnnualLayouts, RowsAndHeadingsTheSectionsRelyOnStandAsWritten)
{
    const struct {
        const char* name;
        // A complete line with its placeholders still unfilled. Several entries may name the same
        // layout, one for each line to be pinned.
        QString line;
    } exact[] = {
        {"AZasnRow", u"\\pard\\intbl\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"AZasnRow", u"\\trowd\\trgaph28\\trleft80\\trrh200"_s},
        {"AZasnFzRow", u"\\pard\\intbl\\qc\\b0 %s\\cell %s\\cell\\row"_s},
        {"AZasnTotal", u"\\pard\\intbl\\nowidctlpar\\qr\\b Усього\\cell\\qc\\b0 %s\\cell\\row"_s},
        {"APerson_pText", u"\\pard\\slmult1\\ql\\b0\\f0\\fs24 1) Посада\\par"_s},
        {"APerson_pText", u"\\pard\\slmult1\\qj\\b0\\f0\\tab %s, обрано %s\\par"_s},
        {"AOwner_poHead",
         u"\\pard\\b\\fs24 2. Інформація про володіння посадовими особами емітента акціями емітента\\par"_s},
        {"AOwner_poHead", u"\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx1554"_s},
        {"AOwner_poRow",
         u"\\pard\\intbl %s\\cell %s\\cell %s\\cell\\qc %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"AOwner_poTotal",
         u"\\pard\\intbl\\qr\\b Усього\\cell\\qc\\b0 %s\\cell\\qc %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"AOwnerTotal", u"\\pard"_s},
        {"ADyvidend65Table", u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VIII. Інформація про дивіденди\\par"_s},
        {"ADyvidend65Table",
         u"\\pard\\intbl\\ql\\b Сума нарахованих дивідендів, грн.\\cell\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"ADyvidend65Table", u"\\pard\\intbl\\ql\\b Опис\\cell\\qj\\b0 %s\\cell\\row"_s},
        {"AObslugTable", u"\\pard\\intbl\\ql\\b\\fs22 %s\\cell\\qc\\b0 %s\\cell\\row"_s},
        {"AObslugTable", u"\\pard\\intbl\\ql\\b Факс\\cell\\qc\\b0 %s\\cell\\row"_s},
        {"AObslugTable", u"\\pard\\intbl\\ql\\b Опис\\cell\\qj\\b0 %s\\cell\\row"_s},
        {"AObligInterestHead", u"\\pard\\nowidctlpar\\b0\\fs24 1) Процентні облігації\\par"_s},
        {"AObligDiscountHead", u"\\pard\\nowidctlpar\\b0\\fs24 2) Дисконтні облігації\\par"_s},
        {"AObligTargetHead", u"\\pard\\nowidctlpar\\b0\\fs24 3) Цільові (безпроцентні) облігації\\par"_s},
        {"AObligInterestRow", u"\\trowd\\trgaph108\\trleft-500\\trrh200"_s},
        {"APohidcpHead", u"\\pard\\b0\\fs24 2) Інформація про похідні цінні папери емітента\\par"_s},
        {"APohidcpHead", u"\\trowd\\trgaph28\\trleft-500\\trrh300"_s},
        {"APohidcpRow",
         u"\\pard\\intbl\\nowidctlpar\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell "
         u"%g\\cell %g\\cell %s\\cell\\row"_s},
        {"AVykupHead",
         u"\\pard\\nowidctlpar\\b\\fs24 4. Інформація про викуп (продаж раніше викуплених товариством акцій) "
         u"власних акцій протягом звітного періоду\\par"_s},
        {"AGar_toHead",
         u"\\slmult1\\qc\\b\\f0\\fs28 XIII. Інформація про забезпечення випуску боргових цінних паперів\\par"_s},
        {"AGar_toRow",
         u"\\pard\\intbl\\nowidctlpar\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"AGar_toRow", u"\\pard\\intbl\\nowidctlpar Опис\\cell\\b0\\qj %s\\cell\\row"_s},
        {"AOsoblyvaRow", u"\\pard\\intbl\\nowidctlpar\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
    };
    // `contains` on the list asks for a line equal to the whole string, not for a part of one. An
    // extra control word or blank at either end is therefore enough to fail.
    for (const auto& e : exact)
        EXPECT_TRUE(lines(layoutCase(e.name).layout).contains(e.line)) << e.name << ": " << e.line.toStdString();
    // The vertical header of the buy-back: the kind of act over its two words.
    EXPECT_TRUE(text(vz::LayoutAVykupHead).contains(u"\\cell Вид дії\\par викуп/продаж\\cell"_s));
}

TEST(OlderAnnualLayouts, ColumnNumberRowsCountTheColumnsTheirHeadsDefine)
{
    const struct {
        const char* name;
        // Columns of the finished table, which is also the last number printed in the numbering
        // row: 9 for `AOwner_poHead`, 11 for `APohidcpHead`.
        int columns;
    } heads[] = {
        {"AOwner_poHead", 9},    {"AObligInterestHead", 11}, {"AObligDiscountHead", 8},
        {"AObligTargetHead", 9}, {"APaper_drHead", 5},       {"APohidcpHead", 11},
        {"AVykupHead", 9},       {"AGar_toHead", 7},         {"AOsoblyvaHead", 4},
    };
    // The numbering row must be the last thing a head lays, since the records' rows join on
    // directly beneath it.
    for (const auto& h : heads)
        vz::test::expectColumnNumberRowLast(lines(layoutCase(h.name).layout), h.columns, h.name);
    // A record's row lies on its head's column lines; the description row closes at the last.
    const struct {
        Layout head;
        Layout row;
    } pairs[] = {
        {vz::LayoutAObligInterestHead, vz::LayoutAObligInterestRow},
        {vz::LayoutAObligDiscountHead, vz::LayoutAObligDiscountRow},
        {vz::LayoutAObligTargetHead, vz::LayoutAObligTargetRow},
        {vz::LayoutAPaper_drHead, vz::LayoutAPaper_drRow},
        {vz::LayoutAPohidcpHead, vz::LayoutAPohidcpRow},
        {vz::LayoutAGar_toHead, vz::LayoutAGar_toRow},
        {vz::LayoutAOsoblyvaHead, vz::LayoutAOsoblyvaRow},
    };
    // Compares edges as numbers, so formatting that does not move a column line plays no part in
    // the result.
    for (const auto& p : pairs) {
        const QList<int> head = edges(text(p.head));
        const QList<int> row = edges(text(p.row));
        // These heads define their columns twice, once for the captions and once for the numbering
        // row, so the second half is the row that touches the records. With 7 columns there are 14
        // edges, and `mid(7)` takes the last 7. A head with a third row or merged captions would
        // not fit this halving.
        const QList<int> columns = head.mid(head.size() / 2);
        // The record's own cells come first among the row's edges and must coincide one by one
        // with the head's, otherwise the vertical lines would be broken between head and record.
        EXPECT_EQ(row.mid(0, columns.size()), columns) << text(p.row).toStdString();
        // Further edges belong to a description row below the record. Layouts without one, such as
        // `AOsoblyvaRow`, have no more edges than columns and skip this.
        if (row.size() > columns.size()) {
            // The description row has two cells: the caption ends at the first column's edge, and
            // the text spans all remaining columns up to the last. For 7 columns the row thus has
            // 9 edges in all.
            EXPECT_EQ(row.mid(columns.size()), QList<int>({columns.first(), columns.last()}));
        }
    }
}

// The buy-back rows are the current edition's: under the older head they keep their own lines.
TEST(OlderAnnualLayouts, BuyBackRowsKeepTheirOwnColumnLinesUnderTheOlderHead)
{
    // The head and the row are taken from different editions, so they cannot go into the pairs of
    // the previous test, which requires equal edges.
    const QList<int> head = edges(text(vz::LayoutAVykupHead));
    const QList<int> row = edges(text(vz::LayoutAVykupRow));
    // The first nine edges, one table row's worth. Together with the next expectation they fix the
    // offset: the record's first eight lines lie 500 to the right of the head's, and the last 800.
    EXPECT_EQ(head.mid(0, 9), QList<int>({100, 1500, 2800, 4100, 5400, 6800, 8500, 12900, 14600}));
    EXPECT_EQ(row.mid(0, 9), QList<int>({600, 2000, 3300, 4600, 5900, 7300, 9000, 13400, 15400}));
    // The intersection runs over all edges of both layouts, not just the first nine, so no column
    // line of one may meet one of the other.
    const QSet<int> shared = QSet<int>(head.begin(), head.end()) & QSet<int>(row.begin(), row.end());
    EXPECT_TRUE(shared.isEmpty());
    EXPECT_TRUE(text(vz::LayoutAVykupHead).contains(u"\\trleft-500"_s));
    // The head starts 500 twips left of the margin, the row gives no start and so begins at 0. The
    // first column is therefore 600 wide in both, from -500 to 100 and from 0 to 600, though it
    // stands in different places.
    EXPECT_FALSE(text(vz::LayoutAVykupRow).contains(u"\\trleft"_s));
}

TEST(OlderAnnualLayouts, RegulatedInformationHeadTakesTheKindOfInformation)
{
    // The head's single value is a word inside a caption, so the same head serves more than one
    // kind of information. The caller must supply it in the case the sentence needs, here
    // "особливої".
    const QString filled = vz::layout::fill(lines(vz::LayoutAOsoblyvaHead), {u"особливої"_s});
    EXPECT_TRUE(filled.contains(u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\fs22 № з/п\\cell Вид особливої інформації\\cell "
                                u"Дата розкриття інформації\\cell "_s))
        << filled.toStdString();
    // The word belongs to the head alone; a row repeats nothing of it and takes its four values.
    EXPECT_FALSE(vz::layout::text(lines(vz::LayoutAOsoblyvaRow)).contains(u"інформації"_s));
}

// Every procedure filled with numbered values, each in a document of its own, with the variants of
// the report year 2010 beside them, in one LibreOffice run; what each shows stands in its PDF text
// in order.
TEST(OlderAnnualLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Without the tools the test ends as skipped, not as failed or passed. The other tests of this
    // file still check the RTF text on such a machine.
    if (!vz::test::canRenderPdf())
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // All documents are gathered first and handed over together at the end, so the office program
    // is not started for each of them.
    QList<vz::test::ShownDoc> docs;
    for (const LayoutCase& c : layouts()) {
        // The kinds give each placeholder a value of the fitting type: a text such as "<1>" for
        // 's', a number for 'g', which prints as "9,5" in ninth place.
        const QString body = vz::layout::fill(lines(c.layout), vz::test::numberedValues(c.kinds));
        // A wide layout that opens no page itself gets a landscape section start first, so that
        // its columns do not run off a portrait page and out of the extracted text.
        docs.append({QString::fromLatin1(c.name),
                     c.landscape ? vz::print::LandscapeSectionStart + u"\r\n"_s + body : body, c.shown});
    }
    // Fills the 2010 form of a year procedure. A plain count is enough here, because these layouts
    // take texts alone.
    const auto current = [](void (*layout)(QStringList&, int), int values) {
        return vz::layout::fill(lines(layout, 2010), vz::test::numberedValues(values));
    };
    // No section start is added: this head opens its landscape page itself. The head for natural
    // persons below does not, and gets one.
    docs.append({u"AOwnerHead2010"_s,
                 current(vz::LayoutAOwnerHead, 0),
                 {u"VIII. Інформація про осіб, що володіють 5 і більше відсотками акцій емітента"_s,
                  u"Найменування юридичної особи"_s, u"Привілейовані іменні"_s}});
    docs.append({u"AOwnerFzHead2010"_s,
                 vz::print::LandscapeSectionStart + u"\r\n"_s + current(vz::LayoutAOwnerFzHead, 0),
                 {u"Прізвище, ім'я, по батькові (за наявності) фізичної особи"_s, u"Кількість за типами акцій"_s}});
    docs.append({u"AZasnHead2010"_s,
                 current(vz::LayoutAZasnHead, 0),
                 {u"VI. Інформація про засновників та/або учасників емітента та відсоток акцій (часток, паїв)"_s}});
    // "річні" must show between the row's caption and "позачергові", which tells this variant from
    // the 2009 one in the PDF as well.
    docs.append({u"AZboryTable2010"_s,
                 current(vz::LayoutAZboryTable, 5),
                 {u"Вид загальних зборів"_s, u"річні"_s, u"позачергові"_s, u"<5>"_s}});
    // A section as its print lays it: the founders' head, two rows and the total in turn.
    QString founders;
    // The first element is converted to `Layout` explicitly. A lambda has a type of its own, and
    // the list can be formed only if all its elements agree on one type.
    for (const Layout part : {Layout([](QStringList& l) { vz::LayoutAZasnHead(l, 2009); }), vz::LayoutAZasnRow,
                              vz::LayoutAZasnRow, vz::LayoutAZasnFzHead, vz::LayoutAZasnFzRow, vz::LayoutAZasnTotal}) {
        const QStringList list = lines(part);
        // Numbering starts again at "<1>" for each part, which is why the expected texts repeat
        // "<1>" and "<4>" for the two rows. The line break keeps the last control word of one part
        // apart from the first of the next.
        founders += vz::layout::fill(list, vz::test::numberedValues(vz::layout::placeholderCount(list))) + u"\r\n"_s;
    }
    // The shown texts follow the parts in turn: both legal entities' rows, the second head, "<2>"
    // from the natural person's row, and the total with its own "<1>". A part laid out of turn
    // would break the order.
    docs.append({u"AZasnSection"_s,
                 founders,
                 {u"IV. Інформація про засновників"_s, u"<1>"_s, u"<4>"_s, u"<1>"_s, u"<4>"_s,
                  u"Прізвище, ім'я, по батькові фізичної особи"_s, u"<2>"_s, u"Усього"_s, u"<1>"_s}});

    // The securities on the landscape page the bonds' head opens, the buy-back rows the current edition's.
    QString securities;
    // The order matters: the interest bonds' head stands first because it opens the landscape
    // page, and the parts after it open none and stay on it.
    for (const Layout part : {vz::LayoutAObligInterestHead, vz::LayoutAObligInterestRow, vz::LayoutAObligDiscountHead,
                              vz::LayoutAObligDiscountRow, vz::LayoutAObligTargetHead, vz::LayoutAObligTargetRow,
                              vz::LayoutAPaper_drHead, vz::LayoutAPaper_drRow, vz::LayoutAPohidcpHead,
                              vz::LayoutAPohidcpRow, vz::LayoutAVykupHead, vz::LayoutAVykupRow}) {
        const QStringList list = lines(part);
        // Here the kinds are read from the layout instead of a count, since `APohidcpRow` mixes
        // two `%g` with its texts and needs numbers in those places.
        securities += vz::layout::fill(list, vz::test::numberedValues(vz::test::placeholderKinds(list))) + u"\r\n"_s;
    }
    // The highest value of a part marks that it was printed to its end: "<12>", "<9>", "<10>" and
    // "<6>" are the descriptions under the three kinds of bonds and the other securities, and the
    // final "<10>" belongs to the buy-back row.
    docs.append(
        {u"ASecuritiesSection"_s,
         securities,
         {u"1) Процентні облігації"_s, u"Дата погашення облігацій"_s, u"<12>"_s, u"2) Дисконтні облігації"_s, u"<9>"_s,
          u"3) Цільові (безпроцентні) облігації"_s, u"<10>"_s, u"Умови обігу та погашення"_s, u"<6>"_s,
          u"2) Інформація про похідні цінні папери емітента"_s, u"9,5"_s, u"<11>"_s, u"4. Інформація про викуп"_s,
          u"Частка від статутного капіталу (у відсотках)"_s, u"Додаткова інформація"_s, u"<10>"_s}});

    vz::test::expectRenderedInOrder(docs);
}
