/*
 * Turns a cash-flow form of the statement catalogue into RTF pieces whose placeholders the caller
 * fills later, in the order they were appended. Both layouts run the shared head, draw their own
 * column header, hand their cell edges to the shared line loop and close with the signature foot.
 * Column headers, captions and crossed-out cells come from the catalogue, so a change there can
 * also change how many values the caller must supply.
 */
#include "print/statements/CashFlowLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;
using namespace print::statements;

namespace {


// The head both methods share, down to the form-code row.
void addHead(QStringList& list, const QString& title, const QString& form, const QString& code)
{
    list << SectionStart;
    addCodesBlock(list, {200, 8640, 6650, 0, 2160, 6650, 8640, 10000, u"\\fs22"_s});
    list << u"\\pard"_s + paragraphEnds(2) << centredHeading(title) << paragraph(u"\\qc\\fs22"_s, u"За %s"_s)
         << paragraph(u"\\qc"_s, form);
    addFormCodeRow(list, 7500, 9000, 10000, TopGridCell, code);
    list << BlankParagraph;
}

// The cells of a line left to right: a placeholder in each column with a cell, the printed form's
// letter in each without one.
QStringList valueCells(const finzvit::StatementLine& line, const QList<finzvit::StatementColumn>& columns)
{
    // A crossed column prints fixed text and takes no value, so an indirect-method line with two
    // of its four cells crossed consumes two values, not four.
    QStringList out;
    for (const finzvit::StatementColumn& column : columns)
        out << (line.hasCell(column.suffix) ? S : line.crossAt(column.suffix));
    return out;
}

void cashFlowAddLines(QStringList& list, finzvit::Sheet sheet, bool consolidated, const QList<Cell>& grid)
{
    const finzvit::StatementForm& form = finzvit::statementForm(sheet, consolidated);
    for (const finzvit::StatementLine& line : form.lines) {
        // A line with code 0 is a heading: its code and amount cells stay empty and it takes no
        // values. The extra one in the count is the code column, so both branches fill the same
        // number of cells, five for the indirect method's four columns.
        QStringList rest = line.code == 0 ? QStringList(form.columns.size() + 1, QString())
                                          : QStringList{QString::number(line.code)} + valueCells(line, form.columns);
        // The grid needs two cells more than the form has columns, for the caption and the code: 4
        // edges for the direct method, 6 for the indirect.
        addTableRow(list, gridRow(200), grid, {{u"\\ql"_s, {captionText(line)}}, {u"\\qc"_s, rest}});
    }
}

} // namespace

void LayoutQFinzvit73CashFlowDirect(QStringList& list, bool Consolidated)
{
    // The flag picks the title, form number and form code here and the catalogue form below, so
    // they must switch together.
    addHead(list,
            Consolidated ? u"Консолідований звіт про рух грошових коштів (за прямим методом)"_s
                         : u"Звіт про рух грошових коштів (за прямим методом)"_s,
            Consolidated ? u"Форма №3-к"_s : u"Форма №3"_s, Consolidated ? u"1801009"_s : u"1801004"_s);
    const QList<int> edges = {5850, 6626, 8355, 10000};
    const finzvit::StatementForm& form = finzvit::statementForm(finzvit::Sheet::DirectCashFlow, Consolidated);
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, edges),
                {{u"\\qc"_s, QStringList{form.captionHeader, u"Код рядка"_s} + columnHeaders(form.columns)}});
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, edges), {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}});
    cashFlowAddLines(list, finzvit::Sheet::DirectCashFlow, Consolidated, cells(GridCell, edges));
    addSignatureFoot(list);
}

void LayoutQFinzvit73CashFlowIndirect(QStringList& list, bool Consolidated)
{
    addHead(list,
            Consolidated ? u"Консолідований звіт про рух грошових коштів (за непрямим методом)"_s
                         : u"Звіт про рух грошових коштів (за непрямим методом)"_s,
            Consolidated ? u"Форма №3-кн"_s : u"Форма №3-н"_s, Consolidated ? u"1801010"_s : u"1801006"_s);
    // "Стаття" and "Код рядка" stand over both header rows: open between them.
    const QString openBelow = u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2"_s;
    const QString openAbove = u"\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2"_s;
    // Each period's header stands over its inflow and outflow columns.
    const finzvit::StatementForm& form = finzvit::statementForm(finzvit::Sheet::IndirectCashFlow, Consolidated);
    // The last two cells each cover two of the six columns below: the one from 4800 to 7400 stands
    // over those ending at 6100 and 7400. Each group name is read from the first column of its
    // pair, 0 and 2.
    addTableRow(list, gridRow(200),
                {{openBelow, 4000}, {openBelow, 4800}, {ShadedTopGridCell, 7400}, {ShadedTopGridCell, 10000}},
                {{u"\\qc"_s, {form.captionHeader, u"Код рядка"_s, form.columns.at(0).group, form.columns.at(2).group}}});
    // The first two texts are empty because the row above already printed them; the edges 4000 and
    // 4800 must match that row for the open cells to join.
    addTableRow(list, gridRow(200),
                QList<Cell>{{openAbove, 4000}, {openAbove, 4800}} + cells(ShadedTopGridCell, {6100, 7400, 8700, 10000}),
                {{u"\\qc"_s, QStringList{{}, {}} + columnHeaders(form.columns)}});
    const QList<int> edges = {4000, 4800, 6100, 7400, 8700, 10000};
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, edges),
                {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}}});
    cashFlowAddLines(list, finzvit::Sheet::IndirectCashFlow, Consolidated, cells(GridCell, edges));
    addSignatureFoot(list);
}

} // namespace vz
