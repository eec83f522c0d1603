#pragma once
// Item 24 of the annual report from 2010: the structure of the capital, one row per type or class
// of shares with its rights in memos below the grid. Its head opens part II and chapter 1 and
// prints even without rows; a table of an older layout is brought to the template on reading.
// The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACapstru854 {

const section::SectionSpec& record();

} // namespace vz::TfACapstru854
