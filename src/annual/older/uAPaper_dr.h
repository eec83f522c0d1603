#pragma once
// The other securities whose issue is registered, one row per issue: the first of the other
// securities in part X, opening the part when neither the share issues nor the bonds are printed.
// The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPaper_dr {

const section::SectionSpec& record();

} // namespace vz::TfAPaper_dr
