/*
 * Builds the RTF text of chapter IX on changes in holdings of voting shares as two forms, each
 * function appending its fragments to the caller's list. The register is a landscape table: its
 * head opens the section and prints the column captions, and its row function then adds one record
 * per call. The notice is a portrait form put together by its head, kind, person, control-row and
 * proxy functions, in that order. The person part ends with the header of the chain of ownership,
 * so the control rows have to follow it directly, and the proxy part closes the form. Values are
 * taken up in the order in which the rows are appended, so moving a row or a cell here also
 * changes the order the caller has to supply.
 */
#include "print/sections/HoldingChangeLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Printed by both heads, so an edit here changes the register and the notice alike.
const QString ChapterTitle =
    u"IX. Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або рівним пороговому значенню пакета акцій / Інформація про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню пакета акцій / Інформація про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями стає більшою, меншою або рівною пороговому значенню пакета акцій"_s;

// The rows of both forms reach into the left margin.
constexpr RowStyle HoldingChangeRow = gridRow(300, -462);

// The simple register, on the landscape page its head opens.
const QList<int> RegisterEdges = {500, 3600, 7000, 9600, 12100, 14621};

// The notices: portrait, 10000 twips wide.
constexpr int NoticeRight = 10000;
// These set the paragraph's alignment and nothing else; size and weight are not touched, unlike
// the register's formats, which carry \b and \fs20 as well.
const QString Left = u"\\ql"_s;
const QString Centred = u"\\qc"_s;

// Top grid cells merged with the row below or into the row above, without a shading pattern.
const QString MergedFirst = mergeFirst(u"\\clshdrawnil"_s + TopGridCell);
// In RTF a cell merged into the one above still has to be present in its own row, at the same
// edges and without text. Rows built with this therefore pass {} at the merged positions instead
// of leaving the entry out.
const QString MergedNext = mergeNext(u"\\clshdrawnil"_s + TopGridCell);

// Rows of one cell across the notice, one per text, in the same words.
void addNoticeLines(QStringList& list, const QString& words, const QStringList& texts)
{
    // A text may hold its own %s, as points 2.1 and 3 do; it is passed on as it stands.
    for (const QString& text : texts)
        addFullWidthRow(list, HoldingChangeRow, TopGridCell, NoticeRight, words, text);
}

// Rows of the same cells, one per content line.
void addNoticeRows(QStringList& list, const QList<Cell>& cells, const QList<QList<CellRun>>& lines)
{
    // The runs of a line fill the cells from left to right, each with its own format, so their
    // texts together must number as many as the cells. In point 4 a left-aligned run of 1 and a
    // centred run of 6 fill 7 cells.
    for (const QList<CellRun>& runs : lines)
        addTableRow(list, HoldingChangeRow, cells, runs);
}

// Rows of top grid cells at the edges: a row of captions (left) and a row of values (centred).
void addCaptionedValues(QStringList& list, const QList<int>& edges, const QStringList& captions)
{
    // The value row takes its length from the captions, so the two rows cannot differ. The edges
    // are passed separately and need one entry per caption: 6 captions, 6 edges.
    addNoticeRows(list, cells(TopGridCell, edges),
                  {{{Left, captions}}, {{Centred, repeated(S, int(captions.size()))}}});
}

// The two rows of the chain of ownership's members: the name over its identification code, the
// four percentages each spanning both rows.
const QList<int> ChainEdges = {3200, 4900, 6600, 8300, 10000};
// The argument chooses which half of a member is built: MergedFirst for the upper row, MergedNext
// for the lower.
QList<Cell> chainCells(const QString& merged)
{
    // The exception is found by its right edge, so 3200 has to stay equal to the first entry of
    // ChainEdges. That cell stays unmerged, which lets the name and the code stand in separate
    // cells.
    return headerCells(ChainEdges, merged, {{TopGridCell, 3200}});
}

} // namespace

// Closes the section before it and opens a landscape one, since the register's columns run to
// 14621 while the notice ends at 10000. The number row comes last so that the records appended
// next continue the same table.
void LayoutAVlasn_tpr854Head(QStringList& list)
{
    list
        << SectionEnd << LandscapeSectionStart << title(ChapterTitle) << BlankParagraph << BlankParagraph
        << title(
               u"1. Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або рівним пороговому значенню пакета акцій"_s);
    // Six captions for the six edges. \fs counts half-points, so \fs20 is 10-point type.
    addRow(
        list, HoldingChangeRow, GridCell, RegisterEdges,
        {{u"\\qc\\b\\fs20"_s,
          {u"№ з/п"_s, u"Дата отримання інформації від Центрального депозитарію цінних паперів або акціонера"_s,
           u"Прізвище, ім'я, по батькові фізичної особи або найменування юридичної особи власника (власників) акцій"_s,
           u"Ідентифікаційний код юридичної особи - резидента або код/номер з торговельного, банківського чи судового реєстру, реєстраційного посвідчення місцевого органу влади іноземної держави про реєстрацію юридичної особи - нерезидента"_s,
           u"Розмір частки акціонера до зміни (у відсотках до статутного капіталу)"_s,
           u"Розмір частки акціонера після зміни (у відсотках до статутного капіталу)"_s}}});
    // \b0 switches off the bold of the caption row, which RTF would otherwise let run on.
    addNumberRow(list, HoldingChangeRow, RegisterEdges, u"\\qc\\b0\\fs20"_s);
}

// One record takes a row of six cells and, below it, the captioned free text, so both belong to
// the same call.
void LayoutAVlasn_tpr854Row(QStringList& list)
{
    addRecordRow(list, HoldingChangeRow, RegisterEdges, u"\\qc\\b0"_s);
    // The width is read from the last edge, 14621, and so follows the table if its columns are
    // changed.
    addCaptionedText(list, HoldingChangeRow, RegisterEdges.last(), u"Зміст інформації:"_s);
}

void LayoutAHoldch854Head(QStringList& list)
{
    // The second heading has two blanks in "стає  більшою", as the form has it.
    list
        << SectionStart << title(ChapterTitle) << BlankParagraph
        << centredHeading(
               u"2. Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або рівним пороговому значенню пакета акцій / Інформація про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню пакета акцій / Інформація про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями стає  більшою, меншою або рівною пороговому значенню пакета акцій"_s)
        << BlankParagraph;
}

// Point 1 of the notice: a line across the form, then three rows with a narrow cell for the mark
// beside the wording of the kind. The marks are taken in the order of the kinds below.
void LayoutAHoldch854Kind(QStringList& list)
{
    const QString words = u"\\ql\\fs20"_s;
    addNoticeLines(list, words, {u"1. Зміст інформації (відмітити потрібне):"_s});
    // The third kind keeps "стаєбільшою" written together, as the form has it.
    QList<QList<CellRun>> kinds;
    // Each kind becomes one run of two texts, S for the cell ending at 1000 and the wording for
    // the cell ending at 10000.
    for (
        const QString& kind :
        {u"інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або рівним пороговому значенню пакета акцій"_s,
         u"відомості про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню пакета акцій"_s,
         u"відомості про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями стаєбільшою, меншою або рівною пороговому значенню пакета акцій"_s})
        kinds.append({{words, {S, kind}}});
    addNoticeRows(list, cells(TopGridCell, {1000, NoticeRight}), kinds);
}

// Points 2 to 8 up to the chain's header. Counting the %s marks and the S entries point by point
// gives 1 for 2.1, 3 for 2.2, 1 for 3, 12 for 4, 6 for 5, 6 for 6, 6 for 7.1 and 8 for 7.2, 43
// together.
void LayoutAHoldch854Person(QStringList& list)
{
    // A paragraph outside the table parts the rows of point 1 from those that follow; without it
    // they would run on as one table.
    list << BlankParagraph;
    addNoticeLines(
        list, Left,
        {u"2. Відомості про особу, на яку поширюється обов'язок щодо подання повідомлення відповідно до статті 64-1 Закону України \"Про акціонерні товариства\":"_s,
         u"2.1. Щодо фізичної особи - прізвище, ім'я, по батькові (за наявності): %s"_s});
    // 2.2: the caption spans the row of captions and the row of values.
    const QList<int> legalEdges = {1000, 4000, 7000, NoticeRight};
    // Here the exception is the merged cell: the one ending at 1000 begins the merge and the other
    // three stay plain. The 1000 has to match the first entry of legalEdges.
    addNoticeRows(
        list, headerCells(legalEdges, TopGridCell, {{MergedFirst, 1000}}),
        {{{Left,
           {u"2.2. Щодо юридичної особи:"_s, u"Найменування"_s,
            u"Ідентифікаційний код юридичної особи - резидента або код/номер з торговельного, банківського чи судового реєстру, реєстраційного посвідчення місцевого органу влади іноземної держави про реєстрацію юридичної особи - нерезидента"_s,
            u"Місцезнаходження"_s}}}});
    // The empty first text belongs to the cell merged with the caption above; dropping it would
    // shift the three values one column to the left.
    addNoticeRows(list, headerCells(legalEdges, TopGridCell, {{MergedNext, 1000}}), {{{Left, {{}, S, S, S}}}});
    addNoticeLines(list, Left, {u"3. Дата, коли порогове значення було досягнуто або перетнуто: %s"_s});

    // 4: the result at the date and by the previous notice, under numbered columns.
    const QList<int> resultEdges = {1000, 2500, 4000, 5500, 7000, 8500, NoticeRight};
    const QStringList results = repeated(S, 6);
    // The column numbers run from the caption column on, hence 7 numbers but 6 results in each of
    // the two rows below.
    addNoticeRows(
        list, cells(TopGridCell, resultEdges),
        {{{Left,
           {u"4. Результат"_s, u"Розмір пакета голосуючих акцій (у відсотках)"_s,
            u"Кількість прав голосу за акціями (у відсотках)"_s,
            u"Кількість прав голосу за іншими цінними паперами (у відсотках) (за наявності)"_s,
            u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)"_s, u"Усього"_s,
            u"Загальна кількість голосуючих акцій емітента станом на останню дату складення реєстру власників акцій (шт.)"_s}}},
         {{Centred, columnNumbers(7)}},
         {{Left, {u"на дату, коли порогове значення було досягнуто або перетнуто"_s}}, {Centred, results}},
         {{Left, {u"дані попереднього повідомлення (за наявності)"_s}}, {Centred, results}}});

    // 5: the kind of ownership stands in the row below the action, the other cells span both rows.
    addNoticeLines(
        list, Left,
        {u"5. Детально про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або рівним пороговому значенню пакета акцій"_s,
         u"Розмір пакета голосуючих акцій на дату, коли порогове значення було досягнуто або перетнуто"_s});
    const QList<int> packageEdges = {2000, 4000, 6000, 8000, NoticeRight};
    // The cell ending at 6000, the third, is left out of the merge so that the action and the kind
    // of ownership can stand one above the other.
    const QList<Cell> packageFirst = headerCells(packageEdges, MergedFirst, {{TopGridCell, 6000}});
    const QList<Cell> packageNext = headerCells(packageEdges, MergedNext, {{TopGridCell, 6000}});
    addNoticeRows(list, packageFirst,
                  {{{Left,
                     {u"Клас і тип акцій"_s, u"Міжнародний ідентифікаційний номер цінних паперів"_s,
                      u"Дія (набуття або відчуження)"_s, u"Кількість голосуючих акцій (шт.)"_s,
                      u"Розмір пакета голосуючих акцій (у відсотках)"_s}}}});
    addNoticeRows(list, packageNext, {{{Left, {{}, {}, u"Володіння (пряме або опосередковане)"_s, {}, {}}}}});
    // Starting again with the MergedFirst cells opens a new merge, which keeps the values from
    // being drawn into the caption cells above. The upper row takes five values.
    addNoticeRows(list, packageFirst, {{{Centred, repeated(S, 5)}}});
    // The kind of ownership is the sixth and last value of point 5, although it stands under the
    // third column.
    addNoticeRows(list, packageNext, {{{Centred, {{}, {}, S, {}, {}}}}});

    addNoticeLines(
        list, Left,
        {u"6. Детально про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню пакета акцій"_s,
         u"Розмір прав за акціями на дату, коли порогове значення було досягнуто або перетнуто"_s});
    addCaptionedValues(
        list, {1300, 3000, 4500, 7000, 8500, NoticeRight},
        {u"Клас і тип акцій"_s, u"Міжнародний ідентифікаційний номер цінних паперів"_s,
         u"Дія (набуття або відчуження)"_s,
         u"Один із випадків, передбачених частиною дев'ятою статті 64-1 Закону України \"Про акціонерні товариства\""_s,
         u"Кількість голосів (шт.)"_s, u"Розмір прав голосу за акціями (у відсотках)"_s});

    addNoticeLines(
        list, Left,
        {u"7. Детально про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями стає більшою, меншою або рівною пороговому значенню пакета акцій"_s,
         u"7.1. Розмір прав за акціями на дату, коли порогове значення було досягнуто або перетнуто, щодо фінансових інструментів, що на дату їх виконання надають своєму власнику право набути голосуючі акції шляхом їх поставки"_s});
    addCaptionedValues(
        list, {1500, 3000, 4500, 7000, 8500, NoticeRight},
        {u"Тип фінансового інструмента"_s, u"Дата виконання"_s, u"Дія (набуття або відчуження)"_s,
         u"Володіння (пряме або опосередковане)"_s,
         u"Кількість голосуючих акцій, які можуть бути набуті у разі виконання фінансових інструментів (шт.)"_s,
         u"Сумарна кількість прав за акціями (у відсотках)"_s});
    addNoticeLines(
        list, Left,
        {u"7.2. Розмір прав за акціями на дату, коли порогове значення було досягнуто або перетнуто, щодо фінансових інструментів, що на дату їх виконання не передбачають поставки акцій своєму власнику"_s});
    // Eight columns instead of the six of 7.1, so the edges lie closer together; the last one
    // still ends at the notice's width.
    addCaptionedValues(list, {1500, 2700, 3900, 5100, 6700, 7800, 8900, NoticeRight},
                       {u"Тип фінансового інструмента"_s, u"Дата виконання"_s,
                        u"Базовий актив (акції або право голосу)"_s, u"Дія (набуття або відчуження)"_s,
                        u"Володіння (пряме або опосередковане)"_s, u"Розрахунок (грошовий або право голосу)"_s,
                        u"Кількість голосів (шт.)"_s, u"Сумарна кількість прав за акціями (у відсотках)"_s});

    // 8: the header of the chain of ownership; its members follow, one ControlRow each.
    addNoticeLines(
        list, Left,
        {u"8. Відомості про осіб, які входять до ланцюга володіння корпоративними правами юридичної особи, через яких особа (особи, що діють спільно) здійснює розпорядження акціями"_s});
    addNoticeRows(
        list, chainCells(MergedFirst),
        {{{Left,
           {u"Прізвище, ім'я, по батькові фізичної особи або найменування юридичної особи"_s,
            u"Розмір пакета голосуючих акцій (у відсотках)"_s, u"Кількість прав голосу за акціями (у відсотках)"_s,
            u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)"_s,
            u"Усього"_s}}}});
    // Only the first cell has a caption of its own here; the four empty texts belong to the
    // percentage captions that reach down from the row above.
    addNoticeRows(list, chainCells(MergedNext),
                  {{{Left, {u"Ідентифікаційний код юридичної особи"_s, {}, {}, {}, {}}}}});
}

// Adds one member of the chain as a pair of rows, called once per member after the person part.
// With no members the header written there stands alone.
void LayoutAHoldch854ControlRow(QStringList& list)
{
    // Each member begins its own merge, so the percentages of neighbouring members stay apart.
    addNoticeRows(list, chainCells(MergedFirst), {{{Centred, repeated(S, 5)}}});
    // The identification code comes after the four percentages: name, four percentages, code, six
    // values for a member.
    addNoticeRows(list, chainCells(MergedNext), {{{Centred, {S, {}, {}, {}, {}}}}});
}

void LayoutAHoldch854Proxy(QStringList& list)
{
    // Each point of the cell on a line of its own.
    const QString lineBreak = u"\\par "_s;
    // The five lines of point 9 are joined into one text and so share a single cell; as separate
    // list entries each would get a row of its own. The blank ending "\\par " closes the control
    // word and is not printed. Point 9 takes four values, and point 10 puts its S on a new line
    // below the caption.
    addNoticeLines(
        list, Left,
        {QStringList{
             u"9. У випадку голосування на підставі отриманої довіреності зазначаються:"_s,
             u"прізвище, ім'я, по батькові фізичної особи або найменування та ідентифікаційний код юридичної особи - довірителя: %s;"_s,
             u"кількість голосів (шт.): %s;"_s, u"розмір прав голосу (у відсотках): %s;"_s,
             u"дата закінчення строку довіреності: %s;"_s}
             .join(lineBreak),
         u"10. Додаткова інформація, необхідна для повного і точного розкриття інформації про дію:"_s + lineBreak + S});
}

} // namespace vz
