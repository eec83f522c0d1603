/*
 * Builds the heads and record rows of the risk-zone grids as RTF fragments with fixed Ukrainian
 * wording, and appends them to the caller's list. The public functions pass one of four shared
 * column sets, with captions or a free-text label, to addGridHead or addGridRecord. A head and its
 * row must name the same set, or the records will not line up under their captions. The head goes
 * in first and the row is then formatted per record. A record's placeholders run column by column
 * and end with the free text if the grid has one, so the caller's values must keep that order.
 */
#include "print/sections/RiskZoneLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {

// The column headers are not bold and 11-point; the records keep that size.
constexpr RowStyle GridRow = gridRow(200);
// The last edge of all four column sets and of the full-width rows, so a record's label and free
// text end flush with its columns. The inner edges are plain numbers and do not follow a change
// made here.
constexpr int Width = 15400;

// Entries are right edges counted from the left, not widths: these columns are 4500, 4500, 4400
// and 2000 twips wide. The length of a set also decides how many placeholders a record's first row
// gets.
const QList<int> FourColumns = {4500, 9000, 13400, Width};
// An even split, 15400 / 5 = 3080, as SevenColumns is with 15400 / 7 = 2200. SixColumns has five
// columns of 2500 and a last one of 2900 that takes up the remainder.
const QList<int> FiveColumns = {3080, 6160, 9240, 12320, Width};
const QList<int> SixColumns = {2500, 5000, 7500, 10000, 12500, Width};
const QList<int> SevenColumns = {2200, 4400, 6600, 8800, 11000, 13200, Width};

// The "І" of "ІD" is Cyrillic, the "D" Latin, as the form prints them.
const QString LegalPersonId = u"ІD (або код) юридичної особи (засновника, акціонера, учасника)"_s;
// Shared by three heads, so an edit changes them all. The two heads on corporate rights and other
// securities spell out longer wording of their own.
const QString FullName =
    u"Повне найменування, мовою оригіналу, англійською мовою та його транслітерація українською мовою"_s;
const QString Location = u"Місцезнаходження українською та англійською мовами"_s;
// Stands fourth in each of the five grids that use it, after name, location and register code.
const QString Lei = u"Міжнародний ідентифікаційний код юридичної особи (код LEI) (за наявності)"_s;
const QString SharesHeld = u"Кількість акцій товариства, що прямо чи опосередковано належать особі"_s;
// Labels the free text under a record and is not a column caption, so it adds no edge to a grid.
const QString ControlOverIssuer = u"Опис наявних у особи відносин контролю над емітентом"_s;

// Has to stay below SharesHeld: constants at file scope are initialised in the order they are
// defined, and this list copies that string. Its four captions match FourColumns.
const QStringList NaturalOwnerColumns = {u"Ім'я"_s, u"Громадянство"_s, u"Країна та населений пункт місця проживання"_s,
                                         SharesHeld};

// A grid's heading and its one-row column header.
void addGridHead(QStringList& list, const QString& heading, const QList<int>& edges, const QStringList& captions)
{
    // The heading is a paragraph outside the table and an entry of its own in the list.
    list << leftHeading(heading);
    // Captions are matched to edges by position, so both lists need the same length and order.
    addRow(list, GridRow, GridCell, edges, {{HeaderWords, captions}});
}

// A record, one value per column, and when the grid has one, its labelled free text in two rows
// across the grid.
void addGridRecord(QStringList& list, const QList<int>& edges, const QString& label = {})
{
    // One placeholder per edge. Only the alignment is set here; size and weight carry over from
    // the column header, which is why the head has to come before the first record.
    addRow(list, GridRow, GridCell, edges, {{u"\\qc"_s, repeated(S, int(edges.size()))}});
    // Without a label the record is a single table row and takes no value beyond its columns.
    if (label.isEmpty())
        return;
    // The label row is fixed text and takes no value; the row after it holds the record's last
    // placeholder.
    addFullWidthRow(list, GridRow, GridCell, Width, u"\\ql"_s, label);
    addFullWidthRow(list, GridRow, GridCell, Width, u"\\qj"_s, S);
}

} // namespace

// The only head that prints the chapter heading. A caller that leaves this grid out gets the later
// grids without it.
void LayoutAVla_cshipHead(QStringList& list)
{
    list << leftHeading(u"3) інформація щодо наявності у емітента відносин з іноземними державами зони ризику"_s);
    addGridHead(list,
                u"Інформація щодо наявності в структурі власності емітента фізичних осіб, які мають громадянство "
                u"іноземної держави зони ризику"_s,
                FourColumns, NaturalOwnerColumns);
}

// Uses the same columns and captions as the citizenship grid; only the heading differs.
void LayoutAVla_resHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності в структурі власності емітента фізичних осіб, постійним місцем "
                u"проживання яких є іноземні держави зони ризику"_s,
                FourColumns, NaturalOwnerColumns);
}

// Serves both natural-person heads, so their columns cannot be changed separately. Four columns
// and the free text make 4 + 1 = 5 values.
void LayoutAVla_cshipRow(QStringList& list)
{
    addGridRecord(list, FourColumns, ControlOverIssuer);
}

// The ID comes fifth and the shares sixth here, while LayoutAOrg_zasnHead puts the ID sixth.
void LayoutAOrg_cshipHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності в структурі власності емітента юридичних осіб, місцем реєстрації яких є "
                u"іноземні держави зони ризику"_s,
                SixColumns,
                {FullName, Location, u"Код/номер з торговельного, банківського чи судового реєстру"_s, Lei,
                 LegalPersonId, SharesHeld});
}

// Takes 6 + 1 = 7 values, the description of control last.
void LayoutAOrg_cshipRow(QStringList& list)
{
    addGridRecord(list, SixColumns, ControlOverIssuer);
}

// The heading is itself a placeholder, so this head must be filled with its one value before or
// apart from the rows. That lets one head serve the founders of different legal persons.
void LayoutAOrg_zasn_urHead(QStringList& list)
{
    addGridHead(list, S, FiveColumns,
                {LegalPersonId,
                 u"Прізвище, ім'я, по батькові, якщо засновник, акціонер, учасник - фізична особа; найменування, якщо "
                 u"засновник - юридична особа"_s,
                 u"Місцезнаходження, якщо засновник, акціонер, учасник - юридична особа"_s,
                 u"Ідентифікаційний код юридичної особи, якщо засновник, акціонер, учасник - юридична особа"_s,
                 u"Розмір пакету акцій (часток) емітента"_s});
}

// No label is passed, so the five column values are the whole record.
void LayoutAOrg_zasn_urRow(QStringList& list)
{
    addGridRecord(list, FiveColumns);
}

// The duties are not among the seven captions; they go below each record, where the text has the
// full width.
void LayoutAVla_registrHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності в органах управління емітента фізичних осіб, які мають громадянство "
                u"іноземної держави зони ризику"_s,
                SevenColumns,
                {u"Ім'я"_s, u"Громадянство"_s, u"Місце постійного проживання"_s,
                 u"Місце тимчасового проживання (за наявності)"_s, u"Посада"_s,
                 u"Дата та номер рішення, яким особа була призначена/обрана на посаду із зазначенням уповноваженого "
                 u"органу емітента, яким було прийнято відповідне рішення"_s,
                 u"Розмір річної винагороди (включаючи фіксовану та змінну частину)"_s});
}

// Takes 7 + 1 = 8 values, the duties last.
void LayoutAVla_registrRow(QStringList& list)
{
    addGridRecord(list, SevenColumns, u"Основні функціональні обов'язки"_s);
}

// The fifth caption is the control over the counterparty; the contracts follow as free text,
// giving 5 + 1 = 6 values per record.
void LayoutAOrg_contHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику "
                u"або клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - "
                u"юридичних осіб"_s,
                FiveColumns,
                {FullName, Location,
                 u"Ідентифікаційний код або код/номер з торговельного, банківського чи судового реєстру "
                 u"клієнтами/контрагентами"_s,
                 Lei,
                 u"Опис наявного прямого чи опосередкованого контролю над клієнтами/контрагентами громадянами та/або "
                 u"юридичними особами, місцем реєстрації яких є іноземна держава зони ризику"_s});
}

void LayoutAOrg_contRow(QStringList& list)
{
    addGridRecord(
        list, FiveColumns,
        u"Опис наявних договірних відносин (предмет правочину, вартість правочину, істотні умови договору)"_s);
}

// The first two captions differ only in their closing word: name in the first column, code in the
// second.
void LayoutAOrg_filiaHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо розташування дочірніх компаній/підприємств, філій, представництв та/або інших "
                u"відокремлених структурних підрозділів емітента на території держави зони ризику"_s,
                FourColumns,
                {u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
                 u"емітента, які розташовані на території держави зони ризику (Найменування)"_s,
                 u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
                 u"емітента, які розташовані на території держави зони ризику (Код)"_s,
                 u"Місцезнаходження дочірньої компанії, філії, представництва та/або іншого відокремленого "
                 u"структурного підрозділу емітента, розташованого на території держави зони ризику"_s,
                 u"Ім'я керівника, дочірньої компанії, філії, представництва та/або іншого відокремленого "
                 u"структурного підрозділу емітента, розташованого на території держави зони ризику"_s});
}

// The long label stands in its own full-width row, and the address value follows in the next one,
// fifth after the four columns.
void LayoutAOrg_filiaRow(QStringList& list)
{
    addGridRecord(list, FourColumns,
                  u"URL-адреса сторінки, на якій статут, положення та/або інший внутрішній документ дочірньої "
                  u"компанії, філії, представництва та/або іншого відокремленого структурного підрозділу емітента, "
                  u"розташованого на території держави зони ризику, включаючи посилання на текст відповідного "
                  u"документу, розміщений у відкритому доступі"_s);
}

// Capital comes fifth and the ID last, so values ordered for LayoutAOrg_cshipRow would land in the
// wrong columns here.
void LayoutAOrg_zasnHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності юридичних осіб, засновником, учасником, акціонером яких є емітент разом з "
                u"особами, визначеними підпунктами 1-3 пункту 47 Положення"_s,
                SixColumns,
                {FullName, Location,
                 u"Ідентифікаційний код юридичної особи або код/номер з торговельного, банківського чи судового "
                 u"реєстру"_s,
                 Lei, u"Розмір статутного капіталу юридичної особи"_s, LegalPersonId});
}

// Takes 6 + 1 = 7 values, the aim and business last.
void LayoutAOrg_zasnRow(QStringList& list)
{
    addGridRecord(list, SixColumns, u"Мета та предмет діяльності юридичної особи"_s);
}

void LayoutACorp_registrHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності у емітента корпоративних прав в юридичній особі, зареєстрованій в "
                u"іноземній державі зони ризику"_s,
                SixColumns,
                {u"Повне найменування юридичної особи, зареєстрованої в іноземній державі зони ризику, мовою "
                 u"оригіналу, англійською мовою та його транслітерація українською мовою"_s,
                 Location, u"Код/номер з торговельного, банківського чи судового реєстру юридичної особи"_s, Lei,
                 u"Розмір статутного капіталу юридичної особи, зареєстрованої в іноземній державі зони ризику"_s,
                 u"Розмір пакета акцій (часток) в статутному капіталі юридичної особи, зареєстрованої в іноземній "
                 u"державі зони ризику, яка належить емітенту"_s});
}

// All six values are columns; with no label there is no text below the record.
void LayoutACorp_registrRow(QStringList& list)
{
    addGridRecord(list, SixColumns);
}

// Shares only the Lei caption with the other grids; its location and register code captions are
// worded for this grid alone.
void LayoutACorp_cpHead(QStringList& list)
{
    addGridHead(list,
                u"Інформація щодо наявності у емітента цінних паперів (крім акцій) юридичної особи, яка "
                u"зареєстрована в іноземній державі зони ризику"_s,
                SevenColumns,
                {u"Повне найменування юридичної особи, зареєстрованої в іноземній державі зони ризику, мовою "
                 u"оригіналу, англійською мовою та його транслітерація українською мовою"_s,
                 u"Місцезнаходження юридичної особи, зареєстрованої в іноземній державі зони ризику, українською та "
                 u"англійською мовами"_s,
                 u"Код/номер з торговельного, банківського чи судового реєстру юридичної особи, зареєстрованої в "
                 u"іноземній державі зони ризику"_s,
                 Lei,
                 u"Вид, форма випуску та існування, кількість та номінальна вартість цінних паперів юридичної особи, "
                 u"зареєстрованої в іноземній державі зони ризику, що належить емітенту"_s,
                 u"Обсяг прав емітента за цінними паперами юридичної особи, зареєстрованої в іноземній державі зони "
                 u"ризику"_s,
                 u"Дата припинення зв'язків з іноземною державою зони ризику (за наявності)"_s});
}

// The seventh column holds the date the ties ended and the free text their grounds, so the two
// values stand next to each other at the end of the eight.
void LayoutACorp_cpRow(QStringList& list)
{
    addGridRecord(list, SevenColumns,
                  u"Підстава припинення зв'язків з іноземною державою зони ризику (за наявності)"_s);
}

} // namespace vz
