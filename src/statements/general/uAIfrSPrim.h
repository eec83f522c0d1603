#pragma once
// The notes to the financial statements under international standards: one window of four memos
// for the individual set (TfAIfrSPrim, table IfrSPrim) and one for the consolidated set
// (TfAIfrSPrimk, table IfrSPrmk). Not contents items of their own: the statements container
// creates, reads, saves, carries over, writes and prints them within its own operations.

#include "framework/tBaseForm.h"

namespace vz::finzvit {

// A new notes window of the set (its object name is its class name); the caller keys it and
// calls its ReadFromTable.
tBaseForm* CreateNotesWindow(bool consolidated, QWidget* parent = nullptr);

} // namespace vz::finzvit
