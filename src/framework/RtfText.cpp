#include "framework/RtfText.h"

using namespace Qt::StringLiterals;

namespace vz {

QString TextToRtf(const QString& text)
{
    QString s = text;
    s.replace(u'{', u'(');
    s.replace(u'}', u'\\');
    s.replace(u'\\', u'/');
    s.replace(QChar(13), u"\\par "_s);
    s.replace(QChar(10), u"\\par "_s);
    return s;
}

void LayoutWrongsPage(QStringList& list)
{
    list << u"\\sectd"_s
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs24 %s емітента %s\\par Перелік помилок\\par"_s
         // No size word: the list prints at the 12 pt of the heading.
         << u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0 %s\\par"_s
         << u"\\pard\\sect"_s;
}

} // namespace vz
