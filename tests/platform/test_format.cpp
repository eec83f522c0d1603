/*
 * Pins down how numbers, dates and patterns become text and how text is read back, mostly through
 * tables of an input and its expected result. The general number format serves as the reference
 * for the XML writer: picked and random values go through both, and the results may differ only in
 * the decimal mark. Number parsing is held against Qt's C locale in the same way. Patterns that
 * cannot be filled are expected to throw in builds with QT_NO_DEBUG and to stop the process in
 * others.
 */
#include "platform/Error.h"
#include "platform/Format.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace vz::fmt;
using namespace Qt::StringLiterals;

namespace {

// Spells the no-break space visibly in the tables below.
QString nb(const char* utf8)
{
    // Every underscore is turned into U+00A0, so an expected text that needs a real underscore
    // cannot go through here.
    return QString::fromUtf8(utf8).replace(u'_', QChar(0x00A0));
}

} // namespace

// A value and its expected text in UTF-8, shared by the tests of the general format and of the XML
// one.
struct GeneralCase {
    double value;
    const char* text;
};

// Rounding to 15 digits hides binary noise: 0.1 + 0.2 is 0.30000000000000004 and prints as 0,3.
// The rows also fix where the exponent starts: 999999999999999 is plain but 1e15 is 1E15, and
// 0.00001 is plain but 0.000001 is 1E-6. Negative zero loses its sign.
TEST(FloatToStr, PrintsFifteenSignificantDigitsWithDecimalComma)
{
    const GeneralCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-2.5, "-2,5"},
        {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"},
        {1 / 3.0, "0,333333333333333"},
        {2 / 3.0, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {-1.5e20, "-1,5E20"},
        {0.00001, "0,00001"},
        {0.000015, "0,000015"},
        {0.000001, "1E-6"},
        {1.25e-7, "1,25E-7"},
        {1.005, "1,005"},
        {12.3456789012345678, "12,3456789012346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.text;
}

// None of these names holds the letter E, so the comparisons below, which skip texts with an
// exponent, do not skip them.
TEST(FloatToStr, NamesValuesThatAreNotFinite)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), u"NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), u"INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), u"-INF");
}

// Digits past the fifteenth become zeros rather than an exponent: 123456789012345678 is rounded to
// 123456789012346 and filled up with three zeros.
TEST(XmlNumber, UsesAPointAndPlainDecimalsOnly)
{
    // The schema's decimals take no exponent: values the general format writes so stay plain.
    const GeneralCase cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {-0.125, "-0.125"},
        {0.1 + 0.2, "0.3"},
        {1234567.25, "1234567.25"},
        {1e-6, "0.000001"},
        {-0.0000125, "-0.0000125"},
        {1.5e20, "150000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlNumber(c.value), QString::fromUtf8(c.text)) << c.text;
}

// Texts as "head, `zeros` zeros, tail", for the values whose plain decimals run to hundreds of digits.
struct PlainCase {
    double value;
    const char* head;
    int zeros;
    const char* tail;
    // For 1e-10 the row is "0.", 9 and "1", which joins to 0.0000000001.
    std::string text() const { return head + std::string(size_t(zeros), '0') + tail; }
};

// Covers both ends of the double range and the places where rounding carries. 9999999999999995 has
// 16 digits; cut to 15 it rounds up to a one followed by 16 zeros, so the text gains a digit. The
// largest double has 309 digits, 15 of them significant, which leaves 294 zeros.
TEST(XmlNumber, WritesEveryRangeOfValueInPlainDecimals)
{
    constexpr double most = std::numeric_limits<double>::max();
    constexpr double least = std::numeric_limits<double>::denorm_min();
    const PlainCase cases[] = {
        {0.0, "0", 0, ""},
        {-0.0, "0", 0, ""},
        {1.0, "1", 0, ""},
        {-1234.5678, "-1234.5678", 0, ""},
        {1 / 3.0, "0.333333333333333", 0, ""},
        {-2 / 3.0, "-0.666666666666667", 0, ""},
        {0.1, "0.1", 0, ""},
        {2.675, "2.675", 0, ""},
        {100.005, "100.005", 0, ""},
        {0.05, "0.05", 0, ""},
        {1e-5, "0.00001", 0, ""},
        {1e-10, "0.", 9, "1"},
        {1.25e-7, "0.", 6, "125"},
        {0.000123456789012345678, "0.000123456789012346", 0, ""},
        {0.99999999999999995, "1", 0, ""},           // rounds up to the next power of ten
        {9.9999999999999995, "10", 0, ""},
        {999999999999999.0, "999999999999999", 0, ""}, // the last one the general format writes plain
        {9999999999999995.0, "1", 16, ""},
        {1e15, "1", 15, ""},
        {4294967296.0, "4294967296", 0, ""},
        {9007199254740993.0, "900719925474099", 1, ""}, // 15 digits, then zeros
        {12345678901234567890.0, "123456789012346", 5, ""},
        {1e23, "1", 23, ""},
        {-1e308, "-1", 308, ""},
        {most, "179769313486232", 294, ""},
        {-most, "-179769313486232", 294, ""},
        {std::numeric_limits<double>::min(), "0.", 307, "22250738585072"},
        {least, "0.", 323, "494065645841247"},
        {-least, "-0.", 323, "494065645841247"},
        {1e-320, "0.", 320, "999988867182683"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", 0, ""},
        {std::numeric_limits<double>::infinity(), "INF", 0, ""},
        {-std::numeric_limits<double>::infinity(), "-INF", 0, ""},
    };
    for (const PlainCase& c : cases) {
        const std::string expected = c.text();
        // Stops the test before a text longer than the buffer is written. The longest row is the
        // negative smallest double: "-0.", 323 zeros and 15 digits, 341 characters in all.
        ASSERT_LE(expected.size(), size_t(XmlNumberMostSize));
        char text[XmlNumberMostSize];
        // The writer returns the length, and just that many characters are read, so the comparison
        // does not count on a closing null.
        EXPECT_EQ(std::string(text, size_t(writeXmlNumber(c.value, text))), expected) << c.value;
        EXPECT_EQ(XmlNumber(c.value), QString::fromStdString(expected)) << c.value;
    }
}

TEST(XmlNumber, IsTheGeneralFormatWithAPointWhereThatIsPlain)
{
    // Amounts in kopecks, integers, shares and bits of any size: wherever the general format writes
    // no exponent, XML writes the same digits with a point instead of the comma.
    std::mt19937_64 random(20240401);
    // Counts the values really compared, since those with an exponent are skipped.
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (i % 4) {
        case 0:
            // Kopecks from -1000000000000 to 1000000000000, that is up to ten thousand million
            // either way with two places. The cast to a signed type comes before the subtraction,
            // which would otherwise wrap around for small draws.
            value = double(std::int64_t(random() % 2000000000001) - 1000000000000) / 100.0;
            break;
        case 1:
            // An integer of up to ten million either way, divided by a power of ten from 1 to
            // 10^11, gives shares with as many as eleven places.
            value = double(std::int64_t(random() % 20000001) - 10000000) / std::pow(10.0, double(random() % 12));
            break;
        case 2:
            // The shift leaves 53 bits, which a double holds exactly, and the exponent then runs
            // from -90 to 29.
            value = std::ldexp(double(random() >> 11), int(random() % 120) - 90);
            break;
        default: {
            // Raw bits reach any double, including NaN, the infinities and the denormals. memcpy
            // reinterprets them without breaking the aliasing rules.
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        }
        const QString general = FloatToStr(value);
        // Here the two formats differ by design: 1E15 in one is 1000000000000000 in the other.
        if (general.contains(u'E'))
            continue;
        ++compared;
        char text[XmlNumberMostSize];
        // The writer is called as an argument, so the buffer is filled before fromLatin1 reads it.
        ASSERT_EQ(QString::fromLatin1(text, writeXmlNumber(value, text)), QString(general).replace(u',', u'.'))
            << general.toStdString();
    }
    // Keeps the test from passing on skipped values alone: more than half of the 200000 must have
    // been compared.
    EXPECT_GT(compared, 100000);
}

// The picked values sit at the limits of 15 digits and of a few decimal places. The closing loops
// add 16 powers of ten, five steps and seven offsets each, 560 values in all; with power 100, step
// 0.01 and offset -3 the value is about 99.97.
TEST(XmlNumber, WritesShortDecimalsAsTheGeneralFormatDoes)
{
    // Values of a few places written from their integer of places, and those next to them that
    // are left to the digits of the double: each as the general format writes it, with a point.
    const double cases[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        -0.5,
        10.0,
        100.0,
        -100.0,
        0.1,
        0.3,
        0.1 + 0.2,
        1 / 3.0,
        -2 / 3.0,
        1.005,
        2.675,
        12.3,
        -12.30,
        0.05,
        0.000001,
        1e-6,
        -1e-6,
        0.0000015,
        1e-7,
        5e-7,
        0.1234567,
        123.456789,
        -123.456789,
        1234.5678901,
        123456789012.35,
        -123456789012.35,
        12345678901234.5,
        99999999999999.99,
        9999999999999.999,
        999999999999999.0,
        -999999999999999.0,
        999999999999999.4,
        999999999999999.9,
        1e14 + 0.5,
        1e15 - 1,
        1e15,
        -1e15,
        4503599627370495.5,
        9007199254740993.0,
        0.999999999999999,
        0.9999995,
        999999.9999995,
        123456.000001,
        98765.43210987654,
        -0.0000125,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        1e-300,
    };
    // The value written as the general format writes it, where that is a plain decimal.
    const auto expectGeneral = [](double value) {
        // Values such as 1e15 or 1e-7 have an exponent here and pass without a comparison; their
        // plain form is covered by the tables above.
        const QString general = FloatToStr(value);
        if (general.contains(u'E'))
            return;
        char text[XmlNumberMostSize];
        EXPECT_EQ(QString::fromLatin1(text, writeXmlNumber(value, text)), QString(general).replace(u',', u'.'))
            << general.toStdString();
    };
    for (const double value : cases)
        expectGeneral(value);
    // Sums in kopecks around every power of ten, and values with up to seven places.
    for (double power = 1; power < 1e16; power *= 10)
        for (const double step : {0.01, 0.001, 0.000001, 0.0000001, 1.0})
            for (int i = -3; i <= 3; ++i)
                expectGeneral(power + i * step);
}

// The mask and the expected text are UTF-8, and only the text goes through nb.
struct MaskCase {
    const char* mask;
    double value;
    const char* text; // '_' stands for the no-break space
};

// Halves round away from zero, 2.5 to 3 and -2.5 to -3, and they are judged by the decimal digits:
// the double nearest 1.005 lies slightly below it, yet gives 1,01. A value that rounds to zero
// drops its minus, so -0.4 gives 0. A mask of a lone # prints nothing for zero, while any 0 in the
// mask forces a digit.
TEST(FormatFloat, AppliesTheProgramsMasks)
{
    const MaskCase cases[] = {
        {"#,##0", 1234567.5, "1_234_568"},
        {"#,##0", 0.0, "0"},
        {"#,##0", -1234.5, "-1_235"},
        {"#,##0", 999.4, "999"},
        {"#,##0", 999.5, "1_000"},
        {"#,##0", -0.4, "0"},
        {"#,##0", 1e20, "100_000_000_000_000_000_000"},
        {"#,##0.00", -1234.5, "-1_234,50"},
        {"#,##0.00", 0.0, "0,00"},
        {"#,##0.00", 1.005, "1,01"},
        {"#,##0.00", 2.675, "2,68"},
        {"#,##0.00", 0.125, "0,13"},
        {"#,##0.##", 1234.5, "1_234,5"},
        {"#,##0.##", 1234.0, "1_234"},
        {"#,##0.##", 0.0, "0"},
        {"#,##0.##", -0.004, "0"},
        {"#,##0.##", -12345.678, "-12_345,68"},
        {"#,##0.###", 1234.5678, "1_234,568"},
        {"#,##0.###", -0.0005, "-0,001"},
        {"#,##0.###", 0.0, "0"},
        {"#,##0.#####", 12345.123456, "12_345,12346"},
        {"#,##0.#####", -0.5, "-0,5"},
        {"#,##0.#####", 0.0, "0"},
        {"0.###", 1234.5678, "1234,568"},
        {"0.###", -3.0, "-3"},
        {"0.###", 0.0, "0"},
        {"0.###", 0.0004, "0"},
        {"0.#####", 0.333333333, "0,33333"},
        {"0.#####", -1000000.5, "-1000000,5"},
        {"0.#####", 0.0, "0"},
        {"0.##########", 1.0 / 3.0, "0,3333333333"},
        {"0.##########", -0.1 - 0.2, "-0,3"},
        {"0.##########", 0.0, "0"},
        {"0.############", 12.5, "12,5"},
        {"0.############", 1.0 / 7.0, "0,142857142857"},
        {"0.############", -0.000000000001, "-0,000000000001"},
        {"0.############", 0.0, "0"},
        {"#", 2.5, "3"},
        {"#", -2.5, "-3"},
        {"#", 1234567.0, "1234567"},
        {"#", 0.0, ""},
        {"#", 0.4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), nb(c.text)) << c.mask << " " << c.value;
}

// Sections after semicolons serve negative values and zero. The negative section brings its own
// sign, so -1.5 gives (1,50) without a minus. The zero section is chosen after rounding: 0.001 is
// 0,00 at two places and prints as нуль. An empty mask falls back to the general format.
TEST(FormatFloat, ReadsAnyMaskNotOnlyTheProgramsOwn)
{
    const MaskCase cases[] = {
        {"000", 7.0, "007"},
        {"0.00", 0.5, "0,50"},
        {"#.##", 0.5, ",5"},
        {"#,##0.0#", 1.0, "1,0"},
        {"#,##0.0#", 1.256, "1,26"},
        {"0 'грн'", 12.0, "12 грн"},
        {"0.00;(0.00)", -1.5, "(1,50)"},
        {"0.00;-0.00;'нуль'", 0.001, "нуль"},
        {"", 2.5, "2,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), nb(c.text)) << c.mask << " " << c.value;
}

// In the filling test text is the expected result; in the refusing test it is only a label for the
// failure message.
struct FormatCase {
    const char* pattern;
    QVariantList args;
    const char* text;
};

// Inserted text is not scanned again: "%s|%s" with the values "%s" and "x" gives "%s|x". An empty
// QVariant is 0 for %g and nothing for %s, %d takes a double if it is whole, and surplus values
// are ignored.
TEST(Format, SubstitutesPlaceholdersInOnePass)
{
    const FormatCase cases[] = {
        {"%g", {1234.5}, "1234,5"},
        {"%g", {0.0}, "0"},
        {"%g", {QVariant()}, "0"},
        {"%g", {42}, "42"},
        {"%g", {1.5e20}, "1,5E20"},
        {"%s", {QStringLiteral("%d and %s")}, "%d and %s"},
        {"%s|%s", {QStringLiteral("%s"), QStringLiteral("x")}, "%s|x"},
        {"100%%", {}, "100%"},
        {"%%s", {}, "%s"},
        {"%d", {7}, "7"},
        {"%d", {qint64(-12345678901)}, "-12345678901"},
        {"%d", {3.0}, "3"},
        {"%s", {2.5}, "2,5"},
        {"%s", {15}, "15"},
        {"%s", {QVariant()}, ""},
        {"%s", {QDate(2010, 3, 7)}, "07.03.2010"},
        {"\\fs20 %s\\par", {QStringLiteral("Текст")}, "\\fs20 Текст\\par"},
        {"\\cell %g\\cell\\row", {12.25}, "\\cell 12,25\\cell\\row"},
        {"%S %G", {QStringLiteral("a"), 0.5}, "a 0,5"},
        {"%s - %s", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("surplus")}, "1 - 2"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.pattern), c.args), QString::fromUtf8(c.text)) << c.pattern;
}

#ifdef QT_NO_DEBUG
// In this build a bad pattern or value throws. 2.5 is refused for %d although 3.0 is accepted
// above, and text is not converted for %g even when it reads as a number.
TEST(Format, RefusesPlaceholdersItCannotFill)
{
    const FormatCase cases[] = {
        {"%s and %s", {QStringLiteral("one")}, "too few"},
        {"%x", {1}, "unknown"},
        {"50%", {}, "lone percent"},
        {"%d", {2.5}, "not an integer"},
        {"%g", {QStringLiteral("1,5")}, "text for a number"},
    };
    for (const auto& c : cases) {
        try {
            Format(QString::fromUtf8(c.pattern), c.args);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const vz::PlatformError& e) {
            // Only the common beginning is compared, so the wording after the colon may differ
            // from row to row.
            EXPECT_TRUE(e.message().startsWith(u"Помилка форматування: ")) << e.what();
        }
    }
}
#else
// The statement runs in a child process, which must die with "Format" in its error output. The
// DeathTest suffix makes GoogleTest run this suite ahead of the ordinary ones.
TEST(FormatDeathTest, AssertsOnTooFewValues)
{
    EXPECT_DEATH(Format(QStringLiteral("%s and %s"), {QStringLiteral("one")}), "Format");
}
#endif

// Pairs of percent signs are consumed first: in "%%%s" the first two are one percent sign and the
// rest is a placeholder, so the count is 1. Counting is more lenient than filling: "50%" counts as
// 0 here, while Format refuses it.
TEST(PlaceholderCount, CountsWhatFormatFills)
{
    const struct {
        const char* pattern;
        int count;
    } cases[] = {
        {"", 0},
        {"no placeholders", 0},
        {"%s", 1},
        {"\\cell %s\\cell %g\\cell %d\\row", 3},
        {"%S %G %D", 3},          // either case, as Format reads them
        {"100%%", 0},             // a percent sign
        {"%%s", 0},               // a percent sign, then the letter
        {"%%%s", 1},
        {"Розмір участі, % %s", 1}, // a percent sign before a blank is text
        {"50%", 0},               // and so is one at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceholderCount(QString::fromUtf8(c.pattern)), c.count) << c.pattern;
}

// Stricter than Format, which lets surplus values pass. With no placeholders and no values the
// pattern is returned untouched, so 100%% keeps both signs where Format would leave one.
TEST(FormatExact, FillsWhenTheCountIsTheLayoutsAndRefusesAnyOther)
{
    EXPECT_EQ(FormatExact(QStringLiteral("%s - %g"), {QStringLiteral("a"), 2.5}), QStringLiteral("a - 2,5"));
    // Without placeholders the pattern stands as it is, as a head is printed unformatted.
    EXPECT_EQ(FormatExact(QStringLiteral("у відсотках, % і 100%%"), {}), QStringLiteral("у відсотках, % і 100%%"));
    const struct {
        const char* pattern;
        QVariantList args;
    } refused[] = {
        {"%s and %s", {QStringLiteral("one")}},
        {"%s", {QStringLiteral("one"), QStringLiteral("surplus")}},
        {"no placeholders", {1}},
    };
    for (const auto& c : refused) {
        try {
            FormatExact(QString::fromUtf8(c.pattern), c.args);
            ADD_FAILURE() << "no error for " << c.pattern;
        } catch (const vz::PlatformError& e) {
            EXPECT_TRUE(e.message().startsWith(u"Помилка форматування: заповнювачів у шаблоні ")) << e.what();
        }
    }
    // The first refused pattern again, now for the whole message: the placeholders counted, then
    // the values given, then the pattern in quotes.
    try {
        FormatExact(QStringLiteral("%s and %s"), {QStringLiteral("one")});
    } catch (const vz::PlatformError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Помилка форматування: заповнювачів у шаблоні 2, а значень 1 (\"%s and %s\")"));
    }
}

// The meaning of mm depends on what precedes it: after hh it is minutes, so "hh:mm" gives 09:05,
// and elsewhere it is the month, 03. nn is minutes in either place. The day, month and time are
// single digits so that missing padding would show.
TEST(FormatDateTime, UsesTheProgramsLetters)
{
    const QDateTime t(QDate(2010, 3, 7), QTime(9, 5, 4));
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy", "07.03.2010"},
        {"yyyy-mm-dd", "2010-03-07"},
        {"yyyymmddhhnnss", "20100307090504"},
        {"hh:nn", "09:05"},
        {"hh:mm", "09:05"},
        {"d.m.yy", "7.3.10"},
        {"'on' dd.mm", "on 07.03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), t), QString::fromUtf8(c.text)) << c.pattern;
    // A null time gives an empty text, not a date of zeros.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd.mm.yyyy"), QDateTime()), QString());
}

// Reading is looser than writing: 2.1.2011 and blanks around the date are accepted. A two-digit
// year, another order or a day the calendar lacks, such as 29.02.2011, gives an invalid QDate and
// no exception.
TEST(Dates, ShortDateIsDayMonthYearWithPoints)
{
    EXPECT_EQ(DateToStr(QDate(2011, 12, 31)), u"31.12.2011");
    EXPECT_EQ(DateToStr(QDate(2011, 1, 2)), u"02.01.2011");
    EXPECT_EQ(DateToStr(QDate()), QString());

    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"31.12.2011", QDate(2011, 12, 31)},
        {"2.1.2011", QDate(2011, 1, 2)},
        {" 02.01.2011 ", QDate(2011, 1, 2)},
        {"29.02.2012", QDate(2012, 2, 29)},
        {"29.02.2011", QDate()},
        {"2011-01-02", QDate()},
        {"02.01.11", QDate()},
        {"", QDate()},
        {"aa.bb.cccc", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToDate(QString::fromUtf8(c.text)), c.date) << c.text;
}

// No result is kept apart from zero: blank text gives nullopt, not 0. Both the no-break and the
// ordinary space may group digits, but a second decimal mark makes the text invalid.
TEST(ParseNumber, AcceptsCommaOrPointAndIgnoresGrouping)
{
    const struct {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {QStringLiteral("1234,5"), 1234.5},
        {QStringLiteral("1234.5"), 1234.5},
        {nb("1_234_567,25"), 1234567.25},
        {QStringLiteral("1 234"), 1234.0},
        {QStringLiteral("-0,5"), -0.5},
        {QStringLiteral(" 7 "), 7.0},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("1,2,3"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("inf"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text.toStdString();
}

// The plain decimals a report file holds are read without the locale: every one of them must read
// as the locale reads it, to the last bit (the sign of zero too), and any other form still reads so.
TEST(ParseNumber, PlainDecimalsReadAsTheLocaleReadsThem)
{
    // Edge forms first: 9007199254740993 is 2^53 + 1, which no double holds, so rounding must
    // agree too. The forms with an exponent, a plus or a missing digit must be accepted or refused
    // just as the locale does.
    QStringList texts = {u"0"_s,
                         u"-0"_s,
                         u"-0.0"_s,
                         u"007"_s,
                         u"0.10"_s,
                         u"0,001"_s,
                         u"9007199254740993"_s,
                         u"12345678901234567890.123456789"_s,
                         u"0.000000000000000000000000000001"_s,
                         u"-123456789012345.67"_s,
                         u"1e5"_s,
                         u".5"_s,
                         u"5."_s,
                         u"+5"_s,
                         u"--5"_s,
                         u"5-"_s,
                         QString(70, u'9')};
    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 2000; ++i) {
        // One to 16 digits before the point and none to seven after it, up to 23 together, which
        // is more than a double can keep.
        const int whole = int(random() % 16) + 1, fraction = int(random() % 8);
        QString t = random() % 2 ? u"-"_s : QString();
        for (int d = 0; d < whole; ++d)
            t += QChar(u'0' + int(random() % 10));
        if (fraction > 0) {
            t += u'.';
            for (int d = 0; d < fraction; ++d)
                t += QChar(u'0' + int(random() % 10));
        }
        texts << t;
    }
    for (const QString& text : std::as_const(texts)) {
        bool ok = false;
        const double expected = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
        const std::optional<double> got = ParseNumber(text);
        // The locale may return an infinity; ParseNumber must then give no value.
        ASSERT_EQ(got.has_value(), ok && std::isfinite(expected)) << text.toStdString();
        if (got) {
            // Comparing bits tells -0 from 0, which == treats as equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(expected)) << text.toStdString();
        }
    }
}
