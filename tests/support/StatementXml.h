#pragma once
// The Report.xml a statements container writes, as lines a test compares.

#include <QStringList>

namespace vz {
class tBaseForm;
}

namespace vz::support {

// The container's elements under a report root: each wrapper, then each of its children with its
// row's attributes ("z:DTSBP73_A" or "z:DTSBP73_A BP1300_04=1234.5 ...").
QStringList StatementElements(tBaseForm& container, bool withRows = true);

} // namespace vz::support
