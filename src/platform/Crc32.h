#pragma once
// CRC-32 (IEEE 802.3, as zlib computes it) of bytes and files.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <filesystem>

namespace vz {

quint32 crc32(QByteArrayView data);

// Reads the file in chunks; throws PlatformError when it cannot be read.
quint32 crc32OfFile(const std::filesystem::path& file);

// Eight upper-case hex digits, zero-padded ("CBF43926").
QString crc32Hex(quint32 crc);

} // namespace vz
