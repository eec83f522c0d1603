/*
 * Swaps a folder's contents table for an empty template and carries the old rows over, by way of a
 * copy named ZmistO in the same folder. The order matters: the table is closed, copied aside,
 * replaced, and only then reopened to take the rows.
 */
#include "framework/contents/ZmistCarry.h"

#include "framework/files/Folders.h"
#include "framework/data/RowWriters.h"
#include "platform/FileLookup.h"

using namespace Qt::StringLiterals;

namespace vz {

void RenewZmist(tBaseForm& owner, const QString& workDir, const QString& templatesDir, data::DataSet& zmist,
                data::DataSet& scratch, data::TableCommand& command, int maxRows)
{
    const files::Path folder = files::toPath(workDir);
    // The files under this data set are about to be copied and replaced, so it must not stay open
    // on them.
    zmist.close();
    if (const auto dbf = files::findEntry(folder, u"Zmist.dbf"_s)) {
        const QString dir = Folders::AppendSlash(workDir);
        Folders::CopyFileDbf(files::fromPath(*dbf), dir + u"ZmistO.dbf"_s, false);
        if (const auto dbt = files::findEntry(folder, u"Zmist.dbt"_s))
            Folders::CopyFileDbf(files::fromPath(*dbt), dir + u"ZmistO.dbt"_s, false);
    }
    // The old table is safe in its copy before the template replaces it.
    Folders::CopyFilesInto({{u"Zmist.dbf"_s, templatesDir}, {u"Zmist.dbt"_s, templatesDir}}, workDir, true,
                           Folders::Laying::Fresh);

    if (!files::existsNoCase(folder, u"ZmistO.dbf"_s))
        return;
    zmist.setCommandText(u"select * from Zmist"_s);
    zmist.open();
    scratch.close();
    // The scratch data set is lent by the caller, so its record limit is put back and it is closed
    // on both ways out, success or exception.
    const int previousMax = scratch.maxRecords();
    scratch.setCommandText(u"select * from ZmistO"_s);
    scratch.setMaxRecords(maxRows);
    try {
        scratch.open();
        CopyRowsToTable(owner, zmist, scratch, command);
    } catch (...) {
        scratch.close();
        scratch.setMaxRecords(previousMax);
        throw;
    }
    scratch.close();
    scratch.setMaxRecords(previousMax);
}

} // namespace vz
