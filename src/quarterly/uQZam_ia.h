#pragma once
// Item 17.1 of the quarterly report: the replacements of mortgage assets in the mortgage cover, one row per bond issue;
// its head opens the landscape section of item 17. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZam_ia {

const section::SectionSpec& record();

} // namespace vz::TfQZam_ia
