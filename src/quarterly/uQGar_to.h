#pragma once
// Item 11 of the quarterly report: how each issue of debt securities is secured (a surety, insurance or a
// guarantee), one issue per row of a grid. The guarantors' statements take their names from here by the
// guarantor's code. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQGar_to {

const section::SectionSpec& record();

} // namespace vz::TfQGar_to
