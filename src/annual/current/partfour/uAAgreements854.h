#pragma once
// Items 94 to 96 of the annual report from 2010, chapter 2 of Part IV, the corporate and other
// agreements: the shareholders' agreements and those that hold while control stays unchanged
// (grids on landscape pages, an older table without the personal numbers brought up to its
// template on reading), and the compensation due to officials on dismissal (one text). The
// chapter's heading prints once, before the first ticked of them.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAAgrcorp854 {
const section::SectionSpec& record();
} // namespace vz::TfAAgrcorp854

namespace vz::TfAAgrconst854 {
const section::SectionSpec& record();
} // namespace vz::TfAAgrconst854

namespace vz::TfAExitfee854 {
const section::SectionSpec& record();
} // namespace vz::TfAExitfee854
