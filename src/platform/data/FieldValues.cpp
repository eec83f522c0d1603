#include "platform/data/FieldValues.h"

#include "platform/Error.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vz::data::values {

namespace {

// Bool is not counted as a number, so callers that accept it test for it separately. Long and
// ULong are listed beside LongLong because they are distinct meta types even where their sizes
// agree.
bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// Keeps small integers in one type: 2147483647 stays an int, 2147483648 becomes a qlonglong.
QVariant intValue(qint64 n)
{
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return QVariant(int(n));
    return QVariant(qlonglong(n));
}

// A bool counts as 1 or 0 and a text goes through the number reader. Dates and other types give
// nothing, which is different from giving 0.
std::optional<double> numberOf(const QVariant& v)
{
    if (isNumberType(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (isText(v))
        return fmt::ParseNumber(v.toString());
    return std::nullopt;
}

// Tries the strictest layouts first and the general reader last, so a text is read by the first
// form that gives a valid date.
QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    if (const QDate d = isoDate(t); d.isValid())
        return d;
    for (const char* f : {"yyyy-MM-dd", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    if (t.size() > 10) { // a date-time text: take its date
        const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        if (dt.isValid())
            return dt.date();
        // The first ten characters are enough even when the rest is no time: "2024-03-05 noon"
        // still gives 5 March 2024.
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d;
    }
    return fmt::StrToDate(t);
}

// Each format has to match the whole trimmed text. What matches none of them is read as a date and
// placed at midnight, so a time in another layout does not reach the result.
QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss",
                          "dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy h:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
    }
    const QDate d = parseDate(t);
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    return {};
}

// Midnight stands for a date without a time, which is how parseDateTime, normalize and toDateTime
// represent one. The text forms then leave the time out.
bool isMidnight(const QDateTime& dt)
{
    return dt.time() == QTime(0, 0);
}

// Has three outcomes: true, false, or nothing when the value is neither. Any number other than 0
// is true, but a text must be in one of the lists, so the number 2 is true while the text "2"
// gives nothing.
std::optional<bool> boolOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumberType(v))
        return v.toDouble() != 0;
    if (isText(v)) {
        const QString t = v.toString().trimmed().toLower();
        static const QStringList yes{u"1"_s, u"-1"_s, u"t"_s, u"y"_s, u"true"_s, u"yes"_s, u"так"_s};
        static const QStringList no{u"0"_s, u"f"_s, u"n"_s, u"false"_s, u"no"_s, u"ні"_s};
        if (yes.contains(t))
            return true;
        if (no.contains(t))
            return false;
    }
    return std::nullopt;
}

QString numberText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return fmt::XmlNumber(v.toDouble());
    return v.toString();
}

// `what` is UTF-8 and completes the Ukrainian phrase "не є ...", so it has to be in the
// instrumental case.
[[noreturn]] void refuse(const dbf::FieldDef& def, const QVariant& v, const char* what)
{
    throw PlatformError(QStringLiteral("Поле %1: \"%2\" не є %3")
                            .arg(def.name, v.toString(), QString::fromUtf8(what)));
}

} // namespace

// A text of spaces is not blank here, and neither are 0 and false. normalize and requireWhole trim
// texts themselves where spaces should count as no value.
bool isBlank(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isEmpty();
    case QMetaType::QByteArray:
        return v.toByteArray().isEmpty();
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    default:
        return false;
    }
}

FieldInfo fieldFromDbf(const dbf::FieldDef& def)
{
    FieldInfo f;
    f.name = def.name;
    f.dbfType = def.type;
    f.size = def.width;
    f.decimals = def.decimals;
    switch (def.type) {
    case 'C':
        f.kind = FieldKind::String;
        break;
    case 'M':
        f.kind = FieldKind::Memo;
        break;
    case 'N':
        // Nine digits reach 999999999, below the int limit of 2147483647; ten could reach
        // 9999999999, so N(10,0) is already Float.
        f.kind = (def.decimals == 0 && def.width <= 9) ? FieldKind::Integer : FieldKind::Float;
        break;
    case 'F':
        f.kind = FieldKind::Float;
        break;
    case 'I':
        f.kind = FieldKind::Integer;
        // The size is the count of decimal digits in 2147483647, not the width given in the
        // definition.
        f.size = 10;
        break;
    case 'D':
        f.kind = FieldKind::Date;
        f.size = 8;
        break;
    case 'L':
        f.kind = FieldKind::Boolean;
        f.size = 1;
        break;
    default:
        f.kind = FieldKind::Other;
        break;
    }
    return f;
}

// Splits the declaration into a base word and the numbers in parentheses: "NUMERIC(10, 2)" gives
// NUMERIC, size 10 and decimals 2. Only the first word left after dropping SIGNED and UNSIGNED is
// matched, so "DOUBLE PRECISION" is found as DOUBLE.
FieldInfo fieldFromDeclared(const QString& name, const QString& declaredType, bool primaryKey)
{
    FieldInfo f;
    f.name = name;
    const QString t = declaredType.trimmed().toUpper();
    const qsizetype paren = t.indexOf(u'(');
    QStringList words = (paren < 0 ? t : t.left(paren)).split(u' ', Qt::SkipEmptyParts);
    words.removeAll(u"UNSIGNED"_s);
    words.removeAll(u"SIGNED"_s);
    const QString base = words.isEmpty() ? QString() : words.first();
    int size = 0, decimals = 0;
    if (paren >= 0) {
        // The second number is optional, and its empty capture turns into 0. With no digits after
        // the parenthesis, as in "VARCHAR(MAX)", both values stay 0.
        static const QRegularExpression nums(QStringLiteral("\\((\\d+)\\s*(?:,\\s*(\\d+))?"));
        const auto m = nums.match(t, paren);
        if (m.hasMatch()) {
            size = m.captured(1).toInt();
            decimals = m.captured(2).toInt();
        }
    }
    static const QStringList strings{u"VARCHAR"_s, u"CHAR"_s, u"NVARCHAR"_s, u"NCHAR"_s,
                                     u"CHARACTER"_s, u"VARCHAR2"_s, u"STRING"_s};
    static const QStringList memos{u"MEMO"_s, u"LONGTEXT"_s, u"LONGCHAR"_s, u"NTEXT"_s,
                                   u"CLOB"_s, u"MEDIUMTEXT"_s};
    static const QStringList autos{u"COUNTER"_s, u"AUTOINCREMENT"_s, u"AUTOINC"_s, u"IDENTITY"_s};
    static const QStringList integers{u"INTEGER"_s, u"INT"_s, u"LONG"_s, u"BIGINT"_s,
                                      u"MEDIUMINT"_s, u"INT4"_s, u"INT8"_s};
    static const QStringList smalls{u"SMALLINT"_s, u"BYTE"_s, u"TINYINT"_s, u"SHORT"_s, u"INT2"_s};
    static const QStringList floats{u"REAL"_s, u"DOUBLE"_s, u"FLOAT"_s, u"NUMERIC"_s,
                                    u"DECIMAL"_s, u"CURRENCY"_s, u"MONEY"_s, u"SINGLE"_s};
    static const QStringList dates{u"DATETIME"_s, u"DATE"_s, u"TIMESTAMP"_s, u"TIME"_s};
    static const QStringList bools{u"BIT"_s, u"BOOLEAN"_s, u"BOOL"_s, u"YESNO"_s, u"LOGICAL"_s};

    // The order of these tests matters. TEXT with a length is a String and without one a Memo, and
    // INTEGER as a primary key must be caught as AutoInc before the integer list claims it. INT as
    // a primary key stays Integer.
    if (strings.contains(base) || (base == u"TEXT" && size > 0)) {
        f.kind = FieldKind::String;
        f.size = size;
    } else if (base == u"TEXT" || memos.contains(base)) {
        f.kind = FieldKind::Memo;
    } else if (autos.contains(base) || (base == u"INTEGER" && primaryKey)) {
        f.kind = FieldKind::AutoInc;
    } else if (integers.contains(base)) {
        f.kind = FieldKind::Integer;
    } else if (smalls.contains(base)) {
        f.kind = FieldKind::SmallInt;
    } else if (floats.contains(base)) {
        f.kind = FieldKind::Float;
        f.size = size;
        f.decimals = decimals;
    } else if (dates.contains(base)) {
        // DATE and TIME columns become DateTime too; no declared type gives the Date kind here.
        f.kind = FieldKind::DateTime;
    } else if (bools.contains(base)) {
        f.kind = FieldKind::Boolean;
    } else {
        f.kind = FieldKind::Other;
    }
    return f;
}

// The result is null, the converted value, or `v` itself when it cannot be read. A text of spaces
// becomes null for numbers, booleans and dates, while String and Memo fields keep a text exactly
// as it is, even an empty one.
QVariant normalize(FieldKind kind, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        if (v.typeId() == QMetaType::QString)
            return v;
        // asString ignores its kind argument, so the one passed here has no effect.
        return asString(FieldKind::Other, v);
    case FieldKind::Other:
        return v;
    case FieldKind::Float: {
        if (isText(v) && v.toString().trimmed().isEmpty())
            return {};
        if (const auto n = numberOf(v))
            return *n;
        return v;
    }
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::AutoInc: {
        if (isText(v) && v.toString().trimmed().isEmpty())
            return {};
        // 64-bit integers skip the double used below, which holds whole numbers exactly only up to
        // 2^53: 9007199254740993 would turn into 9007199254740992.
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong)
            return intValue(v.toLongLong());
        // The bound stays under 2^63 (about 9.22e18), since llround has no defined result outside
        // its range. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        if (const auto n = numberOf(v); n && std::isfinite(*n) && std::fabs(*n) < 9.2e18)
            return intValue(std::llround(*n));
        return v;
    }
    case FieldKind::Boolean: {
        if (isText(v) && v.toString().trimmed().isEmpty())
            return {};
        if (const auto b = boolOf(v))
            return *b;
        return v;
    }
    case FieldKind::Date: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().date()) : QVariant();
        if (isText(v)) {
            if (v.toString().trimmed().isEmpty())
                return {};
            const QDate d = parseDate(v.toString());
            return d.isValid() ? QVariant(d) : v;
        }
        return v;
    }
    case FieldKind::DateTime: {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v : QVariant();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
        if (isText(v)) {
            if (v.toString().trimmed().isEmpty())
                return {};
            const QDateTime dt = parseDateTime(v.toString());
            return dt.isValid() ? QVariant(dt) : v;
        }
        return v;
    }
    }
    return v;
}

// The form follows the type the value actually has, not the field's kind. A date-time at midnight
// is written as "2024-03-05", any other with its time down to the second.
QString asString(FieldKind, const QVariant& v)
{
    if (isBlank(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.toString(isMidnight(dt) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    default:
        if (isNumberType(v))
            return numberText(v);
        return v.toString();
    }
}

// Differs from asString in its layouts: dates are written day first and floating numbers go
// through fmt::FloatToStr. Code that reads the text back as data should not mix the two forms.
QString displayText(FieldKind, const QVariant& v)
{
    if (isBlank(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return fmt::DateToStr(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.toString(isMidnight(dt) ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fmt::FloatToStr(v.toDouble());
    default:
        return v.toString();
    }
}

QDate isoDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    // Each dash moves on to the next part, so "2024-03-05" collects 2024, 3 and 5. Only ASCII
    // digits are taken, which keeps `c - u'0'` within 0 to 9.
    for (qsizetype i = 0, part = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++part;
            continue;
        }
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return {};
        parts[part] = parts[part] * 10 + (c - u'0');
    }
    // QDate checks the calendar: "2024-02-30" has the right shape but comes back invalid.
    return QDate(parts[0], parts[1], parts[2]);
}

// The result does not tell a blank or unreadable value from a real 0; test isBlank first where
// that matters.
double toDouble(const QVariant& v)
{
    if (isBlank(v))
        return 0;
    return numberOf(v).value_or(0);
}

// A number is not taken for a date, even one such as 20240305; the same digits as a text are read.
QDate toDate(const QVariant& v)
{
    if (isBlank(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (isText(v))
        return parseDate(v.toString());
    return {};
}

QDateTime toDateTime(const QVariant& v)
{
    if (isBlank(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (isText(v))
        return parseDateTime(v.toString());
    return {};
}

bool sameKey(const QVariant& a, const QVariant& b)
{
    if (isBlank(a) || isBlank(b))
        return false;
    // One number is enough to compare by value, so 7 matches the text "007", while the texts "7"
    // and "007" differ. The tolerance absorbs rounding in doubles, and a text that is no number
    // does not match a number.
    if (isNumberType(a) || isNumberType(b)) {
        const auto x = numberOf(a), y = numberOf(b);
        return x && y && std::fabs(*x - *y) < 1e-9;
    }
    return a.toString().trimmed() == b.toString().trimmed();
}

namespace {

// The digits of a number as written, in every spelling fmt::ParseNumber reads ("-12.50", "+3",
// "7,5", ".5", "1 234,5" with any space, U+2212 for the sign, "1E-6" with an exponent that shifts
// the point): how many the whole part and the decimals need (leading and trailing zeros dropped)
// and the significant ones; nothing for a text that is no number.
struct WrittenNumber {
    // Stays false for a zero, even one written "-0", so the sign takes no room in the field.
    bool negative = false;
    int whole = 0;       // digits before the point, leading zeros dropped
    int decimals = 0;    // digits after it, trailing zeros dropped
    int significant = 0; // from the first digit that is not 0 to the last
};

// Reads the text once, counting digits instead of building a value, so nothing is lost to
// rounding. For "-12.50" there are 4 digits, `point` is 2, `first` is 0 and `last` is 2, which
// gives 2 whole digits, 1 decimal and 3 significant ones.
std::optional<WrittenNumber> writtenNumber(QStringView text)
{
    // An exponent past this shifts every digit out of any field; it is kept from growing further.
    constexpr qsizetype FarExponent = 100000;
    enum class Part { Start, Mantissa, ExponentStart, Exponent } part = Part::Start;
    WrittenNumber w;
    bool negativeExponent = false;
    // `point` is the number of digits before the separator, -1 until one is met.
    qsizetype point = -1, digits = 0, exponent = 0, exponentDigits = 0;
    qsizetype first = -1, last = -1; // of the digits that are not 0, counted over every digit
    for (const QChar ch : text) {
        if (fmt::IgnoredInNumber(ch))
            continue;
        const char16_t c = ch.unicode();
        const bool minus = c == u'-' || c == u'\u2212';
        // A sign is taken only as the first character of the mantissa or of the exponent. Anywhere
        // else it falls through to the digit tests and the text is refused.
        if ((part == Part::Start || part == Part::ExponentStart) && (minus || c == u'+')) {
            (part == Part::Start ? w.negative : negativeExponent) = minus;
            part = part == Part::Start ? Part::Mantissa : Part::Exponent;
            continue;
        }
        // An unsigned first character only changes the state; the same character is then read by
        // the code below.
        if (part == Part::Start)
            part = Part::Mantissa;
        else if (part == Part::ExponentStart)
            part = Part::Exponent;
        if (part == Part::Exponent) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            ++exponentDigits;
            exponent = std::min(exponent * 10 + (c - u'0'), FarExponent);
            continue;
        }
        if (c == u'.' || c == u',') {
            // A second separator makes the text no number, so grouping as in "1,234.5" is refused.
            if (point >= 0)
                return std::nullopt;
            point = digits;
            continue;
        }
        // An exponent needs a digit before it: "E5" falls to the digit test and is refused.
        if ((c == u'e' || c == u'E') && digits > 0) {
            part = Part::ExponentStart;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (c != u'0') {
            if (first < 0)
                first = digits;
            last = digits;
        }
        ++digits;
    }
    // Refuses a text without digits, such as "." or "-", and an exponent left empty, as in "1E" or
    // "1E+".
    if (digits == 0 || ((part == Part::ExponentStart || part == Part::Exponent) && exponentDigits == 0))
        return std::nullopt;
    if (point < 0)
        point = digits;
    // With no digit other than 0 there are no positions to subtract, so a zero returns early,
    // needing no decimals however many were written.
    if (first < 0) // a zero
        return WrittenNumber{};
    // The exponent moves the point instead of the digits. For "1E-6" `point` goes from 1 to -5,
    // giving 0 whole digits and 0 - (-5) + 1 = 6 decimals. For "1200" `last` is 1 and `point` 4,
    // so there are 4 whole digits, no decimals and 2 significant digits.
    point += negativeExponent ? -exponent : exponent;
    w.whole = first < point ? int(point - first) : 0;
    w.decimals = last >= point ? int(last - point + 1) : 0;
    w.significant = int(last - first + 1);
    return w;
}

// The digits a table keeps of a number: its value goes into the file through a double.
constexpr int KeptDigits = 15;

[[noreturn]] void refuseRounded(const QString& shown, const FieldInfo& f, int decimals)
{
    throw PlatformError(
        QStringLiteral("Число %1 не вміщується в поле %2 без округлення (знаків після коми не більше %3)")
            .arg(shown, f.name)
            .arg(decimals));
}

// `width` only fills the message. For a binary integer it is 10, although the test behind it is
// the 32-bit range.
[[noreturn]] void refuseWide(const QString& shown, const FieldInfo& f, int width)
{
    throw PlatformError(
        QStringLiteral("Число %1 не вміщується в поле %2 (ширина поля %3)").arg(shown, f.name).arg(width));
}

} // namespace

// Texts are measured by writtenNumber and other values by dbf::fitNumber; a text writtenNumber
// cannot read also takes the second way. Nothing is changed or returned: the value either passes
// or throws.
void requireWhole(const FieldInfo& f, const QVariant& v)
{
    if (f.dbfType != 'N' && f.dbfType != 'F' && f.dbfType != 'I')
        return;
    if (isBlank(v) || (isText(v) && v.toString().trimmed().isEmpty()))
        return;
    const std::optional<double> n = numberOf(v);
    // Infinity and NaN pass as well, having no digits to measure.
    if (!n || !std::isfinite(*n))
        return;
    // A binary integer holds no decimals and what 32 bits hold.
    const bool binary = f.dbfType == 'I';
    const int decimals = binary ? 0 : f.decimals;
    const int width = binary ? 10 : f.size;
    // A number from a file is judged by its digits as written, before a double rounds them.
    if (isText(v)) {
        const QString shown = v.toString().trimmed();
        if (const std::optional<WrittenNumber> w = writtenNumber(shown)) {
            if (w->decimals > decimals)
                refuseRounded(shown, f, decimals);
            // Applies even when the field is wide enough: "1234567890.123456" has 16 significant
            // digits and is refused. Zeros at the end do not count, so 1E20 has just one.
            if (w->significant > KeptDigits)
                throw PlatformError(QStringLiteral("Число %1 не вміщується в поле %2 без округлення (значущих цифр "
                                                   "не більше %3)")
                                        .arg(shown, f.name)
                                        .arg(KeptDigits));
            // The length the field needs: a sign, at least one whole digit, then the point and all
            // the field's decimals, not just those written. "-7,5" with 2 decimals needs 1 + 1 + 3
            // = 5 characters, as "-7.50".
            const int length =
                (w->negative && w->significant > 0 ? 1 : 0) + std::max(w->whole, 1) + (decimals > 0 ? 1 + decimals : 0);
            if ((!binary && length > f.size) || (binary && (*n < INT32_MIN || *n > INT32_MAX)))
                refuseWide(shown, f, width);
            return;
        }
    }
    // Eleven characters hold "-2147483648", the longest 32-bit value. The width alone would also
    // admit larger numbers, hence the range test that follows.
    const dbf::NumberFit fit = dbf::fitNumber(*n, binary ? 11 : f.size, decimals);
    const bool outOfRange = binary && (*n < INT32_MIN || *n > INT32_MAX);
    if (fit.whole() && !outOfRange)
        return;
    const QString shown = isText(v) ? v.toString().trimmed() : QString::number(*n, 'f', fit.decimals);
    // When a number is both rounded and too wide, the rounding is what gets reported.
    if (fit.rounded)
        refuseRounded(shown, f, decimals);
    refuseWide(shown, f, width);
}

QVariant toDbf(const dbf::FieldDef& def, const QVariant& v)
{
    // The values as a dataset keeps them for the field's type go as they are: a writer gives
    // one for every field of every row.
    switch (v.typeId()) {
    case QMetaType::QString:
        // The text is looked at inside the variant, without a copy. The cast relies on the typeId
        // just tested; an empty text is given as null.
        if (def.type == 'C' || def.type == 'M')
            return static_cast<const QString*>(v.constData())->isEmpty() ? QVariant() : v;
        break;
    case QMetaType::Double:
        if (def.type == 'N' || def.type == 'F')
            return v.isNull() ? QVariant() : v;
        break;
    case QMetaType::QDate:
        if (def.type == 'D')
            return static_cast<const QDate*>(v.constData())->isValid() ? v : QVariant();
        break;
    default:
        break;
    }
    // Blank values leave here as null for every field type, so the refusals below concern only
    // values that hold something.
    if (isBlank(v))
        return {};
    switch (def.type) {
    case 'C':
    case 'M':
        return asString(FieldKind::Other, v);
    case 'N':
    case 'F': {
        const auto n = numberOf(v);
        if (!n)
            refuse(def, v, "числом");
        return *n;
    }
    case 'I': {
        const auto n = numberOf(v);
        // The range is tested before rounding, so the cast to int cannot overflow; 2147483647.4 is
        // refused rather than rounded down.
        if (!n || !std::isfinite(*n) || std::fabs(*n) > double(std::numeric_limits<int>::max()))
            refuse(def, v, "цілим числом");
        return int(std::llround(*n));
    }
    case 'D': {
        // A date-time loses its time here, as a D field takes only the date.
        const QDate d = toDate(v);
        if (!d.isValid())
            refuse(def, v, "датою");
        return d;
    }
    case 'L': {
        const auto b = boolOf(v);
        if (!b)
            refuse(def, v, "логічним значенням");
        return *b;
    }
    default:
        return v;
    }
}

// The value's own type decides first; `kind` matters only for numbers going into a Boolean column.
// Texts pass unchanged, including those normalize could not convert.
QVariant toSql(FieldKind kind, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().isValid() ? QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return {};
        // The time is written even at midnight, as "2024-03-05 00:00:00", unlike in asString, so
        // that date-times in a column share one layout.
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::Bool:
        return qlonglong(v.toBool() ? 1 : 0);
    default:
        break;
    }
    // Any number other than 0 is bound as 1, so a stored -1 or 5 becomes 1.
    if (kind == FieldKind::Boolean && isNumberType(v))
        return qlonglong(v.toDouble() != 0 ? 1 : 0);
    return v;
}

} // namespace vz::data::values
