#pragma once
// Items 60 and 61 of the annual report from 2010: the general meetings of the shareholders and the
// bondholders' meetings of the report year, one row per meeting. Twins that differ only in their
// texts and the minutes' row of the general meetings' printout; neither comes over from last year.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorpzzbory_r {
const section::SectionSpec& record();
} // namespace vz::TfACorpzzbory_r

namespace vz::TfACorpvzbory_r {
const section::SectionSpec& record();
} // namespace vz::TfACorpvzbory_r
