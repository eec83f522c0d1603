#pragma once
// Item 45 of the annual report from 2010: the statement on the annual information, one text. It
// opens part III when no earlier item of the part is ticked. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfARepcons854 {

const section::SectionSpec& record();

} // namespace vz::TfARepcons854
