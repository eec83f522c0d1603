#pragma once
// The bank statements in the style of international standards: the statement of financial
// position, profit or loss and other comprehensive income (one report or two), the cash flows by
// either method, the changes in equity (a landscape table in two parts) and the notes page. Each
// appends one frame to the caller's list without clearing it; the caller formats the whole text
// once with all its values.
//
// The portrait frame's values: the title, the date line, two values per item line (reporting and
// previous period) and one per description line top to bottom, then the notes paragraph, the
// approval date, the manager, the executor and telephone, the chief accountant.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vz {

void LayoutISBBBalance(QStringList& list);             // 96 values
void LayoutISFBResults(QStringList& list);             // 123 values
void LayoutISPZProfitLoss(QStringList& list);          // 83 values
void LayoutISSDComprehensiveIncome(QStringList& list); // 49 values
void LayoutISRDCashFlowDirect(QStringList& list);      // 129 values
void LayoutISRICashFlowIndirect(QStringList& list);    // 135 values

// Changes in equity, first part: landscape section start, title, date line, the headers and the
// previous period's lines (nine values each, columns 3 to 11); it ends inside the table.
void LayoutISVKEquity(QStringList& list); // 146 values
// Second part, formatted by itself: the reporting period's lines, the additional items and the
// closing balance, then notes, approval date (without "року"), manager, executor, chief
// accountant, and the section end.
void LayoutISVKEquityPart2(QStringList& list); // 150 values

// The notes page: the period line and the pre-built RTF of all notes.
void LayoutISPrymNotes(QStringList& list); // 2 values

// The statements a note's reference names, code and name, in the order the reference dialog
// lists them.
const QList<std::pair<QString, QString>>& NoteStatements();
// The name of the statement of that code; empty for a code outside them.
QString NoteStatementName(const QString& code);
// One reference of a note, a line of its own in the RTF source: "Форма \"name\", стаття POINT,
// номер за порядком додаткової статті - POINT_NN." (the line-code part without an empty POINT, the
// added-line part without an empty POINT_NN). The values are plain text, made safe here.
QString NoteReferenceLine(const QString& statementName, const QString& point, const QString& pointNN);
// One note's block of the notes page: its number in bold, its references' lines (as
// NoteReferenceLine makes them) and its text, the number and the text made safe here.
QString NoteBlock(const QString& number, const QString& references, const QString& text);

} // namespace vz
