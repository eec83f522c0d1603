#pragma once
// What the cash-flow and equity pages of the general statements share: the codes block over the
// title, the form-code row, a line's caption cell and the foot with the notes and signatures.

#include "print/LayoutStyles.h"
#include "print/statements/StatementLines.h"

#include <QString>
#include <QStringList>

namespace vz::print::statements {

// The right edges of the codes block's cells and where its rows' cells begin: the "КОДИ" box
// alone, the date row, the issuer row (0: at the margin). Rows of height 0 take their content's
// height.
struct CodesBlock {
    int height = 0;       // of the first two rows
    int codesLeft = 0;    // the row of "КОДИ"
    int dateLeft = 0;     // the date row
    int issuerLeft = 0;   // the issuer's row
    int labelRight = 0;   // "Підприємство"
    int nameRight = 0;    // the issuer's name
    int ruledRight = 0;   // "Дата", "за ЄДРПОУ"
    int boxRight = 0;     // the boxes of the codes
    QString sizeWords;    // what the first row sets ("\fs22"), or nothing to keep the size in force
};

// A row at the margin that states its left edge ("\trleft0"): a row without one that follows
// rows indented to the right is joined to them by some readers, which then lose its cells.
void addTableRowAtMargin(QStringList& list, const RowStyle& row, const QList<Cell>& cells,
                         const QList<CellRun>& runs);

// A row of the boxes on the right of a page: it starts at the margin, the space left of its
// boxes an empty cell without borders. LibreOffice stretches a row indented by its left edge over
// the whole width and carries that edge over to the rows after it.
RowStyle atMargin(int height);

// Three placeholders: the date, the issuer's name, its EDRPOU code. Every row at the margin.
void addCodesBlock(QStringList& list, const CodesBlock& block);

// The codes block the balance and the results open with: "КОДИ", the date and the issuer's row
// with its EDRPOU code (three placeholders), at the margin on a portrait page.
void addIssuerCodes(QStringList& list);
// A row under it: a bold label, its value, the classifier's name and the code in its box (two
// placeholders).
void addCodeRow(QStringList& list, const QString& label, const QString& codeLabel, const RowStyle& row = openRow(298));

// The code of the form by the classifier of forms, right-aligned in a box right of its label,
// the row at the margin.
void addFormCodeRow(QStringList& list, int left, int ruledRight, int boxRight, const QString& boxStyle,
                    const QString& code);

// A line's caption as its cell holds it: two paragraphs separated by "\n" in `caption` get a
// paragraph mark between them, the first one bold with `groupBold`; with `bold` all of it.
QString captionText(const QString& caption, bool bold, bool groupBold);
// The headers of the columns as the catalogue gives them.
QStringList columnHeaders(const QList<finzvit::StatementColumn>& columns);

// The caption cell of a catalogue line: its indent, its bold caption or group name.
QString captionText(const finzvit::StatementLine& line);

// The notes insertion line, the head's and the chief accountant's names, the section's end:
// three placeholders.
void addSignatureFoot(QStringList& list);

} // namespace vz::print::statements
