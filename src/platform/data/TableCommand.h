#pragma once
// The operations that the program runs over report tables, each a named verb; values never
// become text of a statement.

#include "platform/data/Connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace vz::dbf {
class Table;
struct FieldDef;
}

namespace vz::data {

using FieldValues = QList<QPair<QString, QVariant>>;

class TableCommand;

// The fields that many inserts into one table give values for, named once: the names are looked
// up in the table once per batch, not once a row.
class InsertFields {
public:
    explicit InsertFields(QStringList names) : names_(std::move(names)) {}
    const QStringList& names() const { return names_; }

private:
    friend class TableCommand;
    QStringList names_;
    mutable QList<int> index_;     // of each name in the batch's table; -1 when it has none
    mutable const TableCommand* resolvedBy_ = nullptr; // the command and batch they were looked up in
    mutable quint64 resolvedIn_ = 0;
    mutable QVariantList record_; // the record of the last row given, its storage used for the next
};

class TableCommand {
public:
    explicit TableCommand(DbfConnection& connection);
    ~TableCommand();

    // Appends one row; fields not named stay blank. Throws PlatformError when the table is
    // missing, a field is unknown or a value does not fit its field.
    void insertRow(const QString& table, const FieldValues& values);
    // The same with the value of each of `fields` in their order; an invalid QVariant leaves its
    // field out, as a field not named.
    void insertRow(const QString& table, const InsertFields& fields, const QVariantList& values);
    // Sets one field in every row of the table.
    void updateField(const QString& table, const QString& field, const QVariant& value);
    // Removes every row of the table.
    void deleteRows(const QString& table);
    // The fields of the table (its batch's, while one is open). Throws PlatformError when the
    // table is missing.
    QList<dbf::FieldDef> fieldsOf(const QString& table);

    // Between beginBatch and endBatch the operations on `table` share one open table, written once
    // at endBatch (which throws what the write throws): a writer of many rows reads and writes the
    // table once, not once a row. Operations on other tables go on as before; a table that cannot
    // be opened gets no batch, so each operation reports that itself. A batch that is not ended
    // (an exception on the way) is written when the next one begins or the command goes.
    // `written`, when given, gets the batch's table once it is written and before it is closed,
    // so the rows written can be read back from memory (not when there was no batch).
    void beginBatch(const QString& table);
    void endBatch(const std::function<void(const dbf::Table&)>& written = {});

private:
    template <typename F>
    void withTable(const QString& table, F&& f);

    DbfConnection& conn_;
    QString batchTable_;
    std::unique_ptr<dbf::Table> batch_;
    quint64 batchNo_ = 0; // counts the batches begun
};

// The batch of `table` for one scope: ended by commit(), or (on an exception) when the scope ends.
class TableBatch {
public:
    TableBatch(TableCommand& command, const QString& table) : command_(command) { command_.beginBatch(table); }
    ~TableBatch();
    TableBatch(const TableBatch&) = delete;
    TableBatch& operator=(const TableBatch&) = delete;
    void commit(const std::function<void(const dbf::Table&)>& written = {}) { command_.endBatch(written); }

private:
    TableCommand& command_;
};

} // namespace vz::data
