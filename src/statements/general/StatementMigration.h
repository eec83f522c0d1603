#pragma once
// Report folders whose statement tables have the older structure (the balance assets table
// without KATOTTG) are brought to the current templates: every migrated table is rebuilt from its
// template with the old row carried over field by field, the indirect cash flow's older line codes
// moved to the current ones. The folder changes only when every table went through.

#include <QString>

namespace vz::finzvit {

// True when the folder's Bp73_a lacks the field KATOTTG; false without the table. A table that is
// no dBase table raises PlatformError naming it.
bool HasOlderStatementTables(const QString& reportDir);

// Converts the folder's statement tables from the templates in `templatesDir`, keyed with the
// issuer code and year (and the quarter unless `annual`). On any failure the folder is left byte
// for byte as it was, no "_"-prefixed file stays behind, and PlatformError says what failed.
void MigrateStatementTables(const QString& reportDir, const QString& templatesDir, const QString& edrpou, int year,
                            int quarter, bool annual);

} // namespace vz::finzvit
