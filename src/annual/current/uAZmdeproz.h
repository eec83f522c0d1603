#pragma once
// Item 100 of the annual report from 2010: the changes of the rights of depositary-receipt holders
// that follow changes of the rights of the underlying shares, numbered free texts edited one at a
// time. It opens part V and its chapter on mortgage bonds, whose headings its head always prints;
// nothing comes over from last year. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZmdeproz {

const section::SectionSpec& record();

} // namespace vz::TfAZmdeproz
