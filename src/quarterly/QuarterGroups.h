#pragma once
// The groups of the quarterly report whose members print as one part of it: the contents heading
// over them (where the contents has one) and the opening a later member prints when no earlier
// one is ticked are declared once, here; each member's record says how its printout meets them.

#include "framework/sections/SectionSpec.h"

namespace vz {

// Section III: the issuer's information (item 1) and the licences (item 2).
const section::PrintGroup& IssuerGroup();
// Item 4 and section VI: the liabilities, production and sales, cost of sales.
const section::PrintGroup& ActivityGroup();
// Item 5 and section VII on a landscape section: share issues, bonds, other and derivative
// securities.
const section::PrintGroup& SecuritiesGroup();
// Items 8 and 9, sections X and XI on one landscape section.
const section::PrintGroup& DealsGroup();
// Item 17 on a landscape section: replacements, cover size, cover ratios, changes.
const section::PrintGroup& MortgageCoverGroup();

} // namespace vz
