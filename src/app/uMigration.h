#pragma once
// The databases of the user files folder: taking in what a new version of the program drops there.

#include <QString>
#include <QStringList>

#include <functional>

namespace vz::sql {
class Database;
}

namespace vz::app {

// Runs while the main window is created, before anything opens a database. Makes sure the
// user database folder exists, then handles the dropped-in databases of a new version
// (Osoblyva.mdx, JurFact.mdx, Reference.mdx, in that order), then gives the user a copy of
// each of the program's empty databases that the user still does not have, so the user's
// registers never land in the program folder. Nothing here asks the user anything; the rows the
// new reference database refused, or a reference database that cannot be read, are shown.
void HandleDropIns();

// ---- the three drop-ins, as HandleDropIns runs them ----

// Osoblyva.mdx: set aside as Osoblyva_{yyyymmddhhnnss}.mdb while the user keeps a database
// (the program's empty one when the user had none), taken as Osoblyva.mdb only when neither
// exists; then the user's special-information database is upgraded. A failed copy or rename
// is not reported: the drop-in stays and the next start tries again.
void HandleOsoblyvaDropIn();
// JurFact.mdx: the same, without an upgrade.
void HandleJurfactDropIn();
// Reference.mdx: the user's registers (Emitent, LastOpened, Report, PIE) are copied into a
// working copy of the drop-in in one transaction; when that committed, the user's database is
// set aside as Reference_{yyyymmddhhnnss}.mdb and the new one put in its place. Rows the new
// database refuses are left out and named once, in one warning that names the set-aside copy
// that keeps them. Any other failure (a database that cannot be opened, a fault while writing
// or committing) leaves the user's database in use as it was and the drop-in in place; every
// attempt starts from a fresh copy of the drop-in, so a retry copies each row once. The drop-in
// is renamed to ReferenceTakingName() before the program copies or opens it, and goes back to
// Reference.mdx when the attempt fails; a start that finds it under that name (an earlier start
// stopped while taking it, before its copy was ready) sets it aside as
// Reference_{yyyymmddhhnnss}.mdx, names it in an error, and leaves the user's database as it was.
// A start after a crash in the middle of the swap finishes it.
void HandleReferenceDropIn();

// ---- the special-information schema upgrade ----

// The statements of the upgrade, in the order they run, as the earlier versions wrote them.
const QStringList& OsoblyvaUpgradeStatements();

// Points dmOsoblyva.adocOsoblyva (or, with no data modules, a connection of its own) at
// Folders::GetOsoblyvaDbPath() and upgrades that database. A database that cannot be opened
// is left alone, as every statement on it would fail.
void UpdateOsoblyvaDb();
// Runs every upgrade statement on `db` in one transaction; a statement that fails (its change
// is already there, or its table is missing) is skipped, so running it again changes nothing.
void UpdateOsoblyvaDb(sql::Database& db);

// Runs one statement of the earlier dialect as its SQLite equivalent: "alter column" and
// "drop column" rebuild the table (an unchanged type is no change at all), the types of
// "create table" and "add column" become those of our schemas. A provider error is ignored
// through DoNothing; any other error propagates.
void RunOsoblyvaDbQuerySilent(sql::Database& db, const QString& Statement);
// The same, but throws the provider's error (PlatformError) instead of ignoring it.
void RunOsoblyvaDbQuery(sql::Database& db, const QString& Statement);
void DoNothing();

// The table of the special-information database that a kind of special information names in
// the reference data (o_osoblyva.tab_name), in the database's own spelling; empty when it is
// not one of the database's own tables, so a name read from data never reaches SQL otherwise.
QString OsoblyvaKindTable(sql::Database& osoblyvaDb, const QString& tabName);

// ---- the reference database ----

// Copies the rows of Table (one of ReferenceUserTables) from the user's database into the new
// one: the non-empty values of each row except the counter that numbers its rows (r_id, ed_id,
// dp_id_id), each bound as its column's kind, in place of the rows the new database brought (the
// table emptied first, its counter started afresh, also when the old database cannot give the
// table); a row the new database refuses is skipped and named in the result
// (the register, the row's identifying values, why), in the program's words. A fault of the new
// database that is no row's refusal throws PlatformError.
QStringList DownloadOldRefTable(sql::Database& oldDb, sql::Database& newDb, const QString& Table);
// Closes dmGeneral.adocReference and points it at Folders::GetReferenceDbPath().
void UpdateReferenceDb();

// Brings the rows the program ships in the user's working Reference.mdb up to the program
// folder's: every table of the program's database that holds rows and is none of the user's own
// (the registers, the notices, the journal) is given the shipped rows whole where its rows
// differ, a_FormList with each older item's flag filled in from the sections' records. All in one
// transaction; a table or a column the working copy lacks is made as our schema has it. A working
// copy that is the program folder's own, no copy at all or one that cannot be read (which the
// main window tells as it reads it) is left alone. A table that is not as the update expects (a
// view, a key, a conflict clause or column of its own that refuses the shipped rows) keeps its
// rows while the others are updated; such tables are returned. A fault that ends the update
// leaves the working copy as it was and is thrown (PlatformError).
QStringList UpdateReferenceRows();
// The tables of the reference database that hold the user's own rows.
const QStringList& ReferenceUserTables();

// ---- for tests ----

// The points of the reference adoption after which a probe is asked whether to go on.
enum class ReferenceStep {
    WorkingCopyMade, // the drop-in copied under its working name
    RowsCopied,      // the registers inserted, not yet committed
    Committed,       // the transaction committed, both databases closed
    Ready,           // the working copy renamed to its ready name
    SetAside,        // the user's database renamed to Reference_{time stamp}.mdb
    DropInRemoved,   // Reference.mdx removed
    Swapped,         // the ready copy renamed to Reference.mdb
};
// A probe that answers false stops the adoption on the spot, leaving the files as a crash at
// that point would. Returns the previous probe; an empty one goes on everywhere.
using ReferenceStepProbe = std::function<bool(ReferenceStep)>;
ReferenceStepProbe setReferenceStepProbe(ReferenceStepProbe probe);

// The file names the adoption works under in the user database folder.
QString ReferenceWorkingName(); // the drop-in's copy while the registers go in
QString ReferenceReadyName();   // the committed copy, waiting for the swap
QString ReferenceTakingName();  // the drop-in while it is being taken

} // namespace vz::app
