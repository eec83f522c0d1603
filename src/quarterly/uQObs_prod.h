#pragma once
// Item 4.2 of the quarterly report: production and sales of the main kinds of products, one kind per row of a grid,
// printed on a landscape page of section VI. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQObs_prod {

const section::SectionSpec& record();

} // namespace vz::TfQObs_prod
