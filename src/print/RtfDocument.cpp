/*
 * Assembles a printout by plain concatenation; the margins are written twice from the same values,
 * once in the head and again between the title and the body.
 */
#include "print/RtfDocument.h"

using namespace Qt::StringLiterals;

namespace vz::print {

QString marginWords(Margins m)
{
    return u"\\margl%1\\margr%2\\margt%3\\margb%4"_s.arg(m.left).arg(m.right).arg(m.top).arg(m.bottom);
}

QString marginGroup(Margins m)
{
    return u"\\viewkind1\\uc1"_s + marginWords(m);
}

QString documentHead(Margins m)
{
    return QString(RtfHead) + marginWords(m);
}

QString document(Margins m, const QString& title, const QString& body)
{
    return documentHead(m) + title + marginGroup(m) + body + u'}';
}

} // namespace vz::print
