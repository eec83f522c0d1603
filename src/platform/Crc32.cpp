/*
 * Computes zlib's CRC-32 over bytes in memory or over a file's contents; both ways go through one
 * helper that carries the running value from piece to piece, so where the data is split does not
 * change the result.
 */
#include "platform/Crc32.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>

namespace vz {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// zlib takes lengths as uInt; feed it pieces that fit.
uLong update(uLong crc, const char* data, qsizetype size)
{
    while (size > 0) {
        // At most 64 KiB, so the narrowing cast loses nothing.
        const auto piece = static_cast<uInt>(std::min<qsizetype>(size, kChunk));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), piece);
        data += piece;
        size -= piece;
    }
    return crc;
}

} // namespace

quint32 crc32(QByteArrayView data)
{
    return static_cast<quint32>(update(::crc32(0L, Z_NULL, 0), data.data(), data.size()));
}

quint32 crc32OfFile(const std::filesystem::path& file)
{
    QFile f(files::fromPath(file));
    if (!f.open(QIODevice::ReadOnly))
        throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося прочитати файл"), f.fileName(), faults::reason(f)));
    uLong crc = ::crc32(0L, Z_NULL, 0);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = f.read(buffer.data(), buffer.size());
        // A failed read gives -1 and must throw before the end-of-file test, or part of a file
        // would pass as a whole checksum.
        if (got < 0)
            throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося прочитати файл"), f.fileName(), faults::reason(f)));
        if (got == 0)
            break;
        crc = update(crc, buffer.constData(), got);
    }
    return static_cast<quint32>(crc);
}

QString crc32Hex(quint32 crc)
{
    // Padding keeps leading zeros: 0x1A2B becomes "00001A2B".
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace vz
