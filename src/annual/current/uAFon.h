#pragma once
// Item 109 of the annual report (23 of the older edition): the main data of each construction-
// financing fund the issuer created, with the financial institution's location on one line; the
// region and postcode are asked for only of an institution in Ukraine. The section is its record
// alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAFon {

const section::SectionSpec& record();

} // namespace vz::TfAFon
