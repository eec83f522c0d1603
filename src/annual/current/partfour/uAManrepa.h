#pragma once
// Item 50 of the annual report from 2010, the management report: six free texts in one row, which
// open Part IV in the printout. An older table of the item (without ZV_GR, with fields of the
// earlier governance report) is upgraded on reading, and those fields never come over.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAManrepa {

const section::SectionSpec& record();

} // namespace vz::TfAManrepa
