#pragma once
// Item 102 of the annual report from 2010: the size of each bond issue's mortgage cover against
// its liabilities, one issue per row, printed on landscape pages; its head opens the cover's
// group, and part V's heading comes before it when no earlier item of the part is ticked. The
// section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfARozm_ip {

const section::SectionSpec& record();

} // namespace vz::TfARozm_ip
