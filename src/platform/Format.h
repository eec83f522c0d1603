#pragma once
// The program's one formatter of numbers and dates, by Ukrainian conventions whatever the locale.

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace vz::fmt {

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar ThousandSeparator = QChar(0x00A0); // no-break space, present in Windows-1251
inline constexpr int GeneralPrecision = 15;               // significant digits of the general format

// Substitutes the placeholders %s (a value's text), %d (an integer), %g (a number in the
// general format) and %% (a percent sign) in one pass; inserted values are never rescanned.
// Backslashes are ordinary characters (layouts are RTF). A null value prints as "" for %s
// and as 0 for %g and %d, as an empty number field prints. Surplus values are ignored;
// too few values, an unknown placeholder or a value of the wrong kind is a programming
// error: asserted, and a PlatformError("Format: ...") where asserts are off.
QString Format(const QString& pattern, const QVariantList& args);

// The placeholders of a pattern as Format reads them (%s, %d, %g in either case); %% is a
// percent sign, and a percent sign before any other character is no placeholder here (a head
// that is printed without formatting may hold one as text).
int PlaceholderCount(const QString& pattern);

// Format for callers that know their values exactly (a layout filled from a section's fields):
// the number of values must be the pattern's placeholder count. A count that differs is
// refused with PlatformError in every build, so that a layout and its field list that drift
// apart fail the print that uses them, not a later reader of the printout. A pattern without
// placeholders is returned as it stands, as a head is printed unformatted.
QString FormatExact(const QString& pattern, const QVariantList& args);

// General format: 15 significant digits, no trailing zeros, decimal comma; exponent form
// ("1,5E20", "1E-6") only when the value needs more than 15 integer digits or is below 0.00001.
QString FloatToStr(double value);

// Number masks: '0' a digit always shown, '#' a digit shown when significant, ',' in the
// integer part groups thousands (by U+00A0), '.' the decimal point (printed ','). Rounds half
// away from zero on the value as the general format prints it. Up to three sections
// "positive;negative;zero"; text before and after the digits is copied (quotes for literals).
// An empty mask prints as FloatToStr.
QString FormatFloat(const QString& mask, double value);

// Date and time patterns in the program's letters: yyyy/yy year, m/mm month (minutes right
// after an hour), d/dd day, h/hh hour, n/nn minutes, s/ss seconds, z/zzz milliseconds;
// quoted text and any other character is copied.
QString FormatDateTime(const QString& pattern, const QDateTime& value);

// Short date "dd.MM.yyyy"; a null date prints as "".
QString DateToStr(const QDate& date);
// Reads d.M.yyyy (one or two digit day and month, four digit year); a null QDate when it is not a date.
QDate StrToDate(const QString& text);

// The general format's digits with a decimal point and never an exponent, for XML ("2.5", "3",
// "0.000001", "150000000000000000000"): readers of the regulator's schema take plain decimals only.
QString XmlNumber(double value);
// The longest text of XmlNumber: a sign, "0.", the 323 zeros of the smallest subnormal and 15 digits.
inline constexpr int XmlNumberMostSize = 344;
// XmlNumber's text in ASCII, written to `out` (room for XmlNumberMostSize characters); its length.
// For the writers of many numbers: no QString is made for each.
int writeXmlNumber(double value, char* out);

// A number as the report files and tables write it ([-]digits[.digits], ASCII), read as Qt reads
// it, to the nearest double, but without the locale; none for any other text, and for zero, whose
// sign the caller's general reading decides.
std::optional<double> PlainNumber(QByteArrayView text);

// Reads a number typed with ',' or '.' as the decimal separator; blanks and no-break spaces
// (thousands grouping, IgnoredInNumber) are ignored. Empty when the text is not a number.
std::optional<double> ParseNumber(const QString& text);
// Whether ParseNumber skips the character: a space of any kind, as digits are grouped with.
inline bool IgnoredInNumber(QChar c)
{
    return c.isSpace() || c == ThousandSeparator || c == QChar(0x202F);
}

} // namespace vz::fmt
