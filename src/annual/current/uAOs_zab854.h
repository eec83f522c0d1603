#pragma once
// Item 3 of the annual report from 2010: the persons who provide security for the issuer's
// obligations, one per row. The section is its record alone (the provider's code goes into
// Report.xml as EDRPOU_ZBP by the names table).

#include "framework/sections/SectionSpec.h"

namespace vz::TfAOs_zab854 {

const section::SectionSpec& record();

} // namespace vz::TfAOs_zab854
