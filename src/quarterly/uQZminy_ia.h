#pragma once
// Item 17.4 of the quarterly report: the replacements and additions of mortgage assets, one row per bond issue with its
// reasons in a memo; it always closes the landscape section of item 17. The section is its record alone: the generic
// section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZminy_ia {

const section::SectionSpec& record();

} // namespace vz::TfQZminy_ia
