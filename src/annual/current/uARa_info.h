#pragma once
// Item 5 of the annual report from 2010: the rating agencies, one per row, the country picked from
// the reference's countries; a table of an older shape (without KR_MSZ) is brought to the template
// on reading with its rows kept. The table's head prints even without rows. The section is its
// record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfARa_info {

const section::SectionSpec& record();

} // namespace vz::TfARa_info
