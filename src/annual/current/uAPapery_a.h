#pragma once
// Item 26 of the annual report from 2010: the issues of the issuer's shares. Its head opens
// chapter 3 and prints even without rows; part II's heading goes before it when neither earlier
// item of the part is ticked. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPapery_a {

const section::SectionSpec& record();

} // namespace vz::TfAPapery_a
