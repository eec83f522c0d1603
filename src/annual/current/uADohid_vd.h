#pragma once
// Item 42 of the annual report from 2010: the issuer's income by kind of activity, one kind per
// row of a grid. Its head opens part III and prints without rows; nothing comes over from last
// year. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADohid_vd {

const section::SectionSpec& record();

} // namespace vz::TfADohid_vd
