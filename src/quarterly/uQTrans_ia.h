#pragma once
// Item 15 of the quarterly report: the transformation of mortgage assets, one memo. The section is its record
// alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQTrans_ia {

const section::SectionSpec& record();

} // namespace vz::TfQTrans_ia
