/*
 * Records the rows of the five report modules' datasets and moves their folder connections onto a
 * staged copy, so a change over many tables can be undone just by leaving scope. The constructor
 * records first and moves the connections last; the destructor undoes both unless commit() ran to
 * its end. The object must therefore exist before the first table is written.
 */
#include "framework/data/StagedReport.h"

#include "framework/data/DataModules.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"

#include <filesystem>

namespace vz {

namespace {

// The modules that hold the open report's tables: the report kinds' and the statements'.
QList<DataModule*> reportModules()
{
    if (!DataModules::exist())
        return {};
    return {&dmQuarter(), &dmAnnual(), &dmFinzvit73(), &dmFinzvit48(), &dmFinzvitISB()};
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // The file system decides, so two spellings of one folder match; an error, such as a missing
    // folder, counts as no match.
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

StagedReport::StagedReport(const QString& folder) : folder_(folder), stage_(folder)
{
    const files::Path dir = files::toPath(folder);
    for (DataModule* module : reportModules()) {
        for (data::DataSet* ds : module->dataSets())
            kept_.append({ds, ds->keep()});
        for (data::Connection* c : module->connections())
            if (auto* dbf = qobject_cast<data::DbfConnection*>(c); dbf && sameFolder(dbf->folder(), dir))
                moved_.append(dbf);
    }
    pointConnections(true);
}

StagedReport::~StagedReport()
{
    if (committed_)
        return;
    pointConnections(false);
    for (const auto& [ds, kept] : std::as_const(kept_))
        ds->restore(*kept);
}

void StagedReport::pointConnections(bool atStage)
{
    if (pointed_ == atStage)
        return;
    pointed_ = atStage;
    // Only the folder changes: the datasets keep their rows, whose record numbers are the copies'.
    const files::Path to = files::toPath(atStage ? stage_.path() : folder_);
    for (data::DbfConnection* c : std::as_const(moved_)) {
        const bool open = c->isOpen();
        c->setFolder(to);
        if (open)
            c->open();
    }
}

void StagedReport::commit()
{
    // The connections leave the stage before its files are put in place. If stage_.commit()
    // throws, committed_ stays false and the destructor still restores the rows.
    pointConnections(false);
    stage_.commit();
    committed_ = true;
}

} // namespace vz
