#pragma once
// Item 17.2 of the quarterly report: the size of the mortgage cover against the liabilities on the mortgage bonds, one
// row per bond issue. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQRozm_ip {

const section::SectionSpec& record();

} // namespace vz::TfQRozm_ip
