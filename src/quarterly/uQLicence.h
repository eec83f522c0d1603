#pragma once
// Item 2 of the quarterly report: the licences for particular kinds of business activity, one licence per row of a
// grid. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQLicence {

const section::SectionSpec& record();

} // namespace vz::TfQLicence
