#pragma once
// Item 103 of the annual report from 2010: the cover against the liabilities of each bond issue
// on every date its cover changed, one issue and date per row, printed on landscape pages under
// part V's and the cover group's headings as the ticks of the earlier items ask. The section is
// its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZob_ip {

const section::SectionSpec& record();

} // namespace vz::TfAZob_ip
