#pragma once
// The quarterly report's account of the state of a real-estate object, for issuers of target bonds met by
// handing over housing under construction: one memo, printed under its title. The section is its record
// alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZv_son {

const section::SectionSpec& record();

} // namespace vz::TfQZv_son
