#pragma once
// Item 112 of the annual report (26 of the older edition): the net asset value of each fund at the
// end of the period. Last year's table comes over as its files, whole or not at all, and the item
// is ticked only when they brought a row. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACha_fon {

const section::SectionSpec& record();

} // namespace vz::TfACha_fon
