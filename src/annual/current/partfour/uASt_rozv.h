#pragma once
// Item 81 of the annual report from 2010, the sustainability report: nine free texts in one row on
// two pages of its window; only the first page's four are required.

#include "framework/sections/SectionSpec.h"

namespace vz::TfASt_rozv {

const section::SectionSpec& record();

} // namespace vz::TfASt_rozv
