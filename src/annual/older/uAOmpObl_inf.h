#pragma once
// The local-loan bonds of the issuer's annual information, one row per issue: the issue, the use
// of the funds, the markets, the income paid and the redemption. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAOmpObl_inf {

const section::SectionSpec& record();

} // namespace vz::TfAOmpObl_inf
