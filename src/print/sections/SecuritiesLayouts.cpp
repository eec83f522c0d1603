/*
 * Appends the RTF text of the securities, income and dividends tables to the caller's list, with
 * placeholders where values belong; nothing here reads or formats a value. A head function writes
 * headings, the header row and its column numbers, and its row function adds one record, with a
 * description row under it in most tables. The two share one list of column edges, which keeps
 * records aligned with their header. A head goes in first, then its row once per record. The
 * dividends table is fixed and comes whole from a single function. Placeholder order and number
 * are the contract with whoever supplies the values.
 */
#include "print/sections/SecuritiesLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Sets weight and size as well as centring: "\fs22" counts half-points, so 11 pt. The share and
// bond headers use it in place of HeaderWords.
const QString NoWidowHeaderWords = u"\\nowidctlpar\\qc\\b0\\fs22"_s;

// Right edges measured from the table's left, so a width is a difference: the second column is
// 2600 - 1250 = 1350 wide. They must ascend, and their count must equal the header texts and the
// record's cells, ten here.
const QList<int> ShareIssueEdges = {1250, 2600, 5000, 6700, 8300, 9650, 11100, 12300, 13700, 15400};
// Four equal columns of 3850.
const QList<int> SecuritiesRestrictionEdges = {3850, 7700, 11550, 15400};
const QList<int> SecuritiesBondEdges = {1250, 2600, 3800, 5000, 6100, 7300, 8500, 9700, 10900, 12100, 13300, 14300, 15400};
const QList<int> OtherEdges = {1760, 3500, 4895, 6400, 7900, 9500, 15400};
const QList<int> SecuritiesDerivativeEdges = {1220, 2400, 3900, 4900, 5950, 7100, 8350, 9450, 10800, 12060, 13150, 15400};
// LayoutAVykupRow lays the older edition's rows on these edges too, so a change here moves both
// editions.
const QList<int> SecuritiesBuyBackEdges = {600, 2000, 3300, 4600, 5900, 7300, 9000, 13400, 15400};
// Three edges for four values, because the first cell of a record holds two of them.
const QList<int> IncomeEdges = {4100, 7000, 9900};
const QList<int> SecuritiesGuaranteeEdges = {1300, 2500, 3700, 4900, 7700, 11400, 13400, 15400};
constexpr RowStyle NarrowGapRow = gridRow(300, 0, 28);
constexpr RowStyle IncomeRow = gridRow(300, 80, 28);

const QString SecuritiesAdditionalInformation = u"Додаткова інформація"_s;

} // namespace

// Ends at 10000, where the securities tables run to 15400. The placeholders add up as 6 rows of 2,
// 2 rows of 4 and 1 description: 12 + 8 + 1 = 21.
void LayoutADyvidend854Table(QStringList& list)
{
    list << pointHeading(u"4. Дивіденд"_s)
         << leftHeading(u"Інформація про виплату дивідендів та інших доходів за цінними паперами у звітному році"_s);
    // The period's cell spans 5000 to 10000, over both kinds of share. The size set here stays in
    // force for the rows below, which name none.
    addTableRow(list, gridRow(200), {{MergeFirst, 5000}, {GridCell, 10000}},
                {{u"\\qc\\b0\\fs22"_s, {u"Інформація про виплату дивідендів"_s, u"У звітному періоді"_s}}});
    // The first cell repeats the edge 5000 and has an empty text, so it continues the merged
    // caption cell above; the text is still needed to keep the other two in their columns.
    addTableRow(list, gridRow(200), {{MergeNext, 5000}, {GridCell, 7500}, {GridCell, 10000}},
                {{u"\\qc"_s, {{}, u"за простими акціями"_s, u"за привілейованими акціями"_s}}});
    const QList<int> edges = {5000, 7500, 10000};
    // One row per caption, in the order the values arrive: the first run of words covers the
    // caption's cell, the second the two value cells. Reordering captions means reordering values.
    for (
        const QString& caption :
        {u"Сума нарахованих дивідендів, грн."_s, u"Нараховані дивіденди на одну акцію, грн."_s,
         u"Сума виплачених/перерахованих дивідендів, грн."_s,
         u"Дата прийняття уповноваженим органом акціонерного товариства рішення про встановлення дати складення переліку осіб, які мають право на отримання дивідендів"_s,
         u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s, u"Спосіб виплати дивідендів"_s})
        addRow(list, gridRow(200), TopGridCell, edges, {{u"\\ql\\b0"_s, {caption}}, {u"\\qc"_s, {S, S}}});
    // What was transferred for the reporting and for the previous period, in one cell per kind of share.
    const QString periods = u"За результатами звітного періоду: %s\\par За результатами попереднього періоду: %s"_s;
    // Each value cell takes two values, split by "\par" into two paragraphs, so a row uses four:
    // both periods of the ordinary shares before those of the preferred ones.
    for (
        const QString& caption :
        {u"Дата (дати) перерахування дивідендів через депозитарну систему із зазначенням сум (грн) перерахованих дивідендів на відповідну дату"_s,
         u"Дата (дати) перерахування/ відправлення дивідендів безпосередньо акціонерам із зазначенням сум (грн) перерахованих/відправлених дивідендів на відповідну дату"_s})
        addRow(list, gridRow(200), TopGridCell, edges, {{u"\\ql"_s, {caption}}, {u"\\qc"_s, {periods, periods}}});
    addDescriptionRow(list, gridRow(200), TopGridCell, 2000, 10000);
    list << BlankParagraph;
}

// Carries the heading of point 3, while the heads for restrictions, bonds, other and derivative
// securities, own shares and guarantees write only a left heading. Those must come after this one
// to stand under that point.
void LayoutAPapery_aHead(QStringList& list)
{
    list << pointHeading(u"3. Цінні папери"_s) << leftHeading(u"Інформація про випуски акцій особи"_s);
    addHeader(list, gridRow(200), ShareIssueEdges, NoWidowHeaderWords,
              {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
               u"Найменування органу, що зареєстрував випуск"_s, u"Міжнародний ідентифікаційний номер"_s,
               u"Тип цінного папера"_s, u"Форма існування та форма випуску"_s, u"Номінальна вартість, грн"_s,
               u"Кількість акцій, шт."_s, u"Загальна номінальна вартість, грн"_s,
               u"Частка у статутному капіталі (у відсотках)"_s});
}

void LayoutAPapery_aRow(QStringList& list)
{
    addRecordRow(list, gridRow(200), ShareIssueEdges, u"\\qc\\b0"_s);
    // The caption's cell ends at the first column's edge, written as a number: if the first edge
    // of ShareIssueEdges moves, move 1250 with it. The other description rows repeat an edge in
    // the same way.
    addDescriptionRow(list, gridRow(200), GridCell, 1250, 15400);
}

void LayoutAObmcpHead(QStringList& list)
{
    list << leftHeading(u"Уточнення щодо наявності обмежень за акціями"_s);
    addHeader(list, gridRow(200), SecuritiesRestrictionEdges, HeaderWords,
              {u"Міжнародний ідентифікаційний номер"_s, u"Кількість акцій (з них голосуючих), шт."_s,
               u"Кількість викуплених акцій (кількість акцій прирівняних до викуплених), шт."_s,
               u"Кількість інших не голосуючих акцій, шт."_s});
}

void LayoutAObmcpRow(QStringList& list)
{
    addRecordRow(list, gridRow(200), SecuritiesRestrictionEdges);
}

void LayoutAOblig854Head(QStringList& list, int)
{
    list << leftHeading(u"Інформація про облігації"_s);
    addHeader(list, gridRow(200), SecuritiesBondEdges, NoWidowHeaderWords,
              {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
               u"Найменування органу, що зареєстрував випуск"_s, u"Міжнародний ідентифікаційний номер"_s,
               u"Облігації (відсоткові, цільові, дисконтні)"_s, u"Номінальна вартість, грн"_s,
               u"Кількість у випуску, шт."_s, u"Форма існування та форма випуску"_s,
               u"Загальна номінальна вартість, грн"_s, u"Процентна ставка за облігаціями (у відсотках)"_s,
               u"Строк виплати процентів"_s, u"Сума виплаченого процентного доходу у звітному періоді, грн"_s,
               u"Дата погашення облігацій"_s});
}

void LayoutAOblig854Row(QStringList& list)
{
    // Thirteen edges give thirteen placeholders, and the description makes the fourteenth.
    addRecordRow(list, gridRow(200), SecuritiesBondEdges, u"\\qc\\b0"_s);
    addDescriptionRow(list, gridRow(200), GridCell, 1250, 15400);
}

void LayoutAPaper_dr854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про інші цінні папери"_s);
    addHeader(list, gridRow(200), OtherEdges, HeaderWords,
              {u"Дата випуску"_s, u"Вид цінних паперів"_s, u"Найменування органу, що зареєстрував випуск"_s,
               u"Міжнародний ідентифікаційний номер"_s, u"Обсяг випуску"_s,
               u"Обсяг розміщених цінних паперів на звітну дату, грн"_s, u"Умови обігу та погашення"_s});
}

void LayoutAPaper_dr854Row(QStringList& list)
{
    // Built from two runs because the last column, the terms of circulation, is justified while
    // the six before it are centred; addRecordRow would give all seven the same words.
    addRow(list, gridRow(200), TopGridCell, OtherEdges, {{u"\\qc\\b0"_s, repeated(S, 6)}, {u"\\qj"_s, {S}}});
    addDescriptionRow(list, gridRow(200), GridCell, 1760, 15400);
}

void LayoutAPohidcp854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про деривативні цінні папери"_s);
    // Header and number row are added separately, unlike the tables using addHeader, because the
    // header line has to be broken while it is still the last in the list.
    addRow(list, NarrowGapRow, GridCell, SecuritiesDerivativeEdges,
           {{HeaderWords,
             {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
              u"Міжнародний ідентифікаційний номер"_s, u"Вид деривативних цінних паперів"_s,
              u"Різновид деривативних цінних паперів"_s, u"Серія"_s, u"Строк розміщення"_s, u"Строк дії"_s,
              u"Строк (термін) виконання"_s, u"Кількість деривативних цінних паперів у випуску, шт."_s,
              u"Обсяг випуску, грн"_s, u"Характеристика базового активу"_s}}});
    // Must run before addNumberRow, or the number row would be the line searched. The text has to
    // match the start of the sixth caption, so rewording that caption means changing it here too.
    breakLastLine(list, {u"Серія"_s});
    addNumberRow(list, NarrowGapRow, SecuritiesDerivativeEdges, HeaderWords);
}

void LayoutAPohidcp854Row(QStringList& list)
{
    // 9 + 3 = 12 cells for 12 edges. Columns ten and eleven take numbers through G, so the
    // arguments at those two positions must be numeric.
    addRow(list, NarrowGapRow, TopGridCell, SecuritiesDerivativeEdges, {{u"\\qc\\b0"_s, repeated(S, 9) + QStringList{G, G, S}}});
    addDescriptionRow(list, NarrowGapRow, TopGridCell, 1220, 15400, SecuritiesAdditionalInformation);
}

void LayoutAVykup854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про придбання власних акцій протягом звітного періоду"_s);
    // Shared ending of four captions: the quantity, the registration date, the certificate number
    // and the registering body.
    const QString acts = u"акцій, що викуплено/ набуто іншим чином /продано/ анульовано"_s;
    addRow(list, NarrowGapRow, GridCell, SecuritiesBuyBackEdges,
           {{HeaderWords,
             {u"№ з/п"_s, u"Дата зарахування / списання акцій на рахунок / з рахунку особи"_s,
              u"Вид дії\\par викуп/ набуття іншим чином/ продаж/ анулювання"_s, u"Кількість "_s + acts + u", шт."_s,
              u"Номінальна вартість, грн"_s, u"Дата реєстрації випуску "_s + acts,
              u"Номер свідоцтва про реєстрацію випуску "_s + acts,
              u"Найменування органу, що зареєстрував випуск "_s + acts,
              u"Частка від статутного капіталу (у відсотках)"_s}}});
    // The header runs over four lines of the layout.
    breakLastLine(list, {u"Вид дії"_s, u"Номінальна вартість"_s, u"Найменування органу"_s});
    addNumberRow(list, NarrowGapRow, SecuritiesBuyBackEdges, HeaderWords);
}

void LayoutAVykupRow(QStringList& list)
{
    addRecordRow(list, NarrowGapRow, SecuritiesBuyBackEdges, u"\\qc\\b0"_s);
    // The first column is only 600 wide, so the caption's cell reaches to the second column's
    // edge, 2000.
    addDescriptionRow(list, NarrowGapRow, GridCell, 2000, 15400, SecuritiesAdditionalInformation);
}

// Opens chapter III as well as its point 1, so it has to precede whatever else belongs to that
// chapter.
void LayoutADohid_vdHead(QStringList& list)
{
    list << centredHeading(u"III. Фінансова інформація"_s)
         << pointHeading(u"1. Інформація про розмір доходу за видами діяльності особи"_s);
    addHeader(list, IncomeRow, IncomeEdges, HeaderWords,
              {u"Вид діяльності особи із зазначенням найменування та коду за КВЕД"_s,
               u"Розмір доходу особи від реалізації продукції (товарів, робіт, послуг), тис.грн"_s,
               u"Відсоткове вираження по відношенню від сукупного доходу особи за результатами звітного року"_s});
}

void LayoutADohid_vdRow(QStringList& list)
{
    // The code and name share the first cell as "%s - %s", then come the income as text and the
    // percentage as a number: 2 + 1 + 1 = 4 values in three cells.
    addRow(list, IncomeRow, TopGridCell, IncomeEdges, {{u"\\nowidctlpar\\qc\\b0"_s, {u"%s - %s"_s, S, G}}});
}

void LayoutAGar_to854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про забезпечення випуску боргових цінних паперів"_s);
    addHeader(list, gridRow(200), SecuritiesGuaranteeEdges, HeaderWords,
              {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
               u"Міжнародний ідентифікаційний номер"_s, u"Обсяг випуску, грн"_s,
               u"Вид забезпечення (порука/ застава/ страхування/ гарантія)"_s,
               u"Найменування поручителя/ страховика/ гаранта"_s, u"Ідентифікаційний код юридичної особи"_s,
               u"Сума забезпечення"_s});
}

void LayoutAGar_to854Row(QStringList& list)
{
    // Takes addRecordRow's default words, which centre the eight values but name no weight, unlike
    // the share and bond records with their "\b0".
    addRecordRow(list, gridRow(200), SecuritiesGuaranteeEdges);
    addDescriptionRow(list, gridRow(200), GridCell, 1300, 15400, SecuritiesAdditionalInformation);
}

} // namespace vz
