#pragma once
// Item 104 of the annual report from 2010: the replacements and additions of mortgage assets in
// the cover, one change per row, printed on landscape pages under part V's and the cover group's
// headings as the ticks of the earlier items ask; the assets excluded or included are asked for
// only by the kind of change. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZminy_ia {

const section::SectionSpec& record();

} // namespace vz::TfAZminy_ia
