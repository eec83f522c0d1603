#pragma once
// The security of the issuer's debt-securities issues in the older annual report, one row per
// issue: the issue, the kind of security, the guarantor and the amount. An earlier table without
// SUM_ZAB is brought to the template, the guarantor's address left behind (and never carried
// over). The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAGar_to {

const section::SectionSpec& record();

} // namespace vz::TfAGar_to
