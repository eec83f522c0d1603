#pragma once
// The contents records of the quarterly report and of the consolidated interim report, which the
// generic contents operations run.

#include "framework/ContentsSpec.h"

namespace vz {

// Lines 0-36 from the contents slot table: the title page always saved, the group headings with
// their members, the two statements entries; Report.xml with the contents element after the title
// and the statements before item 31.
const contents::ContentsSpec& QuarterContentsSpec();

// The title page and the statements, a plain list; no contents table.
const contents::ContentsSpec& QuarterConsContentsSpec();

// The contents page of the printout: a mark per item but the headings, the note, and a section
// break when one of the first portrait items follows.
QStringList QuarterContentsPage(const contents::PageMarks& marks);

} // namespace vz
