#pragma once
// The persons whose services the issuer uses, one row per provider with its licence and location;
// a provider abroad is asked no region nor postcode. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAObslug {

const section::SectionSpec& record();

} // namespace vz::TfAObslug
