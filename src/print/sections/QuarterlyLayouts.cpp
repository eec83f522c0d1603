// The quarterly RTF layouts.
#include "print/sections/QuarterlyLayouts.h"

#include "framework/files/Selection.h"
#include "print/RtfTable.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Pieces every layout of the family repeats. Sizes are written as the control word
// ("\\fs24"); an empty size writes none, so the size last set carries over. The table
// vocabulary is the print layer's, shared with the other report kinds.

using print::addCells;
using print::G;
using print::S;
using print::X;
using print::addNumbers;
using print::addRow;
using print::addRowDef;
using print::Bottom;
using print::BottomLine;
using print::Box;
using print::BoxCentre;
using print::cellRun;
using print::cellx;
using print::Centre;
using print::CentreLine;
using print::EndRow;
using print::Grid;
using print::heading;
using print::Landscape;
using print::MergeFirst;
using print::MergeNext;
using print::NewEmptyPar;
using print::PlainCentre;
using print::PlainMergeFirst;
using print::PlainMergeNext;
using print::repeated;

// A label: left, 12 pt, not bold unless asked.
QString label(const QString& text, bool bold = false)
{
    // \pard clears the alignment and the in-table state of what came before, but not bold, which
    // is a character property; so bold is switched on or off explicitly. The blank after \fs24
    // ends the control word and is not printed. Without it a label starting with a digit would be
    // swallowed: \fs24 followed by "1. Посада" would read as size 241.
    return (bold ? u"\\pard\\nowidctlpar\\slmult1\\ql\\b\\f0\\fs24 "_s : u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24 "_s)
        + text + u"\\par"_s;
}

// A value indented by one tab stop, not bold, 12 pt; the text is one placeholder unless given.
QString value(bool justified = false, const QString& text = u"%s"_s)
{
    // The blank after \tab ends the control word and is not printed, so the value starts right at
    // the tab stop. A text passed in may hold more than one placeholder: the bank lines of the
    // issuer table give two, and the caller then owes two values at that place.
    return (justified ? u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab "_s
                      : u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab "_s)
        + text + u"\\par"_s;
}

// Has no \pard, so the empty paragraph keeps the paragraph properties of the one before it.
// Directly after a table row that would include the in-table state, which is why the title pages
// put NewEmptyPar first after a table and use this one for the further blank lines.
const QString EmptyPar = u"\\par"_s;
const QString Fs20 = u"\\fs20"_s;
// RTF counts font sizes in half-points: 24 is 12 pt and 28 is 14 pt.
const QString Fs24 = u"\\fs24"_s;
const QString Fs28 = u"\\fs28"_s;

// A text section: headings at 14 pt, the memo value, an empty paragraph.
void textSection(QStringList& list, const QStringList& headings, bool justified)
{
    // Each heading becomes a paragraph of its own, in the order given. The headings passed in this
    // file hold no placeholder, so a section built here takes exactly one value, the memo.
    for (const QString& h : headings)
        list << heading(Fs28, h);
    // \b0 is needed because bold from the heading outlives \pard. The closing empty paragraph
    // separates the memo from whatever section the caller appends next.
    list << (justified ? u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 %s\\par"_s
                       : u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24 %s\\par"_s)
         << NewEmptyPar;
}

// ---- Section tables


// Paragraph words of table texts.
const QString HeadWords20 = u"\\qc\\b\\f0\\fs20"_s;
// Sets bold itself, so a header row with these words can follow any text.
const QString HeadWords22 = u"\\qc\\b\\f0\\fs22"_s;
// Works only where nothing has switched bold off since the heading: the sub-heading of the share
// issues, for example, ends with \i0 alone, so its bold reaches the table header. Put a \b0
// between the two and the header prints plain.
const QString InheritBold22 = u"\\qc\\f0\\fs22"_s; // bold left on by the heading before
// The explicit \b0 ends the bold of the header row above. The first row written with these words
// is usually the row of column numbers, and the data rows then repeat the switch.
const QString DataWords20 = u"\\qc\\b0\\f0\\fs20"_s;
const QString DataWords22 = u"\\qc\\b0\\f0\\fs22"_s;

// Description row under a data row: "Опис" up to `first`, the escaped text up to `last`.
void addDescription(QStringList& list, int gap, int left, int height, int first, int last,
                    bool boldCaption = false, const QString& valueAlign = u"\\qj"_s,
                    const QString& props = BoxCentre)
{
    // The row has its own definition, so its edges need not be those of the data row, but first
    // should be a column edge of the table above and last its right edge for the lines to meet.
    // For licences these are 3235 and 10000, the first and last bounds of that grid.
    addRowDef(list, gap, left, height);
    // The caption comes first and the text second, matching the two cell edges. The text cell
    // switches bold off itself, so a bold caption does not run into it. It takes one value, after
    // those of the data row.
    list << cellx(props, first) << cellx(props, last)
         << cellRun(boldCaption ? u"\\ql\\b\\f0"_s : u"\\ql\\b0\\f0"_s, {u"Опис"_s})
                + cellRun(valueAlign + u"\\b0"_s, {S}) + EndRow;
}

// "Опис:" and the escaped text, each in a one-cell row across the table.
void addDescriptionBelow(QStringList& list, const Grid& grid)
{
    // Copies the table's gap, left edge and height but keeps just the last bound, which gives one
    // cell as wide as the whole table: for the transactions, from -462 to 14621. The grid must
    // have at least one bound, since last() on an empty list is not allowed.
    const Grid across{grid.gap, grid.left, grid.height, {grid.bounds.last()}};
    // Caption and text are separate rows here, unlike addDescription, where they share one. The
    // caption's bold is ended by \b0 in the row below it.
    addRow(list, across, Box, u"\\ql\\b\\f0"_s, {u"Опис:"_s});
    addRow(list, across, Box, u"\\qj\\b0\\f0"_s, {S});
}

// A bold italic 12 pt sub-heading; `off` switches the styles off before the paragraph ends.
QString italicHeading(const QString& align, const QString& text, const QString& off)
{
    // The off words decide what the next text inherits. With \i0 bold stays on, and a table header
    // that sets no bold of its own still prints bold; with \b0\i0 both end, and the header has to
    // switch bold on itself.
    return u"\\pard\\nowidctlpar\\slmult1"_s + align + u"\\b\\i\\f0\\fs24 "_s + text + off + u"\\par"_s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Title pages and contents page

void LayoutQTitlist72Page(QStringList& list)
{
    // \sectd sets the section properties back to their defaults, so the page does not depend on
    // earlier settings. The page takes fourteen values: position and name, the signing date,
    // quarter and year, the six items, the placement date, then the site page and its date.
    list << u"\\sectd"_s
         << heading(Fs28, u"Титульний аркуш"_s)
         << EmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab Підтверджую ідентичність та достовірність Інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів.\\par"_s
         << EmptyPar;

    // Signature: position, signature line, name.
    addRowDef(list, 108, 0, 300);
    // Edges are in twips, 1440 to the inch, and each gives the right side of its cell. The middle
    // cell, 4140 to 5760, is left blank as a gap between two lines. It still needs its \cell: a
    // row must close as many cells as it defines, here three.
    list << cellx(BottomLine, 4140) << cellx(QString(), 5760) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\cell %s\\cell\\row"_s;
    // The captions are an ordinary paragraph, not a table row, so they are placed by tabs and
    // blanks alone. The size goes back to 12 pt around the tabs and to 10 pt for the words. If the
    // cell edges above change, the captions do not move with them.
    list << u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab\\tab\\fs20 (посада)\\fs24\\tab\\tab\\tab\\tab\\fs20    (підпис)\\fs24\\tab\\tab\\fs20 (прізвище та ініціали керівника)\\par"_s
         << EmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\par"_s;

    // Date of signing.
    addRowDef(list, 108, 8500, 300);
    // The box starts at 8500 and ends at 10080, the right edge of the signature row, so the date
    // stands under the end of the name. The underlined cell holds the date, and the row after it
    // the caption.
    list << cellx(CentreLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\row"_s;
    addRowDef(list, 108, 8500, 300);
    // Same edges as the row above, so the caption is centred under the line. No size is given, and
    // the 12 pt of the date carries over.
    list << cellx(Centre, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0 (дата)\\cell\\row"_s;

    // The first empty paragraph has to be the one that leaves the table; the plain ones after it
    // then repeat its properties outside the table.
    list << NewEmptyPar << EmptyPar << EmptyPar << EmptyPar << EmptyPar
         << heading(Fs24, u"Проміжна інформація емітента цінних паперів"_s)
         << heading(Fs24, u"за %s квартал %s року"_s)
         << EmptyPar
         << heading(Fs24, u"I. Загальні відомості"_s)
         << EmptyPar
         << label(u"1. Повне найменування емітента"_s) << value(true)
         << label(u"2. Організаційно-правова форма"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Місцезнаходження"_s) << value()
         << label(u"5. Міжміський код, телефон та факс"_s) << value()
         << label(u"6. Адреса електронної пошти"_s) << value()
         << EmptyPar
         << heading(Fs24, u"ІІ. Дані про дату та місце оприлюднення квартальної інформації"_s)
         << EmptyPar;

    // Where and when the information was placed.
    addRowDef(list, 108, 0, 300);
    // The sentence takes the wide cell up to 8700 and the underlined cell up to 10000 takes the
    // date. The next row repeats both edges with an empty first cell, which puts the caption
    // exactly under the line.
    list << cellx(Bottom, 8700) << cellx(BottomLine, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 1. Проміжна інформація розміщена у загальнодоступній інформаційній базі даних Комісії\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 8700) << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (дата)\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // The sentence is broken around two blanks to be filled in, so it needs four cells: text, page
    // address, text, date. The values go to the second and fourth cells, address first.
    list << cellx(Bottom, 4450) << cellx(BottomLine, 6650) << cellx(Bottom, 8700) << cellx(BottomLine, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 2. Проміжна інформація розміщена на сторінці\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\ql власного веб-сайту\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // The same four edges again, with the first and third cells empty, so that each caption lies
    // under its own line. Move an edge in one of the two rows and it must move in the other.
    list << cellx(Bottom, 4450) << cellx(Bottom, 6650) << cellx(Bottom, 8700) << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (адреса сторінки)\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\ql\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (дата)\\cell\\row"_s;

    // Leaves the table and ends the section, so that a layout opening with \sectd alone, as the
    // contents page does, starts on a section of its own.
    list << u"\\pard\\sect"_s;
}

// Takes seventeen values: registration date and number, position and name, the word before
// "емітента цінних паперів", quarter and year, the eight items, then the site page and the date.
// In contrast to the other title page, the items carry their values inside the label paragraph
// instead of an indented one below.
void LayoutQTitlist854Page(QStringList& list)
{
    list << u"\\sectd"_s
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 Титульний аркуш\\b0\\par"_s
         << EmptyPar;

    // Registration box: date and outgoing number of the electronic document.
    addRowDef(list, 108, 0, 300);
    // The box is four one-cell rows of the same width: an underlined value at 12 pt, its caption
    // at 10 pt, and the same pair again for the number. Each row names its size, because the sizes
    // alternate and would otherwise carry over.
    list << cellx(BottomLine, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs20 (дата реєстрації емітентом електронного документа)\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(BottomLine, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 № %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs20 (вихідний реєстраційний номер електронного документа)\\cell\\row"_s;

    // Starts with the paragraph that leaves the table; without it the confirmation text would
    // still count as table content.
    list << NewEmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення).\\par"_s
         << EmptyPar;

    // Signature: position, signature line, name; captions below.
    addRowDef(list, 108, 0, 200);
    // Three underlined cells with two narrow gaps between them, five in all: 0 to 3640, 4190 to
    // 5210 and 5760 to 10080 carry lines. Just the first and last get values; the middle line
    // stays empty for the signature, so the text closes four cells before the second value.
    list << cellx(BottomLine, 3640) << cellx(QString(), 4190) << cellx(BottomLine, 5210)
         << cellx(QString(), 5760) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\cell\\cell\\cell %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 200);
    // A row of its own shape, with three cells where the row above has five. The middle one, 3640
    // to 5260, spans the gap and the signature line together, which leaves more room for its
    // caption than the line alone.
    list << cellx(QString(), 3640) << cellx(QString(), 5260) << cellx(QString(), 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs20 (посада)\\cell (підпис)\\cell (прізвище та ініціали керівника або уповноваженої особи емітента)\\cell\\row"_s;

    list << NewEmptyPar << EmptyPar
         << heading(Fs24, u"%s емітента цінних паперів"_s)
         << heading(Fs24, u"за %s квартал %s року"_s)
         << EmptyPar
         << heading(Fs24, u"I. Загальні відомості"_s)
         << EmptyPar
         << label(u"1. Повне найменування емітента: %s"_s)
         << label(u"2. Організаційно-правова форма: %s"_s)
         << label(u"3. Ідентифікаційний код юридичної особи: %s"_s)
         << label(u"4. Місцезнаходження: %s"_s)
         << label(u"5. Міжміський код, телефон та факс: %s"_s)
         << label(u"6. Адреса електронної пошти: %s"_s)
         << label(u"7. Найменування, ідентифікаційний код юридичної особи, країна реєстрації юридичної особи та номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює оприлюднення регульованої інформації від імені учасника фондового ринку (у разі здійснення оприлюднення): %s"_s)
         << label(u"8. Найменування, ідентифікаційний код юридичної особи, країна реєстрації юридичної особи та номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює подання звітності та/або адміністративних даних до Національної комісії з цінних паперів та фондового ринку (у разі, якщо емітент не подає Інформацію до Національної комісії з цінних паперів та фондового ринку безпосередньо): %s"_s)
         << EmptyPar
         << heading(Fs24, u"II. Дані про дату та місце оприлюднення проміжної інформації"_s)
         << EmptyPar;

    // Where and when the information was placed.
    addRowDef(list, 108, 0, 300);
    // Address and date are both underlined and adjacent, so their lines join into one from 4450 to
    // 10080. The caption row below repeats the edges to keep each caption under its value.
    list << cellx(Bottom, 4450) << cellx(BottomLine, 8580) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 Проміжну інформацію розміщено на власному веб-сайті учасника фондового ринку\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 4450) << cellx(Bottom, 8580) << cellx(Bottom, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs20\\cell (URL-адреса сторінки)\\cell (дата)\\cell\\row"_s;

    // Ends the section here as the other title page does, so either can stand before the same
    // contents page.
    list << u"\\pard\\sect"_s;
}

void LayoutQZmistTable(QStringList& list, int year)
{
    list << u"\\sectd"_s
         << heading(Fs28, u"Зміст"_s)
         << u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab Відмітьте (Х), якщо відповідна інформація міститься у проміжній інформації\\par"_s;

    // One row per contents line; a group line has no mark. The caption follows the blank
    // that ends the control word, so indented sub-items keep their four blanks.
    const auto line = [&list](const QString& caption, bool marked = true) {
        // Each line is a complete row with its own definition, so lines can be added or dropped
        // singly. The second cell is closed even when it has no mark, since two cells are defined.
        // All edges are the same, which keeps the marks in one column.
        addRowDef(list, 108, 0, 300);
        list << cellx(Bottom, 9000) << cellx(Bottom, 10000)
             << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 "_s + caption + u"\\cell"_s
             << (marked ? u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s
                        : u"\\pard\\intbl\\nowidctlpar\\qc\\cell\\row"_s);
    };
    // Passing false leaves the mark cell empty and takes no value for this line.
    const auto group = [&line](const QString& caption) { line(caption, false); };

    line(u"1. Основні відомості про емітента"_s);
    line(u"2. Інформація про одержані ліцензії на окремі види діяльності"_s);
    line(u"3. Інформація про посадових осіб емітента"_s);
    group(u"4. Інформація про господарську та фінансову діяльність емітента:"_s);
    line(u"    1) інформація про зобов'язання та забезпечення емітента"_s);
    line(u"    2) інформація про обсяги виробництва та реалізації основних видів продукції"_s);
    line(u"    3) інформація про собівартість реалізованої продукції"_s);
    group(u"5. Відомості про цінні папери емітента:"_s);
    line(u"    1) інформація про випуски акцій емітента"_s);
    line(u"    2) інформація про облігації емітента"_s);
    line(u"    3) інформація про інші цінні папери, випущені емітентом"_s);
    line(u"    4) інформація про похідні цінні папери емітента"_s);
    line(u"6. Відомості щодо участі емітента в юридичних особах "_s);
    line(u"7. Інформація щодо корпоративного секретаря"_s);
    line(u"8. Інформація про вчинення значних правочинів"_s);
    line(u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, заінтересованих у вчиненні товариством правочинів із заінтересованістю, та обставини, існування яких створює заінтересованість "_s);
    // The year named by the constant already gets the new wording; only earlier ones get the old.
    // Both branches write one marked line, which keeps the number and order of the marks equal.
    if (year < NewEditionYear2)
        line(u"10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі "_s);
    else
        line(u"10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі"_s);
    line(u"11. Інформація про забезпечення випуску боргових цінних паперів"_s);
    line(u"12. Інформація про конвертацію цінних паперів"_s);
    line(u"13. Інформація про заміну управителя"_s);
    line(u"14. Інформація про керуючого іпотекою"_s);
    line(u"15. Інформація про трансформацію (перетворення) іпотечних активів"_s);
    line(u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним боргом"_s);
    group(u"17. Інформація про іпотечне покриття:"_s);
    line(u"    1) інформація про заміну іпотечних активів у складі іпотечного покриття"_s);
    line(u"    2) інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям"_s);
    line(u"    3) інформація про співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у складі іпотечного покриття, які відбулись протягом звітного періоду"_s);
    line(u"    4) інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття "_s);
    line(u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s);
    line(u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s);
    line(u"20. Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання зобов'язань за якими здійснюється шляхом передачі об'єкта (частини об'єкта) житлового будівництва)"_s);
    line(u"21. Проміжна фінансова звітність емітента, складена за положеннями (стандартами) бухгалтерського обліку"_s);
    line(u"22. Проміжна фінансова звітність емітента, складена за міжнародними стандартами фінансової звітності"_s);
    line(u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською фірмою)"_s);
    line(u"24. Проміжний звіт керівництва"_s);
    line(u"25. Твердження щодо проміжної інформації"_s);

    // Notes: caption, then the escaped note below it in the same cell.
    addRowDef(list, 108, 0, 300);
    // \par inside the cell starts a second paragraph in it, so caption and note stay in one box.
    // \pard after the row takes the following text out of the table.
    list << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 26. Примітки:\\par %s\\cell\\row"_s
         << u"\\pard"_s;
}

// ---------------------------------------------------------------------------------------------
// Text sections (the memo paragraph, which other report kinds print too, is the print layer's)

void LayoutQKonv_cpText(QStringList& list)
{
    // The blank paragraph in front separates this section from what precedes it on the same page,
    // as no section break is written. It is also the one memo section here that is set
    // left-aligned; the others pass true and are justified.
    list << NewEmptyPar;
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про конвертацію цінних паперів"_s}, false);
}

// Like the next three sections, this one writes no section break: it continues on the current
// page, with the page settings in force there. A caller that wants it on a new page has to write
// the break first.
void LayoutQKer_ipText(QStringList& list)
{
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про керуючого іпотекою"_s}, true);
}

void LayoutQTrans_iaText(QStringList& list)
{
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про трансформацію (перетворення) іпотечних активів"_s}, true);
}

void LayoutQZm_rzisText(QStringList& list)
{
    textSection(list,
                {u"ІНФОРМАЦІЯ"_s,
                 u"про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним боргом"_s},
                true);
}

void LayoutQZam_ofuText(QStringList& list)
{
    textSection(list,
                {u"ІНФОРМАЦІЯ"_s,
                 u"про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s},
                true);
}

void LayoutQManrepText(QStringList& list)
{
    // Ends the section before and resets the page settings. Without \sectd the new section would
    // inherit them, so after a wide landscape table this text would print on a landscape page as
    // well.
    list << u"\\pard\\sect\\sectd"_s;
    textSection(list, {u"ХV. Проміжний звіт керівництва"_s}, true);
}

// Has the same frame as the management report and starts a section for itself, so the two texts
// never share a page section.
void LayoutQRepconsText(QStringList& list)
{
    list << u"\\pard\\sect\\sectd"_s;
    textSection(list, {u"ХVІ. Твердження щодо проміжної інформації"_s}, true);
}

// ---------------------------------------------------------------------------------------------
// Label lists

void LayoutQPerson_pText(QStringList& list, int year)
{
    // Each label is followed by its one value, eight in all, in the order of the numbers. The year
    // changes the wording of item 7 but neither its place nor its value. The last two values are
    // justified, the others left-aligned. The closing paragraph sets one person apart from the
    // next when the caller repeats the layout.
    list << label(u"1. Посада"_s) << value()
         << label(u"2. Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Рік народження"_s) << value()
         << label(u"5. Освіта"_s) << value()
         << label(u"6. Стаж роботи (років)"_s) << value()
         << label(year < NewEditionYear2
                      ? u"7. Найменування підприємства та попередня посада, яку займав"_s
                      : u"7. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав"_s)
         << value(true)
         << label(u"8. Опис"_s) << value(true)
         << NewEmptyPar;
}

// Takes seven values. There is no identification code here, so from the third value on everything
// stands one place earlier than in LayoutQPerson_pText: the year of birth is third, not fourth.
// The two layouts therefore cannot be fed from the same list of values.
void LayoutQPerson_p854Text(QStringList& list)
{
    list << label(u"1. Посада"_s) << value()
         << label(u"2. Прізвище, ім'я, по батькові"_s) << value()
         << label(u"3. Рік народження"_s) << value()
         << label(u"4. Освіта"_s) << value()
         << label(u"5. Стаж роботи (років)"_s) << value()
         << label(u"6. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав"_s) << value(true)
         << label(u"7. Опис"_s) << value(true)
         << NewEmptyPar;
}

// Takes five values, one under each label. It ends with \pard and not with an empty paragraph, so
// records repeated one after another follow without a blank line between them.
void LayoutQStv_uoText(QStringList& list)
{
    list << label(u"1. Найменування"_s) << value()
         << label(u"2. Організаційно-правова форма"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Місцезнаходження"_s) << value()
         << label(u"5. Опис"_s) << value()
         << u"\\pard"_s;
}

// ---------------------------------------------------------------------------------------------
// Section tables

// Issuer information before the current edition.

namespace {
// Shared by the header row in the issuer table and by the separately formatted founder rows, so
// that both have the same columns although they are put together at different times.
const Grid Founders{28, 80, 200, {4000, 8000, 10000}};
}

void LayoutQUrosob_o72Table(QStringList& list)
{
    // Takes nineteen values: nine for items 1 to 9, the finished founder rows as one value, the
    // number of founders, then four for each of the two bank accounts, namely two in the bank's
    // line, the IBAN and the account. Item 10 and the title of item 11 have none.
    list << u"\\sectd"_s
         << heading(Fs28, u"ІІІ. Основні відомості про емітента"_s)
         << label(u"1. Повне найменування"_s, true) << value(true)
         << label(u"2. Дата проведення державної реєстрації"_s, true) << value()
         << label(u"3. Територія (область)"_s, true) << value()
         << label(u"4. Статутний капітал (грн) "_s, true) << value()
         << label(u"5. Відсоток акцій у статутному капіталі, що належать державі"_s, true) << value()
         << label(u"6. Відсоток акцій (часток, паїв) статутного капіталу, що передано до статутного капіталу державного (національного) акціонерного товариства та/або холдингової компанії"_s, true) << value()
         << label(u"7. Середня кількість працівників (осіб)"_s, true) << value()
         << label(u"8. Основні види діяльності із зазначенням найменування виду діяльності та коду за КВЕД"_s, true) << value()
         << label(u"9. Органи управління підприємства"_s, true) << value()
         << label(u"10. Засновники"_s, true);
    // The texts end with \b0 inside the last cell, which stops the header's bold before the
    // founder rows begin.
    addRow(list, Founders, BoxCentre, HeadWords22,
           {u"Прізвище, ім'я, по батькові, якщо засновник - фізична особа; найменування, якщо засновник - юридична особа"_s,
            u"Місцезнаходження, якщо засновник - юридична особа"_s,
            u"Ідентифікаційний код юридичної особи, якщо засновник - юридична особа\\b0"_s});
    // The founder rows, formatted by the caller with LayoutQUrosob_o72Row.
    list << S
         << label(u"Якщо кількість фізичних осіб - засновників емітента перевищує двадцять, зазначається загальна кількість фізичних осіб:"_s, true)
         << value()
         << label(u"11. Банки, що обслуговують емітента"_s, true)
         << label(u"1) найменування банку (філії, відділення банку), який обслуговує емітента за поточним рахунком у національній валюті"_s)
         << value(false, u"%s, МФО %s"_s)
         << label(u"2) IBAN"_s) << value()
         << label(u"3) поточний рахунок"_s) << value()
         << label(u"4) найменування банку (філії, відділення банку), який обслуговує емітента за поточним рахунком в іноземній валюті"_s)
         << value(false, u"%s, МФО %s"_s)
         << label(u"5) IBAN"_s) << value()
         << label(u"6) поточний рахунок"_s) << value()
         << NewEmptyPar;
}

// Gives one founder's complete row from three values. The caller formats it for each founder and
// passes the joined result as a single value to LayoutQUrosob_o72Table. That value is already RTF
// and must go in unescaped, or its control words would print as text.
void LayoutQUrosob_o72Row(QStringList& list)
{
    addRow(list, Founders, BoxCentre, DataWords22, {S, S, S});
}

// Business licences.

namespace {
// The first bound, 3235, is also where the description's caption ends under each data row. The
// number is written out there, so the two have to be changed together.
const Grid Licence{28, 80, 200, {3235, 4735, 5800, 8800, 10000}};
}

void LayoutQLicenceHead(QStringList& list)
{
    // No section is opened, so the table continues on the current page; at 10000 twips it is
    // narrow enough for an upright one.
    list << heading(Fs28, u"IV. Інформація про одержані ліцензії на окремі види діяльності"_s);
    addRow(list, Licence, BoxCentre, HeadWords22,
           {u"Вид діяльності"_s, u"Номер ліцензії"_s, u"Дата видачі"_s,
            u"Орган державної влади, що видав ліцензію"_s,
            u"Дата закінчення дії ліцензії (за наявності)"_s});
    // Numbers the columns under the captions and, through its words, also turns off the bold of
    // the header.
    addNumbers(list, Licence, DataWords22);
}

void LayoutQLicenceRow(QStringList& list)
{
    // Five values for the columns and the sixth for the description below. The description is
    // left-aligned here, not justified as by default.
    addRow(list, Licence, Box, DataWords22, repeated(S, 5));
    addDescription(list, Licence.gap, Licence.left, Licence.height, 3235, 10000, false, u"\\ql"_s);
}

// Liabilities table: every row on the same five (or two) cells, the first cell left-aligned;
// size and bold are set by the header row and carried over.

namespace {
// The two grids must agree in the first and last edges, 3780 and 9968. Then the second cell of a
// two-cell row covers exactly the last four columns of the five-cell rows and the table keeps its
// outline.
const Grid LiabilityFive{108, 0, 300, {3780, 5220, 6700, 8640, 9968}};
const Grid LiabilityTwo{108, 0, 300, {3780, 9968}};

void addLiabilityRow(QStringList& list, const QStringList& texts, const QString& props = BoxCentre,
                     const QString& firstWords = u"\\ql"_s)
{
    // The number of texts picks the grid: two texts take the two-cell row, any other number the
    // five-cell one. So a list must have exactly two or five texts; four, for instance, would
    // define five cells and fill four. An empty list is not allowed, because first() is taken from
    // it.
    const Grid& grid = texts.size() == 2 ? LiabilityTwo : LiabilityFive;
    addRowDef(list, grid.gap, grid.left, grid.height);
    addCells(list, props, grid.bounds);
    // The first text gets the alignment passed in and the rest are centred. Neither sets size or
    // bold, so a row looks like the one before it and must not be separated from the header by
    // text in another style.
    list << cellRun(firstWords, {texts.first()}) + cellRun(u"\\qc"_s, texts.mid(1)) + EndRow;
}
} // namespace

void LayoutQZobovyazHead(QStringList& list)
{
    // Begins the liabilities table, which the functions below continue: this head, its rows, the
    // second head and rows, the third head and rows, then the totals. They share one table and
    // write no heading between them, so calling them in another order mixes up the groups or loses
    // the text style set here.
    list << u"\\sectd"_s
         << heading(Fs28, u"VI. Інформація про господарську та фінансову діяльність емітента"_s)
         << EmptyPar
         << italicHeading(u"\\qc"_s, u"1. Інформація про зобов\\rquoteязання та забезпечення емітента"_s, u"\\i0"_s);
    // This row sets the 11 pt size for the whole table. Its bold comes from the sub-heading, which
    // ended with \i0 alone, and stops with the \b0 in the last caption, so all later rows print
    // plain.
    addLiabilityRow(list,
                    {u"Види зобов\\rquoteязань"_s, u"Дата виникнення"_s, u"Непогашена частина боргу (тис. грн)"_s,
                     u"Відсоток від користування коштами (відсоток річних)"_s, u"Дата погашення\\b0"_s},
                    BoxCentre, u"\\ql\\f0\\fs22"_s);
    addLiabilityRow(list, {u"Кредити банку"_s, X, G, X, X});
    // The empty second text makes it a two-cell row: a caption that introduces the bank loans and
    // a blank cell over the remaining columns.
    addLiabilityRow(list, {u"у тому числі:"_s, QString()});
}

void LayoutQZobovyazRow(QStringList& list)
{
    addLiabilityRow(list, {S, S, G, G, S}, Box);
}

// Follows the bank loan rows directly. It opens the group of liabilities on securities and, within
// it, the bond issues, whose rows come next from LayoutQZobovyazRow2.
void LayoutQZobovyazHead2(QStringList& list)
{
    addLiabilityRow(list, {u"Зобов\\rquoteязання за цінними паперами"_s, X, G, X, X});
    addLiabilityRow(list, {u"у тому числі:"_s, QString()});
    addLiabilityRow(list, {u"за облігаціями (за кожним власним випуском):"_s, X, G, X, X});
}

// One bond issue. It fills fewer columns from values than a bank loan row does, so the two kinds
// of row need value lists of different length.
void LayoutQZobovyazRow2(QStringList& list)
{
    addLiabilityRow(list, {S, X, G, X, X});
}

// Closes the bonds and goes on to promissory notes and other securities. The second line is the
// head for the rows that LayoutQZobovyazRow3 writes, so these must follow at once.
void LayoutQZobovyazHead3(QStringList& list)
{
    addLiabilityRow(list, {u"за векселями (усього)"_s, X, G, X, X});
    addLiabilityRow(list, {u"за іншими цінними паперами (у тому числі за похідними цінними паперами) (за кожним видом):"_s, X, G, X, X});
}

void LayoutQZobovyazRow3(QStringList& list)
{
    addLiabilityRow(list, {S, S, G, X, S}, Box);
}

// Must come last: it adds the taxes, financial aid, other liabilities and the grand total, then
// the description for the whole table.
void LayoutQZobovyazTotal(QStringList& list)
{
    addLiabilityRow(list, {u"Податкові зобов'язання"_s, X, G, X, X});
    addLiabilityRow(list, {u"Фінансова допомога на зворотній основі"_s, X, G, X, X});
    addLiabilityRow(list, {u"Інші зобов'язання та забезпечення"_s, X, G, X, X});
    addLiabilityRow(list, {u"Усього зобов'язань та забезпечень"_s, X, G, X, X});
    // The numbers repeat the gap, left edge, height and outer edges of the liability grids, so the
    // description looks like one more row of the same table. A change to those grids has to be
    // made here too.
    addDescription(list, 108, 0, 300, 3780, 9968, false, u"\\qj"_s, Box);
    // Ends the table. The parts above leave it open on purpose, because rows of the next part are
    // to join it.
    list << u"\\pard"_s;
}

// Production and sales, cost of sales.

namespace {
// The left edge of -500 reaches into the page margin and the table runs to 14600, about 26.6 cm in
// all, so it needs a landscape page. The first column is thus 600 wide, from -500 to 100, not 100.
const Grid Production{28, -500, 300, {100, 1500, 3680, 5860, 8050, 10230, 12410, 14600}};
// Ends at 9900 and so also fits an upright page, in contrast to the production table.
const Grid CostOfSales{28, 80, 300, {700, 4000, 9900}};
} // namespace

void LayoutQObs_prodHead(QStringList& list)
{
    // Bold comes from the caller's heading.
    addRowDef(list, 108, -500, 200);
    // The header has two rows. Number and product start a vertical merge; the cells ending at 8050
    // and 14600 each stand over three columns, which is why these must be the fifth and the last
    // bound of the grid.
    list << cellx(MergeFirst, 100) << cellx(MergeFirst, 1500) << cellx(BoxCentre, 8050) << cellx(BoxCentre, 14600)
         << cellRun(InheritBold22, {u"№ з/п"_s, u"Основні види продукції"_s, u"Обсяг виробництва"_s,
                                    u"Обсяг реалізованої продукції"_s})
                + EndRow;
    addRowDef(list, 108, -500, 200);
    // Continues the two merged cells with the same edges; other edges here would break the merge.
    // mid(2) then gives the remaining six columns, 3680 to 14600, for eight cells in the row.
    list << cellx(MergeNext, 100) << cellx(MergeNext, 1500);
    addCells(list, BoxCentre, Production.bounds.mid(2));
    // The two empty texts belong to the merged cells, which still have to be closed. Leave them
    // out and the six captions would shift two columns to the left. The \b0 in the last one ends
    // the bold.
    list << cellRun(InheritBold22, {QString(), QString(),
                                    u"у натуральній формі (фізична одиниця виміру)"_s,
                                    u"у грошовій формі (тис.грн)"_s,
                                    u"у відсотках до всієї виробленої продукції"_s,
                                    u"у натуральній формі (фізична одиниця виміру)"_s,
                                    u"у грошовій формі (тис.грн)"_s,
                                    u"у відсотках до всієї реалізованої продукції\\b0"_s})
                + EndRow;
    addNumbers(list, Production, DataWords22);
}

// Takes eight values: number, product, then natural quantity, money and percentage, first for
// production and then for sales. No description row follows.
void LayoutQObs_prodRow(QStringList& list)
{
    addRow(list, Production, Box, DataWords22, {S, S, S, G, G, S, G, G});
}

// Sets bold in its own words, so it does not depend on the sub-heading above as the production
// header does.
void LayoutQCvrpHead(QStringList& list)
{
    addRow(list, CostOfSales, BoxCentre, HeadWords22,
           {u"№ з/п"_s, u"Склад витрат"_s,
            u"Відсоток від загальної собівартості реалізованої продукції (у відсотках)"_s});
    addNumbers(list, CostOfSales, DataWords22);
}

// Takes three values and writes no description row, so one call gives one table row.
void LayoutQCvrpRow(QStringList& list)
{
    addRow(list, CostOfSales, Box, DataWords22, {S, S, G});
}

// Securities of the issuer.

namespace {
// These grids are used by the header, number and data rows of their tables, so a column is moved
// in one place. The descriptions under them name their edges as plain numbers, mostly 720 and
// 14600, and have to be adjusted by hand. The number of bounds must equal the number of texts in
// each row: ten here, thirteen for the bonds.
const Grid Shares{108, -500, 300, {720, 2050, 4500, 6140, 7550, 9150, 10600, 11800, 13200, 14600}};
const Grid Bonds{28, -500, 300, {720, 1600, 2800, 4000, 4900, 5950, 7050, 8450, 9550, 10860, 12050, 13400, 14600}};
const Grid OtherSecurities{28, 0, 300, {1200, 2400, 3800, 5200, 6600, 8000, 14400}};
const Grid Derivatives{28, -500, 300, {720, 1800, 3000, 4200, 5450, 6600, 7850, 8950, 10300, 11560, 12650, 14600}};
} // namespace

void LayoutQPapery_aHead(QStringList& list)
{
    // Opens the landscape section that the bond, other securities and derivatives tables below
    // also need, since their heads open none. The title in it is also written by
    // LayoutQSecuritiesOpening; using both would print it twice.
    list << u"\\pard\\sect"_s << Landscape
         << heading(Fs28, u"VII. Відомості про цінні папери емітента"_s)
         << EmptyPar
         << italicHeading(u"\\ql"_s, u"1. Інформація про випуски акцій емітента"_s, u"\\i0"_s);
    addRow(list, Shares, BoxCentre, InheritBold22,
           {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Найменування органу, що зареєстрував випуск"_s, u"Міжнародний ідентифікаційний номер"_s,
            u"Тип цінного папера"_s, u"Форма існування та форма випуску"_s, u"Номінальна вартість (грн)"_s,
            u"Кількість акцій (шт.)"_s, u"Загальна номінальна вартість (грн)"_s,
            u"Частка у статутному капіталі (у відсотках)"_s});
    // Also switches off the bold that the header inherited. The data rows rely on this, because
    // they do not set it themselves.
    addNumbers(list, Shares, DataWords22);
}

void LayoutQPapery_aRow(QStringList& list)
{
    // No bold word: the column numbers left bold off.
    addRow(list, Shares, Box, u"\\qc\\f0\\fs22"_s, {S, S, S, S, S, S, G, G, G, G});
    // The eleventh value, after the ten columns. The caption gets just the first column, from -500
    // to 720.
    addDescription(list, Shares.gap, Shares.left, Shares.height, 720, 14600);
}

// Continues in the section already open, with its sub-heading as the separator from the table
// before. An issuer without shares still needs a landscape section from elsewhere, as this table
// has the same width.
void LayoutQObligHead(QStringList& list)
{
    list << italicHeading(u"\\ql"_s, u"2. Інформація про облігації емітента"_s, u"\\i0"_s);
    addRow(list, Bonds, BoxCentre, HeadWords22,
           {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Найменування органу, що зареєстрував випуск"_s, u"Міжнародний ідентифікаційний номер"_s,
            u"Облігації (відсоткові, цільові, дисконтні)"_s, u"Номінальна вартість (грн)"_s,
            u"Кількість у випуску (шт.)"_s, u"Форма існування та форма випуску"_s,
            u"Загальна номінальна вартість (грн)"_s, u"Процентна ставка (у відсотках)"_s,
            u"Строк виплати процентів"_s, u"Сума виплаченого процентного доходу у звітному періоді (грн)"_s,
            u"Дата погашення облігацій"_s});
    addNumbers(list, Bonds, DataWords22);
}

// Takes thirteen values for the columns and the description as the fourteenth.
void LayoutQObligRow(QStringList& list)
{
    addRow(list, Bonds, Box, DataWords22, {S, S, S, S, S, G, G, S, G, G, S, G, S});
    // Uses a cell gap of 108 where the bond columns have 28, so the description stands further in
    // from its borders than the narrow columns above. The outer edges are the same, so the frame
    // stays straight.
    addDescription(list, 108, Bonds.left, Bonds.height, 720, 14600);
}

void LayoutQPaper_dr72Head(QStringList& list)
{
    // Both styles end here, so the header row must bring its own bold.
    list << italicHeading(u"\\ql"_s, u"3. Інформація про інші цінні папери, випущені емітентом "_s, u"\\b0\\i0"_s);
    // All rows of this table hand addRowDef an extra flag that the addRow calls in this file have
    // no argument for. So each row is built in three steps that must keep their order: the
    // definition, the cell edges, then the texts with the row end.
    addRowDef(list, OtherSecurities.gap, OtherSecurities.left, OtherSecurities.height, true);
    addCells(list, BoxCentre, OtherSecurities.bounds);
    list << cellRun(HeadWords22,
                    {u"Дата випуску"_s, u"Вид цінних паперів"_s, u"Найменування органу, що зареєстрував випуск"_s,
                     u"Міжнародний ідентифікаційний номер"_s, u"Обсяг випуску"_s,
                     u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s, u"Умови обігу та погашення"_s})
                + EndRow;
    addRowDef(list, OtherSecurities.gap, OtherSecurities.left, OtherSecurities.height, true);
    addCells(list, BoxCentre, OtherSecurities.bounds);
    // The numbers are listed by hand and do not follow the grid: a new column needs an eighth
    // number here as well as a bound, a caption and a value.
    list << cellRun(DataWords22, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}) + EndRow;
}

// Seven values for the columns, then the description as the eighth. Its caption ends at 1200, the
// first bound of this grid, and its text at 14400, the last.
void LayoutQPaper_dr72Row(QStringList& list)
{
    addRowDef(list, OtherSecurities.gap, OtherSecurities.left, OtherSecurities.height, true);
    addCells(list, BoxCentre, OtherSecurities.bounds);
    list << cellRun(DataWords22, {S, S, S, S, G, G, S}) + EndRow;
    addDescription(list, 108, OtherSecurities.left, OtherSecurities.height, 1200, 14400);
}

void LayoutQPohid_cp72Head(QStringList& list)
{
    // The caller writes the sub-heading.
    addRow(list, Derivatives, BoxCentre, HeadWords22,
           {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Міжнародний ідентифікаційний номер"_s, u"Вид похідних цінних паперів"_s,
            u"Різновид похідних цінних паперів"_s, u"Серія"_s, u"Строк розміщення"_s, u"Строк дії"_s,
            u"Строк (термін) виконання"_s, u"Кількість похідних цінних паперів у випуску (шт.)"_s,
            u"Обсяг випуску (грн)"_s, u"Характеристика базового активу"_s});
    // Twelve numbers for twelve columns, in plain type, so the bold of the captions ends here.
    addNumbers(list, Derivatives, DataWords22);
}

void LayoutQPohid_cp72Row(QStringList& list)
{
    // Twelve values, and the description after them as the thirteenth.
    addRow(list, Derivatives, Box, DataWords22, {S, S, S, S, S, S, S, S, S, G, G, S});
    // The caption spans the first two columns; the text stops short of the table's edge.
    addDescription(list, 28, -500, Derivatives.height, 1800, 14400);
}

// Corporate secretary.

namespace {
// Three columns that fit an upright page. The description below repeats the edges 2000 and 10000.
const Grid Secretary{28, 80, 300, {2000, 6000, 10000}};
}

void LayoutQKorp_secHead(QStringList& list)
{
    // No section break is written, so the heading follows on the page in force. The remark under
    // it turns bold off and lowers the size to 12 pt; the header row then sets both again.
    list << heading(Fs28, u"IX. Інформація щодо корпоративного секретаря"_s)
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\b0\\f0\\fs24 (для акціонерних товариств)\\par"_s;
    addRow(list, Secretary, BoxCentre, HeadWords22,
           {u"Дата призначення особи на посаду корпоративного секретаря"_s,
            u"Прізвище, ім'я, по батькові  особи, призначеної на посаду корпоративного секретаря"_s,
            u"Контактні дані: телефон та адреса електронної пошти корпоративного секретаря"_s});
    addNumbers(list, Secretary, DataWords22);
}

// Takes four values: date, name, contact details and the description. The caption of the
// description is bold here, which the other tables with a side caption do not ask for.
void LayoutQKorp_secRow(QStringList& list)
{
    addRow(list, Secretary, Box, DataWords22, {S, S, S});
    addDescription(list, Secretary.gap, Secretary.left, Secretary.height, 2000, 10000, true);
}

// Significant and interested-party transactions.

namespace {
// Used for both kinds of transactions, whose tables differ just in title and in the last two
// captions. Ten columns from -462 to 14621 need a landscape page.
const Grid Deals{108, -462, 300, {300, 1600, 3100, 4500, 6000, 7500, 9000, 10500, 12500, 14621}};

void dealHead(QStringList& list, int year, const QString& title, const QString& placed, const QString& page)
{
    // Each of the two tables opens a landscape section of its own, so either can be printed
    // without the other. Bold ends with the title, and the header row sets it again.
    list << u"\\pard\\sect"_s << Landscape
         << heading(Fs28, title + u"\\b0"_s)
         << EmptyPar;
    // Ten texts for ten columns. The year decides the wording of the sixth caption alone, where
    // the year named by the constant already gets the later one; columns and values are the same
    // in both editions.
    addRow(list, Deals, BoxCentre, HeadWords20,
           {u"№ з/п"_s, u"Дата прийняття рішення"_s,
            u"Найменування уповноваженого органу, що прийняв рішення"_s,
            u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
            u"Вартість активів емітента за даними останньої річної фінансової звітності (тис.грн)"_s,
            year < NewEditionYear2
                ? u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості активів емітента за даними останньої річної фінансової звітності (у відсотках)"_s
                : u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, з вартістю активів емітента за даними останньої річної фінансової звітності (у відсотках)"_s,
            u"Предмет правочину"_s, u"Дата вчинення правочину"_s, placed, page});
    addNumbers(list, Deals, DataWords20);
}
} // namespace

// The order of the last two arguments matters, as both are plain texts: first the caption for the
// date of placement, then the one for the page address. Swapped, they would still compile and
// print over the wrong columns.
void LayoutQDeal_bcHead(QStringList& list, int year)
{
    dealHead(list, year, u"X. Інформація про вчинення значних правочинів"_s,
             u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення значних правочинів у загальнодоступній інформаційній базі даних Національної комісії з цінних паперів та фондового ринку або через особу, яка провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового ринку"_s,
             u"URL-адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття рішення щодо надання згоди на вчинення значних правочинів"_s);
}

void LayoutQDeal_bcRow(QStringList& list)
{
    // Ten values for the columns; the eleventh is the description, which gets the full width of
    // the table under its own caption row.
    addRow(list, Deals, Box, DataWords20, repeated(S, 10));
    addDescriptionBelow(list, Deals);
}

void LayoutQDeal_wiHead(QStringList& list, int year)
{
    dealHead(list, year, u"ХІ. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість"_s,
             u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення правочинів, щодо вчинення яких є заінтересованість, в загальнодоступній інформаційній базі даних Національної комісії з цінних паперів та фондового ринку або через особу, яка провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового ринку"_s,
             u"URL-адреса  сторінки  власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття рішення щодо вчинення правочинів із заінтересованістю"_s);
}

void LayoutQDeal_wiRow(QStringList& list)
{
    // Same columns and the same eleven values as a significant transaction, so a change to that
    // row changes this one too.
    LayoutQDeal_bcRow(list);
}

// Voting shares and restrictions on circulation.

namespace {
// Both grids share the outer edges -462 and 14621, so the two tables line up when they are printed
// one under the other.
const Grid VotingShares{108, -462, 300, {300, 2300, 4300, 6300, 8300, 10300, 12300, 14621}};
const Grid Restrictions{108, -462, 300, {1000, 3000, 5000, 7000, 9000, 12500, 14621}};
} // namespace

void LayoutQVshqtyHead(QStringList& list, int year)
{
    // Before the new edition this is a section by itself. From that year on it is the second part
    // of one, after the restrictions on circulation, which carry the number 1. This head opens no
    // section, so the caller has to provide the landscape page in either case.
    const QString number = year < NewEditionYear2 ? u"XІІ."_s : u"2."_s; // Latin X, Cyrillic І
    list << EmptyPar
         << heading(Fs28, number + u" Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі\\b0"_s)
         << EmptyPar;
    addRow(list, VotingShares, BoxCentre, HeadWords20,
           {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Міжнародний ідентифікаційний номер"_s, u"Кількість акцій у випуску (шт.)"_s,
            u"Загальна номінальна вартість (грн)"_s, u"Загальна кількість голосуючих акцій (шт.)"_s,
            u"Кількість голосуючих акцій, права голосу за якими обмежено (шт.)"_s,
            u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі (шт.)"_s});
    addNumbers(list, VotingShares, DataWords20);
}

// Eight values for the columns and a ninth for the description below.
void LayoutQVshqtyRow(QStringList& list)
{
    addRow(list, VotingShares, Box, DataWords20, repeated(S, 8));
    addDescriptionBelow(list, VotingShares);
}

// The first part of the later edition's section, with the voting shares as the second. It writes
// neither the section's title nor a page break; LayoutQLandscapePage can give both.
void LayoutQVshqty854SeclimHead(QStringList& list)
{
    list << EmptyPar
         << heading(Fs28, u"1. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів"_s)
         << EmptyPar;
    addRow(list, Restrictions, BoxCentre, HeadWords20,
           {u"Дата випуску"_s, u"Найменування органу, що зареєстрував випуск"_s, u"Вид цінних паперів"_s,
            u"Міжнародний ідентифікаційний номер"_s, u"Найменування органу, що наклав обмеження"_s,
            u"Характеристика обмеження"_s, u"Строк обмеження"_s});
    addNumbers(list, Restrictions, HeadWords20); // these numbers print bold
}

// Seven values and no description, so this row takes fewer values than the voting share row that
// may follow it in the same section.
void LayoutQVshqty854SeclimRow(QStringList& list)
{
    addRow(list, Restrictions, Box, DataWords20, repeated(S, 7));
}

// Security for debt securities.

namespace {
// Starts at the margin, not to the left of it, but still ends at 14621 and needs a landscape page.
const Grid Guarantees{108, 0, 200, {1500, 3000, 4500, 6500, 8500, 10500, 12500, 14621}};
}

void LayoutQGar_toHead(QStringList& list)
{
    // Opens its own landscape section, so the table does not depend on the one before it.
    list << u"\\pard\\sect"_s << Landscape
         << heading(Fs28, u"XIII. Інформація про забезпечення випуску боргових цінних паперів"_s);
    addRow(list, Guarantees, BoxCentre, HeadWords22,
           {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Міжнародний ідентифікаційний номер"_s, u"Обсяг випуску (грн)"_s,
            u"Вид забезпечення (порука/ страхування/ гарантія)"_s,
            u"Найменування поручителя/ страховика/ гаранта"_s, u"Ідентифікаційний код юридичної особи"_s,
            u"Сума забезпечення"_s});
    addNumbers(list, Guarantees, DataWords22);
}

void LayoutQGar_toRow(QStringList& list)
{
    // Eight values for the columns, then the description as the ninth, its caption under the first
    // column.
    addRow(list, Guarantees, Box, DataWords22, repeated(S, 8));
    addDescription(list, Guarantees.gap, Guarantees.left, Guarantees.height, 1500, 14621);
}

// Change of manager.

namespace {
// After the number and the contract date come two groups of four columns, one for the manager
// taken on and one for the manager dismissed. The eighth-from-last to fifth-from-last bounds
// belong to the first group.
const Grid Managers{108, -500, 300, {100, 1500, 3300, 4600, 6650, 8050, 9850, 11150, 13200, 14600}};
}

void LayoutQZam_uprHead(QStringList& list)
{
    list << u"\\sect"_s << Landscape
         << heading(Fs28, u"ІНФОРМАЦІЯ"_s)
         << heading(Fs28, u"про заміну управителя"_s);
    addRowDef(list, 108, -500, 300);
    // The cell up to 8050 covers columns three to six and the one up to 14600 columns seven to
    // ten. These two edges must stay the sixth and the tenth bound of the grid.
    list << cellx(MergeFirst, 100) << cellx(MergeFirst, 1500) << cellx(BoxCentre, 8050) << cellx(BoxCentre, 14600)
         << cellRun(InheritBold22, {u"№ з/п"_s, u"Дата укладення договору про управління"_s,
                                    u"Управитель, з яким укладено договір"_s,
                                    u"Управитель, з яким розірвано договір"_s})
                + EndRow;
    addRowDef(list, 108, -500, 300);
    // Repeats the first two edges to continue the merge, and takes the other eight from the grid,
    // ten cells in all.
    list << cellx(MergeNext, 100) << cellx(MergeNext, 1500);
    addCells(list, BoxCentre, Managers.bounds.mid(2));
    // Two empty texts for the merged cells, then the same four captions for each manager. The bold
    // is still that of the heading; the column numbers below end it.
    list << cellRun(InheritBold22, {QString(), QString(), u"найменування"_s, u"код за ЄДРПОУ"_s,
                                    u"місцезнаходження"_s,
                                    u"номер та дата ліцензії (дозволу) управителя іпотечним покриттям"_s,
                                    u"найменування"_s, u"код за ЄДРПОУ"_s, u"місцезнаходження"_s,
                                    u"номер та дата ліцензії (дозволу)"_s})
                + EndRow;
    addNumbers(list, Managers, DataWords22);
}

void LayoutQZam_uprRow(QStringList& list)
{
    addRow(list, Managers, Box, DataWords22, repeated(S, 10));
    // Ten values precede this eleventh one. The caption shares the width of the number column, 600
    // twips from -500 to 100.
    addDescription(list, Managers.gap, Managers.left, Managers.height, 100, 14600);
}

// Mortgage cover.

namespace {
// Eight, seven, seven and nine columns. The headers with merged cells repeat some of these edges
// as plain numbers, so a change here must be carried into the header of the same table.
const Grid Replacements{108, 0, 300, {700, 2040, 5088, 7222, 9500, 10811, 13089, 14400}};
const Grid CoverSize{28, 80, 300, {700, 2000, 3500, 5000, 7000, 10060, 14400}};
const Grid CoverRatio{28, 80, 300, {700, 2000, 3500, 5000, 8355, 10000, 14400}};
const Grid CoverChanges{108, -500, 300, {20, 1260, 2600, 4050, 6400, 8800, 11200, 13000, 14600}};
} // namespace

// Opens the landscape section and writes the common title of the mortgage cover tables; the three
// heads that follow write sub-headings only.
void LayoutQZam_iaHead(QStringList& list)
{
    list << u"\\sect"_s << Landscape
         << heading(Fs28, u"ІНФОРМАЦІЯ"_s)
         << heading(Fs28, u"про іпотечне покриття"_s)
         << EmptyPar
         << heading(Fs24, u"Інформація про заміну іпотечних активів у складі іпотечного покриття"_s);
    // The first four columns are merged over the three header rows; bold comes from the heading.
    const QList<int> merged = Replacements.bounds.mid(0, 4);
    // The first of three header rows: four cells that start a vertical merge, with edges 700,
    // 2040, 5088 and 7222, and one cell over the other four columns.
    addRowDef(list, 108, 0, 300);
    addCells(list, PlainMergeFirst, merged);
    list << cellx(BoxCentre, 14400)
         << cellRun(InheritBold22,
                    {u"№ з/п"_s, u"Дата прийняття рішення емітентом"_s,
                     u"Найменування органу емітента, яким прийнято рішення щодо зміни іпотечних активів у складі іпотечного покриття"_s,
                     u"Частка іпотечних активів у складі іпотечного покриття,  щодо якого відбулись зміни (у відсотках)"_s,
                     u"Іпотечні активи у складі іпотечного покриття, щодо яких прийнято рішення"_s})
                + EndRow;
    addRowDef(list, 108, 0, 300);
    // The merged edges are repeated unchanged. The wide cell is split at 10811, the sixth bound,
    // into two halves of two columns each: excluded assets and included ones.
    addCells(list, PlainMergeNext, merged);
    list << cellx(BoxCentre, 10811) << cellx(BoxCentre, 14400)
         << cellRun(InheritBold22, {QString(), QString(), QString(), QString(),
                                    u"про виключення зі складу іпотечного покриття"_s,
                                    u"про включення до складу іпотечного покриття"_s})
                + EndRow;
    // The last continuations carry no text direction: LibreOffice lays the merged cells out by it
    // and then loses the rows of the tables that follow; the text of a merge is its first cell's.
    addRowDef(list, 108, 0, 300);
    addCells(list, PlainMergeNext, merged);
    // mid(4) gives the last four bounds, 9500 to 14400, so each half gets a name and a cost
    // column. Now the cells correspond to the grid one to one, eight in all.
    addCells(list, BoxCentre, Replacements.bounds.mid(4));
    list << cellRun(InheritBold22, {QString(), QString(), QString(), QString(),
                                    u"найменування активу"_s, u"вартість (тис.грн)"_s,
                                    u"найменування активу"_s, u"вартість (тис.грн)"_s})
                + EndRow;
    list << u"\\pard"_s;
    addNumbers(list, Replacements, DataWords22);
}

// Takes eight values: number, date, body and share, then name and cost of the excluded asset, then
// those of the included one.
void LayoutQZam_iaRow(QStringList& list)
{
    addRow(list, Replacements, Box, DataWords22, {S, S, S, G, S, G, S, S});
}

void LayoutQRozm_ipHead(QStringList& list)
{
    // No \sect is written in front of the landscape words, in contrast to the replacement table,
    // so a break to a new section is up to the caller.
    list << Landscape
         << heading(Fs24, u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s);
    addRow(list, CoverSize, BoxCentre, HeadWords22,
           {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
            u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій, грн"_s,
            u"Розмір іпотечного покриття на звітну  дату, грн"_s,
            u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, грн"_s,
            u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, у відсотках (коефіцієнт іпотечного покриття)"_s});
    addNumbers(list, CoverSize, DataWords22);
}

// Takes seven values in the order of the columns; no description follows.
void LayoutQRozm_ipRow(QStringList& list)
{
    addRow(list, CoverSize, Box, DataWords22, {S, S, S, G, G, G, G});
}

void LayoutQZob_ipHead(QStringList& list)
{
    list << Landscape
         << heading(Fs24, u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного періоду"_s);
    // Bold comes from the sub-heading; the cover size splits into date and amount.
    addRowDef(list, 108, 80, 300);
    // Three merged cells, one cell over the date and amount columns, and two more merged cells:
    // six cells for six texts. The edges are those of the ratio grid written out, with 5000 left
    // out because the cell to 8355 spans it.
    addCells(list, PlainMergeFirst, {700, 2000, 3500});
    list << cellx(BoxCentre, 8355);
    addCells(list, PlainMergeFirst, {10000, 14400});
    list << cellRun(InheritBold22,
                    {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
                     u"Розмір іпотечного покриття, грн"_s,
                     u"Загальна сума зобов'язань за іпотечними облігаціями, грн"_s,
                     u"Співвідношення (у відсотках) розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями   (коефіцієнт іпотечного покриття)"_s})
                + EndRow;
    addRowDef(list, 108, 80, 300);
    // Here 5000 returns and splits the spanned cell, so the row has seven cells. The merged ones
    // on both sides keep their edges and get empty texts.
    addCells(list, PlainMergeNext, {700, 2000, 3500});
    addCells(list, PlainCentre, {5000, 8355});
    addCells(list, PlainMergeNext, {10000, 14400});
    list << cellRun(InheritBold22, {QString(), QString(), QString(), u"дата"_s, u"сума"_s, QString(), QString()})
                + EndRow;
    addNumbers(list, CoverRatio, DataWords22);
}

// Takes seven values, the date and amount of the cover being the fourth and fifth.
void LayoutQZob_ipRow(QStringList& list)
{
    addRow(list, CoverRatio, Box, DataWords22, {S, S, S, S, G, G, G});
}

void LayoutQZminy_iaHead(QStringList& list)
{
    list << Landscape
         << heading(Fs24, u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття"_s);
    // Bold comes from the sub-heading; the replaced assets split into excluded and included.
    addRowDef(list, 108, -500, 300);
    // Eight cells: four merged, one up to 8800 over two columns, three merged. Leaving out 6400 is
    // what makes the middle cell wide.
    addCells(list, PlainMergeFirst, {20, 1260, 2600, 4050});
    list << cellx(BoxCentre, 8800);
    addCells(list, PlainMergeFirst, {11200, 13000, 14600});
    list << cellRun(InheritBold22,
                    {u"№ з/п"_s, u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
                     u"Дата виникнення змін"_s, u"Іпотечні активи, щодо яких відбулась заміна *"_s,
                     u"Іпотечні активи, які додатково включені до складу іпотечного покриття"_s,
                     u"Частка іпотечного активу у складі іпотечного покриття, щодо якого відбулась зміна або який був додатково включений  (у відсотках)"_s,
                     u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного покриття"_s})
                + EndRow;
    addRowDef(list, 108, -500, 300);
    // Nine cells now, as 6400 splits the middle cell into excluded and included assets. Seven of
    // the nine texts are empty, because those cells continue a merge and their captions stand in
    // the row above.
    addCells(list, PlainMergeNext, {20, 1260, 2600, 4050});
    addCells(list, PlainCentre, {6400, 8800});
    addCells(list, PlainMergeNext, {11200, 13000, 14600});
    list << cellRun(InheritBold22, {QString(), QString(), QString(), QString(),
                                    u"виключені зі складу іпотечного покриття"_s,
                                    u"включені до складу іпотечного покриття"_s,
                                    QString(), QString(), QString()})
                + EndRow;
    addNumbers(list, CoverChanges, DataWords22);
}

// Takes nine values, one for each column. The cover share is the eighth and the reason the last.
void LayoutQZminy_iaRow(QStringList& list)
{
    addRow(list, CoverChanges, Box, DataWords22, {S, S, S, S, S, S, S, G, S});
}

// Review report.

namespace {
// Number | bold label | value, on one row of the review table.
void addReviewRow(QStringList& list, const QString& number, const QString& caption, const QString& text)
{
    // The three cells use the same edges in each row, so the rows form one table. The text may
    // hold no placeholder, one or two, and the caller has to count the values accordingly.
    addRowDef(list, 108, 0, 200);
    addCells(list, Box, {700, 6000, 10000});
    // Bold is switched on for the caption and off again for the value, so the row ends plain
    // whatever the caption holds.
    list << cellRun(u"\\qc\\b0\\f0\\fs24"_s, {number}) + cellRun(u"\\ql\\b"_s, {caption})
                + cellRun(u"\\qc\\b0"_s, {text}) + EndRow;
}

// The review text across the table, then an empty paragraph after it.
void addReviewText(QStringList& list)
{
    // One cell up to 10000, the right edge of the rows above. It names no size and takes over
    // their 12 pt, so it has to follow a review row. The empty paragraph then leaves the table.
    addRowDef(list, 108, 0, 200);
    list << cellx(Box, 10000) << cellRun(u"\\ql\\b0\\f0"_s, {S}) + EndRow << NewEmptyPar;
}

// These texts stand in both review tables, though under different numbers: the code is row 2 in
// one and row 3 in the other.
const QString ReviewTitle = u"XIV. Висновок про огляд проміжної фінансової звітності"_s;
const QString AuditorName = u"Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"_s;
const QString AuditorCode = u"Ідентифікаційний код юридичної особи (реєстраційний номер облікової картки платника податків - фізичної особи)"_s;
const QString AuditorAddress = u"Місцезнаходження аудиторської фірми, аудитора"_s;
const QString ReviewText = u"Текст висновку про огляд проміжної фінансової звітності"_s;
} // namespace

void LayoutQAuditqTable(QStringList& list)
{
    // \sectd brings the page back to the default settings after a landscape section. The table
    // takes seven values: one each for rows 1 to 3, two for row 4, one for row 5, none for row 6,
    // and the review text.
    list << u"\\pard\\sect\\sectd"_s << heading(Fs28, ReviewTitle);
    addReviewRow(list, u"1"_s, AuditorName, S);
    addReviewRow(list, u"2"_s, AuditorCode, S);
    addReviewRow(list, u"3"_s, AuditorAddress, S);
    addReviewRow(list, u"4"_s,
                 u"Номер та дата видачі свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого Аудиторською палатою України"_s,
                 u"номер: %s, дата видачі: %s"_s);
    addReviewRow(list, u"5"_s,
                 u"Реєстраційний номер, серія та номер, дата видачі та строк дії свідоцтва про внесення до Реєстру аудиторських фірм, які можуть проводити аудиторські перевірки професійних учасників ринку цінних паперів"_s,
                 S);
    // The value cell stays empty because the text may be long; addReviewText puts it across the
    // full width directly below.
    addReviewRow(list, u"6"_s, ReviewText, QString());
    addReviewText(list);
}

// Takes seventeen values: one each for rows 1 to 6, two each for rows 7 to 10, one each for rows
// 11 and 12, none for row 13, and last the review text. Against the older table the register
// section is inserted as row 2, so the values cannot be shared between the two.
void LayoutQAuditq854Table(QStringList& list)
{
    // No \sectd follows the break, so the new section keeps the page settings of the one before
    // it.
    list << u"\\pard\\sect"_s << heading(Fs28, ReviewTitle) << Fs24;
    addReviewRow(list, u"1"_s, AuditorName, S);
    addReviewRow(list, u"2"_s, u"Розділ Реєстру аудиторів та суб'єктів аудиторської діяльності"_s, S);
    addReviewRow(list, u"3"_s, AuditorCode, S);
    addReviewRow(list, u"4"_s, AuditorAddress, S);
    addReviewRow(list, u"5"_s,
                 u"Номер реєстрації аудиторської фірми (аудитора) в Реєстрі аудиторів та суб'єктів аудиторської діяльності"_s,
                 S);
    addReviewRow(list, u"6"_s,
                 u"Дата і номер рішення про проходження перевірки системи контролю якості аудиторських послуг (за наявності)"_s,
                 S);
    addReviewRow(list, u"7"_s, u"Звітний період, за який проведено огляд проміжної фінансової звітності"_s,
                 u"з %s по %s"_s);
    addReviewRow(list, u"8"_s,
                 u"Думка аудитора (01 - немодифікована; 02 - із застереженням; 03 - негативна; 04 - відмова від висловлення думки)"_s,
                 u"%s - %s"_s);
    addReviewRow(list, u"9"_s, u"Номер та дата договору на проведення огляду"_s, u"номер: %s, дата: %s"_s);
    addReviewRow(list, u"10"_s, u"Дата початку та дата закінчення огляду"_s,
                 u"дата початку: %s, дата закінчення: %s"_s);
    addReviewRow(list, u"11"_s, u"Дата звіту щодо огляду проміжної фінансової звітності"_s, S);
    addReviewRow(list, u"12"_s, u"Розмір винагороди за проведення огляду проміжної фінансової звітності, грн"_s, S);
    addReviewRow(list, u"13"_s, ReviewText, QString());
    addReviewText(list);
}

// ---------------------------------------------------------------------------------------------
// Frames of grouped sections and pages of their own

namespace {
// A centred bold 14 pt line as the group openings write it.
QString groupHeading(const QString& text)
{
    // Bold is left on after the line, so a table header without its own bold may follow. No font
    // is named either, and the one in use carries on.
    return u"\\pard\\nowidctlpar\\qc\\b\\fs28 "_s + text + u"\\par"_s;
}
} // namespace

QString LayoutQIssuerOpening()
{
    // Starts with \sectd but writes no \sect, so the section before must already have been ended.
    // The frames from here on return their text, and the caller appends it.
    return u"\\sectd\\slmult1\\qc\\b\\f0\\fs28 ІІІ. Основні відомості про емітента\\par"_s;
}

QString LayoutQActivityOpening()
{
    // The second \par leaves a blank line under the title. LayoutQZobovyazHead prints a title with
    // the same number, so a report should use one or the other.
    return u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VI. Інформація про господарську та фінансову діяльність\\par\\par"_s;
}

QString LayoutQSecuritiesOpening()
{
    // Writes the break, the page and the title of the securities group without any table. That
    // lets a group begin whose first table is not the share issues.
    return u"\\pard\\sect"_s + Landscape + groupHeading(u"VII. Відомості про цінні папери емітента"_s) + EmptyPar;
}

QString LayoutQMortgageCoverOpening()
{
    // The blank at the end closes the last control word. Without it, text beginning with a letter
    // would run into \par and turn it into an unknown word.
    return u"\\pard\\sect"_s + Landscape + groupHeading(u"ІНФОРМАЦІЯ"_s) + groupHeading(u"про іпотечне покриття"_s)
        + EmptyPar + u' ';
}

QString LayoutQLandscapeStart()
{
    // The blanks keep the control words apart from what comes next; they are not printed.
    return u"\\pard\\sect "_s + Landscape + u' ';
}

QStringList LayoutQLandscapePage(const QString& heading)
{
    // Returns three pieces to be appended in this order: the break, the page settings, the title.
    // The heading is inserted as it is, so it must already be valid RTF.
    return {u"\\pard\\sect "_s, Landscape + u' ', groupHeading(heading)};
}

QString LayoutQObs_prodHeading()
{
    // Has to stand directly before LayoutQObs_prodHead: it ends italics but not bold, and that
    // table header has no bold of its own.
    return u"\\pard\\qc\\b\\i\\fs24 2. Інформація про обсяги виробництва та реалізації основних видів продукції\\i0\\par"_s;
}

QString LayoutQCvrpHeading()
{
    // Bold stays on here too, but the cost header sets its own, so this heading can be changed
    // without affecting the table.
    return u"\\pard\\qc\\b\\i\\fs24 3. Інформація про собівартість реалізованої продукції\\i0\\par"_s;
}

QString LayoutQPohid_cp72Heading()
{
    // Names no alignment, and \pard resets it, so this heading is left-aligned like the other
    // sub-headings of the securities group.
    return u"\\pard\\b\\i\\fs24 4. Інформація про похідні цінні папери емітента\\i0\\par"_s;
}

} // namespace vz
