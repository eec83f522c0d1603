#pragma once
// Item 113 of the annual report (27 of the older edition): the rules of each fund, a row of the
// institution's and the fund's names with the rules' text. Its check asks for the rules of the row
// the window stands on. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPrav_Fon {

const section::SectionSpec& record();

} // namespace vz::TfAPrav_Fon
