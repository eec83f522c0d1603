#pragma once
// Item 13 of the quarterly report: each change of the issuer's manager under a management contract, one per
// row of a grid, printed on a landscape page whose address and licence columns join several fields. The
// section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZam_upr {

const section::SectionSpec& record();

} // namespace vz::TfQZam_upr
