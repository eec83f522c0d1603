#pragma once
// Item 5.2 of the quarterly report: the issuer's bonds, one issue per row of a grid. A table of an older report,
// without ISIN, is brought up to the template when the report opens. The section is its record alone: the generic
// section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQOblig {

const section::SectionSpec& record();

} // namespace vz::TfQOblig
