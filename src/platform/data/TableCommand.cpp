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

[[noreturn]] void refuseField(const QString& table, const QString& field)
{
    throw PlatformError(QStringLiteral("Таблиця \"%1\" не має поля \"%2\"").arg(table, field));
}

int fieldOf(const dbf::Table& t, const QString& table, const QString& field)
{
    const int i = t.fieldIndex(field);
    if (i < 0)
        refuseField(table, field);
    return i;
}

QList<int> indicesOf(const dbf::Table& t, const QStringList& names)
{
    QList<int> out;
    out.reserve(names.size());
    for (const QString& name : names)
        out.append(t.fieldIndex(name));
    return out;
}

void insertInto(dbf::Table& t, const QString& table, const FieldValues& values)
{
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
}

// `rec` is the record's values as the table takes them, kept from one row to the next (so a batch
// of rows allocates it once): every field blank, then each value given in its field.
void insertInto(dbf::Table& t, const QString& table, const QStringList& names, const QList<int>& index,
                const QVariantList& values, QVariantList& rec)
{
    const QList<dbf::FieldDef>& defs = t.fields();
    if (rec.size() != defs.size())
        rec = QVariantList(defs.size());
    QVariant* out = rec.data();
    for (qsizetype f = 0; f < defs.size(); ++f)
        out[f] = QVariant();
    // In the order given, as with named values: the first value refused is the one reported.
    for (qsizetype i = 0; i < values.size() && i < names.size(); ++i) {
        if (!values[i].isValid())
            continue;
        const int f = index[i];
        if (f < 0)
            refuseField(table, names[i]);
        out[f] = values::toDbf(defs[f], values[i]);
    }
    t.appendRecord(rec);
}

} // namespace

TableCommand::TableCommand(DbfConnection& connection) : conn_(connection) {}

TableCommand::~TableCommand()
{
    try {
        endBatch();
    } catch (const PlatformError&) {
        // A destructor cannot report; a writer that keeps its rows ends its batch itself.
    }
}

void TableCommand::beginBatch(const QString& table)
{
    endBatch();
    try {
        batch_ = std::make_unique<dbf::Table>(openTable(conn_, table));
        batchTable_ = table;
        ++batchNo_;
    } catch (const PlatformError&) {
        // No batch: each operation opens the table and reports why it cannot, as without one.
    }
}

void TableCommand::endBatch(const std::function<void(const dbf::Table&)>& written)
{
    std::unique_ptr<dbf::Table> t = std::move(batch_);
    batchTable_.clear();
    if (!t)
        return;
    if (written) {
        t->flush();
        written(*t);
    }
    t->close();
}

template <typename F>
void TableCommand::withTable(const QString& table, F&& f)
{
    if (batch_ && table.compare(batchTable_, Qt::CaseInsensitive) == 0) {
        f(*batch_);
        return;
    }
    dbf::Table t = openTable(conn_, table);
    f(t);
    t.close();
}

TableBatch::~TableBatch()
{
    try {
        command_.endBatch();
    } catch (const PlatformError&) {
        // Only reached on the way out of a failure, which is what gets reported.
    }
}

void TableCommand::insertRow(const QString& table, const FieldValues& values)
{
    withTable(table, [&](dbf::Table& t) { insertInto(t, table, values); });
}

void TableCommand::insertRow(const QString& table, const InsertFields& fields, const QVariantList& values)
{
    withTable(table, [&](dbf::Table& t) {
        if (&t != batch_.get()) {
            QVariantList rec;
            insertInto(t, table, fields.names_, indicesOf(t, fields.names_), values, rec);
            return;
        }
        if (fields.resolvedBy_ != this || fields.resolvedIn_ != batchNo_) {
            fields.index_ = indicesOf(t, fields.names_);
            fields.resolvedBy_ = this;
            fields.resolvedIn_ = batchNo_;
        }
        insertInto(t, table, fields.names_, fields.index_, values, fields.record_);
    });
}

void TableCommand::updateField(const QString& table, const QString& field, const QVariant& value)
{
    withTable(table, [&](dbf::Table& t) {
        const int f = fieldOf(t, table, field);
        const QVariant v = values::toDbf(t.fields()[f], value);
        const int n = t.recordCount();
        for (int r = 0; r < n; ++r)
            if (!t.isDeleted(r))
                t.setValue(r, f, v);
    });
}

void TableCommand::deleteRows(const QString& table)
{
    withTable(table, [](dbf::Table& t) { t.zap(); });
}

QList<dbf::FieldDef> TableCommand::fieldsOf(const QString& table)
{
    QList<dbf::FieldDef> out;
    withTable(table, [&out](dbf::Table& t) { out = t.fields(); });
    return out;
}

} // namespace vz::data
