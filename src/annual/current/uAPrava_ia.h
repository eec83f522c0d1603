#pragma once
// Item 106 of the annual report from 2010: the grounds on which the issuer holds its rights to
// the mortgage assets of the cover, one row of boxes; the other ground's text is asked for only
// where it has a share. Part V's heading comes before it when no earlier item of the part is
// ticked. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPrava_ia {

const section::SectionSpec& record();

} // namespace vz::TfAPrava_ia
