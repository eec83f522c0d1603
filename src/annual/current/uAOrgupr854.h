#pragma once
// Item 8 of the annual report from 2010: the issuer's governing and supervisory bodies, one per
// row, their compositions in memos below the grid; its head opens chapter 2 and prints even
// without rows. A table of an older shape (without NZP) is brought to the template on reading
// with its rows kept. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAOrgupr854 {

const section::SectionSpec& record();

} // namespace vz::TfAOrgupr854
