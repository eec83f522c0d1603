#pragma once
// The catalog of template tables and databases kept as text in data/, and the laying out of db/ from it.

#include "platform/dbf/DbfTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vz::catalog {

using Path = std::filesystem::path;

// The template folders under db/ of the program folder, as the program names them.
const QStringList& templateFolders(); // "Quarter", "Quarter/854", "Annual/854", "Annual/cp", "Annual/omp"

// One template table: data/templates/<folder>/<table>.fields.
struct TableEntry {
    QString folder;      // one of templateFolders()
    QString table;       // the file name the program gives the table, without ".dbf"
    QString description; // the first comment line
    QList<dbf::FieldDef> fields;
    Path source;         // the .fields file
    // "like <Table>": the table has the fields of that table of the same folder (an older name
    // of one layout, copied only under the table's own name, so it may be longer than dBase IV
    // table names are); load() fills `fields` from it.
    QString like;

    bool hasMemo() const;
    int recordLength() const; // bytes of one record, the deletion flag included
};

struct Catalog {
    QList<TableEntry> tables; // sorted by folder, then table name

    // Both names without regard to case; nullptr when the catalog has no such table.
    const TableEntry* find(const QString& folder, const QString& table) const;
    QList<const TableEntry*> inFolder(const QString& folder) const;
};

// Reads every data/templates/**/*.fields. A definition that dBase IV does not accept, a line
// that is not a field, a "like" naming no defined table of the folder, or a file outside the
// template folders throws PlatformError whose message begins with the file and the line
// ("…/Zmist.fields:12: …").
Catalog load(const Path& dataDir);

// Parses one .fields file; what load() does for each file.
TableEntry parseFields(const Path& file, const QString& folder);

// The folder of `folder`'s templates under programDir: programDir/db/Quarter/854 for "Quarter/854"
// (the folder name matched without regard to case).
Path templatesPath(const Path& programDir, const QString& folder);

// Writes every table of the catalog as an empty dBase IV table (with its .dbt when it has a
// memo field) into programDir/db/<folder>/. Table files left there from an earlier catalog
// are removed first, so the folders hold exactly the catalog.
void layTemplates(const Catalog& catalog, const Path& programDir);

// Writes db/Reference.mdb, db/osoblyva/Osoblyva.mdb and db/prat/jurfact/JurFact.mdb of
// programDir from data/db/<Name>.sql, with the classifier rows that data/db/<Name>.classifiers
// names, keyed with the password. All three are built under temporary names and renamed over
// the old files only when every one succeeded; a failure leaves the old files as they were.
void makeDatabases(const Path& dataDir, const Path& programDir, const QString& password);

// The schema script of one of our databases ("Reference", "Osoblyva", "JurFact") as the
// program was built with it: data/db/<name>.sql, kept inside the program. Empty for another name.
QString shippedSchema(const QString& name);

// Copies every template table (.dbf and .dbt) of one folder into a report folder, replacing
// files of the same name whatever their letter case, as the program lays a new report.
// Throws PlatformError when the template folder is missing or a copy fails.
void copyTemplates(const Path& programDir, const QString& folder, const Path& target);

// Copies one template table (its .dbf, and its .dbt when there is one) into a report folder.
void copyTemplate(const Path& programDir, const QString& folder, const QString& table, const Path& target);

} // namespace vz::catalog
