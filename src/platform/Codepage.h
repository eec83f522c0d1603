#pragma once
// Text in code pages 866 (report tables) and Windows-1251 (report XML, RTF), with one replacement policy.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace vz::codepage {

// Conversions to a code page never fail and never drop a character: one the page lacks becomes
// its nearest plain character (typographic quotes '"', apostrophe variants '\'', dashes '-',
// special spaces ' ', letters with diacritics their base letter, "і" "i", "ґ" "г", ...) or '?'.
// Only combining marks (a stress accent, for one) and invisible format characters (zero-width
// spaces, byte-order marks) are left out: they belong to the letter before them or show nothing.
// So the result never has more bytes than the text has UTF-16 units.
QByteArray toCp866(const QString& text);
QString fromCp866(QByteArrayView bytes);

QByteArray toCp1251(const QString& text);
// The same bytes laid into `out`, which has room for `room` of them (a field of a record): their
// count, or -1 when they do not fit (the bytes in `out` are then of no use). No allocation.
qsizetype toCp866(QStringView text, char* out, qsizetype room);
qsizetype toCp1251(QStringView text, char* out, qsizetype room);
QString fromCp1251(QByteArrayView bytes); // a byte 1251 leaves undefined (0x98) reads as U+FFFD
// The same text in UTF-8, straight from the bytes.
QByteArray utf8FromCp1251(const QByteArray& bytes);

// Windows-1251's byte for each code point of the basic plane at and above 0x80; 0 where the page
// has none. For writers that convert text themselves, a character at a time.
const std::uint8_t* cp1251Bytes();

// Whether a code point has a byte of its own in the code page.
bool inCp866(char32_t ch);
bool inCp1251(char32_t ch);

// What a text reads as after a trip through the code page (the replacements made visible).
QString fitCp866(const QString& text);
QString fitCp1251(const QString& text);

} // namespace vz::codepage
