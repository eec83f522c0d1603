#pragma once
// Item 27 of the annual report from 2010: the restrictions on shares, one row per issue of shares;
// a table without rows prints the headings of part II and chapter 3 alone where they fall to it.
// The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAObmcp {

const section::SectionSpec& record();

} // namespace vz::TfAObmcp
