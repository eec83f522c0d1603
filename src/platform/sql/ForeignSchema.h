#pragma once
// The schema of a database file from outside, read and judged before the program opens the file.
// SQLite parses a file's whole schema as soon as the file is first read, and a schema written to
// do so can crash the library right there (a table "AS SELECT" in the schema) or make every later
// query endless (a view over a recursive query, a CHECK of an enormous blob). So the schema is read
// by a process of its own, which may die or run out of time without taking the program along, and
// the file is taken only when its schema is made of plain tables as the program's own.

#include "platform/sql/SqlDatabase.h"

#include <QList>
#include <QString>
#include <cstddef>

namespace vz::sql {

struct ForeignSchemaEntry {
    QString type; // table, index, view, trigger
    QString name;
    QString sql; // empty for an index SQLite makes itself
    qint64 counter = 0; // a table's: the largest of its counter and its rowids (0 without rows)
    QString table;      // an index's: the table it orders
    QString keys;       // an index's: whether it is unique, its columns with their collations and order
};

struct ForeignSchemaColumn {
    QString table;
    QString name;
    QString defaultValue; // the default's SQL text; null without one
    QString declaredType;
    QString collation; // as declared, BINARY without a declaration
    bool notNull = false;
    int key = 0; // place in the primary key, 0 when not part of it
};

struct ForeignSchema {
    enum class State {
        Read,    // entries and columns hold the schema
        Refused, // the file could not be opened or read: `fault` says why, as the provider did
        Damaged, // the file opens but its pages are not sound
        Oversized, // its schema is far larger than any of ours: reading it would cost too much
        Busy,      // another program holds it (an installer still writing it): not read
        // the reading could not be started or did not end in its time, for the machine's sake
        // (a busy or short-of-resources machine), not the file's: not read
        Unfinished,
        Broken   // the reading process died: `fault` says how
    };
    State state = State::Broken;
    QString fault;
    QList<ForeignSchemaEntry> entries;
    QList<ForeignSchemaColumn> columns;
    bool oversized = false; // more tables or columns than any database of ours: not all were read
};

// Reads the schema of `file` (keyed with `password`) in a child process given `timeoutMs`, after
// that process has found its pages sound.
ForeignSchema readForeignSchema(const Path& file, const QString& password, int timeoutMs = 10000);

// What keeps `found` from being taken as a database of the schema `ours` (an in-memory database of
// the program's own schema): damaged pages, a view or trigger, a table that is not one, a table of
// ours or a column of it that is missing (where `complete`: an older database the program upgrades
// may lack them), a column of ours declared otherwise than ours (its type, where `complete`, else
// the kind of values it keeps; its collation, NOT NULL and key), a collation SQLite lacks, a table
// with a CHECK, a computed column, a query or a conflict clause of its own, a default other than
// ours, an index over expressions, an index on a table of ours that ours lacks (where `complete`: the
// start-up update fills such tables, and an older database the program upgrades may bring indexes
// the upgrade drops), a counter at its end, more tables or columns of its own than a later version
// could bring. Tables of its own (a later version's) are taken when they are plain. Empty when nothing
// does.
QString foreignSchemaFault(const ForeignSchema& found, Database& ours, bool complete);

// For a connection to a file from outside, until it closes: a statement that runs past some hundred
// million of SQLite's steps is ended with a fault in the program's words, and no text or blob may
// grow past 64 MB (a file's own SQL may ask for endless or enormous work).
void limitForOutsideFile(Database& db);
// How many connections so limited are open (a connection leaves the count as it closes).
std::size_t limitedOutsideConnections();

} // namespace vz::sql
