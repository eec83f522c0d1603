#pragma once
// Item 4 of the annual report from 2010: the banks that serve the issuer, one account per row,
// each printed as a small numbered table of its own under one heading. The section is its record
// alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfABanks854 {

const section::SectionSpec& record();

} // namespace vz::TfABanks854
