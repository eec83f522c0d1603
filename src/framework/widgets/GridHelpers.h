#pragma once
// Row moves and copies of the grid sections' up, down and copy buttons.

#include "platform/data/DataSet.h"

namespace vz {

// Swaps the current row with the next one (`Down`) or the previous one and follows the moved
// row; on the last row (down) or the first (up) nothing changes. The dataset's controls are
// disabled meanwhile.
void MoveRecord(data::DataSet& ds, bool Down);

// Appends a copy of the current row (keys included), left in insert state for the user to
// post; an empty or closed dataset is left alone.
void DuplicateRecord(data::DataSet& ds);

} // namespace vz
