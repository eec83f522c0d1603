#pragma once
// Layouts that more than one report kind prints. Each appends RTF fragments to the caller's list,
// as the layouts of the report kinds do; the caller fills them (layout::fill).

#include <QStringList>

namespace vz {

// Memo paragraph: a title and an escaped text; the quarterly sections and the guarantor
// statements' notes print it.
void LayoutQMemoParagraph(QStringList& list); // 2 values

} // namespace vz
