/*
 * Describes the section on the issuer's own shares: a wide grid over the table Vykup, a memo for
 * the reasons, and a printed row that gathers the optional details under the description. The
 * table kDetails ties the two sides together, as columns() turns its entries into grid columns and
 * description() turns the same entries into printed paragraphs. The first nine columns stand apart
 * from it, with check places of their own. record() joins these parts once and returns the same
 * object from then on.
 */
#include "annual/current/uAVykup854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Continues a title that ends in "що викуплено", which is why it starts with a slash and no blank.
// KILK_AK, NS_AK and ORG_AK use it in the grid only; their check labels stop before it. DT_AK has
// the same words written out in its own title, so a change of wording must be made there too.
const QString Issue = u"/ набуто іншим чином/ продано/ анульовано"_s;

// The fields of a buy-back under the company law (the grid's columns after the act's own) and
// the label each is printed under.
struct Detail {
    // The field's name in the table, at most eight characters in the entries below. It is both the
    // grid column's field and the key by which description() reads the row.
    const char16_t* field;
    const char16_t* caption; // the grid's title
    const char16_t* label;   // before its value in the printout
};

// The order counts twice: it is the order of the grid's last columns and of the printed
// paragraphs. An entry added here appears in both without further code. Titles end in "**", the
// mark of the window's second footnote, while labels drop the mark and end in a colon and a blank,
// because the value follows at once. The entries hold plain pointers to literals, which live as
// long as the program and need no building at start-up.
const Detail kDetails[] = {
    {u"KILK_ATP",
     u"Кількість акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону про акціонерні "
     u"товариства**",
     u"Кількість акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону про акціонерні "
     u"товариства: "},
    {u"ZKILKCP", u"Загальна кількість належних таким акціонерам акцій**",
     u"Загальна кількість належних таким акціонерам акцій: "},
    {u"ZNOMCP", u"Загальна номінальна вартість належних таким акціонерам акцій**",
     u"Загальна номінальна вартість належних таким акціонерам акцій: "},
    {u"KILKATPV",
     u"Кількість акціонерів, які звернулись до особи з вимогою про викуп акцій з числа акціонерів, які голосували "
     u"проти прийняття рішення про зміну типу акціонерного товариства, та кількість і загальна номінальна вартість "
     u"належних їм акцій**",
     u"Кількість акціонерів, які звернулись до особи з вимогою про викуп акцій з числа акціонерів, які голосували "
     u"проти прийняття рішення про зміну типу акціонерного товариства, та кількість і загальна номінальна вартість "
     u"належних їм акцій: "},
    {u"ZVIKCPV",
     u"Загальна кількість акцій, які не були викуплені особою в акціонерів, які звернулись до особи з вимогою про "
     u"викуп акцій, із зазначенням кількості таких акціонерів, причин та обставин неукладання відповідних договорів "
     u"про обов'язковий викуп акцій**",
     u"Загальна кількість акцій, які не були викуплені особою в акціонерів, які звернулись до особи з вимогою про "
     u"викуп акцій, із зазначенням кількості таких акціонерів, причин та обставин неукладання відповідних договорів "
     u"про обов'язковий викуп акцій: "},
    {u"ZNOMCPV",
     u"Загальна номінальна вартість акцій, які не були викуплені особою в акціонерів, які звернулись до особи з "
     u"вимогою про викуп акцій, із зазначенням кількості таких акціонерів, причин та обставин неукладання відповідних "
     u"договорів про обов'язковий викуп акцій**",
     u"Загальна номінальна вартість акцій, які не були викуплені особою в акціонерів, які звернулись до особи з "
     u"вимогою про викуп акцій, із зазначенням кількості таких акціонерів, причин та обставин неукладання відповідних "
     u"договорів про обов'язковий викуп акцій: "},
    {u"ZVIKCPST",
     u"Загальна кількість акцій, які були викуплені особою в акціонерів, які звернулись до особи з вимогою про викуп "
     u"акцій, з числа акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону про "
     u"акціонерні товариства**",
     u"Загальна кількість акцій, які були викуплені особою в акціонерів, які звернулись до особи з вимогою про викуп "
     u"акцій, з числа акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону про "
     u"акціонерні товариства: "},
    {u"ZNOMCPST",
     u"Загальна номінальна вартість акцій, які були викуплені особою в акціонерів, які звернулись до особи з вимогою "
     u"про викуп акцій, з числа акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону "
     u"про акціонерні товариства**",
     u"Загальна номінальна вартість акцій, які були викуплені особою в акціонерів, які звернулись до особи з вимогою "
     u"про викуп акцій, з числа акціонерів, які голосували проти прийняття рішення, передбаченого статтею 102 Закону "
     u"про акціонерні товариства: "},
    {u"VIK_CP", u"Ціна викупу акції**", u"Ціна викупу акції: "},
    {u"DATVIKCP", u"Дата укладання відповідних договорів про обов'язковий викуп акцій**",
     u"Дата укладання відповідних договорів про обов'язковий викуп акцій: "},
    {u"DATOPLCP", u"Дата оплати акцій особою**", u"Дата оплати акцій особою: "},
};

// The description, then each detail given on a paragraph of its own. The details are typed
// texts too: they are made RTF-safe as the description is.
QString description(const section::PrintRow& row)
{
    // The reasons are put in without a test, even when empty. A row with no reasons but with a
    // price therefore starts with "\par ", and the price stands on the second line.
    QString text = TextToRtf(row.text(u"OPYS"_s));
    // An empty detail leaves neither a label nor a blank paragraph. With the reasons "A" and only
    // VIK_CP filled as 12.5, the result is "A\par Ціна викупу акції: 12.5". The label goes in as
    // it stands, so an entry of kDetails must not hold a backslash or a brace, which have a
    // meaning in RTF.
    for (const Detail& d : kDetails)
        if (const QString value = row.text(QString::fromUtf16(d.field)); !value.isEmpty())
            text += u"\\par "_s + QString::fromUtf16(d.label) + TextToRtf(value);
    return text;
}

// One number serves as both check place and print place, so the columns made here are checked and
// printed in the same order. A column that needs different places, or none in print, has to be
// written out as ACTION is.
form::GridColumn act(const QString& field, const QString& caption, int place, const QString& label,
                     const QString& pattern = {})
{
    // The pattern chooses the kind: NZP passes none and is printed as text, FACEVAL passes
    // "#,##0.##" and is printed as a number.
    return {.field = field,
            .caption = caption,
            .width = 130,
            .use = {.check = place,
                    .checkLabel = label,
                    .print = place,
                    .printAs = pattern.isEmpty() ? ValueKind::Text : ValueKind::Number,
                    .pattern = pattern}};
}

QList<form::GridColumn> columns()
{
    // ACTION holds place 3 in the check but has no print place; its printed form is listed in
    // record(), with lower-case words. The codes are the link between the two lists: 1 is a
    // buy-back, 3 another acquisition, 2 a sale and 0 a cancellation. The order of the choices
    // differs between them and does not matter, but a new code has to be added to both.
    QList<form::GridColumn> c = {
        act(u"NZP"_s, u"№ з/п"_s, 1, u"Номер за порядком"_s),
        act(u"DT_ZAR"_s, u"Дата зарахування (списання) акцій на рахунок (з рахунку емітента)"_s, 2,
            u"Дата зарахування акцій на рахунок емітента"_s),
        {.field = u"ACTION"_s,
         .caption = u"Вид дії викуп/ набуття іншим чином/ продаж/ анулювання"_s,
         .width = 150,
         .choices = {{u"1"_s, u"Викуп"_s},
                     {u"3"_s, u"Набуття іншим чином"_s},
                     {u"2"_s, u"Продаж"_s},
                     {u"0"_s, u"Анулювання"_s}},
         .use = {.check = 3, .checkLabel = u"Вид дії"_s}},
        act(u"KILK_AK"_s, u"Кількість акцій, що викуплено"_s + Issue + u" (шт.)"_s, 4,
            u"Кількість акцій, що викуплено"_s, u"#,##0"_s),
        act(u"FACEVAL"_s, u"Номінальна вартість (грн)"_s, 5, u"Номінальна вартість, грн."_s, u"#,##0.##"_s),
        act(u"DT_AK"_s, u"Дата реєстрації випуску акцій, що викуплено/ набуто іншим чином/  продано/ анульовано"_s, 6,
            u"Дата реєстрації випуску акцій, що викуплено"_s),
        act(u"NS_AK"_s, u"Номер свідоцтва про реєстрацію випуску акцій, що викуплено"_s + Issue, 7,
            u"Номер свідоцтва про реєстрацію випуску акцій, що викуплено"_s),
        act(u"ORG_AK"_s, u"Найменування органу, що зареєстрував випуск акцій, що викуплено"_s + Issue, 8,
            u"Найменування органу, що зареєстрував випуск акцій, що викуплено"_s),
        act(u"CH_ST_AK"_s, u"Частка від статутного капіталу (у відсотках)"_s, 9,
            u"Частка від статутного капіталу (у відсотках)"_s, u"0.############"_s),
    };
    // Index 8 is CH_ST_AK, the last of the nine columns above, counted from zero. A column
    // inserted before it moves the index, and the mask would then land on another column. The mask
    // repeats the column's print pattern, so both sides keep twelve decimal places.
    c[8].mask = u"0.############"_s;
    // These columns get no check or print place: they are filled only for a compulsory buy-back,
    // so an empty one is no omission. Their printed form comes from description() instead.
    // Together with the nine above they make twenty columns.
    for (const Detail& d : kDetails)
        c.append({.field = QString::fromUtf16(d.field), .caption = QString::fromUtf16(d.caption), .width = 160});
    return c;
}
} // namespace

// Returns a reference to an object that lives until the program ends, so a caller need not copy
// it.
const section::SectionSpec& TfAVykup854::record()
{
    // The window's heading is the caption with an asterisk added, which points to the first
    // footnote; the caption itself stays without the mark. The two entries in the print fields
    // cover what a plain column cannot give: ACTION turns a stored code into a word, and OPYS is
    // replaced by the text that description() composes from twelve fields of the row. The function
    // is passed, not called, here; it needs a row.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAVykup854"_s,
        .slot = 33,
        .caption = u"Інформація про придбання власних акцій протягом звітного періоду"_s,
        .itemCode = u"VYKUP"_s,
        .helpTopic = 13,
        .tables = {annual854::upgradedOnRead(u"Vykup"_s)},
        .carry = section::CarryOver::None, // every report starts without acts
        .grid = true,
        .window = {.heading = u"Інформація про придбання власних акцій протягом звітного періоду*"_s,
                   .controls =
                       {{.kind = Kind::Grid, .columns = columns()},
                        {.kind = Kind::Memo,
                         .field = u"OPYS"_s,
                         .label = u"Причини викупу, продажу або анулювання раніше викуплених або іншим чином набутих "
                                  u"особою акцій протягом звітного періоду; зазначається ціна викупу чи продажу раніше "
                                  u"викуплених особою акцій, а також загальна вартість акцій, щодо яких вчинена дія; "
                                  u"заплановані дії щодо викуплених акцій (їх анулювання або продаж):"_s}},
                   .footnote =
                       u"* Інформація вказується окремо щодо кожного факту викупу/продажу емітентом власних акцій\n"
                       u"** Заповнюються якщо викуп належних акціонерам акцій здійснювався відповідно до вимог "
                       u"статей 102, 103 Закону про акціонерні товариства."_s,
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(1000, 620)},
        .check = {.header = u"II.3.8. Інформація про придбання власних акцій протягом звітного періоду:"_s},
        .print = {.head = LayoutAVykup854Head,
                  .row = LayoutAVykupRow,
                  .fields = {{.field = u"ACTION"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"0"_s, u"анулювання"_s},
                                          {u"1"_s, u"викуп"_s},
                                          {u"2"_s, u"продаж"_s},
                                          {u"3"_s, u"набуття іншим чином"_s}},
                              .noChoice = QString()},
                             {.field = u"OPYS"_s, .kind = ValueKind::ComputedRtf, .compute = description}},
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    })));
    return s;
}

} // namespace vz
