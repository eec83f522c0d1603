/*
 * Turns numbers, dates and placeholder patterns into text, and reads numbers and dates back. A
 * double bound for print is first cut to 15 significant decimal digits; the general format lays
 * these out directly, while a mask is split into sections, parsed, and applied to the digits after
 * decimal rounding. Placeholder patterns sort each value by kind and hand it to the same number
 * and date printers. The XML writer and the plain number reader work on raw characters and leave
 * to a general path what their short path can't take. Nothing but constant tables and objects is
 * kept between calls, so the functions may be called in any order.
 */
#include "platform/Format.h"

#include "platform/Error.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vz::fmt {

namespace {

// A finite value as decimal digits: value = 0.d1d2d3... * 10^exponent. No digits means zero.
struct Decimal {
    bool negative = false;
    QByteArray digits; // no leading or trailing zeros
    // Counts the digits before the point, and is zero or negative below 0.1 of one: 123.45 is
    // "12345" with 3, 0.005 is "5" with -2.
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
};

// A string of zeros alone ends up empty, which is exactly what isZero tests, so rounding down to
// nothing needs no separate flag.
void stripTrailingZeros(QByteArray& digits)
{
    while (!digits.isEmpty() && digits.back() == '0')
        digits.chop(1);
}

// The value rounded to the general format's 15 significant digits. Everything printed
// works from these digits, so a mask rounds the value the user sees, not its binary tail.
Decimal toDecimal(double value)
{
    Decimal d;
    // NaN and the infinities come out as zero here, so callers must deal with them first. Negative
    // zero equals 0 and loses its sign.
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    std::array<char, 64> buf{};
    // to_chars ignores the C locale, which QCoreApplication sets from the environment.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific, GeneralPrecision - 1);
    const std::string_view text(buf.data(), res.ptr - buf.data()); // "d.ddddddddddddddde+XX"
    const auto e = text.find('e');
    d.digits.append(text[0]);
    if (e > 2)
        d.digits.append(text.data() + 2, qsizetype(e - 2));
    int exp10 = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exp10); // past "e+" or "e-"
    // The scientific form has one digit before the point and Decimal has none, hence the 1 added:
    // 123.45 arrives as 1.23450000000000e+02 and gets exponent 3.
    d.exponent = (text[e + 1] == '-' ? -exp10 : exp10) + 1;
    stripTrailingZeros(d.digits);
    return d;
}

// Rounds half away from zero to `decimals` digits after the point.
void roundDecimal(Decimal& d, int decimals)
{
    if (d.isZero())
        return;
    // How many leading digits survive. For 123.456 at two decimals it is 3 + 2 = 5, so the sixth
    // digit, 6, decides and "12345" becomes "12346".
    const int keep = d.exponent + decimals;
    if (keep >= d.digits.size())
        return;
    // The first digit lies more than one place beyond the last kept one, so it can't round up:
    // 0.004 at one decimal gives -1 and becomes zero. The negative flag stays set, so whoever
    // prints the sign must test isZero first.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        // With nothing kept, the loop doesn't run and i stays at -1, so the carry below supplies
        // the only digit: 0.06 at one decimal becomes 0.1.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[i] == '9') {
                d.digits[i] = '0';
            } else {
                ++d.digits[i];
                break;
            }
        }
        // The carry ran past the first digit. For 9.96 at one decimal "99" turns into "00", then
        // "100" with exponent 2, and stripping leaves "1", which is 10.
        if (i < 0) {
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d.digits);
}

// A negative count gives no zeros, so callers can pass a difference such as e - n without testing
// it.
QString zeros(int count)
{
    return count > 0 ? QString(count, u'0') : QString();
}

QString generalFormat(double value, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const Decimal d = toDecimal(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.digits);
    const int n = int(digits.size());
    const int e = d.exponent;
    QString s = d.negative ? QStringLiteral("-") : QString();
    // The positional form covers exponents -4 to 15: 0.00001 has -4 and prints in full, 0.000001
    // has -5 and prints as "1E-6". The printed power is one less than the exponent because a digit
    // stands before the separator.
    if (e > GeneralPrecision || e < -4) {
        s += digits[0];
        if (n > 1)
            s += separator + digits.mid(1);
        s += u'E' + QString::number(e - 1);
    } else if (e <= 0) {
        s += u'0' + QString(separator) + zeros(-e) + digits;
    } else {
        // Digits that run out before the point are padded: "15" with exponent 4 gives "1500". When
        // there are more digits than that, the zeros are none and the rest becomes the fraction.
        s += digits.left(e) + zeros(e - n);
        if (n > e)
            s += separator + digits.mid(e);
    }
    return s;
}

// ---- number masks ----

struct MaskSection {
    QString prefix;       // text before the first digit placeholder
    QString suffix;       // text after the last one
    int minInteger = 0;   // integer digits always shown ('0's)
    int maxDecimals = 0;  // placeholders after the point
    int minDecimals = 0;  // up to the last '0' after the point
    bool grouping = false;
    // Stays false for a section of pure text, which is then printed without the number.
    bool hasDigits = false;
};

// The point and the comma count as part of the digit area although they hold no digit themselves,
// so they don't end it.
bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Yields one to three sections. Quotes are kept in the text because parseSection needs them to
// tell literals from placeholders, and a semicolon inside quotes doesn't split. After the second
// split further semicolons stay in the third section as text.
QList<QString> splitSections(const QString& mask)
{
    QList<QString> sections{QString()};
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';' && sections.size() < 3) {
            sections.append(QString());
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// Reads a section left to right in three states: text before the digits, the digits, text after
// them. Quoted text or any character that is no placeholder closes the digit area for good.
MaskSection parseSection(const QString& text)
{
    MaskSection s;
    enum { Before, Inside, After } where = Before;
    bool afterPoint = false;
    int integerPlaceholders = 0;
    int firstZero = -1; // index among the integer placeholders
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            // An unclosed quote takes the rest of the section as its literal. Otherwise i lands on
            // the closing quote and the loop's own step passes it.
            const qsizetype end = text.indexOf(c, i + 1);
            const QString literal = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
            (where == Before ? s.prefix : s.suffix) += literal;
            if (where == Inside)
                where = After;
            i = end < 0 ? text.size() : end;
            continue;
        }
        if (!isPlaceholder(c) || where == After) {
            // Digits may form only one unbroken run. With asserts off, a placeholder met after the
            // run is copied to the suffix as text.
            Q_ASSERT_X(!isPlaceholder(c), "vz::fmt::FormatFloat", "text inside the digits of a mask");
            if (where == Inside)
                where = After;
            (where == Before ? s.prefix : s.suffix) += c;
            continue;
        }
        where = Inside;
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            // A comma asks for grouping only before the point; after it, the comma has no effect.
            if (!afterPoint)
                s.grouping = true;
        } else if (afterPoint) {
            ++s.maxDecimals;
            // Each '0' pulls the minimum up to its own position, so '#' places before it are
            // always shown too: "0.0#" needs one decimal and allows two, "0.#0" needs both.
            if (c == u'0')
                s.minDecimals = s.maxDecimals;
            s.hasDigits = true;
        } else {
            if (c == u'0' && firstZero < 0)
                firstZero = integerPlaceholders;
            ++integerPlaceholders;
            s.hasDigits = true;
        }
    }
    // Each integer placeholder from the first '0' on is mandatory: "#,##0" has four with the zero
    // at index 3, giving 1, while "0##" gives 3.
    s.minInteger = firstZero < 0 ? 0 : integerPlaceholders - firstZero;
    return s;
}

// Counts from the right end, so a separator goes where a multiple of three digits remains:
// "1234567" gets one before 2 and one before 5.
QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ThousandSeparator;
        out += digits[i];
    }
    return out;
}

// `d` is already rounded to the section's decimals; its sign is the caller's.
QString applySection(const MaskSection& s, const Decimal& d, bool minus)
{
    // A section without placeholders drops both the number and the minus.
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    const QString digits = QString::fromLatin1(d.digits);
    const int n = int(digits.size());
    // A value rounded away to zero still holds its old exponent, so that exponent must not be used
    // here.
    const int e = d.isZero() ? 0 : d.exponent;

    // A value below one has no integer digits of its own; it gets a zero only if the mask demands
    // one, so 0.5 under "#.00" prints ",50".
    QString integer = e > 0 ? digits.left(e) + zeros(e - n) : QString();
    if (integer.size() < s.minInteger)
        integer.prepend(zeros(s.minInteger - int(integer.size())));
    // Grouping follows the zero padding, so that padded zeros are grouped along with the real
    // digits.
    if (s.grouping)
        integer = groupThousands(integer);

    QString fraction;
    for (int i = 0; i < s.maxDecimals; ++i) {
        // Position of this decimal among the digits; outside them it is a zero. For 0.05 the
        // exponent is -1, so the first decimal looks at -1 and prints 0, the second looks at 0 and
        // prints 5.
        const int p = e + i;
        fraction += (p >= 0 && p < n) ? digits[p] : QChar(u'0');
    }
    // Removes only the zeros under trailing '#' places. If no decimal is left the separator goes
    // as well: 3 under "0.#" prints "3".
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out = s.prefix;
    if (minus)
        out += u'-';
    out += integer;
    if (!fraction.isEmpty())
        out += DecimalSeparator + fraction;
    return out + s.suffix;
}

// ---- Format ----

[[noreturn]] void formatError(const QString& what)
{
    // Never returns, which is why textOf, integerOf and generalOf can end with a call to it
    // instead of a return.
    Q_ASSERT_X(false, "vz::fmt::Format", qPrintable(what));
    throw PlatformError(QStringLiteral("Помилка форматування: ") + what);
}

enum class ValueKind { Null, Integer, Unsigned, Real, Other };

// Sorts a value for all three placeholders. The null test comes first because a null variant can
// still carry a type such as Int. Strings, booleans and dates fall into Other, which %d and %g
// refuse.
ValueKind kindOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return ValueKind::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return ValueKind::Integer;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return ValueKind::Unsigned;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Real;
    default:
        return ValueKind::Other;
    }
}

// Unsigned values need their own conversion: those above the signed 64-bit maximum can't be held
// by toLongLong.
QString integerText(const QVariant& v)
{
    return kindOf(v) == ValueKind::Unsigned ? QString::number(v.toULongLong())
                                            : QString::number(v.toLongLong());
}

QString textOf(const QVariant& v)
{
    switch (kindOf(v)) {
    case ValueKind::Null:
        return QString();
    case ValueKind::Integer:
    case ValueKind::Unsigned:
        return integerText(v);
    case ValueKind::Real:
        return FloatToStr(v.toDouble());
    case ValueKind::Other:
        break;
    }
    // Must precede the string conversion, since a QDate converts to QString as well, but in ISO
    // form and not as dd.MM.yyyy.
    if (v.typeId() == QMetaType::QDate)
        return DateToStr(v.toDate());
    if (v.canConvert<QString>())
        return v.toString();
    formatError(QStringLiteral("для %s дано значення типу ") + QString::fromLatin1(v.typeName()));
}

QString integerOf(const QVariant& v)
{
    switch (kindOf(v)) {
    case ValueKind::Null:
        return QStringLiteral("0");
    case ValueKind::Integer:
    case ValueKind::Unsigned:
        return integerText(v);
    case ValueKind::Real: {
        const double d = v.toDouble();
        // A real is accepted for %d only when it is whole: 3.0 prints "3", 2.5 is an error. The
        // bound lies just under 2^63, about 9.223e18, which keeps the cast within qint64.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        break;
    }
    case ValueKind::Other:
        break;
    }
    formatError(QStringLiteral("для %d дано значення, що не є цілим числом: ") + v.toString());
}

// Integers pass through double and the 15-digit format too, so a longer one is rounded:
// 1234567890123456789 prints as "1,23456789012346E18".
QString generalOf(const QVariant& v)
{
    switch (kindOf(v)) {
    case ValueKind::Null:
        return QStringLiteral("0");
    case ValueKind::Integer:
    case ValueKind::Unsigned:
    case ValueKind::Real:
        return FloatToStr(v.toDouble());
    case ValueKind::Other:
        break;
    }
    formatError(QStringLiteral("для %g дано значення, що не є числом: ") + v.toString());
}

} // namespace

QString Format(const QString& pattern, const QVariantList& args)
{
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i + 1 >= pattern.size())
            formatError(QStringLiteral("одинокий % наприкінці \"%1\"").arg(pattern.right(60)));
        // The character after the percent sign is consumed here, so "%%d" prints a percent sign
        // and a plain d and takes no value.
        const QChar spec = pattern[++i];
        if (spec == u'%') {
            out += u'%';
            continue;
        }
        const char16_t letter = spec.toLower().unicode();
        if (letter != u's' && letter != u'd' && letter != u'g')
            formatError(QStringLiteral("непідтримуваний заповнювач %") + spec);
        if (next >= args.size())
            formatError(QStringLiteral("дано %1 значень, а заповнювачів у \"%2\" більше")
                            .arg(args.size())
                            .arg(pattern.left(60)));
        const QVariant& value = args[next++];
        out += letter == u's' ? textOf(value) : letter == u'd' ? integerOf(value) : generalOf(value);
    }
    return out;
}

// Steps over the character after each percent sign as Format does, so "%%s" counts nothing. A
// percent sign at the very end or before another letter is passed over, where Format would raise
// an error.
int PlaceholderCount(const QString& pattern)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != u'%')
            continue;
        const char16_t letter = pattern[++i].toLower().unicode();
        if (letter == u's' || letter == u'd' || letter == u'g')
            ++count;
    }
    return count;
}

QString FormatExact(const QString& pattern, const QVariantList& args)
{
    const int count = PlaceholderCount(pattern);
    if (count != args.size())
        throw PlatformError(QStringLiteral("Помилка форматування: заповнювачів у шаблоні %1, а значень %2 (\"%3\")")
                                .arg(count)
                                .arg(args.size())
                                .arg(pattern.left(60)));
    // The early return keeps such a pattern away from Format, which would turn "%%" into one sign
    // and fail on a percent sign standing as plain text.
    return count == 0 ? pattern : Format(pattern, args);
}

QString FloatToStr(double value)
{
    return generalFormat(value, DecimalSeparator);
}

namespace {

// writeXmlNumber for a value that is the nearest double to a decimal of at most six places and
// fewer than 10^15 in all (as amounts in kopecks and counts nearly all are): the general format's 15
// digits of such a value are the decimal's own, so they are written from its integer of places,
// with no digit conversion of the double. Its length; 0 for any other value, left to the general way.
int writeShortDecimal(double value, char* out)
{
    constexpr double kMost = 1e15;
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    static constexpr std::uint64_t kPlaces[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double magnitude = std::fabs(value);
    // Written as a negated comparison so that NaN, which compares false with everything, is turned
    // away along with infinity and large values.
    if (!(magnitude < kMost))
        return 0;
    // Tries the fewest places first and takes the first match: 12.5 fails with 12 / 1, then
    // matches with 125 / 10.
    for (int k = 0; k < int(std::size(kScale)); ++k) {
        const double scaled = std::nearbyint(magnitude * kScale[k]);
        // More places only make the scaled number larger, so no later step could fit.
        if (scaled >= kMost)
            return 0;
        // Both exact, so the quotient is the decimal rounded to the nearest double.
        if (scaled == 0 || scaled / kScale[k] != magnitude)
            continue;
        const auto whole = std::uint64_t(scaled);
        char* p = out;
        if (value < 0)
            *p++ = '-';
        p = std::to_chars(p, p + 16, whole / kPlaces[k]).ptr;
        if (std::uint64_t places = whole % kPlaces[k]) {
            *p++ = '.';
            int width = k;
            for (; places % 10 == 0; places /= 10)
                --width;
            // Filled from the right over a fixed width, which keeps the zeros after the point:
            // 1.05 is 105 with two places, leaving 5, written as "05".
            for (int i = width - 1; i >= 0; --i, places /= 10)
                p[i] = char('0' + places % 10);
            p += width;
        }
        return int(p - out);
    }
    return 0;
}

} // namespace

// Writes no terminating null, so the returned length is the only mark of where the text ends.
int writeXmlNumber(double value, char* out)
{
    // Zero means that nothing was written and `out` is still free for the general way. The value 0
    // itself also arrives here this way.
    if (const int n = writeShortDecimal(value, out))
        return n;
    char* p = out;
    const auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    if (std::isnan(value)) {
        put("NAN");
        return int(p - out);
    }
    if (std::isinf(value)) {
        put(value < 0 ? "-INF" : "INF");
        return int(p - out);
    }
    if (value == 0) {
        put("0");
        return int(p - out);
    }
    // The digits of toDecimal, without its array: "d.ddddddddddddddde+XX", to_chars ignoring the C locale.
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific, GeneralPrecision - 1);
    const std::string_view text(buf.data(), size_t(res.ptr - buf.data()));
    const size_t e = text.find('e');
    int exp10 = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exp10); // past "e+" or "e-"
    const int exponent = (text[e + 1] == '-' ? -exp10 : exp10) + 1;
    char digits[GeneralPrecision];
    int n = 0;
    digits[n++] = text[0];
    for (size_t i = 2; i < e; ++i)
        digits[n++] = text[i];
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (value < 0)
        put("-");
    // The exponent picks one of three layouts. 1e-7 has -6: "0.", six zeros, "1". 1.5e20 has 21
    // with two digits: "15" and nineteen zeros. 1234.5678901 has 4: the point goes after the
    // fourth digit.
    if (exponent <= 0) {
        put("0.");
        std::memset(p, '0', size_t(-exponent));
        p += -exponent;
        put({digits, size_t(n)});
    } else if (n <= exponent) {
        put({digits, size_t(n)});
        std::memset(p, '0', size_t(exponent - n));
        p += exponent - n;
    } else {
        put({digits, size_t(exponent)});
        put(".");
        put({digits + exponent, size_t(n - exponent)});
    }
    return int(p - out);
}

QString XmlNumber(double value)
{
    char text[XmlNumberMostSize];
    return QString::fromLatin1(text, writeXmlNumber(value, text));
}

QString FormatFloat(const QString& mask, double value)
{
    // A mask has no place for NaN or the infinities, so they print as the general format's NAN,
    // INF and -INF.
    if (mask.isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    const QList<QString> sections = splitSections(mask);
    const MaskSection first = parseSection(sections[0]);
    const Decimal exact = toDecimal(value);
    // The unrounded digits are kept aside because the negative section may have another number of
    // decimals and must round from them, not from an already rounded value.
    Decimal rounded = exact;
    roundDecimal(rounded, first.maxDecimals);

    // Tested before the sign, on the value as the first section rounds it: both 0.004 and -0.004
    // under "0.00;(0.00);none" print "none".
    if (rounded.isZero() && sections.size() >= 3 && !sections[2].isEmpty())
        return applySection(parseSection(sections[2]), Decimal{}, false);
    // The negative section's own text shows the sign, so no minus is added: -5 under "0.00;(0.00)"
    // prints "(5,00)". An empty section falls back to the first.
    if (exact.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        const MaskSection negative = parseSection(sections[1]);
        Decimal d = exact;
        roundDecimal(d, negative.maxDecimals);
        return applySection(negative, d, false);
    }
    // A value that rounds to zero prints without a sign.
    return applySection(first, rounded, exact.negative && !rounded.isZero());
}

QString FormatDateTime(const QString& pattern, const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QDate date = value.date();
    const QTime time = value.time();
    static const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    auto pad = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };

    QString out;
    bool afterHour = false; // "m" right after an hour means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            out += pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        const char16_t letter = c.toLower().unicode();
        qsizetype run = 1;
        // A run of one letter in either case is a single token, and its length picks the form.
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower())
            ++run;
        bool token = true;
        switch (letter) {
        case u'y':
            out += run >= 3 ? pad(date.year(), 4) : pad(date.year() % 100, 2);
            break;
        case u'm':
            // Separators leave the flag set, so the "mm" of "hh:mm" is minutes, while that of
            // "dd.mm.yyyy" is the month.
            if (afterHour)
                out += run >= 2 ? pad(time.minute(), 2) : QString::number(time.minute());
            else if (run >= 4)
                out += ukrainian.standaloneMonthName(date.month(), QLocale::LongFormat);
            else if (run == 3)
                out += ukrainian.standaloneMonthName(date.month(), QLocale::ShortFormat);
            else
                out += run == 2 ? pad(date.month(), 2) : QString::number(date.month());
            break;
        case u'd':
            if (run >= 4)
                out += ukrainian.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (run == 3)
                out += ukrainian.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += run == 2 ? pad(date.day(), 2) : QString::number(date.day());
            break;
        case u'h':
            out += run >= 2 ? pad(time.hour(), 2) : QString::number(time.hour());
            break;
        case u'n':
            out += run >= 2 ? pad(time.minute(), 2) : QString::number(time.minute());
            break;
        case u's':
            out += run >= 2 ? pad(time.second(), 2) : QString::number(time.second());
            break;
        case u'z':
            out += run >= 3 ? pad(time.msec(), 3) : QString::number(time.msec());
            break;
        default:
            token = false;
            out += pattern.mid(i, run);
            break;
        }
        // Any date or time token other than an hour clears the flag, so in "hh:ss mm" the last
        // part is a month. Quoted and copied text never gets here and leaves it as it was.
        if (token)
            afterHour = letter == u'h';
        i += run;
    }
    return out;
}

QString DateToStr(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate StrToDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QDate();
    // The expression checks only the shape; the calendar is checked by QDate, so 31.02.2024
    // matches above and still gives a null date.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return date.isValid() ? date : QDate();
}

// A number of at most 15 digits is its digits as an integer divided by a power of ten: both are
// exact doubles, so the one rounding of the division gives the nearest double, as std::from_chars
// does for the longer ones.
std::optional<double> PlainNumber(QByteArrayView t)
{
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = t.data();
    const qsizetype n = t.size();
    const bool negative = n > 0 && p[0] == '-';
    qsizetype digits = 0;
    qsizetype decimals = 0;
    std::uint64_t integer = 0; // of the first 15 digits
    bool point = false;
    for (qsizetype i = negative ? 1 : 0; i < n; ++i) {
        if (p[i] >= '0' && p[i] <= '9') {
            // Digits past the fifteenth are counted but not added, which keeps the integer exact
            // and free of overflow; the count then sends the text to from_chars. Leading zeros
            // count as well.
            if (++digits <= 15)
                integer = integer * 10 + std::uint64_t(p[i] - '0');
            decimals += point;
        } else if (p[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    double v = 0;
    // "-12.50" gives 1250 with two decimals, and -1250 / 100 is -12.5. There can't be more
    // decimals than digits, so the index stays within the table.
    if (digits > 0 && digits <= 15)
        v = (negative ? -double(integer) : double(integer)) / powersOfTen[decimals];
    else if (digits == 0 || std::from_chars(p, p + n, v).ptr != p + n)
        return std::nullopt;
    // Besides a written zero, this catches a number out of double's range: from_chars then
    // consumes the text but leaves v at its initial 0.
    if (v == 0)
        return std::nullopt;
    return v;
}

std::optional<double> ParseNumber(const QString& text)
{
    // A plain decimal, the form the files write, is read without the locale.
    constexpr qsizetype Room = 64;
    // Longer texts skip the stack buffer and go straight to the general reading.
    if (char ascii[Room]; text.size() <= Room) {
        qsizetype n = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if ((u < u'0' || u > u'9') && u != u'-' && u != u'.' && u != u',')
                break;
            ascii[n++] = u == u',' ? '.' : char(u);
        }
        // A miss here isn't yet a refusal: zero, or text with two separators, goes on to the
        // general reading, which decides.
        if (n == text.size())
            if (const std::optional<double> plain = PlainNumber(QByteArrayView(ascii, n)))
                return plain;
    }
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (IgnoredInNumber(c))
            continue;
        // A comma is a decimal separator here and never groups thousands: "1 234,5" becomes
        // "1234.5", and "1,234" reads as 1.234.
        s += c == u',' ? QChar(u'.') : c;
    }
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vz::fmt
