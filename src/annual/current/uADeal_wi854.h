#pragma once
// Item 48 of the annual report from 2010: the transactions in which there is an interest, one per
// row of a grid with the interested persons, printed on landscape pages; rows also come from an
// interim report's Report.xml.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADeal_wi854 {

const section::SectionSpec& record();

} // namespace vz::TfADeal_wi854
