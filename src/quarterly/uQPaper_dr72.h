#pragma once
// Item 5.3 of the quarterly report: the other securities the issuer has issued, one issue per row of a grid. A table of
// an older report, without ISIN, is brought up to the template when the report opens. The section is its record alone:
// the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQPaper_dr72 {

const section::SectionSpec& record();

} // namespace vz::TfQPaper_dr72
