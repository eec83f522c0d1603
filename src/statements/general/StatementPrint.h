#pragma once
// What the prints of the general statements share: a set's table on its current row, and the
// texts an amount, a date and the notes print as.

#include "platform/data/DataSet.h"

#include <QString>

namespace vz::finzvit {

// The table of a set by its individual name ("Fp73" gives "Fp73k" for the consolidated set),
// opened; the prints read its current row.
data::DataSet& printTable(const char* individual, bool consolidated);

// An amount as the statements print it: an empty field is 0, digits grouped by thousands, a
// leading minus, `decimals` places written out in full (none: rounded to a whole number).
QString amountText(data::DataSet& ds, const QString& field, int decimals = 0);

// A date field in the short date format; empty when not set.
QString dateText(data::DataSet& ds, const QString& field);

// The field's text as it stands (names and codes go into the printout unescaped).
QString plainText(data::DataSet& ds, const QString& field);

// The notes paragraph of a statement: "\pard\qj Примітки: " with the RTF-safe `PRIM` and "\par",
// or "\pard" when the statement has no note (a note of blanks alone is a note).
QString notesParagraph(data::DataSet& ds);

} // namespace vz::finzvit
