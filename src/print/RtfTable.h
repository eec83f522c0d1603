#pragma once
// The RTF vocabulary the layouts of every report kind are written in: row definitions with their
// borders, cell properties and boundaries, cell texts, column-number rows, titles and the section
// words. Each piece appends to or returns lines of a layout; none reads the list.

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::print {

// The four single row borders every row definition of the family carries.
const QString& rowBorders();

// A row definition ("\trowd\trgaph<gap>[\trleft<left>]\trrh<height>") and its border line;
// a left edge of 0 writes no \trleft unless asked.
void addRowDef(QStringList& list, int gap, int left, int height, bool writeLeft = false);

// A cell definition: its properties and its right boundary.
QString cellx(const QString& props, int right);

// Cell properties.
inline const QString BottomLine = QStringLiteral("\\clvertalb\\clbrdrb\\brdrs"); // bottom-aligned, bottom border only
inline const QString Bottom = QStringLiteral("\\clvertalb");                     // bottom-aligned, no borders
inline const QString Centre = QStringLiteral("\\clvertalc");                     // vertically centred, no borders
inline const QString CentreLine = QStringLiteral("\\clvertalc\\clbrdrb\\brdrs"); // vertically centred, bottom border only
// All four borders; vertically centred for header, column-number and description cells.
inline const QString Box = QStringLiteral("\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs");
inline const QString BoxCentre = QStringLiteral("\\clvertalc") + Box;
// Vertically merged header cells: the first cell is open below, the continuation above.
inline const QString MergeFirst = QStringLiteral("\\clvmgf\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs");
inline const QString MergeNext = QStringLiteral("\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs");
// The same, boxed and without shading.
inline const QString PlainMergeFirst = QStringLiteral("\\clvmgf\\clshdrawnil") + BoxCentre;
inline const QString PlainMergeNext = QStringLiteral("\\clvmrg\\clshdrawnil") + BoxCentre;
inline const QString PlainCentre = QStringLiteral("\\clshdrawnil") + BoxCentre;

// Section and paragraph words: a landscape A4 section start, the end of a row.
inline const QString Landscape = QStringLiteral("\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906");
inline const QString EndRow = QStringLiteral("\\row");
// An empty paragraph with default properties (it also leaves a table).
inline const QString NewEmptyPar = QStringLiteral("\\pard\\par");

// A bold centred title paragraph in the given size word ("\fs28"; empty keeps the size in force).
QString heading(const QString& size, const QString& text);

// Row geometry of a table: gap, left edge, height and the cells' right boundaries.
struct Grid {
    int gap;
    int left;
    int height;
    QList<int> bounds;
};

void addCells(QStringList& list, const QString& props, const QList<int>& bounds);

// Texts of consecutive cells in one paragraph style: the words open the first cell's paragraph
// and the following cells keep it. The caller ends the row.
QString cellRun(const QString& words, const QStringList& texts);

// A row whose cells share their properties and one paragraph style.
void addRow(QStringList& list, const Grid& grid, const QString& props, const QString& words, const QStringList& texts);

// Column numbers 1..n under a header, centred, not bold unless the words say so.
void addNumbers(QStringList& list, const Grid& grid, const QString& words);

// `count` copies of a text (the placeholders of a row of values).
QStringList repeated(const QString& text, int count);

} // namespace vz::print
