#pragma once
// Item 14 of the quarterly report: the information about the mortgage manager, one memo. The section is its
// record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQKer_ip {

const section::SectionSpec& record();

} // namespace vz::TfQKer_ip
