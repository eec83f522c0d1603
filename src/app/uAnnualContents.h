#pragma once
// The contents of an older annual report (report years before 2010) wired to the program: the
// kind's record read from a_FormList, the kind's templates laid into the report folder, the rebuild
// when asked, the record built into fAZmist(); the ticks of an opened report.

#include <QString>

namespace vz {
class TfAZmist;
class TfAZmist854;
} // namespace vz

namespace vz::app {

// fAZmist(): the window program start made, or one made now (a child of the main window, or freed
// when the application quits).
TfAZmist& AnnualContentsWindow();

// TfMain.CreateAnnualZmist over the report folder Selection::WorkDir, whose connections the caller
// has opened, into AnnualContentsWindow(), which the caller has given the report's key. Flags: 1 placed,
// anything else not; statement type the rgAE_OZN index; kind 0 or 1 (Selection::AnnualKind
// becomes it). Rows of a_FormList whose form_num lies outside 0-54 are skipped. Errors of the
// reference query, of a section's window or table, or of the rebuild reach the caller.
TfAZmist& CreateAnnualZmist(int rozmIo, int rozmIs, int rozmFon, int statementType, int kind, bool rebuild);

// TfMain.CheckAnnualZmist: ticks the lines of fAZmist()'s list from the contents record of Zmist
// (opened when closed); both lines of a local-loan-bond report.
void CheckAnnualZmist();

// fAZmist854(): the window of the current edition, made as AnnualContentsWindow() makes its own.
TfAZmist854& AnnualContents854Window();

// The contents of an annual report of report years from 2010 over Selection::WorkDir, whose
// connections the caller has opened, built into AnnualContents854Window() keyed with the main
// window's issuer and annual year: issuer type 0..3, statement type the rgAE_OZN index, flags 1
// placed or 2 not. With `rebuild` the folder is first refilled from its Report.xml (RebuildRefused
// when that was refused). Faults reach the caller.
TfAZmist854& CreateAnnualZmist854(int issuerType, int statementType, int bonds, int certificates, int fon,
                                  bool rebuild);

} // namespace vz::app
