#include "statements/general/StatementMigration.h"

#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/data/RowWriters.h"
#include "framework/files/StagedFolder.h"
#include "framework/sections/TableUpgrade.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"

#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

namespace fs = std::filesystem;

struct Migrated {
    const char* table;
    bool memo;
};

// In the order they are converted; Vk73k2 and the notes keep their structure.
constexpr Migrated kMigrated[] = {
    {"Bp73_a", true}, {"Bp73_p", false}, {"Bp73k_a", true}, {"Bp73k_p", false}, {"Fp73", true}, {"Fp73k", true},
    {"Rk73_1", true}, {"Rk73_2", true},  {"Rk73k_1", true}, {"Rk73k_2", true},  {"Vk73", true}, {"Vk73k", true},
};

// The indirect cash flow's older lines and the current lines their values now belong to.
constexpr std::pair<const char*, const char*> kMovedLines[] = {
    {"3571", "3561"}, {"3572", "3562"}, {"3573", "3563"}, {"3574", "3564"}, {"3576", "3566"}, {"3577", "3567"},
};
constexpr const char* kCashFlowColumns[] = {"03", "04", "05", "06"};

const QString kConsolidatedEquity2 = u"Vk73k2"_s;

void removeAside(const fs::path& dir)
{
    for (const Migrated& m : kMigrated)
        RemoveSetAsideTable(dir, QLatin1String(m.table));
}

// The older lines' values of the indirect cash flow under their current codes.
void moveOlderCashFlowLines(const QString& table, data::DataSet& target, data::DataSet& source,
                            data::TableCommand& command)
{
    for (const auto& [older, current] : kMovedLines)
        for (const char* column : kCashFlowColumns) {
            const QString from = u"RK%1_%2"_s.arg(QLatin1String(older), QLatin1String(column));
            const QString to = u"RK%1_%2"_s.arg(QLatin1String(current), QLatin1String(column));
            const auto old = source.findField(from);
            if (old && !old->isNull() && target.findField(to))
                command.updateField(table, to, old->asFloat());
        }
    target.refresh();
}

bool holdsMovedLines(const QString& table)
{
    return table.compare(u"Rk73_2"_s, Qt::CaseInsensitive) == 0
        || table.compare(u"Rk73k_2"_s, Qt::CaseInsensitive) == 0;
}

// An older table read where it lies, before anything is staged, so that a fault names the
// user's file: it must be there, whole (a table read only in part would lose the rest of its
// values in the new one), and no link (the conversion replaces it).
void checkReadable(const fs::path& folder, const QString& table)
{
    const auto file = files::findEntry(folder, table + u".dbf"_s);
    if (!file)
        throw PlatformError(u"Файл не знайдено"_s);
    dbf::refuseSymbolicLink(*file);
    if (const auto memo = files::findEntry(folder, table + u".dbt"_s))
        dbf::refuseSymbolicLink(*memo);
    data::DbfConnection conn(u"adocTryTable"_s);
    conn.setFolder(folder);
    conn.open();
    data::DataSet tryTable(u"adodsTryTable"_s);
    tryTable.setConnection(&conn);
    tryTable.setCommandText(u"select * from "_s + table);
    tryTable.open();
    if (!tryTable.problems().isEmpty())
        throw PlatformError(tryTable.problems().join(u"; "_s));
}

// One table, in the staged copy of the folder: its old files set aside, the template laid in
// their place and the old row carried into it.
void MigrateTable(const Migrated& m, const fs::path& stage, const fs::path& templates, const data::FieldValues& key)
{
    const QString table = QLatin1String(m.table);
    const auto dbf = files::findEntry(stage, table + u".dbf"_s);
    if (!dbf)
        throw PlatformError(u"Файл не знайдено"_s);
    QStringList templateFiles{table + u".dbf"_s};
    if (m.memo)
        templateFiles << table + u".dbt"_s;
    LayTemplateOverTable(stage, files::fromPath(dbf->filename()), table, templateFiles, templates);

    data::DbfConnection conn(u"adocFinzvit73"_s);
    conn.setFolder(stage);
    conn.open();
    data::TableCommand command(conn);
    data::DataSet source(u"adodsTempTable"_s);
    source.setConnection(&conn);
    source.setCommandText(u"select * from _"_s + table);
    source.open();
    data::DataSet target(disknames::dataSetOf(table));
    target.setConnection(&conn);
    target.setCommandText(u"select * from "_s + table);
    target.open();
    source.first();
    WriteRecordToTable(key, target, source, command);
    if (holdsMovedLines(table))
        moveOlderCashFlowLines(table, target, source, command);
}

} // namespace

bool HasOlderStatementTables(const QString& reportDir)
{
    const auto table = files::findEntry(files::toPath(reportDir), u"Bp73_a.dbf"_s);
    if (!table)
        return false;
    return dbf::Table::open(*table).fieldIndex(u"KATOTTG"_s) < 0;
}

void MigrateStatementTables(const QString& reportDir, const QString& templatesDir, const QString& edrpou, int year,
                            int quarter, bool annual)
{
    const fs::path folder = files::toPath(reportDir);
    const fs::path templates = files::toPath(templatesDir);
    data::FieldValues key{{u"e_edrpou"_s, edrpou}, {u"zvit_god"_s, year}};
    if (!annual)
        key.append({u"zvit_kv"_s, quarter});

    QStringList tableFiles{kConsolidatedEquity2 + u".dbf"_s};
    for (const Migrated& m : kMigrated) {
        tableFiles << QLatin1String(m.table) + u".dbf"_s;
        if (m.memo)
            tableFiles << QLatin1String(m.table) + u".dbt"_s;
    }
    // Names the table being converted when the conversion stops.
    const auto failed = [&](const QString& table, const QString& why) {
        const auto file = files::findEntry(folder, table + u".dbf"_s);
        const QString shown =
            file ? files::fromPath(*file) : files::fromPath(folder / files::toPath(table + u".dbf"_s));
        return PlatformError(
            faults::fileFault(u"Не вдалося перетворити таблицю фінансової звітності до нової структури"_s, shown, why));
    };

    QString current;
    try {
        for (const Migrated& m : kMigrated) {
            current = QLatin1String(m.table);
            checkReadable(folder, current);
        }
        current = QLatin1String(kMigrated[0].table);
        StagedFolder staged(reportDir, tableFiles);
        const fs::path stage = files::toPath(staged.path());
        for (const Migrated& m : kMigrated) {
            current = QLatin1String(m.table);
            MigrateTable(m, stage, templates, key);
        }
        current = kConsolidatedEquity2;
        const QString equity2 = kConsolidatedEquity2 + u".dbf"_s;
        if (!files::findEntry(stage, equity2) && !Folders::myCopyFile(equity2, templatesDir, staged.path(), true))
            throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s,
                                                  files::fromPath(templates / files::toPath(equity2)),
                                                  u"Файл не знайдено"_s));
        removeAside(stage);
        staged.commit();
    } catch (const PlatformError& e) {
        throw failed(current, e.message());
    }
    removeAside(folder); // what an earlier, broken-off conversion left
}

} // namespace vz::finzvit
