#pragma once
// Item 30 of the annual report from 2010: the issuer's derivative securities, one row per issue,
// its head printed even without rows; a table of an older layout is brought to the template on
// reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPohidcp854 {

const section::SectionSpec& record();

} // namespace vz::TfAPohidcp854
