#pragma once
// Registers the quarterly section windows with the section registry.

namespace vz {

// Program start calls it once; calling it again only registers the same classes again.
void registerQuarterlySections();

} // namespace vz
