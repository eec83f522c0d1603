#pragma once
// Item 17 of the annual report from 2010: the net asset value against the share capital, for the
// report period and the one before, with two ratios and a conclusion. The section is its record
// alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAChaktivy {

const section::SectionSpec& record();

} // namespace vz::TfAChaktivy
