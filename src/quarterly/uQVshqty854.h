#pragma once
// Item 10 of a quarterly report from 2010: the restrictions on the circulation of the issuer's securities (page "1")
// and its voting shares (page "2"), each a grid of its own. The section is its record alone: the generic section does
// the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQVshqty854 {

const section::SectionSpec& record();

} // namespace vz::TfQVshqty854
