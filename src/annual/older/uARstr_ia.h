#pragma once
// Item 42 of the older annual report ("22."): the register of mortgage assets behind the
// certificates, printed after the issues in their landscape section, which it closes. The section
// is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfARstr_ia {

const section::SectionSpec& record();

} // namespace vz::TfARstr_ia
