#pragma once
// Item 25 of the annual report from 2010: the web addresses at which the company published the
// changes of holders of voting shares or voting rights across a threshold, one memo per row. Its
// printout joins them into one paragraph under its heading, never empty. The section is its
// record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAZminakc {

const section::SectionSpec& record();

} // namespace vz::TfAZminakc
