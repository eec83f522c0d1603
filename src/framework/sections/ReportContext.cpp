/*
 * Resolves datasets through the report's data module, and builds a context from the global modules
 * and selection when none was handed over.
 */
#include "framework/sections/ReportContext.h"

#include "framework/data/DataModules.h"

namespace vz {

data::DataSet* ReportContext::dataSet(const QString& componentName) const
{
    // Null without a module; Section::dataSet turns a null into a PlatformError.
    return module ? module->ds(componentName) : nullptr;
}

ReportContext ReportContext::standard(Kind kind)
{
    // The year stays 0, so Section::reportYear leaves an unset ZvitGod to EnsureKey.
    ReportContext c;
    c.kind = kind;
    const auto from = [&c](ReportDataModule& dm, data::DataSet* contents, data::DbfConnection* old) {
        c.module = &dm;
        c.contents = contents;
        c.command = dm.ADOCommand1;
        c.oldReport = old;
        c.reference = dm.adocReference;
    };
    if (kind == Kind::Annual)
        from(dmAnnual(), dmAnnual().adodsToc, dmAnnual().adocOldRik);
    else
        from(dmQuarter(), dmQuarter().adodsZmist, dmQuarter().adocOldKvartal);
    c.selection = Selection::instance().values();
    c.workDir = c.selection.WorkDir;
    return c;
}

} // namespace vz
