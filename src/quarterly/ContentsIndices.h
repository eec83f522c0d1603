#pragma once
// The quarterly contents' indices: the last used item and the items of the statements.

namespace vz {

// Each is -1 while the contents have no such item.
extern int ZmistLastIndex;  // last used item of the contents
extern int FinZvitIndex;    // the statements item
extern int FinZvitAltIndex; // the alternative statements item

} // namespace vz
