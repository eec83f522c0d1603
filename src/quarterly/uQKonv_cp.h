#pragma once
// Item 12 of the quarterly report: the information about the conversion of securities, one memo. The section
// is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQKonv_cp {

const section::SectionSpec& record();

} // namespace vz::TfQKonv_cp
