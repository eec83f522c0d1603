/*
 * Appends a 14-point heading and a justified 12-point paragraph, each holding one placeholder,
 * title before text.
 */
#include "print/SharedLayouts.h"

#include "print/RtfTable.h"

using namespace Qt::StringLiterals;

namespace vz {

void LayoutQMemoParagraph(QStringList& list)
{
    list << print::heading(u"\\fs28"_s, u"%s"_s)
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 %s\\par"_s
         << print::NewEmptyPar;
}

} // namespace vz
