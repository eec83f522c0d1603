#pragma once
// Item 18 of the quarterly report: the change of the financial institution that services the mortgage assets,
// one memo. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZam_ofu {

const section::SectionSpec& record();

} // namespace vz::TfQZam_ofu
