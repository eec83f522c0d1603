#pragma once
// Item 31 of the annual report from 2010: the security given for issues of debt securities, one
// row per secured issue, its head printed even without rows; a table of an older layout is
// brought to the template on reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAGar_to854 {

const section::SectionSpec& record();

} // namespace vz::TfAGar_to854
