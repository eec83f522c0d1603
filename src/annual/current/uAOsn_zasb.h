#pragma once
// Item 16 of the annual report from 2010: the fixed assets at residual value, a grid of fourteen
// lines and six columns typed into one row, every total checked against its parts. It always
// comes over from last year's report, its end values as the start values.

#include "framework/sections/SectionSpec.h"
#include "framework/data/tBaseForm.h"

namespace vz::TfAOsn_zasb {

const section::SectionSpec& record();
tBaseForm* create(QWidget* parent);

} // namespace vz::TfAOsn_zasb
