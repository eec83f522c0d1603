#pragma once
// Item 47 of the annual report from 2010: the significant transactions made, one per row of a
// grid, printed on landscape pages; rows also come from an interim report's Report.xml.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADeal_bc854 {

const section::SectionSpec& record();

} // namespace vz::TfADeal_bc854
