#pragma once
// A section the older contents opens too: its window caption before 2010 is the older contents'
// numbered title, and its check block is headed by that title and a colon.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

inline section::SectionSpec olderTitled(section::SectionSpec spec, const QString& olderTitle)
{
    spec.olderCaption = olderTitle;
    spec.check.olderHeader = olderTitle + u':';
    return spec;
}

} // namespace vz::annual854
