#pragma once
// Item 7 of the annual report from 2010: the penalties imposed on the issuer, one per row, the
// ground and the execution in memos below the grid. A table of an older shape (without SF_NSC) is
// brought to the template on reading with its rows kept; the head prints even without rows, on a
// landscape page; nothing comes over from last year. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAShtraf854 {

const section::SectionSpec& record();

} // namespace vz::TfAShtraf854
