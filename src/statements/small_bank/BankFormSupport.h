#pragma once
// What the bank statements' declarations share: the older edition's maps written compactly, the
// tables' files.

#include "statements/small_bank/BankForms.h"

namespace vz::smallbank {

// Pairs "row[.sub]:line" apart by blanks, as the older forms number their fields: "31.1:1005"
// maps the field prefix + "31_" + column digit + "1" to line 1005.
QList<OlderPair> OlderRowMap(const QString& prefix, const char* pairs);
// The numbers 1, 2, ... against the codes in order, the field prefix + number + "_" + column
// digit ("RGK_1_3"); the codes listed in `without` have no field and take no number.
QList<OlderPair> OlderNumberedMap(const QString& prefix, const QList<int>& codes, const QList<int>& without);

// The table's files as the templates spell them: "ISFB" gives "Isfb.dbf" and "Isfb.dbt".
QStringList BankTableFiles(const QString& table);

} // namespace vz::smallbank
