#pragma once
// A large report for the benchmark, quarterly or annual: rows for every table the contents building
// laid in the report folder, made from the tables' own fields, and the folder's Report.xml written
// from them by the program's table writer.

#include <QString>

namespace vz::bench {

struct GeneratedReport {
    qint64 xmlBytes = 0; // the size of the Report.xml written
    int tables = 0;      // the tables given rows
    int rows = 0;        // the rows in all of them
};

// Fills the tables of the quarterly report of `workDir` (laid by the contents building, whose
// windows are alive and keyed) and writes its Report.xml of about `targetBytes`. A table that
// holds a list (its field list says "one row per") gets the same number of rows as every other
// list, chosen so that the file comes near the size; the others get one row. `dataDir` holds the
// template field lists (data/ of the sources). Values are ones the tables take: numbers within
// their widths, valid dates, texts in Ukrainian that both code pages hold, and the report's key.
// Throws PlatformError when a table refuses a row or the file cannot be written.
GeneratedReport GenerateQuarterReport(const QString& workDir, const QString& dataDir, qint64 targetBytes);

// Lays the empty templates of every table but the title and the contents over the folder's
// tables again, as a folder that came with a Report.xml only is laid before its rebuild.
void RelayQuarterTemplates(const QString& workDir);

// The same for the annual report of the current edition open in its contents window: every table
// of its template folder but the contents tables, one element each under Report.xml's root of the
// annual schema.
GeneratedReport GenerateAnnualReport(const QString& workDir, const QString& dataDir, qint64 targetBytes);
void RelayAnnualTemplates(const QString& workDir);

} // namespace vz::bench
