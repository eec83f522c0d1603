#pragma once
// The memo paragraph of the sections that hold one free text: a heading over the text. The notes
// to the statements under international standards and the text sections of the annual report
// print through it.

#include <QStringList>

namespace vz {

// A bold left-aligned heading and the justified text; values: the heading (it may carry RTF
// words of its own, an italic numbered title for one) and the RTF-safe text.
void LayoutMemoParagraph(QStringList& list); // 2 values

} // namespace vz
