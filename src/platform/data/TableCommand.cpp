#include "platform/data/TableCommand.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/FieldValues.h"
#include "platform/dbf/DbfTable.h"

#include <system_error>

namespace vz::data {

namespace {

dbf::Table openTable(DbfConnection& conn, const QString& table)
{
    if (!files::isPlainFileName(table))
        throw PlatformError(faults::notATableName(table));
    if (!conn.isOpen())
        conn.open();
    const Path file = conn.tableFile(table);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw PlatformError(QStringLiteral("Таблицю \"%1\" не знайдено в папці \"%2\"")
                                .arg(table, files::fromPath(conn.folder())));
    return dbf::Table::open(file, true);
}

int fieldOf(const dbf::Table& t, const QString& table, const QString& field)
{
    const int i = t.fieldIndex(field);
    if (i < 0)
        throw PlatformError(QStringLiteral("Таблиця \"%1\" не має поля \"%2\"").arg(table, field));
    return i;
}

} // namespace

void TableCommand::insertRow(const QString& table, const FieldValues& values)
{
    dbf::Table t = openTable(conn_, table);
    const QList<dbf::FieldDef>& defs = t.fields();
    QVariantList rec;
    for (qsizetype i = 0; i < defs.size(); ++i)
        rec.append(QVariant());
    // Every value is checked before the record is written, so a refused value adds nothing.
    for (const auto& [name, value] : values) {
        const int i = fieldOf(t, table, name);
        rec[i] = values::toDbf(defs[i], value);
    }
    t.appendRecord(rec);
    t.close();
}

void TableCommand::updateField(const QString& table, const QString& field, const QVariant& value)
{
    dbf::Table t = openTable(conn_, table);
    const int f = fieldOf(t, table, field);
    const QVariant v = values::toDbf(t.fields()[f], value);
    const int n = t.recordCount();
    for (int r = 0; r < n; ++r)
        if (!t.isDeleted(r))
            t.setValue(r, f, v);
    t.close();
}

void TableCommand::deleteRows(const QString& table)
{
    dbf::Table t = openTable(conn_, table);
    t.zap();
    t.close();
}

} // namespace vz::data
