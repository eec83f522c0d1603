#pragma once
// Item 8 of the quarterly report: the decisions on significant transactions, one decision per row of a grid. The
// section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQDeal_bc {

const section::SectionSpec& record();

} // namespace vz::TfQDeal_bc
