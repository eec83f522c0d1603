#include "framework/sections/TableUpgrade.h"

#include "framework/data/RowWriters.h"
#include "framework/sections/SectionSpec.h"
#include "framework/files/StagedFolder.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

namespace fs = std::filesystem;

// Whether the stored table, of these fields, has its template's shape already.
bool tableUpgradeCurrent(const QList<dbf::FieldDef>& fields, const section::TableSpec& spec)
{
    const bool probed = std::any_of(fields.cbegin(), fields.cend(), [&spec](const dbf::FieldDef& f) {
        return f.name.compare(spec.upgradeProbe, Qt::CaseInsensitive) == 0;
    });
    return probed != spec.upgradeWhenPresent;
}

// Whether a field of the stored table keeps less than the template's field of that name: a
// shorter text, fewer whole digits or decimals, or a number where the template keeps a text.
bool keepsLess(const dbf::FieldDef& stored, const dbf::FieldDef& templ)
{
    const bool number = stored.type == 'N' || stored.type == 'F';
    if (templ.type == 'C' && number)
        return true;
    if (templ.type != stored.type && !(number && (templ.type == 'N' || templ.type == 'F')))
        return false;
    if (templ.type == 'C')
        return templ.width > stored.width;
    if (number)
        return templ.decimals > stored.decimals || templ.width - templ.decimals > stored.width - stored.decimals;
    return false;
}

// Whether the stored table is its template's shape with some field kept narrower, as an earlier
// version of the program laid it: the same fields by name, none a text the template keeps
// shorter (its rows could not all go in), and at least one field that keeps less. A table of
// another shape (an older layout, laid from another template) is the probe's to judge.
bool narrowerThanTemplate(const QList<dbf::FieldDef>& stored, const fs::path& templ)
{
    const QList<dbf::FieldDef> wanted = dbf::Table::readFields(templ);
    if (stored.size() != wanted.size())
        return false;
    bool less = false;
    for (const dbf::FieldDef& w : wanted) {
        const auto s = std::find_if(stored.cbegin(), stored.cend(), [&w](const dbf::FieldDef& f) {
            return f.name.compare(w.name, Qt::CaseInsensitive) == 0;
        });
        if (s == stored.cend())
            return false;
        if (s->type == 'C' && w.type == 'C' && s->width > w.width)
            return false;
        less = less || keepsLess(*s, w);
    }
    return less;
}

void tableUpgradeCopyOrThrow(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s, files::fromPath(from), faults::reason(ec)));
}

void renameOrThrow(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, files::fromPath(to), faults::reason(ec)));
}

// The name the older files are set aside under.
QString asideOf(const QString& table, const QString& aside)
{
    return section::TableSpec{.table = table, .upgradeAside = aside}.asideName();
}

// The memo file beside a table file, spelt as the table's own name is.
QString memoNameOf(const QString& dbfName)
{
    const bool upper = dbfName.endsWith(u".DBF"_s);
    return dbfName.chopped(4) + (upper ? u".DBT"_s : u".dbt"_s);
}

// Done in a staged copy of the table's files: set aside, template laid, rows copied. The report
// folder itself is touched only by the commit.
void upgradeStaged(tBaseForm& form, const section::TableSpec& spec, const QString& reportDir,
                   const fs::path& templates, const QString& dbfName)
{
    const QString aside = spec.asideName();
    StagedFolder staged(reportDir, {dbfName, memoNameOf(dbfName)});
    const fs::path stage = files::toPath(staged.path());
    LayTemplateOverTable(stage, dbfName, spec.table, spec.files(), templates, aside);

    int rows = 0;
    {
        data::DbfConnection conn(u"adocUpgrade"_s);
        conn.setFolder(stage);
        conn.open();
        data::DataSet old(u"adodsTempTable"_s);
        old.setConnection(&conn);
        old.setCommandText(u"select * from "_s + aside);
        old.open();
        rows = old.recordCount();
        data::DataSet fresh(spec.dataSetName());
        fresh.setConnection(&conn);
        fresh.setCommandText(u"select * from "_s + spec.table);
        fresh.open();
        CopyRowsFromOldTable(form, fresh, old, spec.upgradeSkip, {});
        fresh.close();
        fresh.open();
        if (fresh.recordCount() != rows)
            throw PlatformError(u"до нової таблиці перенесено %1 з %2 рядків"_s.arg(fresh.recordCount()).arg(rows));
    }
    RemoveSetAsideTable(stage, spec.table, aside);
    staged.commit();
}

} // namespace

bool NeedsUpgrade(const section::TableSpec& spec, const QString& reportDir, const QString& templatesDir)
{
    const auto table = files::findEntry(files::toPath(reportDir), spec.table + u".dbf"_s);
    if (!table || (spec.upgradeProbe.isEmpty() && templatesDir.isEmpty()))
        return false;
    // The table's fields alone are read, once for both questions.
    const QList<dbf::FieldDef> fields = dbf::Table::readFields(*table);
    if (!spec.upgradeProbe.isEmpty() && !tableUpgradeCurrent(fields, spec))
        return true;
    if (templatesDir.isEmpty())
        return false;
    const auto templ = files::findEntry(files::toPath(templatesDir), spec.table + u".dbf"_s);
    return templ && narrowerThanTemplate(fields, *templ);
}

bool UpgradeTableToTemplate(tBaseForm& form, const section::TableSpec& spec, const QString& reportDir,
                            const QString& templatesDir)
{
    if (!NeedsUpgrade(spec, reportDir, templatesDir))
        return false;
    const fs::path folder = files::toPath(reportDir);
    const auto table = files::findEntry(folder, spec.table + u".dbf"_s);
    try {
        upgradeStaged(form, spec, reportDir, files::toPath(templatesDir), files::fromPath(table->filename()));
    } catch (const PlatformError& e) {
        throw PlatformError(faults::fileFault(u"Не вдалося оновити таблицю за новим зразком"_s,
                                              files::fromPath(*table), e.message()));
    }
    RemoveSetAsideTable(folder, spec.table, spec.asideName()); // what an earlier, broken-off upgrade left
    return true;
}

void LayTemplateOverTable(const fs::path& stage, const QString& dbfName, const QString& table,
                          const QStringList& templateFiles, const fs::path& templatesDir, const QString& asideName)
{
    const QString memoName = memoNameOf(dbfName);
    const QString aside = asideOf(table, asideName);
    renameOrThrow(stage / files::toPath(dbfName), stage / files::toPath(aside + u".dbf"_s));
    if (const auto memo = files::findEntry(stage, memoName))
        renameOrThrow(*memo, stage / files::toPath(aside + u".dbt"_s));
    for (const QString& file : templateFiles) {
        const auto from = files::findEntry(templatesDir, file);
        if (!from)
            throw PlatformError(faults::fileFault(u"Не знайдено шаблон таблиці"_s,
                                                  files::fromPath(templatesDir / files::toPath(file)),
                                                  u"Файл не знайдено"_s));
        const bool isMemo = file.endsWith(u".dbt"_s, Qt::CaseInsensitive);
        tableUpgradeCopyOrThrow(*from, stage / files::toPath(isMemo ? memoName : dbfName));
    }
}

void RemoveSetAsideTable(const fs::path& dir, const QString& table, const QString& aside)
{
    for (const QString& ext : {u".dbf"_s, u".dbt"_s})
        if (const auto file = files::findEntry(dir, asideOf(table, aside) + ext)) {
            std::error_code ec;
            fs::remove(*file, ec);
        }
}

} // namespace vz
