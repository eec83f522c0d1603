/*
 * Builds a bank's financial statements as RTF, appended string by string to a list, with %s left
 * where titles, dates and other values go. A portrait statement is a head, its table rows and a
 * foot, made by addFrameHead, addLine and addFrameFoot in that order. The three results statements
 * are picked by a bit mask out of one catalogue, and the two cash flow methods share their blocks
 * of rows. The equity statement comes in two halves: LayoutISVKEquity opens the section and
 * LayoutISVKEquityPart2 closes it, so both are needed, in that order. The note functions at the
 * end return finished text instead of appending rows.
 */
#include "print/statements/BankLayouts.h"

#include "framework/sections/RtfText.h"
#include "print/LayoutStyles.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// ---- The portrait frame: item name, note column (the line code), reporting and previous period.

const QList<int> Columns{5350, 6500, 8250, 10000};

// A grid row of the portrait frame, at the margin: it names its left edge, so that LibreOffice
// keeps the table there.
RowStyle frameRow(int height = 200)
{
    // Only the height is handed on; the left edge stays at the default of gridRow, unlike the
    // equity rows, which ask for -500.
    RowStyle row = gridRow(height);
    row.writeLeft = true;
    return row;
}
// Leaves out the 8250 edge of the four-column frame, so the last cell runs from 6500 to 10000 and
// is as wide, 3500, as the two period cells together.
const QList<int> DescriptionColumns{5350, 6500, 10000};

// The kind decides the cell edges, the bold and which fields of a BankLine are printed. addLine
// has a case for each kind and no default, so a new kind prints nothing until it gets a case
// there.
enum class Kind {
    Item,        // caption, code and the two period values
    Bold,        // an item line bold from the caption to the last cell
    Group,       // the caption alone in an item row
    Description, // caption, code and one value across both periods
    Heading,     // a bold caption across the table
    Empty,       // a row across the table that holds nothing
};

// The defaults let an entry of caption and code alone stand for an ordinary item 200 high. Fields
// are filled by position, so an entry that differs only in height must still name its kind, as
// {caption, code, Kind::Item, 205} does.
struct BankLine {
    QString caption;
    // Read for Item, Bold and Description only. Group, Heading and Empty rows ignore it, and their
    // entries pass {} here.
    QString code;
    Kind kind = Kind::Item;
    int height = 200;
};

// Appends one table row. In each addTableRow call below, the texts of all groups add up to the
// number of cell edges: four for Columns, three for DescriptionColumns. An edit that changes one
// number has to change the other.
void addLine(QStringList& list, const BankLine& line)
{
    const RowStyle row = frameRow(line.height);
    switch (line.kind) {
    case Kind::Item:
        // The centring starts with the second group, so it covers the code and both values but not
        // the caption.
        addTableRow(list, row, cells(GridCell, Columns), {{{}, {line.caption}}, {u"\\qc"_s, {line.code, S, S}}});
        break;
    case Kind::Bold:
        // The third group has no text and so fills no cell; it is there to end, after the last
        // value, the bold that the first group switched on.
        addTableRow(list, row, cells(GridCell, Columns),
                    {{u"\\b"_s, {line.caption}}, {u"\\qc"_s, {line.code, S, S}}, {u"\\b0"_s, {}}});
        break;
    case Kind::Group:
        // Three empty texts follow the caption, so the row still fills the same four cells as the
        // item rows around it and asks for no values.
        addTableRow(list, row, cells(GridCell, Columns), {{{}, {line.caption, {}, {}, {}}}});
        break;
    case Kind::Description:
        addTableRow(list, row, cells(GridCell, DescriptionColumns),
                    {{{}, {line.caption}}, {u"\\qc"_s, {line.code, S}}});
        break;
    case Kind::Heading:
        // A full-width row takes a single text, so the \b0 that ends the bold is joined to the
        // caption instead of standing in a group of its own.
        addFullWidthRow(list, row, GridCell, Columns.last(), u"\\b"_s, line.caption + u"\\b0"_s);
        break;
    case Kind::Empty:
        // Only the height of the entry matters here; caption and code are not read.
        addFullWidthRow(list, row, GridCell, Columns.last(), {}, {});
        break;
    }
}

// Rows come out in the order of the list, and so do their value cells: moving a line here also
// moves the place of its values in the statement.
void bankAddLines(QStringList& list, std::initializer_list<BankLine> lines)
{
    for (const BankLine& line : lines)
        addLine(list, line);
}

// What the statements differ in above their lines: the title's words, the unit line, the
// header cells and the words that open the header's content line.
struct Frame {
    // A whole RTF paragraph up to its \par, with %s where the words of the title go, not the title
    // itself.
    QString title;
    // Also a whole paragraph. It has to set its own alignment, because the centring of the title
    // would otherwise carry on into it.
    QString unit;
    // The cell definition given to all four header cells.
    QString headerCell;
    // RTF words placed before the first header caption; the alignment they set is meant for all
    // four.
    QString headerWords;
};

// Leaves bold, size and centring switched on after its \par. The paragraphs that follow build on
// this and name only what they change.
const QString PlainTitle = u"\\qc\\b\\fs28 %s\\par"_s;
// Ends the bold of the title and goes from 14 to 11 points, as \fs counts half points. It names no
// alignment: the \qc of the title still holds, because \par starts a new paragraph without
// resetting its settings; only \pard does that.
const QString DateLine = u"\\b0\\fs22 %s\\par"_s;
// CashFlowFrame further down copies this string at start-up, so it has to stay defined above it:
// objects at namespace level in one source file are initialised in the order in which they stand.
const QString UnitLine = u"\\b0\\qr (тис.грн.)\\par"_s;

// Opens the section and prints title, date, unit and two header rows, the captions and then the
// column numbers 1 to 4. The %s of the title comes before that of the date and nothing else tells
// them apart, so their values must be supplied in this order. The section stays open until
// addFrameFoot ends it.
void addFrameHead(QStringList& list, const Frame& frame)
{
    list << SectionStart << frame.title << DateLine << frame.unit;
    addTableRow(list, frameRow(), cells(frame.headerCell, Columns),
                {{frame.headerWords,
                  {u"Найменування статті"_s, u"Примітки"_s, u"Звітний період"_s, u"Попередній період"_s}}});
    addTableRow(list, frameRow(), cells(ShadedTopGridCell, Columns), {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}});
}

// The notes paragraph, the approval line (it keeps the alignment the notes leave) and the
// signatures. The equity statement's block reaches into the left margin like its table, and
// its approval date stands without "року".
void addFrameFoot(QStringList& list, bool equity)
{
    list << InsertionLine << u"Затверджено до випуску та підписано\\par\\par"_s;
    // The same left edge as EquityRow has. The signature block lines up with the equity table only
    // while the two numbers agree.
    const int left = equity ? -500 : 0;
    const QString signature = u"(підпис, ініціали, прізвище)"_s;
    // The edges 4700, 6880 and 10000 return in the rows below, which puts each hint under the cell
    // it explains. This row holds the approval date, the word for the head and the head's
    // signature cell; it has height 0 for the equity statement and 200 for the others.
    addTableRow(list, equity ? gridRow(0, left) : frameRow(),
                {{PlainCell, 4700}, {PlainCell, 6880}, {LineCell, 10000}},
                {{u"\\qc"_s, {equity ? S : u"%s року"_s, u"Керівник"_s, S}}});
    // Starts at 4700, where the date cell above ends, so two cells are enough: an empty one under
    // "Керівник" and the hint under the signature cell from 6880 to 10000.
    addTableRow(list, gridRow(200, 4700), cells(PlainCell, {6880, 10000}),
                {{u"\\qr"_s, {QString()}}, {u"\\qc"_s, {signature}}});
    // Used for the last two rows, which are 200 high in both cases; for equity only the left edge
    // differs from the portrait frame.
    const RowStyle below = equity ? gridRow(200, left) : frameRow();
    // The first cell is for the executor's name and telephone, as the hint in the next row says,
    // and the third for the chief accountant. The foot therefore takes its values in the order
    // date, head, executor, chief accountant.
    addTableRow(list, below, {{LineCell, 4700}, {PlainCell, 6880}, {LineCell, 10000}},
                {{u"\\qc"_s, {S, u"Головний бухгалтер"_s, S}}});
    addTableRow(list, below, cells(PlainCell, {4700, 6880, 10000}),
                {{u"\\qc"_s, {u"(прізвище виконавця, номер телефону)"_s, {}, signature}}});
    // Ends the section opened by addFrameHead or, for equity, the landscape one opened by
    // LayoutISVKEquity. It has to be the last thing a statement appends.
    list << SectionEnd;
}

// ---- Profit or loss and comprehensive income: one catalogue, each line marked with the forms
// that print it (one report, profit or loss, comprehensive income).

enum Form : unsigned { One = 1, ProfitLoss = 2, Comprehensive = 4 };

// Pairs a row with the forms that print it. The mask is unsigned rather than Form because One |
// ProfitLoss is the plain number 3, which C++ does not turn back into an enum by itself.
struct ResultsLine {
    BankLine line;
    // A sum of Form bits: 3 is the one report with profit or loss, 5 the one report with
    // comprehensive income, 7 all three forms.
    unsigned forms;
};

const QList<ResultsLine>& resultsLines()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const QList<ResultsLine> lines{
        {{u"Процентні доходи"_s, u"1000"_s}, One | ProfitLoss},
        {{u"Процентні витрати"_s, u"1005"_s}, One | ProfitLoss},
        {{u"Чистий процентний дохід/(Чисті процентні витрати)"_s, u"1010"_s, Kind::Bold}, One | ProfitLoss},
        {{u"Чисте (збільшення) зменшення резервів під знецінення кредитів та заборгованості клієнтів, коштів в інших банках"_s,
          u"1020"_s},
         One | ProfitLoss},
        {{u"Чистий процентний дохід (Чисті процентні витрати) після створення резерву під знецінення кредитів та заборгованості клієнтів, коштів в інших банках"_s,
          u"1030"_s, Kind::Bold},
         One},
        {{u"Чистий процентний дохід/(Чисті процентні витрати) після створення резерву під знецінення кредитів та заборгованості клієнтів, коштів в інших банках"_s,
          u"1030"_s, Kind::Bold},
         ProfitLoss},
        {{u"Комісійні доходи"_s, u"1040"_s}, One | ProfitLoss},
        {{u"Комісійні витрати"_s, u"1045"_s}, One | ProfitLoss},
        {{u"Результат від операцій з фінансовими інструментами, що обліковуються за справедливою вартістю через прибуток або збиток"_s,
          u"1050"_s},
         One | ProfitLoss},
        {{u"Результат від операцій з хеджування справедливої вартості"_s, u"1060"_s}, One | ProfitLoss},
        {{u"Результат від продажу цінних паперів у портфелі банку на продаж"_s, u"1070"_s}, One | ProfitLoss},
        {{u"Результат від операцій з іноземною валютою"_s, u"1080"_s}, One | ProfitLoss},
        {{u"Результат від переоцінки іноземної валюти"_s, u"1090"_s}, One | ProfitLoss},
        {{u"Результат від переоцінки об'єктів інвестиційної нерухомості"_s, u"1100"_s}, One | ProfitLoss},
        {{u"Доходи/(витрати), які виникають під час первісного визнання фінансових активів за процентною ставкою, вищою або нижчою, ніж ринкова"_s,
          u"1110"_s},
         One | ProfitLoss},
        {{u"Витрати/(доходи), які виникають під час первісного визнання фінансових зобов'язань за процентною ставкою, вищою або нижчою, ніж ринкова"_s,
          u"1120"_s},
         One | ProfitLoss},
        {{u"Чисте (збільшення) зменшення резервів під знецінення дебіторської заборгованості та інших фінансових активів"_s,
          u"1130"_s},
         One | ProfitLoss},
        {{u"Чисте (збільшення) зменшення резервів під знецінення цінних паперів у портфелі банку на продаж"_s,
          u"1140"_s},
         One | ProfitLoss},
        {{u"Чисте (збільшення) зменшення резервів під знецінення цінних паперів у портфелі банку до погашення"_s,
          u"1150"_s},
         One | ProfitLoss},
        {{u"Чисте (збільшення) зменшення резервів за зобов'язаннями"_s, u"1160"_s}, One | ProfitLoss},
        {{u"Інші операційні доходи"_s, u"1170"_s}, One | ProfitLoss},
        {{u"Адміністративні та інші операційні витрати"_s, u"1180"_s}, One | ProfitLoss},
        {{u"Частка в прибутку/(збитку) асоційованих компаній"_s, u"1190"_s}, One | ProfitLoss},
        // The two-report form's description lines carry no line code.
        {{u"Додаткові статті (доходи) – опис статей та вміст показників"_s, u"1390"_s, Kind::Description}, One},
        {{u"Додаткові статті (доходи) – опис статей та вміст показників"_s, {}, Kind::Description}, ProfitLoss},
        {{u"Додаткові статті (доходи) – усього за додатковими статтями"_s, u"1390"_s}, One | ProfitLoss},
        {{u"Додаткові статті (витрати) – опис статей та вміст показників"_s, u"1395"_s, Kind::Description}, One},
        {{u"Додаткові статті (витрати) – опис статей та вміст показників"_s, {}, Kind::Description}, ProfitLoss},
        {{u"Додаткові статті (витрати) – усього за додатковими статтями"_s, u"1395"_s}, One | ProfitLoss},
        {{u"Прибуток/(збиток) до оподаткування"_s, u"1500"_s}, One | ProfitLoss},
        {{u"Витрати на податок на прибуток"_s, u"1510"_s}, One | ProfitLoss},
        {{u"Прибуток/(збиток) від діяльності, що триває"_s, u"1520"_s}, One | ProfitLoss},
        {{u"Прибуток/(збиток) від припиненої діяльності після оподаткування"_s, u"1530"_s}, One | ProfitLoss},
        {{u"Прибуток/(збиток) за рік"_s, u"1999"_s, Kind::Bold}, One | ProfitLoss | Comprehensive},
        {{u"ІНШИЙ СУКУПНИЙ ДОХІД:"_s, {}, Kind::Heading}, One | Comprehensive},
        {{u"СТАТТІ, ЩО НЕ БУДУТЬ РЕКЛАСИФІКОВАНІ В ПРИБУТОК ЧИ ЗБИТОК:"_s, {}, Kind::Heading}, One | Comprehensive},
        {{u"Переоцінка основних засобів та нематеріальних активів"_s, u"2000"_s}, One | Comprehensive},
        {{u"Частка іншого сукупного прибутку асоційованої компанії"_s, u"2040"_s}, One | Comprehensive},
        {{u"Додаткові статті (сукупні доходи) – опис статей та вміст показників"_s, u"2190"_s, Kind::Description},
         One | Comprehensive},
        {{u"Додаткові статті (сукупні доходи) – усього за додатковими статтями"_s, u"2190"_s}, One | Comprehensive},
        {{u"Додаткові статті (сукупні витрати) – опис статей та вміст показників"_s, u"2195"_s, Kind::Description},
         One | Comprehensive},
        {{u"Додаткові статті (сукупні витрати) – усього за додатковими статтями"_s, u"2195"_s}, One | Comprehensive},
        {{u"Податок на прибуток, пов'язаний із статтями іншого сукупного доходу, що не буде рекласифікований у прибуток чи збиток"_s,
          u"2250"_s},
         One | Comprehensive},
        {{u"Інший сукупний дохід, що не буде рекласифікований у прибуток чи збиток після оподаткування"_s, u"2360"_s},
         One | Comprehensive},
        {{u"СТАТТІ, ЩО БУДУТЬ РЕКЛАСИФІКОВАНІ В ПРИБУТОК ЧИ ЗБИТОК:"_s, {}, Kind::Heading}, One},
        {{u"СТАТТІ, ЩО МОЖУТЬ БУТИ РЕКЛАСИФІКОВАНІ В ПРИБУТОК ЧИ ЗБИТОК:"_s, {}, Kind::Heading}, Comprehensive},
        {{u"Переоцінка цінних паперів у портфелі банку на продаж"_s, u"2510"_s}, One | Comprehensive},
        {{u"Результат переоцінки за операціями з хеджування грошових потоків"_s, u"2520"_s}, One | Comprehensive},
        {{u"Накопичені курсові різниці від перерахунку у валюту подання звітності"_s, u"2530"_s}, One | Comprehensive},
        {{u"Частка іншого сукупного прибутку асоційованої компанії"_s, u"2540"_s}, One | Comprehensive},
        {{u"Додаткові статті (сукупні доходи) – опис статей та вміст показників"_s, u"2690"_s, Kind::Description},
         One | Comprehensive},
        {{u"Додаткові статті (сукупні доходи) – усього за додатковими статтями"_s, u"2690"_s}, One | Comprehensive},
        {{u"Додаткові статті (сукупні витрати) – опис статей та вміст показників"_s, u"2695"_s, Kind::Description},
         One | Comprehensive},
        {{u"Додаткові статті (сукупні витрати) – усього за додатковими статтями"_s, u"2695"_s}, One | Comprehensive},
        // Two blanks after "доходу," as the form has it.
        {{u"Податок на прибуток, пов'язаний із статтями, іншого сукупного доходу,  що буде рекласифікований у прибуток чи збиток"_s,
          u"2750"_s},
         One | Comprehensive},
        {{u"Інший сукупний дохід, що буде рекласифікований в прибуток чи збиток після оподаткування"_s, u"2860"_s}, One},
        {{u"Інший сукупний дохід, що буде рекласифікований у прибуток чи збиток після оподаткування"_s, u"2860"_s},
         Comprehensive},
        {{u"Інший сукупний дохід після оподаткування"_s, u"2900"_s}, One | Comprehensive},
        {{u"Усього сукупного доходу за рік"_s, u"2999"_s}, One | Comprehensive},
        {{u"Прибуток (збиток), що належить:"_s, {}, Kind::Group}, One},
        {{u"Прибуток/(збиток), що належить:"_s, {}, Kind::Group}, ProfitLoss},
        {{u"     власникам банку"_s, u"3010"_s}, One | ProfitLoss},
        {{u"     неконтрольованій частці"_s, u"3020"_s}, One | ProfitLoss},
        {{{}, {}, Kind::Empty}, ProfitLoss},
        {{u"Усього сукупного доходу, що належить:"_s, {}, Kind::Group}, One | Comprehensive},
        {{u"     власникам банку"_s, u"3210"_s}, One | Comprehensive},
        {{u"     неконтрольованій частці"_s, u"3220"_s}, One | Comprehensive},
        {{u"Прибуток/(збиток) на акцію від діяльності, що триває:"_s, {}, Kind::Group}, One | ProfitLoss},
        {{u"     чистий прибуток/(збиток) на одну просту акцію"_s, u"4110"_s}, One | ProfitLoss},
        {{u"     скоригований чистий прибуток/(збиток) на одну просту акцію"_s, u"4120"_s}, One | ProfitLoss},
        {{{}, {}, Kind::Empty}, ProfitLoss},
        {{u"Прибуток/(збиток) на акцію від припиненої діяльності:"_s, {}, Kind::Group}, One | ProfitLoss},
        {{u"     чистий прибуток/(збиток) на одну просту акцію"_s, u"4210"_s}, One | ProfitLoss},
        {{u"     скоригований чистий прибуток/(збиток) на одну просту акцію"_s, u"4220"_s}, One | ProfitLoss},
        {{{}, {}, Kind::Empty}, ProfitLoss},
        {{u"Прибуток/(збиток) на акцію, що належить власникам банку:"_s, {}, Kind::Group}, One},
        {{u"Прибуток/(збиток) на акцію, що належить власникам:"_s, {}, Kind::Group}, ProfitLoss},
        {{u"     чистий прибуток/(збиток) на одну просту акцію за рік"_s, u"4310"_s}, One | ProfitLoss},
        {{u"     скоригований чистий прибуток/(збиток) на одну просту акцію за рік"_s, u"4320"_s}, One | ProfitLoss},
    };
    return lines;
}

// The results statements differ in nothing but the bit passed in: head, columns and foot are the
// same for all three.
void addResults(QStringList& list, Form form)
{
    // Each header cell starts a merged group of its own, so nothing merges.
    addFrameHead(list, {PlainTitle, UnitLine, mergeFirst(HeaderCell), u"\\nowidctlpar\\qc"_s});
    // A row is printed when its mask holds the bit of the form. For ProfitLoss, which is 2, a row
    // marked One | ProfitLoss gives 3 & 2 = 2 and is printed, while one marked One | Comprehensive
    // gives 5 & 2 = 0 and is passed over.
    for (const ResultsLine& l : resultsLines())
        if (l.forms & form)
            addLine(list, l.line);
    addFrameFoot(list, false);
}

// ---- Cash flows: the operating section differs by method; investing, financing and the closing
// lines are shared, bold only in the direct method.

const Frame CashFlowFrame{u"\\pard\\qc\\lang1058\\b\\f0\\fs28 %s\\par"_s, UnitLine, HeaderCell, u"\\qc\\b0"_s};

// The changes in operating assets and liabilities, the same in both methods.
void addOperatingChanges(QStringList& list)
{
    // The detail rows 1610 to 1730 that belong under ChangesLine, which the caller has to append
    // first. The last two are 205 high and so have to spell out Kind::Item to reach the height
    // field.
    bankAddLines(list, {
                       {u"Чисте (збільшення)/зменшення обов'язкових резервів у Національному банку України"_s,
                        u"1610"_s},
                       {u"Чисте (збільшення)/зменшення торгових цінних паперів"_s, u"1620"_s},
                       {u"Чисте (збільшення)/зменшення інших фінансових активів, що обліковуються за справедливою вартістю з визнанням результату переоцінки у фінансових результатах"_s,
                        u"1630"_s},
                       {u"Чисте (збільшення)/зменшення коштів в інших банках"_s, u"1640"_s},
                       {u"Чисте (збільшення)/зменшення кредитів та заборгованості клієнтів"_s, u"1650"_s},
                       {u"Чисте (збільшення)/зменшення інших фінансових активів"_s, u"1660"_s},
                       {u"Чисте (збільшення)/зменшення інших активів"_s, u"1670"_s},
                       {u"Чисте збільшення/(зменшення) коштів банків"_s, u"1680"_s},
                       {u"Чисте збільшення/(зменшення) коштів клієнтів"_s, u"1690"_s},
                       {u"Чисте збільшення/(зменшення) боргових цінних паперів, що емітовані банком"_s, u"1700"_s},
                       {u"Чисте збільшення/(зменшення) резервів за зобов'язаннями"_s, u"1710"_s},
                       {u"Чисте збільшення/(зменшення) інших фінансових зобов'язань"_s, u"1720"_s, Kind::Item, 205},
                       {u"Чисте збільшення/(зменшення) інших зобов'язань"_s, u"1730"_s, Kind::Item, 205},
                   });
}

void addInvestingAndFinancing(QStringList& list, bool direct)
{
    const Kind total = direct ? Kind::Bold : Kind::Item;
    bankAddLines(list, {
                       {u"Грошові кошти від інвестиційної діяльності:"_s, {}, Kind::Heading},
                       {u"Придбання цінних паперів у портфелі банку на продаж"_s, u"2010"_s},
                       {u"Надходження від реалізації цінних паперів у портфелі банку на продаж"_s, u"2020"_s},
                       {u"Придбання цінних паперів у портфелі банку до погашення"_s, u"2030"_s},
                       {u"Надходження від погашення цінних паперів у портфелі банку до погашення"_s, u"2040"_s},
                       {u"Придбання дочірніх компаній за вирахуванням отриманих грошових коштів"_s, u"2050"_s,
                        Kind::Item, 205},
                       {u"Надходження від реалізації дочірньої компанії за вирахуванням сплачених грошових коштів"_s,
                        u"2060"_s},
                       {u"Придбання асоційованих компаній"_s, u"2070"_s},
                       {u"Надходження від реалізації асоційованих компаній"_s, u"2080"_s},
                       {u"Придбання інвестиційної нерухомості"_s, u"2090"_s},
                       {u"Надходження від реалізації інвестиційної нерухомості"_s, u"2100"_s},
                       {u"Придбання основних засобів"_s, u"2110"_s},
                       {u"Надходження від реалізації основних засобів"_s, u"2120"_s},
                       {u"Придбання нематеріальних активів"_s, u"2130"_s},
                       {u"Надходження від вибуття нематеріальних активів"_s, u"2140"_s},
                       {u"Дивіденди, що отримані"_s, u"2150"_s},
                       {u"Чисті грошові кошти, що отримані/(використані) від інвестиційної діяльності"_s, u"2999"_s,
                        total},
                       {u"Грошові кошти від фінансової діяльності:"_s, {}, Kind::Heading},
                       {u"Емісія простих акцій"_s, u"3010"_s},
                       {u"Емісія привілейованих акцій"_s, u"3020"_s},
                       {u"Інші внески акціонерів, крім емісії акцій"_s, u"3030"_s},
                       {u"Викуп власних акцій"_s, u"3040"_s},
                       {u"Продаж власних акцій"_s, u"3050"_s},
                       {u"Отримання субординованого боргу"_s, u"3060"_s},
                       {u"Погашення субординованого боргу"_s, u"3070"_s},
                       {u"Отримання інших залучених коштів"_s, u"3080"_s},
                       {u"Повернення інших залучених коштів"_s, u"3090"_s},
                       {u"Додаткові внески в дочірню компанію"_s, u"3100"_s},
                       {u"Надходження від продажу частки участі без втрати контролю"_s, u"3110"_s},
                       {u"Дивіденди, що виплачені"_s, u"3120"_s},
                       {u"Інші виплати акціонерам, крім дивідендів"_s, u"3130"_s},
                       {u"Чисті грошові кошти, що отримані/(використані) від фінансової діяльності"_s, u"3999"_s,
                        total},
                   });
    // Line 5100 keeps its code under each method's own caption.
    addLine(list,
            direct ? BankLine{u"Вплив змін офіційного курсу Національного банку України на грошові кошти та їх еквіваленти"_s,
                          u"5100"_s, Kind::Bold}
                   : BankLine{u"Вплив змін офіційного валютного курсу на грошові кошти та їх еквіваленти"_s, u"5100"_s});
    bankAddLines(list, {
                       {u"Чисте збільшення/(зменшення) грошових коштів та їх еквівалентів"_s, u"5200"_s},
                       {u"Грошові кошти та їх еквіваленти на початок періоду"_s, u"5300"_s, total},
                       {u"Грошові кошти та їх еквіваленти на кінець періоду"_s, u"5400"_s, total},
                   });
    addFrameFoot(list, false);
}

// Spans the table and takes no code or values. Both cash flow methods begin with it.
const BankLine OperatingHeading{u"Грошові кошти від операційної діяльності:"_s, {}, Kind::Heading};
const BankLine ChangesLine{u"Зміни в операційних активах та зобов'язаннях"_s, u"1600"_s};

// ---- Changes in equity: eleven columns reaching into the left margin.

const QList<int> EquityColumns{3000, 4150, 5300, 6450, 7600, 8750, 9900, 11050, 12200, 13350, 14500};
// Starts 500 to the left of the margin, which makes the caption column 3500 wide, from -500 to
// 3000. The ten columns after it are 1150 wide each.
const RowStyle EquityRow = gridRow(200, -500);

// There is no kind here as in BankLine: whether the code is empty is all that separates a group
// caption from a row with amounts.
struct EquityLine {
    QString caption;
    QString code; // empty: a group caption
};

void addEquityLines(QStringList& list, std::initializer_list<EquityLine> lines)
{
    for (const EquityLine& l : lines) {
        // The code comes first, followed by nine texts for the seven owners' columns, the
        // non-controlling share and the total. With the caption that makes eleven texts for the
        // eleven edges of EquityColumns.
        QStringList texts{l.code};
        // A group caption gets nine empty texts instead of value cells: the row keeps its eleven
        // cells but expects no values.
        for (int i = 0; i < 9; ++i)
            texts << (l.code.isEmpty() ? QString() : S);
        addTableRow(list, EquityRow, cells(TopGridCell, EquityColumns), {{{}, {l.caption}}, {u"\\qc"_s, texts}});
    }
}

// The movements of a period, the same lines in both parts under the period's codes (the first
// digit of each code: 1 for the previous period, 2 for the reporting one).
void addEquityMovements(QStringList& list, const QString& period)
{
    // Sets the period's digit before three fixed ones: code(u"200") gives 1200 for period "1" and
    // 2200 for period "2". It refers to the caller's period without copying it, so it must not
    // outlive this call.
    const auto code = [&period](const char16_t* rest) { return period + QString::fromUtf16(rest); };
    // Group captions pass {} and not a result of code(), which holds at least the period's digit:
    // addEquityLines would see a code that is not empty and give the row value cells.
    addEquityLines(list, {
                             {u"Усього сукупного доходу:"_s, {}},
                             {u"    прибуток/(збиток) за рік"_s, code(u"200")},
                             {u"    інший сукупний дохід"_s, code(u"205")},
                             {u"Амортизація резерву переоцінки основних засобів або реалізований результат"_s,
                              code(u"300")},
                             {u"Розподіл прибутку до резервних та інших фондів"_s, code(u"310")},
                             {u"Незареєстрований статутний капітал"_s, code(u"320")},
                             {u"Операції з акціонерами"_s, code(u"330")},
                             {u"Емісія акцій:"_s, {}},
                             {u"    номінальна вартість"_s, code(u"340")},
                             {u"    емісійний дохід"_s, code(u"345")},
                             {u"Власні акції, що викуплені в акціонерів:"_s, {}},
                             {u"    купівля"_s, code(u"350")},
                             {u"    продаж"_s, code(u"354")},
                             {u"    анулювання"_s, code(u"358")},
                             {u"Об'єднання компаній"_s, code(u"360")},
                             {u"Дивіденди"_s, code(u"370")},
                         });
}

} // namespace

void LayoutISBBBalance(QStringList& list)
{
    // The unit line is written out here instead of using UnitLine, as this one also sets \fs22.
    addFrameHead(list, {PlainTitle, u"\\b0\\fs22\\qr (тис.грн.)\\par"_s, HeaderCell, u"\\qc"_s});
    // Additional items take two rows under one code: for 1990 first a Description row with one
    // wide cell for the text, then an Item row with the two amounts. The same holds for 2990 and
    // 3490, so a code alone does not identify a row.
    bankAddLines(
        list,
        {
            {u"АКТИВИ"_s, {}, Kind::Heading},
            {u"Грошові кошти та їх еквіваленти"_s, u"1000"_s},
            {u"Кошти обов'язкових резервів банку в Національному банку України"_s, u"1010"_s},
            {u"Фінансові активи, що обліковуються за справедливою вартістю через прибуток або збиток"_s, u"1020"_s},
            {u"Кошти в інших банках"_s, u"1030"_s},
            {u"Кредити та заборгованість клієнтів"_s, u"1040"_s},
            {u"Цінні папери в портфелі банку на продаж"_s, u"1050"_s},
            {u"Цінні папери в портфелі банку до погашення"_s, u"1060"_s},
            {u"Інвестиції в асоційовані/асоційовані та дочірні компанії"_s, u"1070"_s},
            {u"Інвестиційна нерухомість"_s, u"1080"_s},
            {u"Дебіторська заборгованість щодо поточного податку на прибуток"_s, u"1090"_s},
            {u"Відстрочений податковий актив"_s, u"1100"_s},
            {u"Гудвіл"_s, u"1110"_s},
            {u"Основні засоби та нематеріальні активи"_s, u"1120"_s},
            {u"Інші фінансові активи"_s, u"1130"_s},
            {u"Інші активи"_s, u"1140"_s},
            {u"Необоротні активи, утримувані для продажу, та активи групи вибуття"_s, u"1150"_s},
            // "статей статей" as the form has it.
            {u"Активи – опис додаткових статей статей та вміст їх показників"_s, u"1990"_s, Kind::Description},
            {u"Активи – усього за додатковими статтями"_s, u"1990"_s},
            {u"Усього активів"_s, u"1999"_s},
            {u"ЗОБОВ'ЯЗАННЯ"_s, {}, Kind::Heading},
            {u"Кошти банків"_s, u"2000"_s},
            {u"Кошти клієнтів"_s, u"2010"_s},
            {u"Фінансові зобов'язання, що обліковуються за справедливою вартістю через прибуток або збиток"_s,
             u"2020"_s},
            {u"Боргові цінні папери, емітовані банком"_s, u"2030"_s},
            {u"Інші залучені кошти"_s, u"2040"_s},
            {u"Зобов'язання щодо поточного податку на прибуток"_s, u"2050"_s},
            {u"Відстрочені податкові зобов'язання"_s, u"2060"_s},
            {u"Резерви за зобов'язаннями"_s, u"2070"_s},
            {u"Інші фінансові зобов'язання"_s, u"2080"_s},
            {u"Інші зобов'язання"_s, u"2090"_s},
            {u"Субординований борг"_s, u"2100"_s},
            {u"Зобов'язання групи вибуття"_s, u"2110"_s},
            {u"Зобов'язання – опис додаткових статей статей та вміст їх показників"_s, u"2990"_s, Kind::Description},
            {u"Зобов'язання – усього за додатковими статтями"_s, u"2990"_s},
            {u"Усього зобов'язань"_s, u"2999"_s},
            {u"ВЛАСНИЙ КАПІТАЛ"_s, {}, Kind::Heading},
            {u"Статутний капітал"_s, u"3000"_s},
            {u"Емісійні різниці"_s, u"3010"_s},
            {u"Незареєстрований статутний капітал"_s, u"3020"_s},
            {u"Інший додатковий капітал"_s, u"3030"_s},
            {u"Резерви та інші фонди банку"_s, u"3040"_s},
            {u"Резерви переоцінки"_s, u"3050"_s},
            {u"Нерозподілений прибуток (непокритий збиток)"_s, u"3060"_s},
            {u"Власний капітал – опис додаткових статей статей та вміст їх показників"_s, u"3490"_s,
             Kind::Description},
            {u"Власний капітал – усього за додатковими статтями"_s, u"3490"_s},
            {u"Неконтрольована частка"_s, u"3500"_s},
            {u"Усього власного капіталу"_s, u"3999"_s},
            {u"Усього зобов'язань та власного капіталу"_s, u"9999"_s},
        });
    addFrameFoot(list, false);
}

// Takes the rows with bit 1: profit or loss, other comprehensive income, the owners' shares and
// the earnings per share follow one another in a single table.
void LayoutISFBResults(QStringList& list)
{
    addResults(list, One);
}

void LayoutISPZProfitLoss(QStringList& list)
{
    addResults(list, ProfitLoss);
}

void LayoutISSDComprehensiveIncome(QStringList& list)
{
    addResults(list, Comprehensive);
}

// The calls follow the printed order: receipts and payments up to 1510, the changes from 1600 to
// 1730, the operating total 1999, then the shared rest, which also brings the foot.
void LayoutISRDCashFlowDirect(QStringList& list)
{
    addFrameHead(list, CashFlowFrame);
    bankAddLines(list, {
                       OperatingHeading,
                       {u"Процентні доходи, що отримані"_s, u"1010"_s},
                       {u"Процентні витрати, що сплачені"_s, u"1015"_s},
                       {u"Комісійні доходи, що отримані"_s, u"1020"_s},
                       {u"Комісійні витрати, що сплачені"_s, u"1025"_s},
                       {u"Результат операцій з фінансовими інструментами, що обліковуються за справедливою вартістю через прибуток або збиток"_s,
                        u"1060"_s},
                       {u"Результат операцій з фінансовими похідними інструментами"_s, u"1070"_s},
                       {u"Результат операцій з іноземною валютою"_s, u"1080"_s},
                       {u"Інші отримані операційні доходи"_s, u"1100"_s},
                       {u"Виплати на утримання персоналу, сплачені"_s, u"1110"_s},
                       {u"Адміністративні та інші операційні витрати, сплачені"_s, u"1120"_s},
                       {u"Податок на прибуток, сплачений"_s, u"1800"_s},
                       {u"Грошові кошти отримані/(сплачені) від операційної діяльності до змін в операційних активах і зобов'язаннях"_s,
                        u"1510"_s, Kind::Bold},
                       ChangesLine,
                   });
    addOperatingChanges(list);
    addLine(list, {u"Чисті грошові кошти, що отримані/(використані) від операційної діяльності"_s, u"1999"_s,
                   Kind::Bold, 205});
    addInvestingAndFinancing(list, true);
}

void LayoutISRICashFlowIndirect(QStringList& list)
{
    addFrameHead(list, CashFlowFrame);
    bankAddLines(list, {
                       OperatingHeading,
                       {u"Прибуток/(збиток) до оподаткування"_s, u"1000"_s},
                       {u"Коригування:"_s, {}, Kind::Group},
                       {u"Знос та амортизація"_s, u"1030"_s},
                       {u"Чисте збільшення/(зменшення) резервів під знецінення активів"_s, u"1040"_s},
                       {u"Амортизація дисконту/(премії)"_s, u"1050"_s},
                       {u"Результат операцій з фінансовими інструментами, що обліковуються за справедливою вартістю через прибуток або збиток"_s,
                        u"1060"_s},
                       {u"Результат операцій з фінансовими похідними інструментами"_s, u"1070"_s},
                       {u"Результат операцій з іноземною валютою"_s, u"1080"_s},
                       {u"(Нараховані доходи)"_s, u"1150"_s},
                       {u"Нараховані витрати"_s, u"1155"_s},
                       {u"Чистий збиток/(прибуток) від інвестиційної діяльності"_s, u"1200"_s},
                       {u"Чистий збиток/(прибуток) від фінансової діяльності"_s, u"1300"_s},
                       {u"Інший рух коштів, що не є грошовим"_s, u"1400"_s},
                       {u"Чистий грошовий прибуток/(збиток) від операційної діяльності до змін в операційних активах та зобов'язаннях"_s,
                        u"1520"_s},
                       ChangesLine,
                   });
    addOperatingChanges(list);
    // The tax is taken off after the changes: 1750 is the flow before it, 1800 the tax and 1999
    // the flow after it. None of the three is bold, in keeping with the false passed below.
    bankAddLines(list, {
                       {u"Чисті грошові кошти, що отримані/(використані) від операційної діяльності до сплати податку на прибуток"_s,
                        u"1750"_s, Kind::Item, 205},
                       {u"Податок на прибуток, що сплачений"_s, u"1800"_s, Kind::Item, 205},
                       {u"Чисті грошові кошти, що отримані/(використані) від операційної діяльності"_s, u"1999"_s,
                        Kind::Item, 205},
                   });
    addInvestingAndFinancing(list, false);
}

// Prints the head, the two-row column header and the previous period. It adds no foot and leaves
// the landscape section open, so LayoutISVKEquityPart2 has to follow it.
void LayoutISVKEquity(QStringList& list)
{
    // addFrameHead does not fit here: it begins with SectionStart and writes one row of captions
    // on the four portrait edges. The \pard clears paragraph settings left from earlier text
    // before the title is centred.
    list << LandscapeSectionStart << u"\\pard\\qc\\b\\f0\\fs28 %s\\par"_s << DateLine << UnitLine;

    // The name, note, non-controlling and total headers span both header rows; the owners'
    // header spans their seven columns.
    const QString open = MergeFirst + u"\\clcbpat2"_s;
    // Five cells cover the eleven columns. The owners' cell runs from 4150 to 12200, which is 8050
    // or seven columns of 1150. The edges 3000, 4150, 13350 and 14500 come back in the second row,
    // as the merged cells have to line up with those they continue.
    addTableRow(list, EquityRow,
                {{open, 3000}, {open, 4150}, {HeaderCell, 12200}, {open, 13350}, {open, 14500}},
                {{u"\\qc"_s,
                  {u"Найменування статті"_s, u"Примітки"_s, u"Належить власникам банку"_s,
                   u"Неконт-рольо-вана частка"_s, u"Усього власного капіталу"_s}}});

    const QString closedBelow = MergeNext + u"\\clcbpat2"_s;
    // \clvmrg makes a cell the continuation of the one above it. Borders are named for the left,
    // top and right sides and none for the bottom. The note, non-controlling and total columns use
    // this form, while the name column uses closedBelow.
    const QString closedAbove = u"\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2"_s;
    // The second row needs a cell for each of the eleven columns: two continued ones here, seven
    // owners' headers from the loop and two more continued ones after it.
    QList<Cell> second{{closedBelow, 3000}, {closedAbove, 4150}};
    // Indexes 2 to 8 are the edges 5300 to 12200, the columns under the owners' header.
    for (int i = 2; i < 9; ++i)
        second.append({HeaderCell, EquityColumns[i]});
    second.append({closedAbove, 13350});
    second.append({closedAbove, 14500});
    // Writes the definition of the row only; its content is put together by hand below. That
    // content needs eleven \cell marks to match, six in the first string and five in the second,
    // with nothing before the marks of the merged cells, and EndRow to finish the row.
    addRowDefinition(list, EquityRow, second);
    // The content stands on two lines, broken after the fourth owners' column.
    list << u"\\pard\\intbl\\qc\\cell\\cell статутний капітал\\cell емісійні різниці та інший додатковий капітал\\cell незареєстрований статутний капітал\\cell резервні та інші фонди\\cell "_s
         << u"резерви переоцінки\\cell нерозподілений прибуток\\cell усього\\cell\\cell\\cell"_s + EndRow;

    QStringList numbers;
    for (int i = 1; i <= 11; ++i)
        numbers << QString::number(i);
    addTableRow(list, EquityRow, cells(ShadedTopGridCell, EquityColumns), {{u"\\qc"_s, numbers}});

    // The opening balance of the previous period in three steps: as first reported (1000), the
    // effect of changed policies and corrections (1110), and as restated (1120). The movements
    // that follow start from the last.
    addEquityLines(list, {
                             {u"Залишок на кінець періоду, що передує попередньому періоду (до перерахунку)"_s,
                              u"1000"_s},
                             {u"Вплив змін облікової політики, виправлення помилок та вплив переходу на нові та/або переглянуті стандарти і тлумачення"_s,
                              u"1110"_s},
                             {u"Скоригований залишок на початок попереднього періоду"_s, u"1120"_s},
                         });
    // The period digit "1" gives the codes 1200 to 1370.
    addEquityMovements(list, u"1"_s);
}

// Prints the reporting period and the foot. It opens no section and repeats no header, because its
// rows continue the table that LayoutISVKEquity began.
void LayoutISVKEquityPart2(QStringList& list)
{
    addEquityLines(list, {{u"Залишок на кінець попереднього періоду"_s, u"2000"_s}});
    addEquityMovements(list, u"2"_s);
    // Uses three edges instead of eleven: name and note keep their columns, and the description
    // gets one cell from 4150 to 14500, 10350 wide. The note cell stays empty here; code 9990
    // stands on the totals row below.
    addTableRow(list, EquityRow, cells(TopGridCell, {3000, 4150, 14500}),
                {{{}, {u"Додаткові статті – опис статей та вміст показників"_s}}, {u"\\qc"_s, {{}, S}}});
    addEquityLines(list, {
                             {u"Додаткові статті – усього за додатковими статтями"_s, u"9990"_s},
                             {u"Залишок на кінець звітного періоду"_s, u"9999"_s},
                         });
    // The true moves the signature block out to -500 and drops "року" after the date; the call
    // also ends the landscape section begun in the first half.
    addFrameFoot(list, true);
}

void LayoutISPrymNotes(QStringList& list)
{
    // The title is fixed text here, unlike the statements, where it is a %s. The last paragraph
    // has no \par of its own; text made by NoteBlock already ends with \par\par.
    list << SectionStart << u"\\qc\\b\\fs28 Примітки до фінансової звітності\\b0\\par"_s << u"\\fs22 %s\\par\\par"_s
         << u"\\qj %s"_s << SectionEnd;
}

// Each code is the pair of letters after IS in the name of a layout above: BB belongs to
// LayoutISBBBalance, RI to LayoutISRICashFlowIndirect. A new statement needs a row here before
// NoteStatementName can find it.
const QList<std::pair<QString, QString>>& NoteStatements()
{
    static const QList<std::pair<QString, QString>> all{
        {u"BB"_s, u"Звіт про фінансовий стан (Баланс)"_s},
        {u"FB"_s, u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s},
        {u"PZ"_s, u"Звіт про прибутки і збитки"_s},
        {u"SD"_s, u"Звіт про сукупний дохід"_s},
        {u"VK"_s, u"Звіт про зміни у власному капіталі (Звіт про власний капітал)"_s},
        {u"RD"_s, u"Звіт банку про рух грошових коштів за прямим методом"_s},
        {u"RI"_s, u"Звіт банку про рух грошових коштів за непрямим методом"_s},
    };
    return all;
}

// Codes are compared exactly, so case counts and "bb" finds nothing. An unknown code gives an
// empty string and no error, which the caller has to check for.
QString NoteStatementName(const QString& code)
{
    for (const auto& [c, name] : NoteStatements())
        if (c == code)
            return name;
    return {};
}

// Names the place in a statement that a note refers to. Point "1010" with pointNN "2" gives
// "стаття 1010, номер за порядком додаткової статті - 2"; if only one of them is set, its part
// stands alone without the comma between them.
QString NoteReferenceLine(const QString& statementName, const QString& point, const QString& pointNN)
{
    QString place;
    if (!point.isEmpty())
        place = u"стаття "_s + point;
    if (!pointNN.isEmpty()) {
        // The comma is needed only when an article number already stands in front, so a reference
        // by pointNN alone does not begin with one.
        if (!place.isEmpty())
            place += u", "_s;
        place += u"номер за порядком додаткової статті - "_s + pointNN;
    }
    // The place goes through TextToRtf as a whole, fixed words included, and the result is RTF
    // already. The closing \r\n breaks the line in the RTF source only; readers skip it, and a new
    // paragraph would need \par.
    return u"Форма \""_s + TextToRtf(statementName) + u"\", "_s + TextToRtf(place) + u".\r\n"_s;
}

// Puts one note together: its number in bold, the references, then the text. Number and text are
// converted here, but references go in as they are, so they must already be RTF, as the lines from
// NoteReferenceLine are.
QString NoteBlock(const QString& number, const QString& references, const QString& text)
{
    // The blanks after the control words matter. The one after \par ends the word, so that a text
    // beginning with a digit is not read as its number; of the two after \b0, the first ends the
    // word and the second is printed.
    return u"\\b "_s + TextToRtf(number) + u".\\b0  "_s + references + u"\\par\\par "_s + TextToRtf(text)
        + u"\\par\\par"_s;
}

} // namespace vz
