#pragma once
// Item 23 of the quarterly report before the 2010 edition: the auditor's report on the review of the interim
// financial statements, one record in a window of boxes; every record prints as a page of its own. The
// section is its record alone: the generic section does the rest.

#include "framework/sections/SectionSpec.h"

namespace vz::TfQAuditq {

const section::SectionSpec& record();

} // namespace vz::TfQAuditq
