#pragma once
// The contents marks of a report folder kept over a new contents table: what the contents builders
// of the quarterly and the older annual report do before they lay the other templates.

#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"

#include <QString>

namespace vz {

class tBaseForm;

// Zmist.dbf and Zmist.dbt of `workDir` become ZmistO.dbf and ZmistO.dbt (replaced), a fresh Zmist
// comes from `templatesDir` (replacing), and when the folder holds ZmistO.dbf its rows (the first
// `maxRows`, 0 for all) are copied into Zmist with CopyRowsToTable through `command`: `zmist` is
// reopened on Zmist, `scratch` is opened on ZmistO and closed again. Copies that fail do nothing;
// without ZmistO the empty template stays. Throws PlatformError when a table cannot be read or
// refuses a row.
void RenewZmist(tBaseForm& owner, const QString& workDir, const QString& templatesDir, data::DataSet& zmist,
                data::DataSet& scratch, data::TableCommand& command, int maxRows = 0);

} // namespace vz
