#pragma once
// Item 39 of the annual report from 2010 in its simple form: one grid of the changes of
// shareholders whose voting shares cross a threshold. The report then carries the detailed
// holding-change elements empty. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAVlasn_tpr854 {

const section::SectionSpec& record();

} // namespace vz::TfAVlasn_tpr854
