#pragma once
// The contents record of an older annual report (report years before 2010): its lines from the
// reference's a_FormList (caption, whether required of a private placement, whether enabled) and
// the kind's own declarations (each line's section class, whose record states the flag the line
// marks its item by in Zmist, the lines the placements enable, the statements lines by statement
// type), its template folder and contents table.

#include "framework/contents/ContentsSpec.h"

#include <QList>
#include <QString>

namespace vz::older {

inline constexpr int KindIssuer = 0;     // a securities issuer
inline constexpr int KindLocalBonds = 1; // an issuer of local-loan bonds

// One row of a_FormList.
struct FormListRow {
    int number = 0; // the contents line
    QString caption;
    bool notPrivate = false; // form_notprivat '1'
    bool enabled = false;    // form_disabled '0'
};

// The rows of a_FormList for `kind` in line order, those outside the contents skipped.
QList<FormListRow> ReadFormList(int kind);

// The flag a securities issuer's line marks its item present by in Zmist: the one its section's
// record states (the statements lines INF_43 and INF_46); empty for the title page and the
// headings. The one statement of each item's flag: the contents, the sections' writes, the ticks
// of an opened report and the reference's a_FormList.zmist_field all take it from here.
QString IssuerFlag(int line);

// The template folder of a kind: "Annual/cp" for the securities issuer, "Annual/omp" for the
// local-loan-bond issuer.
QString TemplatesFolder(int kind);

// The placements a securities issuer's contents enables lines by: 1 placed, anything else not.
struct Placements {
    int mortgageBonds = 0;
    int mortgageCertificates = 0;
    int fon = 0;
};

// The record of a report of `kind`: the local-loan-bond issuer's two lines, or the securities
// issuer's lines up to the last its statement type lists (`statementType` the rgAE_OZN index;
// one outside the five has no statements, and the guarantor's statements and the property report
// move up a line). Lines that a_FormList lacks are listed without caption and disabled.
contents::ContentsSpec Record(int kind, int statementType, Placements placements, const QList<FormListRow>& rows);

// The contents page of a securities issuer's report: a mark for each contents item (the headings
// have none) and the notes.
QStringList ContentsPage(const contents::PageMarks& marks);

} // namespace vz::older
