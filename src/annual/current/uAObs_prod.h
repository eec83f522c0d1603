#pragma once
// Item 19 of the annual report from 2010: the volumes of production and sales of the main
// products, one row each, printed on a landscape page. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAObs_prod {

const section::SectionSpec& record();

} // namespace vz::TfAObs_prod
