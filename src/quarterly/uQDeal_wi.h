#pragma once
// Item 9 of the quarterly report: the decisions on transactions in which there is an interest, one decision per row of
// a grid; the twin of item 8. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQDeal_wi {

const section::SectionSpec& record();

} // namespace vz::TfQDeal_wi
