#pragma once
// Item 4.3 of the quarterly report: the components of the cost of goods sold, one per row of a grid, printed in the
// section the items before it opened. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQCvrp {

const section::SectionSpec& record();

} // namespace vz::TfQCvrp
