#pragma once
// A standard annual section whose head (or whole layout) prints even when its table has no rows.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

inline section::SectionSpec printedWhenEmpty(section::SectionSpec spec)
{
    spec.print.headWhenEmpty = true;
    return spec;
}

} // namespace vz::annual854
