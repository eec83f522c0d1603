#pragma once
// Registers the window classes of the older annual report, so createSection() builds the real ones.

namespace vz {

void registerAnnualOlderSections();

} // namespace vz
