#pragma once
// Item 6 of the annual report from 2010: the issuer's court cases, one per row, the claims in a
// memo below the grid. A table of an older shape (without NZP) is brought to the template on
// reading with its rows kept; the head prints even without rows, on a landscape page; nothing
// comes over from last year. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfASudsprv854 {

const section::SectionSpec& record();

} // namespace vz::TfASudsprv854
