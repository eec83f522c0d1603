/*
 * Builds the RTF templates of the securities and business sections: three kinds of bonds, other
 * securities, derivatives, the buy-back of shares, the business description, the security for debt
 * issues and the disclosed information. Head functions write captions and a row of column numbers,
 * row functions the record beneath, and both take their cells from a shared edge list whose length
 * must equal the number of captions and of values. The discount and target bond functions clear
 * the list first, while the rest append. Rows name no font size and rely on the one their head has
 * set, so the head is printed first.
 */
#include "print/sections/OlderSecuritiesLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// For the landscape tables of bonds and other securities, which begin left of the margin.
constexpr RowStyle OlderSecuritiesWideRow = gridRow(200, -500);
// The same start left of the margin with the cells closer together, for the derivatives' eleven
// columns and the buy-back's nine.
constexpr RowStyle WideNarrowGapRow = gridRow(300, -500, 28);
// RTF counts font sizes in half points, so \fs22 is 11 points. The number row and the records do
// not repeat it.
const QString OlderHeaderWords = u"\\nowidctlpar\\qc\\b\\fs22"_s;
// \b0 matters here: without it the bold of the captions would run on into the column numbers.
const QString NumberWords = u"\\qc\\b0"_s;

// A header of grid cells in bold and its column-number row in regular type.
void addBoldHeader(QStringList& list, const RowStyle& row, const QList<int>& edges, const QStringList& texts)
{
    // The texts must hold one caption per edge, in the order of the columns.
    addRow(list, row, GridCell, edges, {{OlderHeaderWords, texts}});
    addNumberRow(list, row, edges, NumberWords);
}

// What the three kinds of bonds share: the registration, the nominal value and the issue.
const QStringList BondIssue = {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
                               u"Найменування органу, що зареєстрував випуск"_s};
// These three captions serve all the kinds of bonds. The nominal value's caption is not shared,
// because the interest bonds print "грн." in it and the other two "грн".
const QString BondForm = u"Форма існування та форма випуску"_s;
const QString BondTotal = u"Загальна номінальна вартість (грн)"_s;
const QString BondRedemption = u"Дата погашення облігацій"_s;

// Eleven edges: the three columns of BondIssue and the eight captions LayoutAObligInterestHead
// adds.
const QList<int> InterestEdges = {750, 2100, 3950, 5400, 6600, 7850, 9250, 10750, 11950, 13380, 14700};
// Eight edges, three and five. This table stops at 12350, short of the other two, and its
// description row stops there as well, since addBondRow takes the last edge.
const QList<int> DiscountEdges = {750, 2100, 4950, 6400, 7600, 9350, 10750, 12350};
// Nine edges, three and six. The wide cell from 10500 to 13200 is the one for the goods or service
// behind the issue.
const QList<int> TargetEdges = {750, 2100, 4700, 6150, 7400, 9100, 10500, 13200, 14600};

// A kind of bonds: its numbered paragraph and header.
void addBondHead(QStringList& list, const QString& kind, const QList<int>& edges, const QStringList& captions)
{
    // The kind's line is in regular type at 12 points; the header after it goes back to bold and
    // 11. As BondIssue comes before the captions, edges must count three more than captions.
    list << paragraph(u"\\nowidctlpar\\b0\\fs24"_s, kind);
    addBoldHeader(list, OlderSecuritiesWideRow, edges, BondIssue + captions);
}

// A bond issue: a value per column, then the description.
void addBondRow(QStringList& list, const QList<int>& edges)
{
    // One issue takes two table rows. The description row reuses the outer edges: its caption cell
    // is as wide as the first column and its text ends with the last, so edges must not be empty.
    addRecordRow(list, OlderSecuritiesWideRow, edges, u"\\qc\\b0"_s);
    addDescriptionRow(list, OlderSecuritiesWideRow, GridCell, edges.first(), edges.last());
}

// The last column, from 5900 to 14600, is by far the widest: it holds the terms of circulation and
// redemption, which the row justifies instead of centring.
const QList<int> OtherSecuritiesEdges = {1260, 3000, 4395, 5900, 14600};
// Eleven edges, matched by eleven captions in the head and by 8 + 2 + 1 texts in the row.
const QList<int> DerivativeEdges = {720, 1900, 3400, 5450, 6600, 7850, 8950, 10300, 11560, 12650, 14600};
// The rows begin at -500, so an edge of 100 still leaves the number column 600 wide.
const QList<int> BuyBackEdges = {100, 1500, 2800, 4100, 5400, 6800, 8500, 12900, 14600};
// This list and the next end at 10000, the width of the tables made with a plain gridRow(200).
const QList<int> GuaranteeEdges = {1200, 2400, 3600, 4800, 7600, 8800, 10000};
const QList<int> DisclosureEdges = {550, 3000, 4500, 10000};

// The business description's items; a text the form runs over several lines is given in its
// lines, each but the last ending with a blank.
const QList<QStringList>& businessItems()
{
    // Built on the first call and kept until the program ends; callers get a reference to it.
    // There are nineteen items, so the section takes nineteen answers in this order. No item may
    // be empty, because LayoutABus_textText takes the first and the last line of each.
    static const QList<QStringList> items = {
        {u"Важливі події розвитку (в тому числі злиття, поділ, приєднання, перетворення, виділ)"_s},
        {u"Організаційна структура емітента, дочірні підприємства, філії, представництва та інші відокремлені структурні підрозділи із зазначенням найменування та місцезнаходження, ролі та перспектив розвитку, зміни в "_s,
         u"організаційній структурі відповідно до попередніх звітних періодів"_s},
        {u"Cередньооблікова чисельність штатних працівників облікового складу (осіб), середня чисельність позаштатних працівників та осіб, які працюють за сумісництвом (осіб), чисельність працівників, які працюють на "_s,
         u"умовах неповного робочого часу (дня, тижня) (осіб), фонду оплати праці. Крім того, зазначаються факти зміни розміру фонду оплати праці, його збільшення або зменшення відносно попереднього року. Зазначається кадрова "_s,
         u"програма емітента, спрямована на забезпечення рівня кваліфікації її працівників операційним потребам емітента"_s},
        {u"Належність емітента до будь-яких об'єднань підприємств, найменування та місцезнаходження об'єднання,  зазначаються опис діяльності об'єднання, функції та термін участі емітента у відповідному об'єднанні, "_s,
         u"позиції емітента в структурі об'єднання"_s},
        {u"Cпільна діяльність, яку емітент проводить з іншими організаціями, підприємствами, установами, при цьому вказуються сума вкладів, мета вкладів (отримання прибутку, інші цілі) та отриманий фінансовий результат "_s,
         u"за звітний рік по кожному виду спільної діяльності"_s},
        {u"Будь-які пропозиції щодо реорганізації з боку третіх осіб, що мали місце протягом звітного періоду, умови та результати цих пропозицій"_s},
        {u"Опис обраної облікової політики (метод нарахування амортизації, метод оцінки вартості запасів, метод обліку та оцінки вартості фінансових інвестицій тощо)"_s},
        {u"Основні види продукції або послуг, що їх виробляє чи надає емітент, за рахунок продажу яких емітент отримав 10 або більше відсотків доходу за звітний рік, у тому числі обсяги виробництва (у натуральному та грошовому виразі), "_s,
         u"середньо реалізаційні ціни, суму виручки, окремо надається інформація про загальну суму експорту, а також частку експорту в загальному обсязі продажів, перспективність виробництва окремих товарів, виконання робіт та надання послуг; "_s,
         u"залежність від сезонних змін; про основні ринки збуту та основних клієнтів; основні ризики в діяльності емітента, заходи емітента щодо зменшення ризиків, захисту своєї діяльності та розширення виробництва та ринків збуту; про канали збуту "_s,
         u"й методи продажу, які використовує емітент; про джерела сировини, їх доступність та динаміку цін; інформацію про особливості стану розвитку галузі виробництва, в якій здійснює діяльність емітент, рівень впровадження нових технологій, нових "_s,
         u"товарів, його становище на ринку; інформацію про конкуренцію в галузі, про особливості продукції (послуг) емітента; перспективні плани розвитку емітента; кількість постачальників за основними видами сировини та матеріалів, що займають більше "_s,
         u"10 відсотків у загальному обсязі постачання, у разі якщо емітент здійснює свою діяльність у декількох країнах, необхідно зазначити ті країни, у яких емітентом отримано 10 або більше відсотків від загальної суми доходів за звітний рік "_s},
        {u"Основні придбання або відчуження активів за останні п'ять років. Якщо підприємство планує будь-які значні інвестиції або придбання, пов'язані з його господарською діяльністю, їх необхідно описати, включаючи суттєві умови придбання або "_s,
         u"інвестиції, їх вартість і спосіб фінансування "_s},
        {u"Правочини з власниками істотної участі, членами наглядової ради або членами виконавчого органу, афілійованими особами, зокрема всі правочини, укладені протягом звітного року між емітентом або його дочірніми/залежними "_s,
         u"підприємствами, відокремленими підрозділами, з одного боку, і власниками істотної участі, членами наглядової ради або членами виконавчого органу, з іншого боку. За цими правочинами зазначаються: дата, сторони правочину, його зміст, "_s,
         u"сума, підстава укладання та методика ціноутворення, застосована емітентом для визначення суми правочину та за необхідності інша інформація "_s},
        {u"Основні засоби емітента, включаючи об'єкти оренди та будь-які значні правочини емітента щодо них; виробничі потужності та ступінь використання обладнання; спосіб утримання активів, місцезнаходження основних засобів. Крім того, "_s, u"необхідно описати екологічні питання, що можуть позначитися на використанні активів підприємства, плани капітального будівництва, розширення або удосконалення основних засобів, характер та причини таких планів, суми видатків, "_s,
         u"у тому числі вже зроблених, опис методу фінансування, прогнозні дати початку та закінчення діяльності та очікуване зростання виробничих потужностей після її завершення"_s},
        {u"Проблеми, які впливають на діяльність емітента; ступінь залежності від законодавчих або економічних обмежень"_s},
        {u"Факти виплати штрафних санкцій (штраф, пеня, неустойка) і компенсацій за порушення законодавства"_s},
        {u"Опис обраної політики щодо фінансування діяльності емітента, достатність робочого капіталу для поточних потреб, можливі шляхи покращення ліквідності за оцінками фахівців емітента"_s},
        {u"Вартість укладених, але ще не виконаних договорів (контрактів) на кінець звітного періоду (загальний підсумок) та очікувані прибутки від виконання цих договорів"_s},
        {u"Стратегія подальшої діяльності емітента щонайменше на рік (щодо розширення виробництва, реконструкції, поліпшення фінансового стану, опис істотних факторів, які можуть вплинути на діяльність емітента в майбутньому)"_s},
        {u"Опис політики емітента щодо досліджень та розробок, вказати суму витрат на дослідження та розробку за звітний рік"_s},
        {u"Судові справи, за якими розглядаються позовні вимоги у розмірі на суму 10 або більше відсотків активів емітента або дочірнього підприємства станом на початок "_s,
         u"року, стороною в яких виступає емітент, його дочірні підприємства, або судові справи, стороною в яких виступають посадові особи емітента (дата відкриття "_s,
         u"провадження у справі, сторони, зміст та розмір позовних вимог, найменування суду, в якому розглядається справа, поточний стан розгляду). У разі відсутності судових "_s,
         u"справ про це зазначається"_s},
        {u"Інша інформація, яка може бути істотною для оцінки інвестором фінансового стану та результатів діяльності емітента, у тому числі, за наявності, інформацію про результати та аналіз господарювання емітента за останні три роки "_s,
         u"у формі аналітичної довідки в довільній формі"_s},
    };
    return items;
}

} // namespace

// Opens the landscape section. The heads of the other two kinds open none, so they need a wide
// section already in force when they are printed.
void LayoutAObligInterestHead(QStringList& list)
{
    list << SpacedLandscapeSectionStart;
    addBondHead(list, u"1) Процентні облігації"_s, InterestEdges,
                {u"Номінальна вартість (грн.)"_s, u"Кількість у випуску (шт.)"_s, BondForm, BondTotal,
                 u"Процентна ставка за облігаціями (у відсотках)"_s, u"Термін виплати процентів"_s,
                 u"Сума виплаченого процентного доходу у звітному періоді (грн)"_s, BondRedemption});
}

// Appends without clearing: a list passed twice would hold the row template twice. It takes eleven
// column values and a description.
void LayoutAObligInterestRow(QStringList& list)
{
    addBondRow(list, InterestEdges);
}

// Clears the list, so any fragments of the interest bonds still in it must have been taken out
// before this call.
void LayoutAObligDiscountHead(QStringList& list)
{
    list.clear();
    addBondHead(list, u"2) Дисконтні облігації"_s, DiscountEdges,
                {u"Номінальна вартість (грн)"_s, u"Кількість у випуску (шт.)"_s, BondForm, BondTotal, BondRedemption});
}

// Leaves one record's template alone in the list: eight column values, then the description.
void LayoutAObligDiscountRow(QStringList& list)
{
    list.clear();
    addBondRow(list, DiscountEdges);
}

// Clears the list like the discount head. Its captions differ from that head's by one more column,
// the goods or service, placed before the redemption date.
void LayoutAObligTargetHead(QStringList& list)
{
    list.clear();
    addBondHead(list, u"3) Цільові (безпроцентні) облігації"_s, TargetEdges,
                {u"Номінальна вартість (грн)"_s, u"Кількість у випуску (шт.)"_s, BondForm, BondTotal,
                 u"Найменування товару (послуги), під який здійснено випуск"_s, BondRedemption});
}

// Leaves one record's template alone in the list: nine column values, then the description.
void LayoutAObligTargetRow(QStringList& list)
{
    list.clear();
    addBondRow(list, TargetEdges);
}

// Adds neither a title nor a section start, so the table goes on in the section in force and under
// whatever heading was printed before.
void LayoutAPaper_drHead(QStringList& list)
{
    addBoldHeader(list, OlderSecuritiesWideRow, OtherSecuritiesEdges,
                  {u"Дата реєстрації випуску"_s, u"Вид цінних паперів"_s, u"Обсяг випуску (грн)"_s,
                   u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s, u"Умови обігу та погашення"_s});
}

void LayoutAPaper_drRow(QStringList& list)
{
    // Four centred cells and a justified one fill the five edges. The second run does not repeat
    // \b0, which is still in force from the first.
    addRow(list, OlderSecuritiesWideRow, TopGridCell, OtherSecuritiesEdges, {{u"\\qc\\b0"_s, repeated(S, 4)}, {u"\\qj"_s, {S}}});
    addDescriptionRow(list, OlderSecuritiesWideRow, GridCell, OtherSecuritiesEdges.first(), OtherSecuritiesEdges.last());
}

void LayoutAPohidcpHead(QStringList& list)
{
    list << paragraph(u"\\b0\\fs24"_s, u"2) Інформація про похідні цінні папери емітента"_s);
    // The same two rows that addBoldHeader makes, written out here because breakLastLine comes
    // between them, while the header is still the last row added.
    addRow(
        list, WideNarrowGapRow, GridCell, DerivativeEdges,
        {{OlderHeaderWords,
          {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s, u"Вид похідних цінних паперів"_s,
           u"Різновид похідних цінних паперів"_s, u"Серія"_s, u"Строк розміщення"_s, u"Строк дії"_s,
           u"Строк (термін) виконання"_s, u"Кількість похідних цінних паперів у випуску (шт.)"_s,
           u"Обсяг випуску (грн)"_s, u"Характеристика базового активу"_s}}});
    breakLastLine(list, {u"Серія"_s});
    addNumberRow(list, WideNarrowGapRow, DerivativeEdges, NumberWords);
}

void LayoutAPohidcpRow(QStringList& list)
{
    // The ninth and tenth cells, the number of securities and the size of the issue, are built
    // from G and the other nine from S, so moving a column means moving its entry here too.
    addRow(list, WideNarrowGapRow, TopGridCell, DerivativeEdges,
           {{u"\\nowidctlpar\\qc\\b0"_s, repeated(S, 8) + QStringList{G, G, S}}});
}

void LayoutAVykupHead(QStringList& list)
{
    // The rows under it are the current edition's, at their own column lines.
    list << paragraph(u"\\nowidctlpar\\b\\fs24"_s,
                      u"4. Інформація про викуп (продаж раніше викуплених товариством акцій) власних акцій протягом "
                      u"звітного періоду"_s);
    // Ends three captions, those of the registration date, the certificate number and the
    // registering body, so that they speak of the shares bought back or sold.
    const QString acts = u", що викуплено / продано"_s;
    // In the third caption \par starts a new line within the cell, and the blank after it ends the
    // control word without being printed.
    addBoldHeader(list, WideNarrowGapRow, BuyBackEdges,
                  {u"№ з/п"_s, u"Дата зарахування / списання акцій на рахунок / з рахунку емітента"_s,
                   u"Вид дії\\par викуп/продаж"_s, u"Кількість акцій, що викуплено / продано (шт.)"_s,
                   u"Номінальна вартість (грн)"_s, u"Дата реєстрації випуску акцій"_s + acts,
                   u"Номер свідоцтва про реєстрацію випуску акцій"_s + acts,
                   u"Найменування органу, що зареєстрував випуск акцій"_s + acts,
                   u"Частка від статутного капіталу (у відсотках)"_s});
}

void LayoutABus_textText(QStringList& list)
{
    // The first item's question goes on in the title's paragraph, in 12 points and justified.
    const QString title = paragraph(u"\\nowidctlpar\\qc\\b\\fs28"_s, u"XI. Опис бізнесу"_s);
    const QList<QStringList>& items = businessItems();
    list << SectionStart;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A copy, so the words put in front and behind leave the static list as it is for the next
        // call.
        QStringList question = items[i];
        // The title has already set bold, so the first question changes just size and alignment.
        // Later ones start with \pard and \b, since the answer before them was set with \b0. In an
        // item of one line first() and last() are the same string, which gets both the opening
        // words and the closing \par.
        question.first().prepend(i == 0 ? title + u"\\fs24\\qj "_s : u"\\pard\\b\\qj "_s);
        question.last().append(u"\\par"_s);
        // After an answer comes a bare \par, an empty line before the next question. For the last
        // item, i = 18, the test 19 < 19 fails and BlankParagraph closes the section instead.
        list << question << paragraph(u"\\b0\\qj"_s, S) << (i + 1 < items.size() ? u"\\par"_s : BlankParagraph);
    }
}

void LayoutAGar_toHead(QStringList& list)
{
    list << paragraphOn(TitleWords, u"XIII. Інформація про забезпечення випуску боргових цінних паперів"_s);
    // The row function names gridRow(200) again for itself, so a change of row style has to be
    // made in both places.
    addBoldHeader(list, gridRow(200), GuaranteeEdges,
                  {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s, u"Обсяг випуску (грн)"_s,
                   u"Вид забезпечення (порука/страхування/гарантія)"_s,
                   u"Найменування поручителя, страховика, гаранта"_s, u"Код за ЄДРПОУ"_s, u"Сума забезпе-чення"_s});
}

// Seven column values, then the description in a second table row.
void LayoutAGar_toRow(QStringList& list)
{
    addRecordRow(list, gridRow(200), GuaranteeEdges, u"\\nowidctlpar\\qc\\b0"_s);
    // The edges 1200 and 10000 repeat the first and last of GuaranteeEdges by hand; if those move,
    // these must follow or the description no longer lines up with the columns above.
    addRow(list, gridRow(200), GridCell, {1200, 10000}, {{u"\\nowidctlpar"_s, {u"Опис"_s}}, {u"\\b0\\qj"_s, {S}}});
}

// The captions are in regular type, so the two header rows are made directly and not through
// addBoldHeader, which would set them bold.
void LayoutAOsoblyvaHead(QStringList& list)
{
    const QString words = u"\\nowidctlpar\\qc\\b0\\fs22"_s;
    // The second caption has a %s inside it: unlike the other heads here, this one takes a value
    // of its own and has to be formatted before it is printed.
    addRow(list, gridRow(200), GridCell, DisclosureEdges,
           {{words,
             {u"№ з/п"_s, u"Вид %s інформації"_s, u"Дата розкриття інформації"_s,
              u"URL-адреси, за якими розміщена інформація, яка розкривалася протягом звітного року"_s}}});
    addNumberRow(list, gridRow(200), DisclosureEdges, words);
}

void LayoutAOsoblyvaRow(QStringList& list)
{
    // One value for each of the four edges; these records have no description row.
    addRecordRow(list, gridRow(200), DisclosureEdges, u"\\nowidctlpar\\qc\\b0"_s);
}

} // namespace vz
