#pragma once
// Item 37 of the annual report from 2010: the voting shares of each issue, those whose votes are
// restricted and those whose votes passed to another person, with the restricting decision, its
// term and description printed after the row; a table written without the decision's fields is
// brought to the template on reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAVshqty854 {

const section::SectionSpec& record();

} // namespace vz::TfAVshqty854
