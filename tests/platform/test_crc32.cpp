/*
 * Checks the CRC-32 of bytes in memory, of the same bytes read back from a file, and the hex text
 * of the result. Short inputs are held against fixed values; a longer one is held against zlib's
 * result, so reading a file in pieces must agree with one pass over memory. Files go into a
 * temporary folder that is removed with the test. Paths that cannot be read as files must throw.
 */
#include "platform/Crc32.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// ADD_FAILURE marks the test failed without stopping it, so the path comes back even after a
// failed write. The file is closed on return, before the caller reads it.
std::filesystem::path writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return vz::files::toPath(path);
}

struct CrcCase {
    const char* what;
    QByteArray bytes;
    quint32 crc;
    const char* hex;
};

TEST(Crc32, GivesTheIeeeChecksumOfBytesAndFiles)
{
    QByteArray large(200 * 1024 + 17, '\0'); // several read chunks
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 + 7);
    // zlib in one call, as a reference for the chunked reading
    const auto largeCrc = quint32(::crc32(0L, reinterpret_cast<const Bytef*>(large.constData()), uInt(large.size())));

    const CrcCase cases[] = {
        {"empty", QByteArray(), 0u, "00000000"},
        {"check string", QByteArray("123456789"), 0xCBF43926u, "CBF43926"},
        {"one letter", QByteArray("a"), 0xE8B7BE43u, "E8B7BE43"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const CrcCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vz::crc32(c.bytes), c.crc);
        // The counter gives each case its own file, f0.bin to f2.bin.
        const auto file = writeFile(dir, QStringLiteral("f%1.bin").arg(n++), c.bytes);
        EXPECT_EQ(vz::crc32OfFile(file), c.crc);
        EXPECT_EQ(vz::crc32Hex(vz::crc32OfFile(file)), QString::fromLatin1(c.hex));
    }
    EXPECT_EQ(vz::crc32(large), largeCrc);
    EXPECT_EQ(vz::crc32OfFile(writeFile(dir, u"large.bin"_s, large)), largeCrc);
}

TEST(Crc32, HexIsEightUpperCaseDigits)
{
    EXPECT_EQ(vz::crc32Hex(0x1u), u"00000001"_s);
    EXPECT_EQ(vz::crc32Hex(0xABCDEF0u), u"0ABCDEF0"_s);
    EXPECT_EQ(vz::crc32Hex(0xFFFFFFFFu), u"FFFFFFFF"_s);
}

TEST(Crc32, UnreadableFileThrowsPlatformError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto folder = vz::files::toPath(dir.path());
    EXPECT_THROW(vz::crc32OfFile(folder / "missing.bin"), vz::PlatformError);
    EXPECT_THROW(vz::crc32OfFile(folder), vz::PlatformError); // a folder is no file
}

} // namespace
