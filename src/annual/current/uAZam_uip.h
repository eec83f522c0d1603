#pragma once
// Item 108 of the annual report from 2010: the contracts with managers of the mortgage cover or
// assets, the one contracted and the one whose contract ended, one row each, on a landscape page
// under part V's and the fund chapter's headings that its head always prints. Its check names a
// missing number in the list and tells every other finding in a warning box of its own, each one
// failing the section; a date before 01.01.1991 lies beyond what is possible. The section is its
// record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZam_uip {

const section::SectionSpec& record();

} // namespace vz::TfAZam_uip
