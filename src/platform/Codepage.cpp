#include "platform/Codepage.h"

#include "platform/Error.h"
#include "platform/Faults.h"

#include <QChar>
#include <QList>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace vz::codepage {
namespace {

constexpr char16_t Undefined = 0xFFFD;

// A single-byte code page as two tables, built once from glibc's iconv so that our idea of
// "what the page has" is exactly iconv's.
struct Page {
    std::array<char16_t, 256> decode{};
    std::vector<std::uint8_t> encode = std::vector<std::uint8_t>(0x10000, 0); // 0: no byte
    // The byte each UTF-16 unit is written as, replacements included (see withUnitBytes): one
    // lookup a character. 0 where the replacement is to be looked for (and for U+0000 itself).
    std::vector<std::uint8_t> unitByte;
    // Where the page lays the basic Cyrillic letters U+0410..U+044F in order, as both pages do:
    // the byte of U+0410..U+043F is the unit less `cyrillicLow`, of U+0440..U+044F the unit less
    // `cyrillicHigh`; 0 when the page lays them otherwise. Eight units of such letters and ASCII
    // are then written at once.
    char16_t cyrillicLow = 0;
    char16_t cyrillicHigh = 0;

    bool has(char32_t ch) const
    {
        if (ch < 0x80)
            return true;
        return ch <= 0xFFFF && encode[ch] != 0;
    }
};

Page buildPage(const char* name)
{
    iconv_t cd = iconv_open("UTF-32LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw PlatformError(QStringLiteral("Кодова сторінка %1 недоступна в системі: %2")
                                .arg(QLatin1String(name), faults::reasonOfErrno(errno)));
    Page page;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr); // reset the state between bytes
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        char32_t ch = Undefined;
        if (rc != static_cast<size_t>(-1) && outLeft == sizeof out - 4)
            ch = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t(out[3]) << 24);
        if (b < 0x80)
            ch = char32_t(b); // both pages are ASCII below 0x80
        if (ch > 0xFFFF)
            ch = Undefined;
        page.decode[b] = char16_t(ch);
        if (b >= 0x80 && ch != Undefined && page.encode[ch] == 0)
            page.encode[ch] = std::uint8_t(b);
    }
    iconv_close(cd);
    return page;
}

// Nearest characters for those a page may lack, best first. The first one the page has wins.
struct Nearest {
    char32_t from;
    char32_t to[2];
};

constexpr Nearest nearestTable[] = {
    // Ukrainian letters that code page 866 lacks
    {0x0456, {U'i'}}, {0x0406, {U'I'}}, {0x0491, {0x0433}}, {0x0490, {0x0413}},
    // apostrophes and single quotes
    {0x2018, {U'\''}}, {0x2019, {U'\''}}, {0x201A, {U'\''}}, {0x201B, {U'\''}},
    {0x02BC, {U'\''}}, {0x02B9, {U'\''}}, {0x02BB, {U'\''}}, {0x02BD, {U'\''}},
    {0x00B4, {U'\''}}, {0x2032, {U'\''}}, {0xFF07, {U'\''}},
    // double quotes and guillemets
    {0x201C, {U'"'}}, {0x201D, {U'"'}}, {0x201E, {U'"'}}, {0x201F, {U'"'}},
    {0x00AB, {U'"'}}, {0x00BB, {U'"'}}, {0x2039, {U'"'}}, {0x203A, {U'"'}},
    {0x2033, {U'"'}}, {0xFF02, {U'"'}},
    // hyphens, dashes, minus
    {0x2010, {U'-'}}, {0x2011, {U'-'}}, {0x2012, {U'-'}}, {0x2013, {U'-'}},
    {0x2014, {U'-'}}, {0x2015, {U'-'}}, {0x2212, {U'-'}}, {0x2043, {U'-'}},
    {0xFE58, {U'-'}}, {0xFE63, {U'-'}}, {0xFF0D, {U'-'}},
    // spaces
    {0x00A0, {U' '}}, {0x1680, {U' '}}, {0x2000, {U' '}}, {0x2001, {U' '}},
    {0x2002, {U' '}}, {0x2003, {U' '}}, {0x2004, {U' '}}, {0x2005, {U' '}},
    {0x2006, {U' '}}, {0x2007, {U' '}}, {0x2008, {U' '}}, {0x2009, {U' '}},
    {0x200A, {U' '}}, {0x202F, {U' '}}, {0x205F, {U' '}}, {0x3000, {U' '}},
    // punctuation with a plain look-alike; one character each, so a text never grows
    {0x2026, {U'.'}}, {0x2022, {0x2219, U'*'}}, {0x2219, {0x00B7, U'*'}}, {0x00B7, {0x2219, U'.'}},
    {0x00D7, {U'x'}}, {0x2116, {U'N'}}, {0x00B0, {U'o'}},
    // Latin letters without a decomposition
    {0x00DF, {U's'}}, {0x0142, {U'l'}}, {0x0141, {U'L'}}, {0x00F8, {U'o'}}, {0x00D8, {U'O'}},
    {0x0111, {U'd'}}, {0x0110, {U'D'}}, {0x0131, {U'i'}}, {0x00E6, {U'a'}}, {0x00C6, {U'A'}},
    {0x0153, {U'o'}}, {0x0152, {U'O'}},
};

const Nearest* findNearest(char32_t ch)
{
    for (const Nearest& n : nearestTable)
        if (n.from == ch)
            return &n;
    return nullptr;
}

bool isMarkOrFormat(char32_t ch)
{
    switch (QChar::category(ch)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

// The base of a character's decomposition when it is one character plus combining marks
// ("é" -> "e", "²" -> "2", "Ａ" -> "A"); 0 when there is none ("ﬁ" decomposes to two letters).
char32_t decompositionBase(char32_t ch)
{
    const QString dec = QChar::decomposition(ch);
    if (dec.isEmpty())
        return 0;
    char32_t base = 0;
    for (char32_t c : dec.toUcs4()) {
        if (isMarkOrFormat(c))
            continue;
        if (base != 0)
            return 0;
        base = c;
    }
    return base;
}

// The byte for a character the page lacks; -1 when it is left out (a mark or format character).
int replacement(char32_t ch, const Page& page)
{
    if (isMarkOrFormat(ch) && !findNearest(ch))
        return -1;
    char32_t cur = ch;
    for (int depth = 0; depth < 4 && cur != 0; ++depth) {
        if (page.has(cur))
            return cur < 0x80 ? int(cur) : page.encode[cur];
        if (const Nearest* n = findNearest(cur)) {
            for (char32_t to : n->to)
                if (to != 0 && page.has(to))
                    return to < 0x80 ? int(to) : page.encode[to];
        }
        cur = decompositionBase(cur);
    }
    return '?';
}

// The page with its table of one lookup a character: ASCII as itself, the page's own characters,
// and the replacements of the characters that texts often hold and the page lacks (typographic
// quotes, dashes, special spaces, Latin letters with diacritics), found once here rather than
// for every character of every text.
Page withUnitBytes(Page page)
{
    page.unitByte = page.encode;
    for (int c = 1; c < 0x80; ++c)
        page.unitByte[c] = std::uint8_t(c);
    const auto keep = [&page](char32_t ch) {
        if (ch <= 0xFFFF && !QChar::isSurrogate(ch) && page.unitByte[ch] == 0)
            if (const int b = replacement(ch, page); b > 0)
                page.unitByte[ch] = std::uint8_t(b);
    };
    for (const Nearest& n : nearestTable)
        keep(n.from);
    for (char32_t ch = 0x80; ch < 0x250; ++ch)
        keep(ch);
    const char16_t low = char16_t(0x410 - page.unitByte[0x410]), high = char16_t(0x440 - page.unitByte[0x440]);
    bool inOrder = page.unitByte[0x410] != 0 && page.unitByte[0x440] != 0;
    for (char16_t c = 0x410; c < 0x450; ++c)
        inOrder = inOrder && page.unitByte[c] == c - (c < 0x440 ? low : high);
    if (inOrder) {
        page.cyrillicLow = low;
        page.cyrillicHigh = high;
    }
    return page;
}

const Page& cp866()
{
    static const Page page = withUnitBytes(buildPage("CP866"));
    return page;
}

const Page& cp1251()
{
    static const Page page = withUnitBytes(buildPage("CP1251"));
    return page;
}

// The byte of the character at `s[i]`, which has none of its own in the page: its replacement, or
// -1 when it is left out; `pair` when it is a surrogate pair, whose second unit it takes too.
// The position is not passed by reference, so the loops keep theirs in a register.
struct Slow {
    int byte;
    bool pair;
};

Slow slowByte(const char16_t* s, qsizetype n, qsizetype i, const Page& page)
{
    const char16_t c = s[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
        return {replacement(QChar::surrogateToUcs4(c, s[i + 1]), page), true};
    return {replacement(c, page), false};
}

// One pass over the UTF-16 text: a table lookup a character, the search for a replacement only
// for a character the page lacks. The bytes go to `out`, which has room for `room`; their count,
// or -1 as soon as they would not fit. A text of no more units than `room` always fits, so its
// loop need not look.
qsizetype encodeInto(QStringView text, const Page& page, char* out, qsizetype room)
{
    char* p = out;
    const std::uint8_t* const bytes = page.unitByte.data(); // once: a byte written may alias anything
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    if (n <= room) {
        // One unit (or pair) up to `stop`.
        const auto oneByOne = [&](qsizetype i, qsizetype stop) {
            for (; i < stop; ++i) {
                const char16_t c = s[i];
                if (const std::uint8_t b = bytes[c]; b != 0 || c == 0) {
                    *p++ = char(b);
                    continue;
                }
                const Slow r = slowByte(s, n, i, page);
                i += r.pair;
                if (r.byte >= 0)
                    *p++ = char(r.byte);
            }
            return i;
        };
        qsizetype i = 0;
#if defined(__SSE2__)
        if (page.cyrillicLow != 0) {
            // Eight units at once when they are ASCII or basic Cyrillic letters, as most of a
            // report's text is; a block with anything else goes one by one.
            const __m128i notAscii = _mm_set1_epi16(short(0xFF80)), notLetter = _mm_set1_epi16(short(0xFFC0));
            const __m128i firstLetter = _mm_set1_epi16(0x410), highHalf = _mm_set1_epi16(0x30);
            const __m128i low = _mm_set1_epi16(short(page.cyrillicLow)), high = _mm_set1_epi16(short(page.cyrillicHigh));
            const __m128i zero = _mm_setzero_si128();
            while (i + 8 <= n) {
                const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(c, notAscii), zero);
                const __m128i y = _mm_sub_epi16(c, firstLetter); // 0..0x3F for a letter
                const __m128i letter = _mm_cmpeq_epi16(_mm_and_si128(y, notLetter), zero);
                if (_mm_movemask_epi8(_mm_or_si128(ascii, letter)) != 0xFFFF) {
                    i = oneByOne(i, i + 8); // a pair at the block's end takes its second unit too
                    continue;
                }
                const __m128i upper = _mm_cmpeq_epi16(_mm_and_si128(y, highHalf), highHalf);
                const __m128i offset = _mm_and_si128(
                    letter, _mm_or_si128(_mm_and_si128(upper, high), _mm_andnot_si128(upper, low)));
                const __m128i b = _mm_sub_epi16(c, offset); // each 0..0xFF
                _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(b, b));
                p += 8;
                i += 8;
            }
        }
#endif
        oneByOne(i, n);
        return p - out;
    }
    char* const end = out + room;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        int b = bytes[c];
        if (b == 0 && c != 0) {
            const Slow r = slowByte(s, n, i, page);
            i += r.pair;
            if (r.byte < 0)
                continue;
            b = r.byte;
        }
        if (p == end)
            return -1;
        *p++ = char(b);
    }
    return p - out;
}

QByteArray encode(const QString& text, const Page& page)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeInto(text, page, out.data(), out.size())); // never more bytes than units
    return out;
}

// The text of the bytes: a table lookup a byte, but eight bytes at once when the page lays the
// basic Cyrillic letters in order (the other way of encodeInto's blocks): the ASCII bytes and
// those letters, most of a report's text, are widened together, and only the others looked up.
QString decode(QByteArrayView bytes, const Page& page)
{
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const char16_t* const table = page.decode.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (page.cyrillicLow != 0) {
        // The bytes of U+0410..U+043F are those from lowFirst on, of U+0440..U+044F those from
        // highFirst on; each is its letter less cyrillicLow or cyrillicHigh.
        const short lowFirst = short(0x410 - page.cyrillicLow), highFirst = short(0x440 - page.cyrillicHigh);
        const __m128i zero = _mm_setzero_si128(), notAscii = _mm_set1_epi16(short(0xFF80));
        const __m128i lowStart = _mm_set1_epi16(short(lowFirst - 1)), lowEnd = _mm_set1_epi16(short(lowFirst + 0x30));
        const __m128i highStart = _mm_set1_epi16(short(highFirst - 1)), highEnd = _mm_set1_epi16(short(highFirst + 0x10));
        const __m128i low = _mm_set1_epi16(short(page.cyrillicLow)), high = _mm_set1_epi16(short(page.cyrillicHigh));
        for (; i + 8 <= n; i += 8) {
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i));
            const __m128i c = _mm_unpacklo_epi8(b, zero); // each 0..0xFF
            if (_mm_movemask_epi8(b) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), c);
                continue;
            }
            const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(c, notAscii), zero);
            const __m128i lowLetter = _mm_and_si128(_mm_cmpgt_epi16(c, lowStart), _mm_cmplt_epi16(c, lowEnd));
            const __m128i highLetter = _mm_and_si128(_mm_cmpgt_epi16(c, highStart), _mm_cmplt_epi16(c, highEnd));
            const __m128i offset = _mm_or_si128(_mm_and_si128(lowLetter, low), _mm_and_si128(highLetter, high));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_add_epi16(c, offset));
            // The few bytes that are neither (a Ukrainian letter of 866, a sign) from the table.
            const __m128i known = _mm_or_si128(ascii, _mm_or_si128(lowLetter, highLetter));
            for (unsigned other = ~unsigned(_mm_movemask_epi8(_mm_packs_epi16(known, known))) & 0xFF; other != 0;
                 other &= other - 1) {
                const int k = std::countr_zero(other);
                p[i + k] = table[s[i + k]];
            }
        }
    }
#endif
    for (; i < n; ++i)
        p[i] = table[s[i]];
    return out;
}

} // namespace

QByteArray toCp866(const QString& text) { return encode(text, cp866()); }
QString fromCp866(QByteArrayView bytes) { return decode(bytes, cp866()); }
QByteArray toCp1251(const QString& text) { return encode(text, cp1251()); }
qsizetype toCp866(QStringView text, char* out, qsizetype room) { return encodeInto(text, cp866(), out, room); }
qsizetype toCp1251(QStringView text, char* out, qsizetype room) { return encodeInto(text, cp1251(), out, room); }
QString fromCp1251(QByteArrayView bytes) { return decode(bytes, cp1251()); }

QByteArray utf8FromCp1251(const QByteArray& bytes)
{
    // Each byte's UTF-8 once (a character of the basic plane takes three bytes at most).
    struct Table {
        char bytes[256][3];
        std::uint8_t length[256];
    };
    static const Table table = [] {
        Table t{};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = cp1251().decode[b];
            char* o = t.bytes[b];
            if (c < 0x80) {
                o[0] = char(c);
                t.length[b] = 1;
            } else if (c < 0x800) {
                o[0] = char(0xC0 | (c >> 6));
                o[1] = char(0x80 | (c & 0x3F));
                t.length[b] = 2;
            } else {
                o[0] = char(0xE0 | (c >> 12));
                o[1] = char(0x80 | ((c >> 6) & 0x3F));
                o[2] = char(0x80 | (c & 0x3F));
                t.length[b] = 3;
            }
        }
        return t;
    }();
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char* p = out.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            *p++ = char(b);
            continue;
        }
        std::memcpy(p, table.bytes[b], 3);
        p += table.length[b];
    }
    out.truncate(p - out.constData());
    return out;
}

const std::uint8_t* cp1251Bytes() { return cp1251().encode.data(); }

bool inCp866(char32_t ch) { return cp866().has(ch); }
bool inCp1251(char32_t ch) { return cp1251().has(ch); }

QString fitCp866(const QString& text) { return fromCp866(toCp866(text)); }
QString fitCp1251(const QString& text) { return fromCp1251(toCp1251(text)); }

} // namespace vz::codepage
