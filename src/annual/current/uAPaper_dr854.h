#pragma once
// Item 29 of the annual report from 2010: the issuer's other securities, one row per issue, its
// head printed even without rows; a table of an older layout is brought to the template on
// reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPaper_dr854 {

const section::SectionSpec& record();

} // namespace vz::TfAPaper_dr854
