#pragma once
// Item 16 of the annual report from 2010: the fixed assets at residual value, a grid of fourteen
// lines and six columns typed into one row, every total checked against its parts. The section
// is its record alone.

#include "framework/SectionSpec.h"

namespace vz::TfAOsn_zasb {

const section::SectionSpec& record();

} // namespace vz::TfAOsn_zasb
