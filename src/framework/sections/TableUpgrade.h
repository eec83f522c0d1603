#pragma once
// An older report table brought up to its template: a table that lacks a field only the template
// has gets the template's shape with every row it held, all at once or not at all.

#include <QString>
#include <QStringList>
#include <filesystem>

namespace vz {

class tBaseForm;

namespace section {
struct TableSpec;
}

// In the report folder `reportDir`, when the table `spec.table` lacks the field
// `spec.upgradeProbe` (named in any letter case), or with `spec.upgradeWhenPresent` still has
// that field of its older shape, or has its template's fields with one kept narrower (a shorter
// text, fewer digits or decimals, a number the template keeps as text): the table's files are
// set aside under `spec.asideName()` (".dbf" and ".dbt"), the template's files from
// `templatesDir` are laid in their place,
// and every row is copied into it (CopyRowsFromOldTable: the fields both tables have but those
// of `spec.upgradeSkip`, the key from `form`). The new table replaces the old one only when every row
// went in. Answers whether the table was upgraded: false for a table of its template's shape (or,
// of another shape, with the probed field) and for a folder without the table.
// Throws PlatformError, naming the table's file, when the upgrade cannot finish: the table is
// then exactly as it was. No set-aside file remains in the folder either way (one an earlier,
// broken-off upgrade left goes too).
// Whether the folder holds the table and UpgradeTableToTemplate would bring it to its template:
// it lacks the probe (or still has the older shape's), or, given the template folder, keeps a
// field of the template narrower.
bool NeedsUpgrade(const section::TableSpec& spec, const QString& reportDir, const QString& templatesDir = {});

bool UpgradeTableToTemplate(tBaseForm& form, const section::TableSpec& spec, const QString& reportDir,
                            const QString& templatesDir);

// What an upgrade does to one table in a staged copy of its folder (StagedFolder), for a
// conversion of several tables at once: in `stage`, which holds the table file `dbfName` of
// `table`, the table's files are set aside as "<aside>.dbf" and ".dbt" (`aside` empty:
// "_<table>"), and the template's
// `templateFiles` (its .dbf, and its .dbt where it has one) from `templatesDir` are laid in their
// place under the table's own spelling. Throws PlatformError naming the file that is missing or
// could not be moved or copied.
void LayTemplateOverTable(const std::filesystem::path& stage, const QString& dbfName, const QString& table,
                          const QStringList& templateFiles, const std::filesystem::path& templatesDir,
                          const QString& aside = {});

// Removes "<aside>.dbf" and "<aside>.dbt" (`aside` empty: "_<table>") from `dir` where they are.
void RemoveSetAsideTable(const std::filesystem::path& dir, const QString& table, const QString& aside = {});

} // namespace vz
