#pragma once
// Item 25 of the quarterly report: the statement on the interim information, one memo. The section is its
// record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQRepcons {

const section::SectionSpec& record();

} // namespace vz::TfQRepcons
