#pragma once
// The import of an auditor notice from a file of the regulator's schema IrregPIE.

#include <QString>

namespace vz::notices {

// Writes the notice of the file as a new PIE row with its register row, both or neither; true
// when it did. Every refusal or failure has shown its warning (a missing file says nothing).
bool ImportIrregPieReport(const QString& IssuerCode, const QString& FileName);

} // namespace vz::notices
