#pragma once
// The named styles the statement and section layouts are described in: row styles (grid row, open
// row), cell styles (grid, top grid, header, upright, merged, plain, line and right-ruled cells),
// paragraph styles (headings, title, memo paragraph, blank paragraph, section words, insertion
// line) and the content line of a table row. Each builder returns or appends flat RTF: no group
// is opened, so what a line sets stays in force until a later line changes it.

#include "print/RtfTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::print {

// ---- Rows

// A row definition: half the gap between cells, the left edge, the minimum height and whether the
// four-sided row border line follows it. A left edge or height of 0 writes no word for it (a row
// without a height takes its content's). LibreOffice places a wide table whose rows name no left
// edge away from the margin, so a table at the margin may write its left edge of 0 all the same.
struct RowStyle {
    int height = 0;
    int left = 0;
    int gap = 108;
    bool ruled = true;
    bool writeLeft = false;
};

// "\trowd\trgaph108[\trleftN]\trrhN" and the row border line.
constexpr RowStyle gridRow(int height, int left = 0, int gap = 108)
{
    return {height, left, gap, true};
}
// The same definition without the row border line.
constexpr RowStyle openRow(int height, int left = 0, int gap = 108)
{
    return {height, left, gap, false};
}

// ---- Cells: the words of a cell before its "\cellxN"

// The placeholders a layout leaves for its values: a text, and a number in the general format.
inline const QString S = QStringLiteral("%s");
inline const QString G = QStringLiteral("%g");
// A cell that carries no value (a Latin X).
inline const QString X = QStringLiteral("X");
// The words of a table's header cells, of a centred heading and of a centred value.
inline const QString HeaderWords = QStringLiteral("\\qc\\b0\\fs22");
inline const QString HeadingWords = QStringLiteral("\\slmult1\\qc\\b\\f0\\fs24");
inline const QString ValueWords = QStringLiteral("\\qc\\b0");

inline const QString GridCell = BoxCentre;                                   // centred, four borders
inline const QString TopGridCell = Box;                                      // four borders, top-aligned
inline const QString HeaderCell = GridCell + QStringLiteral("\\clcbpat2");   // a shaded grid cell
inline const QString ShadedTopGridCell = Box + QStringLiteral("\\clcbpat2"); // a shaded top grid cell
// A grid cell whose text runs bottom to top, without a shading pattern.
inline const QString UprightCell = QStringLiteral("\\clshdrawnil\\cltxbtlr") + GridCell;
inline const QString PlainCell; // no borders, top-aligned
inline const QString PlainTopCell = QStringLiteral("\\clvertalt");
inline const QString PlainCentredCell = Centre;
inline const QString PlainBottomCell = Bottom;
// A line to write or sign on: the bottom border alone.
inline const QString LineCell = BottomLine;
inline const QString TopLineCell = QStringLiteral("\\clvertalt\\clbrdrb\\brdrs");
// Closes the space left of a statement's code boxes: centred, the right border alone.
inline const QString RightRuledCell = QStringLiteral("\\clvertalc\\clbrdrr\\brdrs");

// The first cell of a vertically merged group, and a cell merged into the one above (what it
// holds is not shown), of any cell style.
QString mergeFirst(const QString& style);
QString mergeNext(const QString& style);

// A cell of a row definition: its style and its right edge from the left margin.
struct Cell {
    QString style;
    int right;
};

// Cells of one style at the given right edges.
QList<Cell> cells(const QString& style, const QList<int>& rights);

// The row definition, its border line when ruled, and one line per cell, left to right.
void addRowDefinition(QStringList& list, const RowStyle& row, const QList<Cell>& cells);

// ---- Content lines

// Consecutive cells of a content line under the same words: the words are written once before the
// first text and hold for the cells after it. An empty text leaves its cell empty.
struct CellRun {
    QString words;
    QStringList texts;
};

// "\pard\intbl", each run's words and its cells' texts each followed by "\cell", and "\row".
QString contentLine(const QList<CellRun>& runs);
QString contentLine(const QString& words, const QStringList& texts);

// A row definition followed by its content line.
void addTableRow(QStringList& list, const RowStyle& row, const QList<Cell>& cells, const QList<CellRun>& runs);

// A row of one cell across the table, to `right`.
void addFullWidthRow(QStringList& list, const RowStyle& row, const QString& style, int right, const QString& words,
                     const QString& text);

// ---- Paragraphs

// "\pard", the words, the text and "\par"; a text is set off from the words by a blank unless it
// begins with a control word.
QString paragraph(const QString& words, const QString& text);
// The same without "\pard": the paragraph keeps the paragraph properties in force.
QString paragraphOn(const QString& words, const QString& text);

// A bold label and its value in regular type, a blank between them ("\b label \b0 value").
QString boldLabel(const QString& label, const QString& value);

// "\pard\nowidctlpar\b\ql\fs24 text\b0\par": a bold 12-point heading on the left.
QString leftHeading(const QString& text);
// "\pard\nowidctlpar\b\qc\fs24 text\b0\par", or with "\qc\b" and bold left on after it.
QString centredHeading(const QString& text, bool boldStays = false);
// A centred bold 14-point title: "\pard\nowidctlpar\slmult1\qc\b\f0\fs28 text\par".
QString title(const QString& text);
// The words of a title, for one written without "\pard" (paragraphOn).
inline const QString TitleWords = QStringLiteral("\\slmult1\\qc\\b\\f0\\fs28");

// One free text with a first-line tab: "\pard\slmult1\b0\f0\tab\fs24 %s\par".
inline const QString MemoParagraph = QStringLiteral("\\pard\\slmult1\\b0\\f0\\tab\\fs24 %s\\par");
inline const QString BlankParagraph = NewEmptyPar;

inline const QString SectionStart = QStringLiteral("\\sectd");
inline const QString LandscapeSectionStart = Landscape;
inline const QString SectionEnd = QStringLiteral("\\pard\\sect");
inline const QString SectionBreak = QStringLiteral("\\sect");

// A line that holds one whole part the caller builds (a row, several rows, or nothing).
inline const QString InsertionLine = QStringLiteral("%s");

// `count` paragraph ends, as a run of empty paragraphs.
QString paragraphEnds(int count);

} // namespace vz::print
