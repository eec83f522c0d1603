#pragma once
// Item 36 of the annual report from 2010: the restrictions on the circulation of the issuer's
// securities, one row per restricted issue, the restricting decision printed after the row where
// it is given; a table written without the decision's fields is brought to the template on
// reading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfASeclim854 {

const section::SectionSpec& record();

} // namespace vz::TfASeclim854
