/*
 * Defines the shared contents indices; each starts without an item.
 */
#include "quarterly/ContentsIndices.h"

namespace vz {

int ZmistLastIndex = -1;
int FinZvitIndex = -1;
int FinZvitAltIndex = -1;

} // namespace vz
