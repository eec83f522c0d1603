#pragma once
// Registers the contents window and the sections of the annual report of report years from 2010
// built so far, each section with its record, so createSection() builds the real ones and the
// contents reads their records.

namespace vz {

void registerAnnualCurrentSections();

} // namespace vz
