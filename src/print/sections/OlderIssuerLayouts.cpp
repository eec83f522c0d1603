/*
 * Builds the RTF templates of the issuer sections as lists of fragments: headings, table heads,
 * record rows, totals and blocks of labels and answers, with places for the caller's values. A
 * table comes from a head function, then a row function for the records and in some sections a
 * total, and these agree through shared lists of column edges. Those functions clear the list
 * first, except the head of the officials' holdings, so the caller takes the contents before the
 * next call; the person block and the meeting, dividend and service provider tables append. Bold
 * and font size carry over between fragments, so the printing order matters.
 */
#include "print/sections/OlderIssuerLayouts.h"

#include "framework/files/Selection.h"
#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// The founders' tables stand a little right of the margin, their cells close together.
constexpr RowStyle FounderRow = gridRow(200, 80, 28);
// Right edges of the cells in ascending order: name, code, location, share. The head and the row
// of the legal persons both use this list, so a further edge needs a further text in both.
const QList<int> FounderEdges = {3000, 4700, 8000, 10000};
// The name cell ends at 8000, where the third column of FounderEdges ends, so the share column
// from 8000 to 10000 runs straight down through legal persons, natural persons and the total.
const QList<int> FounderPersonEdges = {8000, 10000};
const QString FounderShare =
    u"Відсоток акцій (часток, паїв), які належать засновнику та/або учаснику (від загальної кількості)"_s;

// The shareholding tables are wider than a portrait page and reach into the left margin.
constexpr RowStyle WideRow = gridRow(200, -500);
// Position, name, code, number, percentage, then four kinds of shares. The functions cut it by
// index: mid(1, 4) gives 3570 to 9450, mid(5) the four kinds, mid(2) the total row. A column put
// in the middle shifts these cuts.
const QList<int> OlderIssuerShareholdingEdges = {1554, 3570, 6950, 8150, 9450, 10350, 11850, 13206, 14621};
// Name, code, location, number and percentage, then two kinds of shares; the head splits the list
// after the fifth edge.
const QList<int> OlderIssuerHolderEdges = {2800, 4200, 6500, 8500, 10500, 12500, 14621};
// The same lines without the first two: one name cell takes the width of name, code and location,
// so the share columns of the natural persons and of the total stand under those of the legal
// persons.
const QList<int> HolderPersonEdges = {6500, 8500, 10500, 12500, 14621};

const QString SharesCount = u"Кількість акцій (шт.)"_s;
const QString SharesPercent = u"Від загальної кількості акцій (у відсотках)"_s;
const QString SharesByKind = u"Кількість за видами акцій"_s;

// Header cells merged down into the row below, the last over the kinds of shares whole.
QList<Cell> mergedHeader(const QList<int>& merged, int last)
{
    // One cell per merged edge and a single one ending at last. With {6500, 8500, 10500} and 14621
    // that makes four cells, so the row needs four texts.
    return cells(mergeFirst(GridCell), merged) + QList<Cell>{{GridCell, last}};
}

// The row below: the merged cells continued, then one grid cell per kind of shares.
QList<Cell> kindsHeader(const QList<int>& merged, const QList<int>& kinds)
{
    // With the same three merged edges and {12500, 14621} this gives five cells. The merged edges
    // must be those given to mergedHeader, and the last kind must end where its wide cell ends, or
    // the two rows do not join.
    return cells(mergeNext(GridCell), merged) + cells(GridCell, kinds);
}

// "Усього" over the first columns, bold and on the right, then the values centred.
void addTotalRow(QStringList& list, const QList<int>& edges, const QList<CellRun>& values)
{
    // The label takes the cell of the first edge, so the values must bring one text fewer than
    // there are edges.
    addRow(list, WideRow, TopGridCell, edges, QList<CellRun>{{u"\\qr\\b"_s, {u"Усього"_s}}} + values);
}

} // namespace

// The year changes the number and wording of the heading, not the columns; a year equal to
// NewEditionYear already gets the newer heading.
void LayoutAZasnHead(QStringList& list, int year)
{
    list.clear();
    list << SectionStart
         << paragraph(u"\\qc\\b\\fs28"_s,
                      year < NewEditionYear
                          ? u"IV. Інформація про засновників та/або учасників емітента та кількість і вартість акцій "
                            u"(розмір часток, паїв)"_s
                          : u"VI. Інформація про засновників та/або учасників емітента та відсоток акцій (часток, "
                            u"паїв)"_s);
    addRow(list, FounderRow, GridCell, FounderEdges,
           {{u"\\nowidctlpar\\qc\\b\\fs22"_s,
             {u"Найменування юридичної особи засновника та/або учасника"_s,
              u"Ідентифікаційний код юридичної особи засновника та/або учасника"_s, u"Місцезнаходження"_s,
              FounderShare}}});
    // Called while the header row is the last thing added, with the same constant that fills its
    // fourth cell.
    breakLastLine(list, {FounderShare});
}

// Names no font size: the 11 points of the head's \fs22 stay in force, while \b0 ends the head's
// bold.
void LayoutAZasnRow(QStringList& list)
{
    list.clear();
    addRow(list, FounderRow, GridCell, FounderEdges, {{u"\\qc\\b0"_s, repeated(S, 4)}});
}

// Has no font size of its own either, so it comes out at 11 points when printed after
// LayoutAZasnHead and its rows.
void LayoutAZasnFzHead(QStringList& list)
{
    list.clear();
    addRow(list, FounderRow, GridCell, FounderPersonEdges,
           {{u"\\nowidctlpar\\qc\\b"_s, {u"Прізвище, ім'я, по батькові фізичної особи"_s, FounderShare}}});
}

void LayoutAZasnFzRow(QStringList& list)
{
    list.clear();
    addRow(list, FounderRow, GridCell, FounderPersonEdges, {{u"\\qc\\b0"_s, repeated(S, 2)}});
}

void LayoutAZasnTotal(QStringList& list)
{
    list.clear();
    addRow(list, FounderRow, GridCell, FounderPersonEdges,
           {{u"\\nowidctlpar\\qr\\b"_s, {u"Усього"_s}}, {u"\\qc\\b0"_s, {S}}});
    // A paragraph after the last row keeps the next table apart, since in RTF rows that directly
    // follow one another read as one table.
    list << BlankParagraph;
}

// Appends nine pairs of paragraphs, a label and its answer. Eight answers hold one %s and the
// eighth item holds two, the date and the term, which makes ten values, given in the order of the
// items.
void LayoutAPerson_pText(QStringList& list)
{
    const struct {
        QString label;
        bool labelJustified;
        bool valueJustified;
        // An item that names no value of its own gets this single placeholder.
        QString value = u"%s"_s;
    } items[] = {
        {u"1) Посада"_s, false, false},
        {u"2) Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s, true, true},
        {u"3) Ідентифікаційний код юридичної особи"_s, true, true},
        {u"4) Рік народження"_s, false, false},
        {u"5) Освіта"_s, false, true},
        {u"6) Стаж роботи (років)"_s, false, false},
        {u"7) Найменування підприємства та попередня посада, яку займав"_s, false, true},
        {u"8) Дата набуття повноважень та термін, на який обрано (призначено)"_s, false, true, u"%s, обрано %s"_s},
        {u"9) Опис"_s, false, true},
    };
    // The flags choose between \qj and \ql and nothing else; labels and answers are both in
    // regular type.
    const auto words = [](bool justified) {
        return justified ? u"\\slmult1\\qj\\b0\\f0"_s : u"\\slmult1\\ql\\b0\\f0"_s;
    };
    bool first = true;
    for (const auto& item : items) {
        // \fs24, 12 points, is written before the first label and holds for the paragraphs after
        // it.
        list << paragraph(words(item.labelJustified) + (first ? u"\\fs24"_s : QString()), item.label)
             << paragraph(words(item.valueJustified) + u"\\tab"_s, item.value);
        first = false;
    }
    list << BlankParagraph;
}

// Makes three header rows: captions, kinds of shares, column numbers. The captions of the name and
// code columns are left to the caller, so the head itself has to be formatted before it is
// printed.
void LayoutAOwner_poHead(QStringList& list)
{
    // Page orientation belongs to the section in RTF, so the section in force is ended before the
    // landscape one starts. The list is not cleared here: earlier fragments stay in front.
    list << SectionEnd << SpacedLandscapeSectionStart
         << paragraph(u"\\b\\fs24"_s, u"2. Інформація про володіння посадовими особами емітента акціями емітента"_s);
    const QList<int> merged = OlderIssuerShareholdingEdges.mid(1, 4);
    // The position's column is open below and the one under it open above: the two read as one.
    addTableRow(list, WideRow, QList<Cell>{{MergeFirst, 1554}} + mergedHeader(merged, 14621),
                {{u"\\qc\\fs22"_s, {u"Посада"_s, S, S, SharesCount, SharesPercent, SharesByKind}}});
    // Five empty texts stand for the continued cells, the position and four more, and the four
    // kinds make nine. The closing run has no text and just brings \b0, ending the bold begun in
    // the heading.
    addTableRow(list, WideRow, QList<Cell>{{MergeNext, 1554}} + kindsHeader(merged, OlderIssuerShareholdingEdges.mid(5)),
                {{u"\\qc"_s,
                  repeated({}, 5)
                      + QStringList{u"Прості іменні"_s, u"Прості на пред\\rquoteявника"_s, u"Привілейо-вані іменні"_s,
                                    u"Привілейо-вані на пред'явника"_s}},
                 {u"\\b0"_s, {}}});
    addTableRow(list, WideRow,
                QList<Cell>{{u"\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs"_s, 1554}}
                    + cells(GridCell, OlderIssuerShareholdingEdges.mid(1)),
                {{u"\\qc\\b0"_s, columnNumbers(9)}});
}

void LayoutAOwner_poRow(QStringList& list)
{
    // The section formats one list for every official: each call leaves only its row.
    list.clear();
    addRow(list, WideRow, TopGridCell, OlderIssuerShareholdingEdges, {{{}, repeated(S, 3)}, {u"\\qc"_s, repeated(S, 6)}});
}

void LayoutAOwner_poTotal(QStringList& list)
{
    list.clear();
    // Starting from the third edge, the label fills the width of position, name and code up to
    // 6950. That leaves seven cells, the label and six values; the first value's \b0 undoes the
    // label's bold for the five after it too.
    addTotalRow(list, OlderIssuerShareholdingEdges.mid(2), {{u"\\qc\\b0"_s, {S}}, {u"\\qc"_s, repeated(S, 5)}});
}

// The first fragment ends a section, so one must be open when this is printed. Before
// NewEditionYear the heading joins two thresholds, 10 and 5 per cent; from that year on it names 5
// alone. The table is the same in both.
void LayoutAOwnerHead(QStringList& list, int year)
{
    list.clear();
    list << SectionEnd << SpacedLandscapeSectionStart;
    if (year < NewEditionYear) {
        // Two headings in one: the holders of 10 per cent in a private company, of 5 in a public one.
        const QString publicOnes = u"Інформація про власників пакетів, яким належить 5 і більше відсотків акцій "
                                   u"емітента (для публічних акціонерних товариств)"_s;
        list << paragraph(TitleWords,
                          u"VI. Інформація про власників пакетів, яким належить 10 і більше відсотків "
                          u"акцій емітента (для акціонерних товариств, крім публічних) / "_s
                              + publicOnes);
        breakLastLine(list, {publicOnes});
    } else {
        list << paragraph(TitleWords,
                          u"VIII. Інформація про осіб, що володіють 5 і більше відсотками акцій емітента"_s);
    }
    // The five edges from 2800 to 10500 run through both header rows; the sixth cell above spans
    // 10500 to 14621 and is split at 12500 below.
    const QList<int> merged = OlderIssuerHolderEdges.mid(0, 5);
    addTableRow(list, WideRow, mergedHeader(merged, 14621),
                {{u"\\qc\\fs22"_s,
                  {u"Найменування юридичної особи"_s, u"Ідентифікаційний код юридичної особи"_s, u"Місцезнаходження"_s,
                   SharesCount, SharesPercent, SharesByKind}}});
    addTableRow(
        list, WideRow, kindsHeader(merged, OlderIssuerHolderEdges.mid(5)),
        {{u"\\qc"_s, repeated({}, 5) + QStringList{u"Прості іменні"_s, u"Привілейовані іменні"_s}}, {u"\\b0"_s, {}}});
}

void LayoutAOwnerRow(QStringList& list)
{
    list.clear();
    addRow(list, WideRow, TopGridCell, OlderIssuerHolderEdges, {{u"\\b0"_s, repeated(S, 3)}, {u"\\qc"_s, repeated(S, 4)}});
}

// Two captions follow the edition, the name's and the one over the kinds of shares; the columns
// stay the same.
void LayoutAOwnerFzHead(QStringList& list, int year)
{
    list.clear();
    const bool older = year < NewEditionYear;
    const QList<int> merged = HolderPersonEdges.mid(0, 3);
    addTableRow(list, WideRow, mergedHeader(merged, 14621),
                {{u"\\qc\\b\\fs22"_s,
                  {older ? u"Прізвище, ім'я, по батькові фізичної особи"_s
                         : u"Прізвище, ім'я, по батькові (за наявності) фізичної особи"_s,
                   SharesCount, SharesPercent, older ? SharesByKind : u"Кількість за типами акцій"_s}}});
    // Has to come before the kinds row is added, while the row holding this caption is still the
    // last.
    breakLastLine(list, {SharesPercent});
    addTableRow(list, WideRow, kindsHeader(merged, HolderPersonEdges.mid(3)),
                {{u"\\qc\\b"_s, repeated({}, 3) + QStringList{u"Прості іменні"_s, u"Привілейовані іменні"_s}},
                 {u"\\b0"_s, {}}});
}

void LayoutAOwnerFzRow(QStringList& list)
{
    list.clear();
    addRow(list, WideRow, TopGridCell, HolderPersonEdges, {{u"\\b0"_s, {S}}, {u"\\qc"_s, repeated(S, 4)}});
}

void LayoutAOwnerTotal(QStringList& list)
{
    list.clear();
    addTotalRow(list, HolderPersonEdges, {{u"\\qc\\b0"_s, repeated(S, 4)}});
    // \pard resets the paragraph properties, the in-table state included, so following text stands
    // outside the table. No blank line is added, unlike after the founders' total.
    list << u"\\pard"_s;
}

// Appends one meeting. The rows share the right edge 10000 but split differently: the two kinds
// divide 6000 to 10000 at 8000, the date and quorum span both, and the description's caption
// shrinks to 2000. The edition is told by NewEditionYear2 here, not NewEditionYear, and changes
// one caption.
void LayoutAZboryTable(QStringList& list, int year)
{
    const RowStyle row = gridRow(200);
    addTableRow(list, row, QList<Cell>{{MergeFirst, 6000}} + cells(mergeFirst(GridCell), {8000, 10000}),
                {{u"\\ql\\b\\fs24"_s, {u"Вид загальних зборів"_s}},
                 {u"\\qc"_s, {year < NewEditionYear2 ? u"чергові"_s : u"річні"_s, u"позачергові"_s}}});
    // The caller marks the kind of the meeting held.
    addTableRow(list, row, QList<Cell>{{MergeNext, 6000}} + cells(GridCell, {8000, 10000}),
                {{u"\\qc\\b0"_s, {{}, S, S}}});
    addRow(list, row, TopGridCell, {6000, 10000}, {{u"\\b"_s, {u"Дата проведення"_s}}, {u"\\qc\\b0"_s, {S}}});
    addTableRow(list, row, {{TopGridCell, 6000}, {GridCell, 10000}},
                {{u"\\b"_s, {u"Кворум зборів"_s}}, {u"\\qc\\b0"_s, {S}}});
    addRow(list, row, TopGridCell, {2000, 10000}, {{u"\\b"_s, {u"Опис"_s}}, {u"\\qj\\b0"_s, {S}}});
    list << BlankParagraph;
}

// Six lines of four values make 24, and the description is the 25th. The values run line by line,
// not column by column.
void LayoutADyvidend65Table(QStringList& list)
{
    list << paragraph(TitleWords, u"VIII. Інформація про дивіденди"_s);
    const RowStyle row = gridRow(200);
    // The caption up to 4000, then four columns of 1500. The header row above is made by
    // addDividendPeriodsHeader, which is not given these edges, so a change here does not reach
    // it.
    const QList<int> values = {4000, 5500, 7000, 8500, 10000};
    addDividendPeriodsHeader(list, row, u"\\qc\\fs22"_s);
    for (const QString& caption :
         {u"Сума нарахованих дивідендів, грн."_s, u"Нараховані дивіденди на одну акцію, грн."_s,
          u"Сума виплачених/перерахованих дивідендів, грн."_s,
          u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s,
          u"Дата (дати) перерахування дивідендів через депозитарну систему із зазначенням сум (грн) перерахованих "
          u"дивідендів на відповідну дату"_s,
          u"Дата (дати) перерахування/ відправлення дивідендів безпосередньо акціонерам із зазначенням сум (грн) "
          u"перерахованих/відправлених дивідендів на відповідну дату"_s})
        addRow(list, row, TopGridCell, values, {{u"\\ql\\b"_s, {caption}}, {u"\\qc\\b0"_s, repeated(S, 4)}});
    addRow(list, row, TopGridCell, {2000, 10000}, {{u"\\ql\\b"_s, {u"Опис"_s}}, {u"\\qj\\b0"_s, {S}}});
    list << BlankParagraph;
}

// Ten labels join the caller's one, which makes eleven rows; eleven values and the first caption
// itself give the twelve values.
void LayoutAObslugTable(QStringList& list)
{
    // Every label bold and every value not, the first row's caption the caller's.
    QStringList labels{S};
    // Each of these labels brings its own \b, because the \b0 of the value before it would
    // otherwise still hold. The blank after \b ends the control word and is not printed.
    for (const QString& label : {u"Організаційно-правова форма"_s, u"Код за ЄДРПОУ"_s, u"Місцезнаходження"_s,
                                 u"Номер ліцензії або іншого документа на цей вид діяльності"_s,
                                 u"Назва державного органу, що видав ліцензію або інший документ"_s,
                                 u"Дата видачі ліцензії або іншого документа"_s, u"Міжміський код та телефон"_s,
                                 u"Факс"_s, u"Вид діяльності"_s, u"Опис"_s})
        labels << u"\\b "_s + label;
    addLabelValueRows(list, gridRow(200), 6000, u"\\ql\\b\\fs22"_s, labels, u"\\qc\\b0"_s, u"\\qj\\b0"_s);
}

} // namespace vz
