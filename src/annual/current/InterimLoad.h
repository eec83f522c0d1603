#pragma once
// The annual report's load from an interim report: nine tables of a quarterly Report.xml this
// program saved go into the sections' datasets (their caches only; the next save writes them).

#include "framework/ErrorSink.h"

#include <QString>
#include <QStringList>
#include <span>

namespace vz {

class ReportDataModule;
class tBaseForm;

struct InterimTable {
    const char* code;    // the contents item's code, also the table's element ("z:DTS" + code)
    const char* dataSet; // the annual dataset it fills
};

// The nine tables, in the order they are read.
std::span<const InterimTable> InterimTables();

// Reads `file` into the datasets of `module` keyed as `form` (the contents window) is: each table
// whose element has rows replaces its dataset's rows, and its item code is in the result. A file
// that cannot be read (not well-formed, declaring a document type, too large), one of another
// schema than the interim report's or of another issuer is refused before anything changes, as is
// one whose values a table refuses: its message, in the words the user is shown, goes to `errors`,
// and the result is empty.
QStringList LoadFromInterimXml(tBaseForm& form, const QString& file, ReportDataModule& module, ErrorSink& errors);

} // namespace vz
