#pragma once
// Tables of a report folder as the tests fill and read them: through a dataset of their own, as
// the program's datasets do.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vz::support {

using Row = QMap<QString, QVariant>; // field name in capitals -> value

// A table of the test's own making, "NAME C 20" per field.
void createTable(const QString& dir, const QString& table, const QStringList& fields);

// A dataset on one table of a folder.
class FolderSet {
public:
    FolderSet(const QString& dir, const QString& table, const QString& component = {});
    data::DbfConnection conn{QStringLiteral("adocTest")};
    data::DataSet ds;
};

// The rows appended to the table and applied.
void writeRows(const QString& dir, const QString& table, const QList<Row>& rows);
QList<Row> readRows(const QString& dir, const QString& table);

// The row's values as text, blank values (null, or a text that reads empty) as "", for readable
// comparisons.
QMap<QString, QString> texts(const Row& row);

} // namespace vz::support
