#pragma once
// The derivative securities, one row per issue: the kinds of the derivative classifier, the types
// offered narrowed to those of the kind entered. Opens the other securities (and part X) when the
// sections before it are not printed. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPohidcp {

const section::SectionSpec& record();

} // namespace vz::TfAPohidcp
