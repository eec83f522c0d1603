#pragma once
// Item 20 of the annual report from 2010: the cost of sales by cost item, one row each. The
// section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACvrp {

const section::SectionSpec& record();

} // namespace vz::TfACvrp
