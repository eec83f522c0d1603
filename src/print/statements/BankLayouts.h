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

#include <QStringList>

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

} // namespace vz
