#pragma once
// The contents of an older annual report (report years before 2010): AnnualForms filled from
// a_FormList and the section classes, the kind's templates laid into the report folder, the
// contents list of fAZmist() filled; the item windows made on demand; the ticks of an opened report.

#include <QString>

namespace vz {
class TfAZmist;
} // namespace vz

namespace vz::app {

// The template folder of an older annual kind: "Annual/cp" for 0 (securities issuer), "Annual/omp"
// for 1 (local-loan-bond issuer).
QString AnnualTemplatesFolder(int kind);

// fAZmist(): the window program start made, or one made now (a child of the main window, or freed
// when the application quits).
TfAZmist& AnnualContentsWindow();

// TfMain.CreateAnnualZmist over the report folder Selection::WorkDir, whose connections the caller
// has opened, into AnnualContentsWindow(), which the caller has given the report's key. Flags: 1 placed,
// anything else not; statement type the rgAE_OZN index; kind 0 or 1 (Selection::AnnualKind
// becomes it). Rows of a_FormList whose form_num lies outside 0-54 are skipped. Errors of the
// reference query, of a section's window or table, or of the rebuild reach the caller.
TfAZmist& CreateAnnualZmist(int rozmIo, int rozmIs, int rozmFon, int statementType, int kind, bool rebuild);

// TfMain.myCreateForm: makes the window of AnnualForms item `index` (a child of fAZmist()) when the
// item has a class, is enabled and has no window for this report yet; keys it with the main
// window's issuer and annual year, lays its missing templates and reads its tables. Nothing
// otherwise, or for an index outside 0-54.
void myCreateForm(int index);

// TfMain.CheckAnnualZmist: ticks the entries of fAZmist()'s list from the contents record of
// Zmist (opened when closed); both entries of a local-loan-bond report.
void CheckAnnualZmist();

} // namespace vz::app
