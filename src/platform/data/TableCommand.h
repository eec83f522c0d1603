#pragma once
// The operations that the program runs over report tables, each a named verb; values never
// become text of a statement.

#include "platform/data/Connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace vz::data {

using FieldValues = QList<QPair<QString, QVariant>>;

class TableCommand {
public:
    explicit TableCommand(DbfConnection& connection) : conn_(connection) {}

    // Appends one row; fields not named stay blank. Throws PlatformError when the table is
    // missing, a field is unknown or a value does not fit its field.
    void insertRow(const QString& table, const FieldValues& values);
    // Sets one field in every row of the table.
    void updateField(const QString& table, const QString& field, const QVariant& value);
    // Removes every row of the table.
    void deleteRows(const QString& table);

private:
    DbfConnection& conn_;
};

} // namespace vz::data
