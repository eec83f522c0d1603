/*
 * Escapes typed text for RTF, replaces printout files whole and lays out the error list's page.
 */
#include "framework/sections/RtfText.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace vz {

QString TextToRtf(const QString& text)
{
    QString s = text;
    s.replace(u'{', u'(');
    s.replace(u'}', u'\\');
    s.replace(u'\\', u'/');
    // Must follow the backslash replacement, which would turn \par into /par.
    s.replace(QChar(13), u"\\par "_s);
    s.replace(QChar(10), u"\\par "_s);
    return s;
}

bool WritePrintoutFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo existing(path);
    if (existing.exists() && !(existing.isFile() && existing.permissions().testFlag(QFileDevice::WriteOwner)))
        return false;
    QSaveFile file(path);
    // With the fallback on, a folder refusing temporary files would have the printout overwritten
    // in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An earlier write error makes commit discard the temporary file and return false.
    file.write(bytes);
    return file.commit();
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
