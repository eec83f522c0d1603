#pragma once
// What both imports of regulator files share: their dates, the mapping of a row onto one of our
// tables, the safe loading of the file and the databases they write.

#include "platform/sql/SqlDatabase.h"
#include "platform/xml/XmlDocument.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vz::notices {

// A date of the file as yyyy-mm-dd, with or without "T00:00:00"; a null date for an empty text.
// Anything else throws PlatformError naming the text.
QDate XmlDate(const QString& text);
// The same date as the program shows it ("dd.mm.yyyy"); an empty text stays empty.
QString XmlDateToDisplayDate(const QString& text);

// The columns and values of one insert, in the order of the statement.
struct InsertLists {
    QStringList columns; // our own table's column names
    QVariantList values;

    bool has(const QString& column) const; // without regard to case
    // Appends the pair unless the column is there already (the first value stands).
    void add(const QString& column, const QVariant& value);
    void append(const InsertLists& other);
    // "insert into <table> (...) values (?, ...)"; the table is one of the program's own names.
    void insertInto(sql::Database& db, const QString& table) const;
};

// The row's attributes that name a column of `table` (without regard to case), in document
// order, each value converted by the column's declared type: numbers read with a decimal comma or
// point, dates by XmlDate, anything else as text. The column takes our table's spelling;
// `synonyms` maps an attribute name (upper case) onto a column of another name. An attribute that
// its column cannot take, or a second attribute for a column, throws PlatformError naming both.
InsertLists BuildInsertLists(const xml::Element& row, const QList<sql::ColumnInfo>& columns,
                             const QList<std::pair<QString, QString>>& synonyms = {});

// The file as a document, parsed safely (no DTD, no entities, no network). Nullopt when the file
// is missing (nothing said) or could not be read (its warning shown).
std::optional<xml::Document> LoadImportFile(const QString& fileName);

// The first `z:row`-like child element of `e`; null when it has none.
xml::Element FirstRow(const xml::Element& e);

// The databases with the program's password; throws PlatformError when one cannot be opened.
void OpenReferenceDb(sql::Database& db);
void OpenOsoblyvaDb(sql::Database& db);

// The warning box of the imports; `detail`, when given, follows on a line of its own.
void ImportWarning(const QString& text, const QString& detail = {});

} // namespace vz::notices
