#pragma once
// The cash-flow statement of the general statements by either method, individual or consolidated
// (forms 3, 3-к, 3-н, 3-кн): one section with the codes block, the title, the table and the foot.
// Both append to the caller's list, which formats the whole text once. The lines, their cells and
// the column headers are those of the statement line catalogue.

#include <QStringList>

namespace vz {

// Values: the date, the issuer's name and EDRPOU code, the period text; for each of the 60 lines
// the reporting period's and the previous year's amount; the notes paragraph, the head, the
// chief accountant.
void LayoutQFinzvit73CashFlowDirect(QStringList& list, bool Consolidated); // 127 values

// Values: as the direct method's, with each of the 61 lines' cells present left to right
// (reporting inflow, outflow, previous inflow, outflow): four, or two where the form prints "X".
void LayoutQFinzvit73CashFlowIndirect(QStringList& list, bool Consolidated); // 189 values

} // namespace vz
