#pragma once
// Item 14 of the annual report from 2010: the free description of the issuer's business and
// financial activity, one memo. It opens chapter 4 of the printout with its heading, also when
// the description is empty. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAGospfin {

const section::SectionSpec& record();

} // namespace vz::TfAGospfin
