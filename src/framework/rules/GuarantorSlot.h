#pragma once
// The guarantors' statements item of the quarterly report as its contents knows it: class, slot,
// caption, flag, item code, help topic and table. The quarterly contents and the guarantors' section
// both read it here, so neither repeats it.

#include "framework/sections/SectionSpec.h"

namespace vz {

// The item's identity as a record: until the guarantors' section is registered over it, a stand-in
// keeps its table (builtIn false).
const section::SectionSpec& GuarantorSlotRecord();

} // namespace vz
