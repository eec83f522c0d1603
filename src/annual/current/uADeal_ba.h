#pragma once
// Item 46 of the annual report from 2010: the decisions giving prior consent to significant
// transactions, one per row of a grid. Its head opens the chapter on transactions, and part III
// before it when no earlier item of the part is ticked. A report before 2010 that takes the
// section marks it in that edition's contents table (the record's flag). The section is its
// record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADeal_ba {

const section::SectionSpec& record();

} // namespace vz::TfADeal_ba
