/*
 * Produces the RTF of five tables on assets, liabilities, production and costs. Fixed assets and
 * net assets are whole tables filled by a single formatting. The liabilities table is assembled
 * from parts that must follow one another: head, liabilities, securities head, bond rows, other
 * securities head, their rows, total. They line up because each draws on LiabilityEdges or on its
 * outer edges, 3780 and 9968. Production and cost have a head and a repeated row. The year passed
 * to some functions changes only the headings, never the columns or the number of values.
 */
#include "print/sections/FinancialActivityLayouts.h"

#include "framework/files/Selection.h"
#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// ---- Fixed assets

const QList<int> AssetEdges = {3058, 4318, 5398, 6658, 7738, 8998, 10080};

// The order fixes the meaning of the values: each caption takes six, so the third caption's begin
// at the thirteenth. The group captions 1 and 2 take figures like the rest, and the leading blanks
// only indent the items below them. Fourteen captions by six give 84 values, and a caption added
// or dropped changes that by six.
const QStringList AssetRows = {
    u"1. Виробничого призначення:"_s,
    u"   будівлі та споруди"_s,
    u"   машини та обладнання"_s,
    u"   транспортні засоби"_s,
    u"   земельні ділянки"_s,
    u"   інші"_s,
    u"2. Невиробничого призначення:"_s,
    u"   будівлі та споруди"_s,
    u"   машини та обладнання"_s,
    u"   транспортні засоби"_s,
    u"   земельні ділянки"_s,
    u"   інвестиційна нерухомість"_s,
    u"   інші"_s,
    u"Усього"_s,
};

// ---- Liabilities: five columns, the caption on the left and the others centred

const QList<int> LiabilityEdges = {3780, 5220, 6700, 8640, 9968};

// The caption fills the first column and the values the other four, so `values` must hold exactly
// four entries. An entry may be a placeholder or a fixed "X"; only placeholders consume a value.
void addLiability(QStringList& list, int height, const QString& style, const QString& caption,
                  const QStringList& values)
{
    addRow(list, gridRow(height), style, LiabilityEdges, {{u"\\ql"_s, {caption}}, {u"\\qc"_s, values}});
}

// A group's total: its debt in the third column, "X" in the others.
void addLiabilityTotal(QStringList& list, int height, const QString& caption)
{
    addLiability(list, height, GridCell, caption, {X, S, X, X});
}

// The second cell spans the four figure columns, from 3780 to 9968, and stays empty, so this row
// takes no value.
void addIncluding(QStringList& list, int height)
{
    addRow(list, gridRow(height), GridCell, {3780, 9968}, {{u"\\ql"_s, {u"у тому числі:"_s, {}}}});
}

// ---- Production and cost of sales

const QList<int> ProductionEdges = {500, 3000, 5000, 7000, 9200, 11200, 13200, 15400};
constexpr RowStyle ProductionRow = gridRow(300, 0, 28);
// Column widths here are 3300 and 5900 for the second and third columns; the first is measured
// from the row's own left, 80.
const QList<int> CostEdges = {700, 4000, 9900};
constexpr RowStyle CostRow = gridRow(300, 80, 28);

} // namespace

// The headings' bold stays on until the header row switches it off.

void LayoutAOsn_zasbTable(QStringList& list, int year)
{
    // Only the older edition opens with the chapter title, at 14 points, and numbers the table's
    // heading.
    if (year < NewEditionYear)
        list << paragraph(u"\\nowidctlpar\\b\\qc\\fs28"_s,
                          u"XII. Інформація про господарську та фінансову діяльність емітента"_s)
             << paragraph(u"\\b\\ql\\fs24"_s, u"1. Інформація про основні засоби емітента (за залишковою вартістю)"_s);
    else
        list << paragraph(u"\\nowidctlpar\\b\\ql\\fs24"_s, u"Інформація про основні засоби (за залишковою вартістю)"_s);

    // Each of the three wide captions covers two of the columns below: 5398 ends the pair 4318 and
    // 5398, 7738 and 10080 the next two. The first cell starts a vertical merge that the second
    // header row continues.
    addTableRow(list, gridRow(200), QList<Cell>{{mergeFirst(GridCell), 3058}} + cells(GridCell, {5398, 7738, 10080}),
                {{u"\\qc\\b0\\fs22"_s,
                  {u"Найменування основних засобів"_s, u"Власні основні засоби, тис. грн"_s,
                   u"Орендовані основні засоби, тис. грн"_s, u"Основні засоби, усього, тис. грн"_s}}});
    // The empty first text belongs to the merged caption cell. Without it "start of period" would
    // slip under the asset names and the row would have six texts for seven cells.
    QStringList periods{QString()};
    for (int i = 0; i < 3; ++i)
        periods << u"на початок періоду"_s << u"на кінець періоду"_s;
    addTableRow(list, gridRow(200), QList<Cell>{{mergeNext(GridCell), 3058}} + cells(GridCell, AssetEdges.mid(1)),
                {{u"\\qc"_s, periods}});
    for (const QString& caption : AssetRows)
        addRow(list, gridRow(200), GridCell, AssetEdges, {{u"\\ql"_s, {caption}}, {u"\\qc"_s, repeated(S, 6)}});
    // The description is the 85th and last value.
    addDescriptionRow(list, gridRow(200), GridCell, 3058, 10080);
}

void LayoutAChaktivyTable(QStringList& list, int year)
{
    list << (year < NewEditionYear
                 ? paragraph(u"\\nowidctlpar\\b\\fs24"_s, u"2. Інформація щодо вартості чистих активів емітента"_s)
                 : paragraph(u"\\nowidctlpar\\b\\ql\\fs24"_s, u"Інформація щодо вартості чистих активів"_s));
    const QList<int> edges = {4000, 7000, 10000};
    addRow(list, gridRow(200), TopGridCell, edges,
           {{u"\\qc\\b0\\fs22"_s, {u"Найменування показника"_s, u"За звітний період"_s, u"За попередній період"_s}}});
    // Five indicators with two periods each take ten values, the reporting period before the
    // previous one. The conclusion below is the eleventh.
    for (
        const QString& caption :
        {u"Розрахункова вартість чистих активів, тис.грн"_s, u"Статутний капітал, тис.грн"_s,
         u"Скоригований статутний капітал, тис.грн"_s,
         u"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до розміру зареєстрованого статутного капіталу особи"_s,
         u"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до вартості чистих активів за попередній звітний період"_s})
        addRow(list, gridRow(200), TopGridCell, edges, {{u"\\ql"_s, {caption}}, {u"\\qc"_s, {S, S}}});
    addDescriptionRow(list, gridRow(200), TopGridCell, 1260, 10000, u"Висновок"_s);
}

void LayoutAZobovyazHead(QStringList& list, int year)
{
    list << (year < NewEditionYear
                 ? paragraph(u"\\nowidctlpar\\b\\fs24"_s, u"3. Інформація про зобов'язання та забезпечення емітента"_s)
                 : paragraph(u"\\nowidctlpar\\ql\\b\\fs24"_s,
                             u"Інформація про зобов'язання та забезпечення емітента"_s));
    addRow(list, gridRow(200), GridCell, LiabilityEdges,
           {{u"\\qc\\b0\\fs22"_s,
             {u"Види зобов\\rquoteязань"_s, u"Дата виникнення"_s, u"Непогашена частина боргу (тис. грн)"_s,
              u"Відсоток за користування коштами (відсоток річних)"_s, u"Дата погашення"_s}}});
    // The bank credits' total is the head's only value; it stands above the individual
    // liabilities, so it must be known before they are laid.
    addLiabilityTotal(list, 200, u"Кредити банку"_s);
    addIncluding(list, 200);
}

void LayoutAZobovyazRow(QStringList& list)
{
    addLiability(list, 200, TopGridCell, S, repeated(S, 4));
}

void LayoutAZobovyazSecHead(QStringList& list)
{
    // From here on the rows are 300 high instead of 200, while the edges stay the same, so the
    // table continues without a shift.
    addLiabilityTotal(list, 300, u"Зобов\\rquoteязання за цінними паперами"_s);
    addIncluding(list, 300);
    addLiabilityTotal(list, 300, u"за облігаціями (за кожним власним випуском):"_s);
}

void LayoutAZobovyazBondRow(QStringList& list)
{
    // The caption is itself a placeholder here, so the shared total row takes two values: the
    // caption, then the debt.
    addLiabilityTotal(list, 300, S);
}

void LayoutAZobovyazOtherSecHead(QStringList& list)
{
    addLiabilityTotal(list, 300, u"за векселями (всього)"_s);
    addLiabilityTotal(list, 300,
                      u"за іншими цінними паперами (у тому числі за похідними цінними паперами) (за кожним видом):"_s);
}

void LayoutAZobovyazOtherSecRow(QStringList& list)
{
    // The interest column holds a fixed "X". The four values are therefore kind, date, debt and
    // repayment date, with nothing passed for the rate.
    addLiability(list, 300, TopGridCell, S, {S, S, X, S});
}

void LayoutAZobovyazTotal(QStringList& list)
{
    addLiabilityTotal(list, 300, u"Усього зобов'язань та забезпечень"_s);
    addDescriptionRow(list, gridRow(300), TopGridCell, 3780, 9968);
}

void LayoutAObs_prodHead(QStringList& list)
{
    list << leftHeading(u"Інформація про обсяги виробництва та реалізації основних видів продукції"_s);
    // Production covers the three columns from 3000 to 9200 and sales the three from 9200 to
    // 15400. The number and product cells are merged with those of the next row, whose first two
    // texts are empty for that reason.
    addTableRow(
        list, gridRow(200), {{MergeFirst, 500}, {mergeFirst(GridCell), 3000}, {GridCell, 9200}, {GridCell, 15400}},
        {{u"\\qc\\b0\\fs22"_s,
          {u"№ з/п"_s, u"Основний вид продукції"_s, u"Обсяг виробництва"_s, u"Обсяг реалізованої продукції"_s}}});
    addTableRow(list, gridRow(200),
                QList<Cell>{{MergeNext, 500}, {mergeNext(GridCell), 3000}} + cells(GridCell, ProductionEdges.mid(2)),
                {{u"\\qc"_s,
                  {{},
                   {},
                   u"у натуральній формі (фізична одиниця виміру)"_s,
                   u"у грошовій формі, тис.грн"_s,
                   u"у відсотках до всієї виробленої продукції"_s,
                   u"у натуральній формі (фізична одиниця виміру)"_s,
                   u" у грошовій формі, тис.грн"_s,
                   u"у відсотках до всієї реалізованої продукції"_s}}});
    // The argument repeats the seventh caption with its leading blank, the cell's end and the
    // start of the eighth caption. Rewording either caption above means changing it here as well.
    breakLastLine(list, {u" у грошовій формі, тис.грн\\cell у відсотках до всієї реалізованої"_s});
    addNumberRow(list, ProductionRow, ProductionEdges, u"\\qc"_s);
}

void LayoutAObs_prodRow(QStringList& list)
{
    // Money and percentages are %g and need floating-point values; the amounts in kind are text.
    // The types must match position by position.
    addRow(list, ProductionRow, TopGridCell, ProductionEdges, {{u"\\qc\\b0"_s, {S, S, S, G, G, S, G, G}}});
}

void LayoutACvrpHead(QStringList& list)
{
    // The landscape flag with a portrait page, as the print driver writes its portrait sections:
    // it ends the landscape section of the production table.
    list << u"\\sectd\\lndscpsxn\\pgwsxn11906\\pghsxn16838 "_s
         << leftHeading(u"Інформація про собівартість реалізованої продукції"_s);
    addHeader(
        list, CostRow, CostEdges, u"\\qc\\b0\\fs22"_s,
        {u"№ з/п"_s, u"Склад витрат"_s, u"Відсоток від загальної собівартості реалізованої продукції (у відсотках)"_s});
}

void LayoutACvrpRow(QStringList& list)
{
    // The percentage is a %g number, the two cells before it are text.
    addRow(list, CostRow, TopGridCell, CostEdges, {{u"\\qc\\b0"_s, {S, S, G}}});
}

} // namespace vz
