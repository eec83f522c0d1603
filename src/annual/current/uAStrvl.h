#pragma once
// Item 13 of the annual report from 2010: the address of the issuer's web page that shows its
// ownership structure, one memo of a one-row table, printed as chapter 3's heading over the text.
// The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAStrvl {

const section::SectionSpec& record();

} // namespace vz::TfAStrvl
