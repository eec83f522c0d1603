#pragma once
// Item 2 of the annual report from 2010: the issues of securities for which security is provided,
// one issue per row. The section is its record alone: the generic section does the rest (the
// issuer's code goes into Report.xml as EDRPOU_ZBP by the names table).

#include "framework/sections/SectionSpec.h"

namespace vz::TfACp_zab854 {

const section::SectionSpec& record();

} // namespace vz::TfACp_zab854
