/*
 * Builds the landscape equity statement as two runs of rows over one table, with eight amounts a
 * line in the individual form and ten in the consolidated one. The first part opens the section
 * and draws the head and the column header; the second adds only rows and the foot, so it has to
 * follow the first directly. Both parts filter the same catalogue lines by code and use the same
 * edges, which keeps their columns aligned.
 */
#include "print/statements/EquityLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;
using namespace print::statements;

namespace {

// Right cell edges: the caption, the code, then one per amount, so these 10 give 8 amounts and the
// 12 below give 10. The line loop derives its placeholder count from these sizes.
const QList<int> Edges = {3050, 4300, 5400, 6750, 8050, 9250, 10550, 12050, 13350, 14600};
const QList<int> ConsEdges = {3050, 4300, 5300, 6300, 7300, 8300, 9300, 10300, 11300, 12400, 13500, 14600};

// The headers of the statement's value columns.
QStringList valueHeaders(bool consolidated)
{
    return columnHeaders(finzvit::statementForm(finzvit::Sheet::Equity, consolidated).columns);
}

// The count passed in has to equal the number of edges of the row it fills: 10 for the individual
// form, 12 for the consolidated.
QStringList numbers(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(i);
    return out;
}

// The page down to the form-code row.
void equityAddHead(QStringList& list, const QString& title, const QString& form, const QString& code, int ruledRight)
{
    list << LandscapeSectionStart;
    // The size stays what the statement printed before it left.
    addCodesBlock(list, {298, 12600, 10800, 3060, 5300, 10800, 12600, 14600, QString()});
    list << u"\\pard\\fs24\\par"_s << centredHeading(title) << paragraph(u"\\qc\\fs22"_s, u"За %s"_s)
         << paragraph(u"\\qc"_s, form);
    addFormCodeRow(list, 11500, ruledRight, 14600, GridCell, code);
}

// The lines of the statement in one part (`second`: from 4200 on): the caption left, the code and
// one value per value column centred.
void equityAddLines(QStringList& list, bool consolidated, bool second, const QList<int>& edges)
{
    QList<Cell> grid = cells(TopGridCell, edges);
    grid.first().style = GridCell;
    const QStringList values(edges.size() - 2, u"%s"_s);
    for (const finzvit::StatementLine& line : finzvit::statementForm(finzvit::Sheet::Equity, consolidated).lines) {
        // Keeps a line when its side of 4200 matches the part: 4116 passes with `second` false and
        // is skipped with it true, 4200 the reverse. No line prints in both parts or drops out
        // between them.
        if ((line.code >= 4200) != second)
            continue;
        addTableRow(list, gridRow(200), grid,
                    {{u"\\ql"_s, {captionText(line)}}, {u"\\qc"_s, QStringList{QString::number(line.code)} + values}});
    }
}

} // namespace

void LayoutQFinzvit73Equity(QStringList& list)
{
    equityAddHead(list, u"Звіт про власний капітал"_s, u"Форма №4"_s, u"1801005"_s, 13300);
    addTableRowAtMargin(list, gridRow(530), cells(HeaderCell, Edges),
                {{u"\\qc"_s, QStringList{u"Стаття"_s, u"Код рядка"_s} + valueHeaders(false)}});
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, Edges), {{u"\\qc"_s, numbers(10)}});
    equityAddLines(list, false, false, Edges);
}

void LayoutQFinzvit73EquityPart2(QStringList& list)
{
    equityAddLines(list, false, true, Edges);
    addSignatureFoot(list);
}

void LayoutQFinzvit73EquityCons(QStringList& list)
{
    equityAddHead(list, u"Консолідований звіт про власний капітал"_s, u"Форма №4-к"_s, u"1801011"_s, 13400);
    // The owners' columns under one heading; the caption, code and last two columns' headers
    // stand over both rows, open between them.
    const QString openBelow = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2"_s;
    const QString openAbove = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2"_s;
    // The heading cell runs from 4300 to 12400 over the eight owners' columns. The other four
    // cells stay empty here because their texts are printed in the row below.
    addTableRowAtMargin(list, gridRow(200),
                {{openBelow, 3050}, {openBelow, 4300}, {HeaderCell, 12400}, {openBelow, 13500}, {openBelow, 14600}},
                {{u"\\qc"_s, {{}, {}, finzvit::statementForm(finzvit::Sheet::Equity, true).columns.at(0).group, {}, {}}}});
    // Twelve cells in all: two open ones, the eight edges 5300 to 12400 taken from position 2, and
    // two open ones again. They match the two fixed headers and the ten from the catalogue.
    QList<Cell> second = {{openAbove, 3050}, {openAbove, 4300}};
    second += cells(HeaderCell, ConsEdges.mid(2, 8));
    second += {{openAbove, 13500}, {openAbove, 14600}};
    addTableRow(list, gridRow(300), second,
                {{u"\\qc"_s, QStringList{u"Стаття"_s, u"Код рядка"_s} + valueHeaders(true)}});
    addTableRow(list, gridRow(200), cells(HeaderCell, ConsEdges), {{u"\\qc"_s, numbers(12)}});
    equityAddLines(list, true, false, ConsEdges);
}

void LayoutQFinzvit73EquityConsPart2(QStringList& list)
{
    equityAddLines(list, true, true, ConsEdges);
    addSignatureFoot(list);
}

} // namespace vz
