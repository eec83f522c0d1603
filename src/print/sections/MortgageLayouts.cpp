/*
 * Builds the RTF tables on mortgage bonds, their cover and mortgage certificates in the caller's
 * list. Tables of records have a head and a row function that share a set of column edges; tables
 * with a fixed set of lines come whole from one function. A caption over several columns needs
 * further header rows, in which the neighbouring cells are continued by vertical merges and get
 * empty texts. LayoutABorgTable and LayoutAVyp_isHead also set the section, so their place among
 * the calls decides the page of what follows them.
 */
#include "print/sections/MortgageLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Bold header words for the two tables whose titles come from boldTitle, the certificates and the
// asset register.
const QString MortgageBoldHeaderWords = u"\\qc\\b\\fs22"_s;

// A centred bold 12-point heading that keeps widow control.
QString plainCentredHeading(const QString& text)
{
    return paragraph(u"\\b\\qc\\fs24"_s, text + u"\\b0"_s);
}

// A centred bold 14-point title whose bold holds through the header after it.
QString boldTitle(const QString& text)
{
    return paragraph(u"\\nowidctlpar\\qc\\b\\fs28"_s, text);
}

// Nineteen edges, one for each main caption of the bond issues. The eleventh column, from 6090 to
// 7430, is the amount of cover, which is split in two below its caption.
const QList<int> BondEdges = {60,   730,  1400, 2070, 2740,  3410,  4080,  4750,  5420, 6090,
                              7430, 8100, 8770, 9770, 10770, 11770, 12440, 13440, 14400};
// The record has twenty cells: 6760 halves the cover column into mortgage assets and other assets,
// 670 each. The list is built from BondEdges, so it must stay below it, as constants of one source
// file are initialised in the order they are written.
const QList<int> BondColumns = withEdge(BondEdges, 6760);

const QList<int> CoverEdges = {700, 2000, 3500, 5000, 7000, 10060, 14400};
constexpr RowStyle CoverRow = gridRow(200, 80, 28);

// Seven columns; those ending at 5000 and 8000 are the date and the amount of the cover, under one
// caption.
const QList<int> RatioEdges = {700, 2000, 3500, 5000, 8000, 10000, 14400};
// Nine columns; those ending at 6200 and 8600 are the assets taken out and the assets put in,
// under one caption.
const QList<int> ReplacementEdges = {20, 1300, 2650, 3800, 6200, 8600, 11000, 13000, 14400};

// The component's name, then eight equal columns of 1400. Equal widths let the header halve them
// evenly: two groups of four, four groups of two, eight single ones.
const QList<int> StructureEdges = {3200, 4600, 6000, 7400, 8800, 10200, 11600, 13000, 14400};

// Fifteen edges for fifteen main captions. The tenth column, from 8160 to 9800, is the value of
// the mortgage assets, the one that is split.
const QList<int> MortgageCertificateEdges = {60,   880,  1700,  3520,  4340,  5340,  6160, 7160,
                                     8160, 9800, 10620, 11440, 12440, 13440, 14400};
// Sixteen cells in a record: 8980 divides the asset value into an amount and a percentage of
// decrease, 820 wide each. It has to stay below the list it is built from.
const QList<int> CertificateColumns = withEdge(MortgageCertificateEdges, 8980);

// Ten columns, of which the second to the fifth and the eighth and ninth stand in pairs under
// shared captions.
const QList<int> MortgageRegisterEdges = {60, 1740, 3420, 5100, 6780, 8000, 9360, 11040, 12720, 14600};

} // namespace

void LayoutAOblig_ipHead(QStringList& list)
{
    list << centredHeading(u"Інформація про випуски іпотечних облігацій"_s);
    // The nineteen captions go with BondEdges. The column ending at 7430 is divided at 6760, and
    // the two short texts after the captions name its halves; both numbers must agree with
    // BondColumns, which the records use.
    addUprightHeader(
        list,
        {-500,
         500,
         3000,
         BondEdges,
         7430,
         6760,
         {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
          u"Найменування органу, що зареєстрував випуск"_s, u"Номінальна вартість іпотечної облігації, грн"_s,
          u"Кількість розміщених іпотечних облігацій, шт."_s, u"Загальна номінальна вартість, грн"_s,
          u"Вид іпотечної облігації"_s, u"Вид процента за іпотечними облігаціями"_s, u"Дохідність, у відсотках"_s,
          u"Розмір іпотечного покриття, грн"_s, u"Дата початку обігу іпотечних облігацій"_s,
          u"Дата погашення облігацій"_s, u"Періодичність платежів (за активами та за облігаціями) (міс.)"_s,
          u"Середньозважений строк іпотечних активів"_s,
          u"Середньозважений розмір процентів (доходу) за іпотечними та іншими активами"_s,
          u"Наявність резервного фонду"_s, u"Дострокове погашення (передбачено або не передбачено)"_s,
          u"Дострокове погашення відбулось або не відбулось"_s},
         {u"сума іпотечних активів"_s, u"сума інших активів"_s},
         HeaderWords});
}

void LayoutAOblig_ipRow(QStringList& list)
{
    // Uses the list with the extra edge, not the header's one, as the divided column holds two
    // values. 730 is an edge of that list too and has to move with it.
    addUprightRecord(list, 2500, -500, BondColumns, 730);
}

void LayoutARozm_ipHead(QStringList& list)
{
    list
        << centredHeading(u"Інформація про склад, структуру і розмір іпотечного покриття"_s)
        << plainCentredHeading(
               u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям"_s);
    addHeader(
        list, CoverRow, CoverEdges, HeaderWords,
        {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
         u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій, грн"_s,
         u"Розмір іпотечного покриття на звітну дату, грн"_s,
         u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, грн"_s,
         u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, у відсотках (коефіцієнт іпотечного покриття)"_s});
}

void LayoutARozm_ipRow(QStringList& list)
{
    // The same row style and edges as in the head, or the columns would not meet.
    addRecordRow(list, CoverRow, CoverEdges);
}

void LayoutAZob_ipHead(QStringList& list)
{
    list << plainCentredHeading(
        u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям на кожну дату після змін іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного періоду"_s);
    // RatioEdges without 5000: the cell that ends at 8000 starts at 3500 and so covers both the
    // date and the amount.
    const QList<int> first = {700, 2000, 3500, 8000, 10000, 14400};
    // The cells named by their edge get a style of their own, the rest the merge style. The one
    // ending at 8000 is not merged, because its lower row has texts of its own.
    addTableRow(
        list, gridRow(200, 80), headerCells(first, PlainMergeFirst, {{GridCell, 8000}}),
        {{HeaderWords,
          {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
           u"Розмір іпотечного покриття, грн"_s, u"Загальна сума зобов'язань за іпотечними облігаціями, грн"_s,
           u"Співвідношення (у відсотках) розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями (коефіцієнт іпотечного покриття)"_s}}});
    // The reverse of the row above: the cells ending at 5000 and 8000 carry text, the other five
    // continue the captions and stay empty.
    addTableRow(list, gridRow(200, 80),
                headerCells(RatioEdges, PlainMergeNext, {{PlainCentre, 5000}, {PlainCentre, 8000}}),
                {{u"\\qc"_s, {{}, {}, {}, u"дата"_s, u"сума"_s, {}, {}}}});
    addNumberRow(list, CoverRow, RatioEdges, ValueWords);
}

void LayoutAZob_ipRow(QStringList& list)
{
    addRecordRow(list, CoverRow, RatioEdges);
    // The edges 700 and 14400 are the first and the last of RatioEdges, which keeps the
    // description in line with the record above it.
    addDescriptionRow(list, CoverRow, TopGridCell, 700, 14400);
}

void LayoutAZminy_iaHead(QStringList& list)
{
    list << centredHeading(
        u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття"_s);
    // ReplacementEdges without 6200, so one caption from 3800 to 8600 stands over both kinds of
    // replaced assets.
    const QList<int> first = {20, 1300, 2650, 3800, 8600, 11000, 13000, 14400};
    addTableRow(
        list, gridRow(200, -500), headerCells(first, PlainMergeFirst, {{GridCell, 8600}}),
        {{HeaderWords,
          {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
           u"Дата виникнення змін"_s, u"Іпотечні активи, щодо яких відбулась заміна"_s,
           u"Іпотечні активи, які додатково включені до складу іпотечного покриття"_s,
           u"Частка іпотечного активу у складі іпотечного покриття, щодо якого відбулась зміна або який був додатково включений  (у відсотках)"_s,
           u"Причини заміни або включення"_s}}});
    // Nine texts for nine cells. Only the fifth and the sixth are filled, the ones ending at 6200
    // and 8600; the empty ones keep them in place.
    addTableRow(list, gridRow(200, -500),
                headerCells(ReplacementEdges, PlainMergeNext, {{PlainCentre, 6200}, {PlainCentre, 8600}}),
                {{u"\\qc"_s,
                  {{},
                   {},
                   {},
                   {},
                   u"виключені зі складу іпотечного покриття"_s,
                   u"включені до складу іпотечного покриття"_s,
                   {},
                   {},
                   {}}}});
    addNumberRow(list, gridRow(200, -500), ReplacementEdges, ValueWords);
}

void LayoutAZminy_iaRow(QStringList& list)
{
    addRecordRow(list, gridRow(200, -500), ReplacementEdges);
    // 1300 is the second edge of ReplacementEdges and 14400 the last; they have to follow any
    // change of that list.
    addDescriptionRow(list, gridRow(200, -500, 28), TopGridCell, 1300, 14400);
}

// Appends the whole table in one call: four header rows, then twelve components. The three group
// rows take six values each and the other nine take eight, so the caller supplies 3 * 6 + 9 * 8 =
// 90 values in the order of the rows.
void LayoutAStr_ipTable(QStringList& list)
{
    list << centredHeading(
        u"Відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних активів та інших активів на кінець звітного періоду"_s);
    const RowStyle row = gridRow(200, -462);
    // The first column in the header rows after the first: it continues the merged caption, so its
    // edge has to be the same 3200 as there.
    const Cell component = {mergeNext(GridCell), 3200};
    addTableRow(
        list, row, {{mergeFirst(GridCell), 3200}, {GridCell, 14400}},
        {{HeaderWords, {u"Складові іпотечного покриття (іпотечні активи та інші активи)"_s, u"Частка складової:"_s}}});
    // Halves the space after the first column: 3200 to 8800 for shares within the component's own
    // kind of assets, 8800 to 14400 for shares in the whole cover.
    addTableRow(
        list, row, QList<Cell>{component} + cells(GridCell, {8800, 14400}),
        {{u"\\qc"_s,
          {{}, u"в розмірі іпотечних активів або інших активів"_s, u"в загальному розмірі іпотечного покриття"_s}}});
    // Each half is divided again into the previous and the reporting period, 2800 wide each.
    addTableRow(
        list, row, QList<Cell>{component} + cells(GridCell, {6000, 8800, 11600, 14400}),
        {{u"\\qc"_s,
          {{}, u"за попередній період"_s, u"за звітний період"_s, u"за попередній період"_s, u"за звітний період"_s}}});
    // Starts with an empty text for the merged first column, then adds four pairs of percentage
    // and amount, which makes nine texts for nine cells.
    QStringList units{QString()};
    for (int i = 0; i < 4; ++i)
        units << u"у відсотках"_s << u"сума, грн"_s;
    addTableRow(list, row, QList<Cell>{component} + cells(GridCell, StructureEdges.mid(1)), {{u"\\qc"_s, units}});

    // The whole of a group is its own hundred per cent of the mortgage (or other) assets.
    const QStringList whole = {u"100"_s, S, u"100"_s, S, S, S, S, S};
    const QStringList values = repeated(S, 8);
    // The table's lines in printing order. A group line has its two shares of 100 printed as fixed
    // text and so takes two values fewer; a right-aligned caption marks a detail of the line above
    // it.
    const struct {
        QString caption;
        bool group;
        bool right;
    } components[] = {
        {u"I. Іпотечні активи (всього), в тому числі:"_s, true, false},
        {u"1. Права вимоги за грошовими зобов'язаннями, забезпеченими іпотекою, в тому числі:"_s, true, false},
        {u"1) нерухомого майна житлового призначення (всього), в тому числі:"_s, false, false},
        {u"посвідчені заставною"_s, false, true},
        {u"2) нерухомого майна нежитлового призначення (всього), в тому числі:"_s, false, false},
        {u"посвідчені заставною"_s, false, true},
        {u"II. Інші активи (всього), в тому числі:"_s, true, false},
        {u"1. Грошові кошти, розміщені емітентом на окремому депозитному рахунку в банку (всього), у тому числі:"_s,
         false, false},
        {u"1) грошові кошти в національній валюті"_s, false, false},
        {u"2) грошові кошти в іноземній валюті"_s, false, false},
        {u"2. Державні цінні папери"_s, false, false},
        {u"3. Цінні папери гарантовані державою"_s, false, false},
    };
    // The caption fills the first cell and the eight texts the rest. Turning a line's group mark
    // on or off changes the number of values the caller has to supply by two.
    for (const auto& c : components)
        addRow(list, row, GridCell, StructureEdges,
               {{c.right ? u"\\qr"_s : u"\\ql"_s, {c.caption}}, {u"\\qc"_s, c.group ? whole : values}});
}

void LayoutAPrava_iaTable(QStringList& list)
{
    list << centredHeading(
        u"Відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні активи, які складають іпотечне покриття за станом на кінець звітного року"_s);
    // The upper row has two cells: the ground, continued below, and a share from 6000 to 10000
    // that the next row divides into percentage and amount.
    addTableRow(list, gridRow(200), {{mergeFirst(GridCell), 6000}, {GridCell, 10000}},
                {{HeaderWords,
                  {u"Підстава виникнення у емітента прав на іпотечні активи, які складають іпотечне покриття"_s,
                   u"Частка в загальному розмірі іпотечних активів"_s}}});
    addTableRow(list, gridRow(200), {{mergeNext(GridCell), 6000}, {GridCell, 8000}, {GridCell, 10000}},
                {{u"\\qc"_s, {{}, u"у відсотках"_s, u"грн"_s}}});
    // The third caption has a place for a value of its own, the wording of the other ground, and
    // it comes before that line's percentage and amount. The table so takes 2 + 2 + 3 = 7 values.
    for (const QString& caption : {u"Видача (надання) кредитів, позик, забезпечених іпотекою"_s,
                                   u"Договір відступлення права вимоги"_s, u"Інша підстава\\par %s"_s})
        addRow(list, gridRow(200), TopGridCell, {6000, 8000, 10000}, {{u"\\ql"_s, {caption}}, {u"\\qc"_s, {S, S}}});
}

void LayoutABorgTable(QStringList& list)
{
    // Starts a section and does not end it; the section stays open after the table.
    list
        << SectionStart
        << centredHeading(
               u"Інформація про наявність прострочених боржником строків сплати чергових платежів за кредитними договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які включено до складу іпотечного покриття"_s);
    // The term and the number of assets continue into the second row; the two shares, ending at
    // 7000 and 10000, are each divided there at 5500 and 8500.
    addTableRow(
        list, gridRow(200),
        {{mergeFirst(GridCell), 2500}, {mergeFirst(GridCell), 4000}, {GridCell, 7000}, {GridCell, 10000}},
        {{HeaderWords,
          {u"Строк прострочених платежів"_s, u"Кількість іпотечних активів, шт."_s,
           u"Частка в сукупному розмірі іпотечних активів"_s, u"Частка в сукупному розмірі іпотечного покриття"_s}}});
    addTableRow(list, gridRow(200),
                QList<Cell>{{mergeNext(GridCell), 2500}, {mergeNext(GridCell), 4000}}
                    + cells(GridCell, {5500, 7000, 8500, 10000}),
                {{u"\\qc"_s, {{}, {}, u"у відсотках"_s, u"сума, грн"_s, u"у відсотках"_s, u"сума, грн"_s}}});
    // The terms are fixed and all five lines are printed, so a line without overdue payments still
    // needs its values: five for each term, 25 in all.
    for (const QString& term :
         {u"До 30 днів"_s, u"30 - 60 днів"_s, u"60 - 90 днів"_s, u"90 - 180 днів"_s, u"Понад 180 днів"_s})
        addRow(list, gridRow(200), TopGridCell, {2500, 4000, 5500, 7000, 8500, 10000},
               {{u"\\ql"_s, {term}}, {u"\\qc"_s, repeated(S, 5)}});
}

void LayoutAVyp_isHead(QStringList& list)
{
    // The certificates always begin a landscape page of their own.
    list << SectionEnd << u"\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s
         << boldTitle(u"Інформація про випуски іпотечних сертифікатів"_s);
    // The fifteen captions go with MortgageCertificateEdges. The column ending at 9800 is divided
    // at 8980, as in CertificateColumns, and the two short texts name its parts.
    addUprightHeader(
        list,
        {-500,
         500,
         3000,
         MortgageCertificateEdges,
         9800,
         8980,
         {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
          u"Найменування органу, що зареєстрував випуск"_s, u"Кількість розміщених іпотечних сертифікатів (шт.)"_s,
          u"Загальна номінальна вартість (грн) (для іпотечних сертифікатів з фіксованою дохідністю)"_s,
          u"Різновид іпотечного сертифіката"_s,
          u"Розмір фіксованого доходу на один іпотечний сертифікат з фіксованою дохідністю"_s,
          u"Частка консолідованого іпотечного боргу, що припадає на один іпотечний сертифікат участі (на дату реєстрації випуску)"_s,
          u"Вартість іпотечних активів на кінець звітного періоду"_s, u"Дата початку обігу іпотечних сертифікатів"_s,
          u"Дата погашення іпотечних сертифікатів"_s,
          u"Періодичність платежів (за активами та за різновидами іпотечних сертифікатів) (міс.)"_s,
          u"Дострокове погашення передбачено або непередбачено"_s,
          u"Дострокове погашення відбулось або не відбулось"_s},
         {u"(грн)"_s, u"зменшено на (у відсотках)"_s},
         MortgageBoldHeaderWords});
}

void LayoutAVyp_isRow(QStringList& list)
{
    // Sixteen cells, one more than the header has main captions, because of the divided asset
    // value. 880 is the second edge of the list.
    addUprightRecord(list, 2000, -500, CertificateColumns, 880);
}

void LayoutARstr_iaHead(QStringList& list)
{
    list << boldTitle(u"Інформація щодо реєстру іпотечних активів"_s);
    // MortgageRegisterEdges without 1740, 5100 and 11040, the edges inside the three shared
    // captions: 10 - 3 = 7 cells for seven captions.
    const QList<int> first = {60, 3420, 6780, 8000, 9360, 12720, 14600};
    addTableRow(list, gridRow(200, -500),
                headerCells(first, PlainMergeFirst, {{GridCell, 3420}, {GridCell, 6780}, {GridCell, 12720}}),
                {{MortgageBoldHeaderWords,
                  {u"№ з/п"_s, u"Кількість власників (осіб)"_s, u"Обсяг в обігу (грн)"_s, u"Дата реєстрації випуску"_s,
                   u"Номер свідоцтва про реєстрацію випуску"_s,
                   u"Сума зобов'язань, які є забезпеченням випуску іпотечних сертифікатів з фіксованою дохідністю"_s,
                   u"Сума платежів за іпотечними сертифікатами участі"_s}}});
    const QString participation = u"іпотечних сертифікатів участі"_s;
    const QString fixed = u"іпотечних сертифікатів з фіксованою дохідністю"_s;
    // Here the plain style is the rule and the merged cells are the exceptions, since six of the
    // ten cells carry text. The four edges named are the cells that the upper row began as merged.
    addTableRow(
        list, gridRow(200, -500),
        headerCells(MortgageRegisterEdges, PlainCentre,
                    {{PlainMergeNext, 60}, {PlainMergeNext, 8000}, {PlainMergeNext, 9360}, {PlainMergeNext, 14600}}),
        {{u"\\qc"_s,
          {{},
           participation,
           fixed,
           participation,
           fixed,
           {},
           {},
           u"номінальна вартість"_s,
           u"сумарний розмір процентів"_s,
           {}}}});
    addNumberRow(list, gridRow(200, -500), MortgageRegisterEdges, ValueWords);
}

void LayoutARstr_iaRow(QStringList& list)
{
    // One value for each of the ten lower header cells, so the owners and the volume in
    // circulation each come as a pair: participation certificates first, then those with a fixed
    // yield.
    addRow(list, gridRow(200, -500), GridCell, MortgageRegisterEdges, {{ValueWords, repeated(S, 10)}});
    // Runs to the last edge of the register, 14600, not 14400 as in the tables above.
    addDescriptionRow(list, gridRow(200, -500), GridCell, 1740, 14600);
}

} // namespace vz
