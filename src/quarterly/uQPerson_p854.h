#pragma once
// Item 3 of the quarterly report from the 2010 edition: the issuer's officials, one per row of a grid with
// the previous employer in columns of its own. A table without them is brought up to the template when the
// section reads it. The section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQPerson_p854 {

const section::SectionSpec& record();

} // namespace vz::TfQPerson_p854
