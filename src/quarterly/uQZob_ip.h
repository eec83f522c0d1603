#pragma once
// Item 17.3 of the quarterly report: the mortgage cover against the liabilities on the mortgage bonds on each date
// after a replacement of assets, one row per bond issue and date. The section is its record alone: the generic section
// does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZob_ip {

const section::SectionSpec& record();

} // namespace vz::TfQZob_ip
