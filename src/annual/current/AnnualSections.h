#pragma once
// Registers the sections of the annual report from 2010 built so far, each with its record, so
// createSection() builds the real ones and the contents reads their records.

namespace vz {

void registerAnnualSections();

} // namespace vz
