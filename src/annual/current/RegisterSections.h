#pragma once
// Registers the window classes of the annual report of report years from 2010, so createSection()
// builds the real ones.

namespace vz {

void registerAnnualCurrentSections();

} // namespace vz
