#pragma once
// Item 23 of the quarterly report from the 2010 edition: the auditor's report on the review of the interim
// financial statements in a window of boxes. A table of the older edition is brought up to the current
// template when it is read; every record is checked and printed. The section is its record alone: the generic
// section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQAuditq854 {

const section::SectionSpec& record();

} // namespace vz::TfQAuditq854
