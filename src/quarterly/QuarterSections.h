#pragma once
// The declared records of the quarterly contents slots: every section of the quarterly report is
// known here (or in its own unit) by class, slot, years, caption, flag, item code, help topic and
// tables. The contents slot table, the contents building and the save read them.

#include "framework/sections/SectionSpec.h"

#include <QList>

namespace vz {

// Registers the records once: the stand-ins of the sections not built yet, the title pages and
// the sections that are their record alone. A built class registered later under the same name
// with its own record takes the stand-in's place.
void registerQuarterRecords();

// The record of contents slot `slot` (0-36) for a report of `year`; null for a heading, the
// statements entries and a slot that no record serves that year.
const section::SectionSpec* QuarterSlotRecord(int slot, int year);

// Some record of the slot, whatever the year (the flag and the item code do not change by year).
const section::SectionSpec* QuarterSlotAnyRecord(int slot);

} // namespace vz
