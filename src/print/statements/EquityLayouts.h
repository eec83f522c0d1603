#pragma once
// The statement of changes in equity of the general statements on a landscape page, individual
// (form 4) and consolidated (form 4-к), each in two parts: the first with the codes block, the
// title, the column header and the lines 4000 to 4116; the second continues its table with the
// lines 4200 to 4300 and ends the page with the notes and the signatures. All append to the
// caller's list; each part is formatted once and the second joined after the first. The lines and
// the column headers are those of the statement line catalogue.

#include <QStringList>

namespace vz {

// Values: the date, the issuer's name and EDRPOU code, the period text, eight amounts per line.
void LayoutQFinzvit73Equity(QStringList& list); // 100 values
// Values: eight amounts per line; the notes paragraph, the head, the chief accountant.
void LayoutQFinzvit73EquityPart2(QStringList& list); // 139 values
// As the individual pair with ten amounts per line: the owners' eight, the non-controlling
// interest, the total.
void LayoutQFinzvit73EquityCons(QStringList& list);      // 124 values
void LayoutQFinzvit73EquityConsPart2(QStringList& list); // 173 values

} // namespace vz
