#pragma once
// Item 51 of the annual report from 2010: the other corporate-governance code the issuer follows,
// its approving body, the decision's date and the address of its text, in one row. It opens the
// corporate-governance report in the printout.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorp_kd {

const section::SectionSpec& record();

} // namespace vz::TfACorp_kd
