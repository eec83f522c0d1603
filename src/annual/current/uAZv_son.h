#pragma once
// Item 32 of the annual report from 2010: the report on the state of a real-estate object when
// target bonds are redeemed with housing, one text. Its printout is never empty. The section is
// its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZv_son {

const section::SectionSpec& record();

} // namespace vz::TfAZv_son
