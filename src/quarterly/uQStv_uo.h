#pragma once
// Item 6 of the quarterly report: the legal entities the issuer takes part in, one entity per row of a grid,
// each with its legal form from the classifier and a description. The section is its record alone: the
// generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQStv_uo {

const section::SectionSpec& record();

} // namespace vz::TfQStv_uo
