#pragma once
// Item 33 of the annual report from 2010: the acquisition, sale and cancellation of the issuer's
// own shares during the period, one row per act, with the details of a compulsory buy-back
// printed after the description where they are given. Nothing comes over from last year; a table
// of an older layout is brought to the template on reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAVykup854 {

const section::SectionSpec& record();

} // namespace vz::TfAVykup854
