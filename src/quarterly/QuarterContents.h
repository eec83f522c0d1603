#pragma once
// The contents records of the quarterly report and of the consolidated interim report, which the
// generic contents operations run.

#include "framework/contents/ContentsSpec.h"

namespace vz {

// A contents slot as a report of a given year has it.
struct QuarterSlot {
    int slot = -1;
    QString className; // "TFakeForm" for a group heading; the statements container for 32 and 33
    QString caption;   // the contents line
    QList<TableFile> templates;
    QString flag;     // the Zmist flag field; empty for the title page and the headings
    QString itemCode; // the item code of Report.xml; empty for the title page
    bool heading() const { return className == QStringLiteral("TFakeForm"); }
};

// Slot 0-36 for the report year and statement type (the rgQE_OZN index); an empty class outside
// 0-36. Slot 32 carries the statement set of the type as its templates (slot 33 reads the same
// tables); outside 0-4, or before GetLatestYearInNewFormat(), both are placeholders (TFakeForm with
// the slot caption), and slot 32 still lays the set of the type.
QuarterSlot QuarterSlotOf(int slot, int year, int statementType);

// The placements the quarterly contents enables lines by: 1 placed, anything else not.
struct QuarterPlacements {
    int mortgageBonds = 0;
    int mortgageCertificates = 0;
    int fon = 0;
};

// Whether contents line `line` is open to the user: 19-29 by the placements of mortgage bonds,
// mortgage certificates and FON certificates, never the headings 4, 8, 24, and not 33 for
// statement types 1 and 2.
bool QuarterLineEnabled(int line, QuarterPlacements placements, int statementType);

// The quarterly contents of a report of `year` and statement type: QuarterContentsSpec with each
// slot's class, caption and template tables (a stand-in keeping them), the statements entries
// placeholders before the statements were built, the lines the placements leave out greyed; its
// contents table renewed right after the title page is laid.
contents::ContentsSpec QuarterContentsRecord(int year, int statementType, QuarterPlacements placements);

// The consolidated contents of a report of `year`: the title page of the current edition and the
// consolidated statements of the type (a placeholder outside 0-4).
contents::ContentsSpec QuarterConsContentsRecord(int year, int statementType);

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
