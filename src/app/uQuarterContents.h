#pragma once
// The contents of a quarterly report: its section windows by slot, their template tables laid into
// the report folder, the contents list filled and enabled; and the two-entry consolidated contents.

#include "framework/sections/StubSection.h"
#include "quarterly/QuarterContents.h"
#include "quarterly/QuarterForms.h"

#include <QList>
#include <QString>

namespace vz {
class TfQZmist;
class tBaseForm;
} // namespace vz

namespace vz::app {

// The contents slots as the quarterly contents record has them (quarterly/QuarterContents).
using QuarterSlotFile = TableFile;
using vz::QuarterSlot;
using vz::QuarterSlotOf;

// The statement templates of a type (quarterly/QuarterForms).
using vz::QuarterStatementTemplates;

// Builds the quarterly contents over the report folder Selection::WorkDir, whose connections the
// caller has opened: a new contents window (fQZmist()) with the key from the main window's choices,
// built by the generic contents window over the quarterly record of the year, statement type and
// placements (one window per slot in QuarterForms, the missing templates laid, the marks of the
// folder's previous Zmist carried into a fresh one), the attached documents' tables laid, Report.xml
// read back when `rebuild`, every section's tables read, and the list filled (nothing ticked).
// Flags: 1 placed, anything else not. Section read errors reach the caller; the half-built window
// is freed with its section windows first.
TfQZmist& CreateQuarterZmist(int rozmOp, int rozmIo, int rozmIs, int rozmFon, int statementType, bool rebuild);

// The consolidated interim report: a new TfQZmist854Cons (fQZmist854Cons()), its title page and
// statements container in QuarterConsForms, their templates laid, their tables read. Errors as
// CreateQuarterZmist.
tBaseForm& CreateQuarterConsZmist(int statementType, bool rebuild);

// Ticks the lines of the current contents window from the record of Zmist.
void CheckQuarterZmist();


// The current consolidated contents window; null while none lives.
tBaseForm* fQZmist854Cons();

// The contents windows stay hidden after closing until the program ends; they are children of the
// main window when there is one and are freed here (with their section windows) at the latest when
// the application quits. Tests call it before their data modules go.
void FreeQuarterContentsWindows();

} // namespace vz::app
