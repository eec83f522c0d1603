#pragma once
// Item 49 of the annual report from 2010: the report on payments to the state, one text printed
// without a heading before it. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfATvzvit {

const section::SectionSpec& record();

} // namespace vz::TfATvzvit
