#pragma once
// Item 16 of the quarterly report: the changes in the register of cover of mortgage certificates, one memo.
// The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQZm_rzis {

const section::SectionSpec& record();

} // namespace vz::TfQZm_rzis
