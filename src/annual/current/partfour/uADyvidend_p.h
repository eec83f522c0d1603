#pragma once
// Item 97 of the annual report from 2010, the dividend policy: whether an approved internal document
// defines it, the document, the decision approving it and its key provisions, in one row.

#include "framework/sections/SectionSpec.h"

namespace vz::TfADyvidend_p {

const section::SectionSpec& record();

} // namespace vz::TfADyvidend_p
