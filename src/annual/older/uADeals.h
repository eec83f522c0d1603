#pragma once
// The decisions on consent to transactions of the older annual report, one decision per row: on
// significant transactions (item 28) and on transactions with an interested party (item 29). They
// close chapter XII on landscape pages: the first ticked of the chapter's items opens it, and the
// last ticked of the two ends the landscape section. Nothing carries over; each read brings the
// table to its template, keeping its rows. The sections are their records alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADeal_bc {
const section::SectionSpec& record();
} // namespace vz::TfADeal_bc

namespace vz::TfADeal_wi {
const section::SectionSpec& record();
} // namespace vz::TfADeal_wi
