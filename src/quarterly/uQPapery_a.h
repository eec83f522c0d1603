#pragma once
// Item 5.1 of the quarterly report: the issuer's share issues, one issue per row of a grid. The section is its record
// alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQPapery_a {

const section::SectionSpec& record();

} // namespace vz::TfQPapery_a
