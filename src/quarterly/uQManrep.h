#pragma once
// Item 24 of the quarterly report: the interim management report, one memo. The section is its record alone:
// the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQManrep {

const section::SectionSpec& record();

} // namespace vz::TfQManrep
