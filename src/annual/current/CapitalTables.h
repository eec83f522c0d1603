#pragma once
// What several sections of part II (capital and securities) share: the tables that earlier
// versions of the program left in an older field layout, each brought to its template on reading
// with its rows by the field that only the template has (one table for every such section), and
// the restricting decision the restrictions print.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

// The section table `table` (Capstru, Paper_dr, Pohid_cp, Gar_to, Vykup, Seclim, Vshqty) with its
// upgrade on read: the marker field and the name its older files are set aside under. Any other
// name comes back as a plain table.
section::TableSpec upgradedOnRead(const QString& table);

// The court's or state body's decision that imposed a restriction, as the restrictions on
// circulation and the voting shares print it from the row's NUM_RISH and DT_RISH; empty when
// neither is given.
QString RestrictionDecision(const section::PrintRow& row);
inline const QString RestrictionDecisionTitle =
    QStringLiteral("Рішення суду або уповноваженого державного органу, яким накладено обмеження");

} // namespace vz::annual854
