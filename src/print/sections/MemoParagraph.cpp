/*
 * Appends two paragraphs, a heading and its text, with one place for a value in each.
 */
#include "print/sections/MemoParagraph.h"

#include "print/LayoutStyles.h"

using namespace Qt::StringLiterals;

namespace vz {

void LayoutMemoParagraph(QStringList& list)
{
    list << print::paragraph(u"\\slmult1\\ql\\b\\f0\\fs24"_s, u"%s"_s)
         << print::paragraph(u"\\slmult1\\b0\\f0\\fs24\\qj"_s, u"%s"_s);
}

} // namespace vz
