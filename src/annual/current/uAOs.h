#pragma once
// Item 12 of the annual report from 2010: the address of the issuer's web page that shows its
// organisational structure, one memo of a one-row table; printed as a heading over the text, with
// the chapter heading in front when no earlier item of chapter 2 is ticked. The section is its
// record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAOs {

const section::SectionSpec& record();

} // namespace vz::TfAOs
