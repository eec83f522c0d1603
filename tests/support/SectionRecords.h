#pragma once
// Section records the tests make where an item's section is not built yet.

#include "framework/sections/SectionSpec.h"

namespace vz::support {

// A standard annual section over the one table `table` (class "TfTest" + table, captioned by the
// table's name), kept for the run.
const section::SectionSpec& AnnualTableRecord(const QString& table);

} // namespace vz::support
