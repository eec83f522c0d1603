#pragma once
// Item 15 of the annual report from 2010: the licences and permits the issuer holds, one per row
// of a grid with its description below. A table without the expiry date is brought up to the
// template when the section reads it, keeping its rows but the older date field, which neither
// the upgrade nor the carry-over takes. Without item 14 ticked the licences open chapter 4. The
// section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfALicence {

const section::SectionSpec& record();

} // namespace vz::TfALicence
