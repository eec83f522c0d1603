/*
 * Checks the dBase table code against the files themselves: tests write rows through the table
 * class and compare raw bytes of the .dbf and its .dbt memo file, or patch those bytes and read
 * them back. Most tests follow one path: create() makes an empty table, open() with true lets it
 * be changed, and closing or destroying the table puts the rows on disk. Byte offsets are worked
 * out from the layout: a 32-byte header, 32 bytes for each field, one end byte, then records that
 * begin with a deletion flag. Number formatting is compared with a slower calculation done on
 * decimal text. The rest covers damaged, foreign and refused input.
 */
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iomanip>
#include <random>

using vz::PlatformError;
using vz::dbf::FieldDef;
using vz::dbf::Table;

namespace {

// Bytes are made unsigned before they are joined, because a signed char of 0x80 or more would
// spread its sign over the higher bits. The low byte comes first: 00 02 gives 512.
unsigned le16(const QByteArray& b, int at) { return std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8); }
// Joins two 16-bit halves, the lower half first.
unsigned le32(const QByteArray& b, int at) { return le16(b, at) | (le16(b, at + 2) << 16); }

class DbfTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::filesystem::path path(const QString& name) const { return vz::files::toPath(dir.filePath(name)); }

    QTemporaryDir dir;
};

// ---- exact bytes ----

TEST_F(DbfTest, EmptyTableWithoutMemoHasDbaseIvHeaderBytes)
{
    const auto file = path(u"Plain.dbf"_qs);
    // Names are given in mixed case and the date without a width, so that the header shows what
    // create() fills in itself.
    Table::create(file, {{u"name"_qs, 'C', 20}, {u"Amt"_qs, 'N', 10, 2}, {u"dt"_qs, 'D'}});
    const QByteArray b = vz::support::fileBytes(file);

    // Header, three field descriptors, the end byte of the header and the end-of-file byte: 130
    // bytes.
    ASSERT_EQ(b.size(), 32 + 32 * 3 + 1 + 1);
    EXPECT_EQ(std::uint8_t(b[0]), 0x03);
    const QDate today = QDate::currentDate();
    // The year is stored as years since 1900, so 2024 is 124.
    EXPECT_EQ(std::uint8_t(b[1]), today.year() - 1900);
    EXPECT_EQ(std::uint8_t(b[2]), today.month());
    EXPECT_EQ(std::uint8_t(b[3]), today.day());
    EXPECT_EQ(le32(b, 4), 0u);                    // records
    EXPECT_EQ(le16(b, 8), 32u + 32 * 3 + 1);      // header length
    // The leading 1 is the deletion flag that stands before the fields of every record.
    EXPECT_EQ(le16(b, 10), 1u + 20 + 10 + 8);     // record length
    EXPECT_EQ(std::uint8_t(b[29]), 38);           // code page 866
    // Names are stored in capitals and filled with zeros to 11 bytes. The length is passed to
    // QByteArray because the text would otherwise end at its first zero.
    EXPECT_EQ(b.mid(32, 11), QByteArray("NAME\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[32 + 11], 'C');
    EXPECT_EQ(std::uint8_t(b[32 + 16]), 20);
    EXPECT_EQ(b.mid(64, 11), QByteArray("AMT\0\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[64 + 11], 'N');
    EXPECT_EQ(std::uint8_t(b[64 + 16]), 10);
    EXPECT_EQ(std::uint8_t(b[64 + 17]), 2);
    EXPECT_EQ(b.mid(96, 3), QByteArray("DT\0", 3));
    // The date's width of 8 is set by create(), as the definition gave none.
    EXPECT_EQ(std::uint8_t(b[96 + 16]), 8);
    // The descriptors end at 32 + 96 = 128, so the header's end byte stands there and the
    // end-of-file byte follows at once.
    EXPECT_EQ(b[128], '\x0D');
    EXPECT_EQ(b[129], '\x1A');
    // A table without a memo field gets no memo file.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Plain.dbt"_qs)));
}

TEST_F(DbfTest, EmptyTableWithMemoHasVersion8BAndAnEmptyDbt)
{
    const auto file = path(u"Memo.dbf"_qs);
    Table::create(file, {{u"NOTE"_qs, 'M'}});
    const QByteArray b = vz::support::fileBytes(file);
    ASSERT_EQ(b.size(), 32 + 32 + 1 + 1);
    // A memo field changes the version byte from 0x03 to 0x8B.
    EXPECT_EQ(std::uint8_t(b[0]), 0x8B);
    EXPECT_EQ(std::uint8_t(b[32 + 16]), 10); // memo pointers are 10 wide

    const QByteArray m = vz::support::fileBytes(path(u"Memo.dbt"_qs));
    ASSERT_EQ(m.size(), 512);
    // Block 0 is the memo file's own header, so the first block free for a text is 1.
    EXPECT_EQ(le32(m, 0), 1u);                             // next free block
    EXPECT_EQ(m.mid(8, 8), QByteArray("MEMO\0\0\0\0", 8)); // table name
    EXPECT_EQ(le16(m, 0x14), 512u);                        // block size
}

TEST_F(DbfTest, RecordsArePaddedAndFollowedByTheEndOfFileByte)
{
    const auto file = path(u"Rows.dbf"_qs);
    Table::create(file, {{u"NAME"_qs, 'C', 8}, {u"AMT"_qs, 'N', 10, 2}, {u"DT"_qs, 'D'}, {u"OK"_qs, 'L'}, {u"NOTE"_qs, 'M'}});
    {
        Table t = Table::open(file, true);
        t.appendRecord({u"Петро"_qs, -12.5, QDate(2024, 2, 29), true, u"Текст"_qs});
        t.appendRecord({QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        // Marking a record deleted changes only its flag; the record stays in the file and in the
        // count.
        t.setDeleted(1, true);
        t.close();
    }
    const QByteArray b = vz::support::fileBytes(file);
    // The sums give a header of 193 bytes and records of 38, so the whole file is 193 + 76 + 1 =
    // 270 bytes.
    const int header = 32 + 32 * 5 + 1;
    const int record = 1 + 8 + 10 + 8 + 1 + 10;
    ASSERT_EQ(b.size(), header + 2 * record + 1);
    EXPECT_EQ(le32(b, 4), 2u);
    // The pieces are the flag with the name, the amount, the date, the logical value and the
    // memo's block number. Text is filled on the right, while numbers and block numbers are filled
    // on the left.
    EXPECT_EQ(b.mid(header, record), QByteArray(" \x8F\xA5\xE2\xE0\xAE   " "    -12.50" "20240229" "T" "         1"));
    // Nulls of every kind are written as spaces, the memo's block number included; only the flag
    // tells that this row is deleted.
    EXPECT_EQ(b.mid(header + record, record), QByteArray("*") + QByteArray(record - 1, ' '));
    EXPECT_EQ(b.back(), '\x1A');

    // The memo: block 1 in dBase IV form, its length counting the 8-byte block header.
    const QByteArray m = vz::support::fileBytes(path(u"Rows.dbt"_qs));
    // The header block and one block for the single memo. The empty memo of the second row takes
    // none.
    ASSERT_EQ(m.size(), 1024);
    EXPECT_EQ(le32(m, 0), 2u);
    EXPECT_EQ(m.mid(512, 4), QByteArray("\xFF\xFF\x08\x00", 4));
    EXPECT_EQ(le32(m, 516), 8u + 5);
    EXPECT_EQ(m.mid(520, 5), QByteArray("\x92\xA5\xAA\xE1\xE2"));
}

TEST_F(DbfTest, MemosFillWholeBlocksOneAfterAnother)
{
    // 503 bytes fill one block with the header and the end mark, 504 take two, and a long text
    // runs on; each memo starts on the block after the last one's end, and reads back whole.
    const auto file = path(u"Memos.dbf"_qs);
    Table::create(file, {{u"NOTE"_qs, 'M'}});
    const QList<QString> texts = {QString(503, u'а'), QString(504, u'б'), QString(1500, u'x'), u"кінець"_qs};
    {
        Table t = Table::open(file, true);
        for (const QString& text : texts)
            t.appendRecord({text});
        t.close();
    }
    const QByteArray m = vz::support::fileBytes(path(u"Memos.dbt"_qs));
    // A memo needs its text, 8 header bytes and one end mark. 503 + 9 = 512 fills block 1, 504 + 9
    // = 513 takes blocks 2 and 3, 1500 + 9 = 1509 takes 4 to 6, and the last memo starts at 7.
    const unsigned starts[] = {1, 2, 4, 7};
    ASSERT_EQ(m.size(), 8 * 512);
    EXPECT_EQ(le32(m, 0), 8u); // the next free block
    for (int i = 0; i < 4; ++i) {
        const int at = int(starts[i]) * 512;
        EXPECT_EQ(m.mid(at, 4), QByteArray("\xFF\xFF\x08\x00", 4)) << i;
        // The number of characters serves as the number of bytes here, because each of these
        // letters takes one byte in the code page.
        EXPECT_EQ(le32(m, at + 4), 8u + unsigned(texts[i].size())) << i;
        EXPECT_EQ(m.at(at + 8 + int(texts[i].size())), '\x1F') << i;
    }
    EXPECT_EQ(m.mid(2 * 512 - 1, 1), QByteArray(1, '\x1F')); // the first memo ends on its block's last byte
    const QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 + 1;
    // A record is 11 bytes, the flag and ten places for the block number, so each number begins
    // one byte into its record.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.mid(header + i * 11 + 1, 10).trimmed().toUInt(), starts[i]) << i;

    Table t = Table::open(file);
    // The last text comes back changed in one letter: the code page has no Ukrainian і, so the
    // Latin i is stored in its place.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.value(i, 0).toString(), i == 3 ? u"кiнець"_qs : texts[i]) << i;
    EXPECT_TRUE(t.problems().isEmpty());
}

// A table's memo file grows no further than a bound far above any report's: a file that would
// bring a million one-letter memos is refused in the program's words, and the memos before stay.
TEST_F(DbfTest, MemosStopAtTheMemoFilesBound)
{
    const auto file = path(u"Memos.dbf"_qs);
    Table::create(file, {{u"NOTE"_qs, 'M'}});
    const QString memo(1024 * 1024 - 16, u'x'); // with its header and end mark, 2048 blocks of 512 bytes
    Table t = Table::open(file, true);
    int written = 0;
    QString refusal;
    try {
        // The limit of 64 ends the loop even if no refusal comes, so that a lost bound fails the
        // count below instead of filling the disk.
        for (; written < 64; ++written)
            t.appendRecord({memo});
    } catch (const vz::PlatformError& e) {
        refusal = e.message();
    }
    // With the header block, 31 memos take 1 + 31 × 2048 = 63489 blocks. One more would make
    // 65537, one above the 65536 blocks that 32 MB hold.
    EXPECT_EQ(written, 31);
    EXPECT_EQ(refusal, u"Файл приміток (.dbt) таблиці \""_qs + vz::files::fromPath(file)
                           + u"\" перевищив би 32 МБ: стільки приміток звіт не має"_qs);
    // The refusal leaves the table usable, and closing it still writes the 31 records accepted
    // before.
    t.close();
    EXPECT_LE(std::filesystem::file_size(path(u"Memos.dbt"_qs)), 32u * 1024 * 1024);
    EXPECT_EQ(Table::open(file).recordCount(), 31);
}

TEST_F(DbfTest, NumbersAreRightAlignedWithExactlyTheirDecimals)
{
    struct Case {
        int width;
        int decimals;
        double value;
        const char* bytes;
    };
    // The cases cover padding, carries and signs. 2.675 is slightly less in binary but must give
    // 2.68, as it is first taken to 15 digits. 99.96 with one decimal carries over to 100.0, and
    // -0.001 with two becomes 0.00 without its minus.
    const Case cases[] = {
        {10, 2, -12.5, "    -12.50"}, {5, 0, 42, "   42"},        {10, 2, 2.675, "      2.68"},
        {8, 3, 0.0005, "   0.001"},   {6, 2, -0.001, "  0.00"},    {4, 0, 9999, "9999"},
        {10, 4, 1.23456789, "    1.2346"}, {20, 2, 123456789012.34, "     123456789012.34"},
        {6, 1, 99.96, " 100.0"},      {3, 0, -0.4, "  0"},
        {20, 0, 1e19, "10000000000000000000"}, {6, 2, 1e-300, "  0.00"}, {6, 2, 9.995, " 10.00"},
        {9, 3, -999.9996, "-1000.000"},
    };
    for (const Case& c : cases) {
        // The same name is used in every round, so create() has to replace the table left by the
        // round before.
        const auto file = path(u"Num.dbf"_qs);
        Table::create(file, {{u"V"_qs, 'N', c.width, c.decimals}});
        Table t = Table::open(file, true);
        t.appendRecord({c.value});
        t.close();
        // The header of a one-field table is 65 bytes, and the further 1 steps over the deletion
        // flag.
        EXPECT_EQ(vz::support::fileBytes(file).mid(32 + 32 + 1 + 1, c.width), QByteArray(c.bytes)) << c.value;
    }
}

// The number as the program writes it, the long way: Qt's 15 significant digits (halves away from
// zero), then rounded half up at `decimals` digits after the point, in decimal text arithmetic.
QByteArray numberTheLongWay(double v, int decimals)
{
    // Negative zero also compares equal to 0, so this assignment drops its sign before the number
    // becomes text.
    if (v == 0)
        v = 0;
    // One digit before the point and 14 after it make the 15 significant digits.
    const QByteArray e = QByteArray::number(v, 'e', 14); // [-]d.dddddddddddddde[+-]xx
    const bool negative = e.startsWith('-');
    const qsizetype ePos = e.indexOf('e');
    // Drops the sign and the point, leaving the 15 digits alone: 2.675 becomes 267500000000000.
    QByteArray digits = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).replace(".", "");
    // digits (15 of them) times 10^shift is v times 10^decimals.
    const int shift = e.mid(ePos + 1).toInt() - 14 + decimals;
    // Collects the digits of the number with its point moved right by the wanted decimals, so that
    // rounding works on a whole number. For 2.675 with two decimals the shift is 0 - 14 + 2 = -12,
    // three digits are kept, 267, and the next digit is 5, which gives 268 and so 2.68.
    QByteArray scaled;
    char next = '0';
    if (shift >= 0) {
        // All digits are kept and zeros fill the rest, so there is nothing to round: 1e19 without
        // decimals gets five zeros after its 15 digits.
        scaled = digits + QByteArray(shift, '0');
    } else {
        // May be zero or negative for small numbers. 0.0005 with three decimals keeps no digit,
        // but its first digit still decides the rounding and gives 0.001. Below zero the number is
        // less than a tenth of the last place, so the deciding digit is 0.
        const qsizetype keep = digits.size() + shift;
        scaled = keep > 0 ? digits.left(keep) : QByteArray("0");
        next = keep >= 0 && keep < digits.size() ? digits[keep] : '0';
    }
    if (next >= '5') {
        // Carries the rounding to the left: trailing nines turn to zeros and the digit before them
        // grows by one. When all the digits were nines a 1 is put in front, so 999 becomes 1000.
        qsizetype i = scaled.size() - 1;
        for (; i >= 0 && scaled[i] == '9'; --i)
            scaled[i] = '0';
        if (i < 0)
            scaled.prepend('1');
        else
            ++scaled[i];
    }
    // Makes sure one digit stands before the point: a lone 1 with three decimals becomes 0001,
    // which is written 0.001.
    if (scaled.size() < decimals + 1)
        scaled.prepend(QByteArray(decimals + 1 - scaled.size(), '0'));
    qsizetype first = 0;
    // The bound stops one digit short of the decimals, so the zero before the point survives.
    while (first < scaled.size() - decimals - 1 && scaled[first] == '0')
        ++first;
    QByteArray out = scaled.mid(first, scaled.size() - decimals - first);
    if (decimals > 0)
        out += '.' + scaled.right(decimals);
    // Looks at the rounded digits, not at the value, so a small negative number that rounds to
    // zero is written without a minus.
    const bool zero = std::all_of(scaled.begin(), scaled.end(), [](char c) { return c == '0'; });
    return negative && !zero ? '-' + out : out;
}

// The writer takes a number's digits from the shortest text that reads back as it, or from 17
// digits, or from Qt for a number that may lie at a half: whichever way, the bytes are those of
// the long way, for numbers of every length of digits, halves, carries and signs.
TEST_F(DbfTest, NumbersAreWrittenAsFifteenDigitsRoundedAtTheirDecimals)
{
    // Chosen by hand for the places where the ways of rounding could part. At two decimals -0.0049
    // becomes 0.00 and loses its sign, while -0.005 becomes -0.01.
    QList<double> values = {0.1 + 0.2, 2.675, 1.005, 1.015, 0.125, -0.125, 0.5, 1.5, 2.5, -2.5, 1e-7, -0.0049,
                            -0.005, 0.0049999999999999999, 9.9999999999999995, 99999.995, 9999999999.9951,
                            1234567890.12345, 12345678901.23456, 0.30000000000000004, 4.35, 4.345, 1234.5678,
                            1.0 / 3, 2.0 / 3, -1.0 / 7, 1e-300, 5e-324, 7.0, -7.0, 100.0, 1e10,
                            // exactly halfway at the 15th digit, which is even: away from zero, not to even
                            12345678901.03125, -1234567890.015625, 2.384185791015625e-07};
    std::uint64_t seed = 0x9E3779B97F4A7C15ull; // a fixed sequence, so a failure repeats
    // An xorshift generator. Its state must not be zero, as zero would give zero for ever.
    const auto random = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t r = random();
        const double scale = std::pow(10.0, int(r % 17) - 6); // 1e-6 .. 1e10
        const double sign = (r >> 8) & 1 ? -1 : 1;
        switch ((r >> 9) % 4) {
        case 0: // any double of its range, mostly of 17 digits
            // The shift leaves 53 random bits, as many as a double holds, and the division brings
            // them into the range from 0 up to, but not including, 1.
            values.append(sign * scale * double(random() >> 11) / double(1ull << 53));
            break;
        case 1: // a few decimal digits, as amounts are
            values.append(sign * double(random() % 10000000) / std::pow(10.0, int(r % 7)));
            break;
        case 2: // on a half of the last decimal kept
            // For example 12345.5 divided by 100 is 123.455, which lies on the half when two
            // decimals are kept.
            values.append(sign * (double(random() % 100000) + 0.5) / std::pow(10.0, int(r % 5)));
            break;
        default: // one unit of the last place off a round number
            values.append(std::nextafter(sign * double(random() % 1000) / 8, (r >> 12) & 1 ? 1e300 : -1e300));
        }
    }
    // At eight decimals a field of 20 has eleven places left for whole digits and sign.
    // 12345678901.03125 and -1234567890.015625 use all of them, so a longer test value would be
    // refused rather than written.
    const int decimals[] = {0, 1, 2, 3, 5, 8};
    const auto file = path(u"Digits.dbf"_qs);
    QList<FieldDef> defs;
    for (int d : decimals)
        defs.append({u"V"_qs + QString::number(d), 'N', 20, d});
    Table::create(file, defs);
    {
        Table t = Table::open(file, true);
        // One row repeats a single number in all six fields, so each value is checked at every
        // number of decimals.
        for (double v : values)
            t.appendRecord(QVariantList(std::size(decimals), v));
        t.close();
    }
    const QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 * int(std::size(decimals)) + 1;
    const int record = 1 + 20 * int(std::size(decimals));
    // The size is checked first and fatally, so that the offsets below are known to point at whole
    // records.
    ASSERT_EQ(b.size(), header + record * values.size() + 1);
    // Padding is trimmed off before comparing; alignment has its own test. The check is fatal
    // because one wrong rule would otherwise report thousands of fields.
    for (qsizetype i = 0; i < values.size(); ++i)
        for (int f = 0; f < int(std::size(decimals)); ++f)
            ASSERT_EQ(b.mid(header + record * i + 1 + 20 * f, 20).trimmed(), numberTheLongWay(values[i], decimals[f]))
                << std::setprecision(17) << values[i] << " with " << decimals[f] << " decimals";
}

// A text goes by its bytes in the code page: a mark left out takes no room, so a text of more
// characters than its field may still fit; one byte too many is refused. A memo takes the blocks
// its bytes need.
TEST_F(DbfTest, TextsTakeTheRoomOfTheirBytes)
{
    const auto file = path(u"Room.dbf"_qs);
    Table::create(file, {{u"NAME"_qs, 'C', 6}, {u"NOTE"_qs, 'M'}});
    // The combining accents have no place in the code page and are dropped, so the room is counted
    // after conversion, not by characters.
    const QString marked = u"за\u0301мок\u0301"_qs; // 7 characters, 5 bytes
    const QString memo = QString(500, u'ж') + u"\u0301\u0301\u0301"_qs; // 503 characters, 500 bytes
    {
        Table t = Table::open(file, true);
        t.appendRecord({marked, memo});
        t.appendRecord({u"Ґрунт!"_qs, QString(504, u'я')}); // six letters, one the page lacks
        // Seven letters make seven bytes for a field of six, and this time no character is
        // dropped.
        EXPECT_THROW(t.appendRecord({u"Ґрунти!"_qs}), PlatformError);
        t.close();
    }
    const QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 * 2 + 1;
    const int record = 1 + 6 + 10;
    ASSERT_EQ(b.size(), header + 2 * record + 1);
    // The five bytes left are filled with one space to the width of six.
    EXPECT_EQ(b.mid(header + 1, 6), QByteArray("\xA7\xA0\xAC\xAE\xAA "));
    // The letter the page lacks is replaced by Г, byte 0x83, so it still takes one byte and the
    // text fills the field exactly.
    EXPECT_EQ(b.mid(header + record + 1, 6), QByteArray("\x83\xE0\xE3\xAD\xE2!"));
    const QByteArray m = vz::support::fileBytes(path(u"Room.dbt"_qs));
    ASSERT_EQ(m.size(), 4 * 512); // the header, one block of 500 bytes, two of 504
    EXPECT_EQ(le32(m, 0), 4u);
    EXPECT_EQ(le32(m, 512 + 4), 8u + 500);
    EXPECT_EQ(m.mid(512 + 8, 500), QByteArray(500, '\xA6'));
    EXPECT_EQ(m.mid(512 + 508, 4), QByteArray("\x1F\0\0\0", 4)) << "the block padded with zeros";
    EXPECT_EQ(le32(m, 1024 + 4), 8u + 504);
    // This memo's text ends exactly with its first block, at 1024 + 512 = 1536. The end mark alone
    // therefore needs the second block, and 511 zeros fill the rest of it.
    EXPECT_EQ(m.mid(1024 + 8 + 504), QByteArray("\x1F") + QByteArray(2048 - (1024 + 8 + 504) - 1, '\0'));
    Table t = Table::open(file);
    EXPECT_EQ(t.value(0, 0).toString(), u"замок"_qs);
    EXPECT_EQ(t.value(1, 1).toString(), QString(504, u'я'));
}

TEST_F(DbfTest, TextsReadWithoutTheSpacesAndNulsAfterThem)
{
    // Fields of widths on either side of sixteen bytes and its multiples, holding texts of every
    // length with spaces and NULs inside them and after them: each reads as its bytes up to the
    // last that is neither.
    const int widths[] = {1, 2, 15, 16, 17, 31, 32, 33, 48, 100, 254};
    QList<FieldDef> defs;
    int recordLength = 1;
    for (const int w : widths) {
        defs.append({u"F"_qs + QString::number(w), 'C', w});
        recordLength += w;
    }
    const auto file = path(u"Blanks.dbf"_qs);
    Table::create(file, defs);
    const int records = 60;
    {
        // The table is not closed by hand. Its rows have to be on disk once it goes out of scope,
        // because the bytes read below are patched in place.
        Table t = Table::open(file, true);
        for (int r = 0; r < records; ++r)
            t.appendRecord({});
    }
    const QByteArray text("\xA0b \0\xE5x\0\0  \x8F.", 13);
    QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 * int(std::size(widths)) + 1;
    QList<QStringList> expected(records);
    for (int r = 0; r < records; ++r) {
        int at = header + r * recordLength + 1;
        for (const int w : widths) {
            // Gives lengths from 0 to w that vary with the row. Row 0 gives w itself, a field with
            // no filling at all.
            const int length = (r * 7 + w) % (w + 1);
            QByteArray field(w, Qt::Uninitialized);
            // Past the chosen length the field is filled with a mix of spaces and zeros, so a
            // reader that strips only one of the two, or only one run, gives a different text.
            for (int i = 0; i < w; ++i)
                field[i] = i < length ? text[(r + i) % text.size()] : ((r + i) % 3 == 0 ? '\0' : ' ');
            // Finds the end by plain stepping back, which is the rule the reader is held to. It
            // may go further than the filling when the text itself ends in blanks.
            qsizetype n = field.size();
            while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0'))
                --n;
            expected[r].append(vz::codepage::fromCp866(field.first(n)));
            // The replacement has the field's own width, so the offsets of later fields and
            // records do not move.
            b.replace(at, w, field);
            at += w;
        }
    }
    vz::support::writeFile(file, b);

    const Table t = Table::open(file);
    for (int r = 0; r < records; ++r) {
        const QVariantList values = t.record(r);
        ASSERT_EQ(values.size(), qsizetype(std::size(widths)));
        for (qsizetype f = 0; f < values.size(); ++f)
            EXPECT_EQ(values[f].toString(), expected[r][f]) << "record " << r << ", width " << widths[f];
    }
}

// ---- round trip ----

TEST_F(DbfTest, EveryFieldKindReadsBackAsWritten)
{
    // The number without decimals, the integer, the date, the logical and the memo leave out
    // sizes, so their defaults take part in the test.
    const QList<FieldDef> defs = {
        {u"TEXT"_qs, 'C', 30}, {u"AMT"_qs, 'N', 15, 2}, {u"CNT"_qs, 'N', 6}, {u"RATE"_qs, 'F', 12, 6},
        {u"NUM"_qs, 'I'},      {u"DT"_qs, 'D'},         {u"OK"_qs, 'L'},      {u"NOTE"_qs, 'M'},
    };
    // The last row tries empty values of each kind, except for the integer field, which holds 0.
    const QList<QVariantList> rows = {
        {u"Товариство «Альфа»"_qs, 1234567.89, 42.0, 0.123456, 7, QDate(2024, 12, 31), true, u"Перший\r\nрядок"_qs},
        {u"  leading blanks"_qs, -0.01, -5.0, -1.5, -2000000, QDate(1999, 1, 1), false, QString(7000, u'я')},
        {QString(), QVariant(), QVariant(), QVariant(), 0, QVariant(), QVariant(), QString()},
    };
    // The same rows but for one text: the code page has no angle quotes, so they come back as
    // straight ones. Null text and an empty memo read as empty strings, while an empty number,
    // date or logical value reads as null.
    const QList<QVariantList> expected = {
        {u"Товариство \"Альфа\""_qs, 1234567.89, 42.0, 0.123456, 7, QDate(2024, 12, 31), true, u"Перший\r\nрядок"_qs},
        {u"  leading blanks"_qs, -0.01, -5.0, -1.5, -2000000, QDate(1999, 1, 1), false, QString(7000, u'я')},
        {QString(), QVariant(), QVariant(), QVariant(), 0, QVariant(), QVariant(), QString()},
    };
    const auto file = path(u"Kinds.dbf"_qs);
    Table::create(file, defs);
    {
        Table t = Table::open(file, true);
        for (const QVariantList& r : rows)
            t.appendRecord(r);
    }
    const Table t = Table::open(file);
    EXPECT_EQ(t.fields().size(), defs.size());
    EXPECT_EQ(t.fields()[1], (FieldDef{u"AMT"_qs, 'N', 15, 2}));
    // The memo field reports a width of 10, which was not in its definition.
    EXPECT_EQ(t.fields()[7], (FieldDef{u"NOTE"_qs, 'M', 10, 0}));
    ASSERT_EQ(t.recordCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantList got = t.record(r);
        for (int f = 0; f < defs.size(); ++f) {
            const QVariant& want = expected[r][f];
            // A null is checked by its absence, so that a 0 or an empty text in its place would be
            // noticed.
            if (!want.isValid())
                EXPECT_FALSE(got[f].isValid()) << "row " << r << " field " << f;
            else if (want.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(got[f].toDouble(), want.toDouble()) << "row " << r << " field " << f;
            else
                EXPECT_EQ(got[f], want) << "row " << r << " field " << f;
        }
        EXPECT_FALSE(t.isDeleted(r));
    }
    EXPECT_EQ(t.value(0, t.fieldIndex(u"text"_qs)), QVariant(u"Товариство \"Альфа\""_qs));
    EXPECT_EQ(t.version(), 0x8B);
    // 0x26 is 38, the byte for code page 866 that create() writes.
    EXPECT_EQ(t.languageByte(), 0x26);
}

TEST_F(DbfTest, RewritesDeletesPacksAndZaps)
{
    const auto file = path(u"Edit.dbf"_qs);
    Table::create(file, {{u"K"_qs, 'N', 3}, {u"NOTE"_qs, 'M'}});
    Table t = Table::open(file, true);
    // appendRecord() returns the new row's number counted from 0, one less than the key stored in
    // it.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(t.appendRecord({i, u"memo %1"_qs.arg(i)}), i - 1);

    t.setValue(0, 1, u"rewritten memo"_qs);
    // Rewriting with a null takes the memo away, and it then reads as an empty string.
    t.writeRecord(2, {30, QVariant()});
    t.setDeleted(1, true);
    t.setDeleted(3, true);
    // The mark can be taken back before packing, so only row 1 is really lost.
    t.setDeleted(3, false);
    EXPECT_EQ(t.value(0, 1), QVariant(u"rewritten memo"_qs));
    EXPECT_EQ(t.value(2, 0), QVariant(30.0));
    EXPECT_EQ(t.value(2, 1), QVariant(QString()));
    EXPECT_TRUE(t.isDeleted(1));

    // Packing drops the marked row and moves the later ones up: keys 1, 30 and 4 are now rows 0, 1
    // and 2. The memo must follow its record, which is checked on the last row.
    t.pack();
    ASSERT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.value(0, 0), QVariant(1.0));
    EXPECT_EQ(t.value(1, 0), QVariant(30.0));
    EXPECT_EQ(t.value(2, 0), QVariant(4.0));
    EXPECT_EQ(t.value(2, 1), QVariant(u"memo 4"_qs));
    // Nothing reaches the file before close(), and then all of it in one pass.
    EXPECT_EQ(le32(vz::support::fileBytes(file), 4), 0u);
    t.close();
    const QByteArray packed = vz::support::fileBytes(file);
    EXPECT_EQ(le32(packed, 4), 3u);
    // The header is 97 bytes and each record 14, so three records and the end-of-file byte make
    // 140.
    EXPECT_EQ(packed.size(), 32 + 64 + 1 + 3 * (1 + 3 + 10) + 1);
    EXPECT_EQ(packed.back(), '\x1A');

    t = Table::open(file, true);
    t.zap();
    EXPECT_EQ(t.recordCount(), 0);
    t.close();
    EXPECT_EQ(vz::support::fileBytes(file).size(), 32 + 64 + 1 + 1);
    // Emptying the table also cuts the memo file back to its header block.
    EXPECT_EQ(vz::support::fileBytes(path(u"Edit.dbt"_qs)).size(), 512);
    t = Table::open(file, true);
    EXPECT_EQ(t.appendRecord({9, u"after zap"_qs}), 0);
    t.close();

    const Table again = Table::open(file);
    ASSERT_EQ(again.recordCount(), 1);
    EXPECT_EQ(again.record(0), (QVariantList{9.0, u"after zap"_qs}));
}

TEST_F(DbfTest, ClosedTableRefusesFurtherUse)
{
    const auto file = path(u"Closed.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'C', 5}});
    Table t = Table::open(file, true);
    t.appendRecord({u"x"_qs});
    t.close();
    // Closing ends reading as well as writing, so anything still needed from a table has to be
    // taken before close().
    EXPECT_THROW(t.value(0, 0), PlatformError);
    EXPECT_THROW(t.appendRecord({u"y"_qs}), PlatformError);
}

TEST_F(DbfTest, LanguageByteIsReadAndWrittenInPlace)
{
    const auto file = path(u"Lang.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'C', 5}});
    const QByteArray before = vz::support::fileBytes(file);
    EXPECT_EQ(Table::readLanguageByte(file), 0x26);
    // Changes one byte of the file in place. The comparison below demands that everything else,
    // the date in the header included, stays as it was.
    Table::writeLanguageByte(file, 0);
    const QByteArray after = vz::support::fileBytes(file);
    EXPECT_EQ(Table::readLanguageByte(file), 0);
    ASSERT_EQ(after.size(), before.size());
    QByteArray expected = before;
    expected[29] = 0;
    EXPECT_EQ(after, expected);
    // Reading and writing the byte both refuse a missing file with the program's own error.
    EXPECT_THROW(Table::readLanguageByte(path(u"None.dbf"_qs)), PlatformError);
    EXPECT_THROW(Table::writeLanguageByte(path(u"None.dbf"_qs), 38), PlatformError);
}

TEST_F(DbfTest, FilesAreFoundWithoutRegardToCase)
{
    Table::create(path(u"Titlist.dbf"_qs), {{u"NAME"_qs, 'C', 10}, {u"NOTE"_qs, 'M'}});
    {
        Table t = Table::open(path(u"Titlist.dbf"_qs), true);
        t.appendRecord({u"a"_qs, u"memo"_qs});
    }
    // The memo file is renamed on its own, so opening the table has to find it without regard to
    // case too. The table is then opened by a third spelling.
    ASSERT_TRUE(QFile::rename(dir.filePath(u"Titlist.dbt"_qs), dir.filePath(u"TITLIST.DBT"_qs)));
    ASSERT_TRUE(QFile::rename(dir.filePath(u"Titlist.dbf"_qs), dir.filePath(u"TITLIST.DBF"_qs)));
    const Table t = Table::open(path(u"titlist.dbf"_qs));
    EXPECT_EQ(t.value(0, t.fieldIndex(u"Note"_qs)), QVariant(u"memo"_qs));
    EXPECT_EQ(t.fieldIndex(u"name"_qs), 0);
    EXPECT_EQ(t.fieldIndex(u"absent"_qs), -1);

    // A new table takes the spelling given and leaves no twin in another case.
    Table::create(path(u"Titlist.dbf"_qs), {{u"NAME"_qs, 'C', 10}, {u"NOTE"_qs, 'M'}});
    // Exactly two files may be left: the old pair in capitals must be gone, or a later lookup that
    // ignores case would have two candidates.
    QStringList entries = QDir(dir.path()).entryList(QDir::Files);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{u"Titlist.dbf"_qs, u"Titlist.dbt"_qs}));
}

// ---- lenient reading ----

TEST_F(DbfTest, ReadsForeignSpellingsOfEmptyValuesAsNull)
{
    const auto file = path(u"Foreign.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'N', 6, 2}, {u"B"_qs, 'N', 4}, {u"C"_qs, 'D'}, {u"D"_qs, 'L'}, {u"E"_qs, 'N', 6, 2}});
    {
        Table t = Table::open(file, true);
        t.appendRecord({1.0, 2.0, QDate(2020, 1, 1), true, 3.0});
    }
    // Language byte 0, a '*'-filled number, a blank number, a zero-filled date, '?' logical,
    // a number written with a decimal comma.
    QByteArray b = vz::support::fileBytes(file);
    // The header with five descriptors is 193 bytes; the replacement starts one byte further, past
    // the deletion flag.
    const int rec = 32 + 32 * 5 + 1;
    b[29] = 0;
    // The widths add up to 25 bytes, the whole record after its flag. The pieces have to keep
    // those widths, or values would slide into neighbouring fields.
    b.replace(rec + 1, 6 + 4 + 8 + 1 + 6, QByteArray("******" "    " "00000000" "?" "  1,50"));
    vz::support::writeFile(file, b);

    const Table t = Table::open(file);
    // A language byte of 0 does not keep the table from being read; it is reported as it stands.
    EXPECT_EQ(t.languageByte(), 0);
    const QVariantList r = t.record(0);
    EXPECT_FALSE(r[0].isValid());
    EXPECT_FALSE(r[1].isValid());
    EXPECT_FALSE(r[2].isValid());
    EXPECT_FALSE(r[3].isValid());
    EXPECT_DOUBLE_EQ(r[4].toDouble(), 1.5);
}

TEST_F(DbfTest, NumbersInAnySpellingReadAsQtReadsTheirText)
{
    // The program's own spelling and the others a number field may hold, each read as the
    // text's value to the nearest double (or as nothing when it is no number).
    const char* const spellings[] = {
        "   12.345", "  -12.345", "0000012.5", "     -0.0", "    0.000", "   -.5000", "     .250",
        "      12.", "       -0", "    1,250", "       +3", "     1e03", "       12", "123456789",
        "0.1000000", "   1.5 x ", "   --1.00", "    1.2.3", "        -", "        .",
        // white space of other kinds around the number, and a control character that is none
        "\t  12.50\r", " 12.5\v   ", "\f-3\n     ", "\t\t\t\t\t\t\t\t\t", "\x01   12.50", "   12.50\x01",
    };
    const auto file = path(u"Numbers.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'N', 9, 3}, {u"B"_qs, 'F', 9, 2}});
    {
        Table t = Table::open(file, true);
        // The rows are only placeholders of the right size, whose fields are overwritten with the
        // spellings below.
        for (qsizetype i = 0; i < std::size(spellings); ++i)
            t.appendRecord({1.0, 1.0});
    }
    QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 * 2 + 1;
    for (qsizetype i = 0; i < std::size(spellings); ++i) {
        // A record is 19 bytes: the flag and two fields of nine, at offsets 1 and 10. Each
        // spelling must be exactly nine bytes long, as any other length would shift the rest of
        // the file.
        b.replace(header + i * 19 + 1, 9, QByteArray(spellings[i]));
        b.replace(header + i * 19 + 10, 9, QByteArray(spellings[i]));
    }
    vz::support::writeFile(file, b);

    const Table t = Table::open(file);
    for (qsizetype i = 0; i < std::size(spellings); ++i) {
        SCOPED_TRACE(spellings[i]);
        bool ok = false;
        // Expected values come from Qt on the trimmed text with the comma turned into a point. The
        // flag tells which spellings are no number at all, such as 1.2.3, and those must read as
        // null.
        const double expected = QByteArray(spellings[i]).trimmed().replace(',', '.').toDouble(&ok);
        for (int f = 0; f < 2; ++f) {
            const QVariant v = t.value(int(i), f);
            ASSERT_EQ(v.isValid(), ok);
            if (ok) {
                EXPECT_EQ(v.toDouble(), expected);
                // Negative zero equals zero, so the sign needs a check of its own for spellings
                // like -0.0.
                EXPECT_EQ(std::signbit(v.toDouble()), std::signbit(expected));
            }
        }
    }
}

TEST_F(DbfTest, NumbersOfEveryLengthReadAsTheNearestDouble)
{
    // Numbers of up to fifteen digits are read by a short way of their own, longer ones by the
    // general one: either gives what Qt reads the text as, to the last bit.
    QList<QByteArray> numbers = {"999999999999999", "-99999999999999.9", "0.000000000000001", "9007199254740993",
                                 "0.1", "-0.3", "123456789012345.6", "00000000000000000001", "1234567.890123456",
                                 "4503599627370497", "0.30000000000000004", "-.000000000000025"};
    // The seed is fixed, so every run tries the same numbers.
    std::mt19937 random(20);
    for (int i = 0; i < 400; ++i) {
        // One to 18 digits, which puts lengths on both sides of fifteen. With a point and a minus
        // the longest text is 20 characters, exactly the field's width.
        const int digits = 1 + int(random() % 18);
        QByteArray n;
        for (int d = 0; d < digits; ++d)
            n.append(char('0' + random() % 10));
        // The point may fall at either end as well, giving texts like .25 and 25. that must read
        // as numbers.
        if (random() % 4 != 0)
            n.insert(int(random() % (digits + 1)), '.');
        if (random() % 2 == 0)
            n.prepend('-');
        numbers.append(n);
    }
    const auto file = path(u"Digits.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'N', 20, 4}});
    {
        Table t = Table::open(file, true);
        for (qsizetype i = 0; i < numbers.size(); ++i)
            t.appendRecord({1.0});
    }
    QByteArray b = vz::support::fileBytes(file);
    const int header = 32 + 32 + 1;
    // A record is the flag and one field of 20, so 21 bytes. The numbers are set to the right, as
    // the writer does it.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        b.replace(header + i * 21 + 1, 20, numbers[i].rightJustified(20, ' '));
    vz::support::writeFile(file, b);

    const Table t = Table::open(file);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i].constData());
        bool ok = false;
        const double expected = numbers[i].toDouble(&ok);
        ASSERT_TRUE(ok);
        const QVariant v = t.value(int(i), 0);
        ASSERT_TRUE(v.isValid());
        // Comparing the bits is stricter than comparing the values: it allows no error in the last
        // place and tells -0 from 0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v.toDouble()), std::bit_cast<std::uint64_t>(expected));
    }
}

TEST_F(DbfTest, ReadsOnlyTheWholeRecordsOfATruncatedFile)
{
    const auto file = path(u"Cut.dbf"_qs);
    Table::create(file, {{u"A"_qs, 'C', 10}});
    {
        Table t = Table::open(file, true);
        for (int i = 0; i < 3; ++i)
            t.appendRecord({u"row %1"_qs.arg(i)});
    }
    QByteArray b = vz::support::fileBytes(file);
    b.chop(1 + 5); // the end-of-file byte and half of the last record
    vz::support::writeFile(file, b);
    Table t = Table::open(file, true);
    // The header still claims three records, but only the two that are whole in the file are
    // counted.
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.value(1, 0), QVariant(u"row 1"_qs));
    // Appending repairs the file.
    t.appendRecord({u"row 2"_qs});
    t.close();
    // The cut remainder is replaced by the new row, and the count in the header agrees with the
    // file again.
    EXPECT_EQ(le32(vz::support::fileBytes(file), 4), 3u);
    EXPECT_EQ(Table::open(file).recordCount(), 3);
}

// ---- errors ----

TEST_F(DbfTest, OpenRefusesMissingAndForeignFiles)
{
    EXPECT_THROW(Table::open(path(u"Missing.dbf"_qs)), PlatformError);

    vz::support::writeFile(path(u"Garbage.dbf"_qs), QByteArray("This is a text file, not a table at all. ").repeated(3));
    EXPECT_THROW(Table::open(path(u"Garbage.dbf"_qs)), PlatformError);

    // Three bytes that begin like a table but end before the 32-byte header does.
    vz::support::writeFile(path(u"Short.dbf"_qs), QByteArray("\x03\x7e\x01", 3));
    EXPECT_THROW(Table::open(path(u"Short.dbf"_qs)), PlatformError);

    Table::create(path(u"NoMemo.dbf"_qs), {{u"NOTE"_qs, 'M'}});
    QFile::remove(dir.filePath(u"NoMemo.dbt"_qs));
    // The message itself is checked, so that the user is told it is the memo file that is absent
    // and not the table.
    try {
        Table::open(path(u"NoMemo.dbf"_qs));
        FAIL() << "opened a memo table without its memo file";
    } catch (const PlatformError& e) {
        EXPECT_TRUE(e.message().contains(u"Не знайдено файл приміток (.dbt) таблиці"_qs)) << e.what();
    }
}

TEST_F(DbfTest, FieldsAreReadAsOpenReadsThemWithoutTheRecordsOrTheMemoFile)
{
    const QList<FieldDef> fields{{u"NAME"_qs, 'C', 20}, {u"SUMA"_qs, 'N', 17, 3}, {u"NOTE"_qs, 'M'}};
    Table::create(path(u"Shape.dbf"_qs), fields);
    {
        Table t = Table::open(path(u"Shape.dbf"_qs), true);
        for (int i = 0; i < 50; ++i)
            t.appendRecord({u"рядок %1"_qs.arg(i), i * 1.5, u"примітка"_qs});
        t.close();
    }
    // The fields are read through a spelling in capitals, while the table is opened by its own
    // name; both must give the same list.
    EXPECT_EQ(Table::readFields(path(u"SHAPE.DBF"_qs)), Table::open(path(u"Shape.dbf"_qs)).fields());
    // What only the records need stands in its way no more than the records are read.
    QFile::remove(dir.filePath(u"Shape.dbt"_qs));
    // Reading the fields does not need the memo file, whereas opening the same table without it is
    // refused below.
    EXPECT_EQ(Table::readFields(path(u"Shape.dbf"_qs)).size(), 3);
    EXPECT_THROW(Table::open(path(u"Shape.dbf"_qs)), PlatformError);
    // A header that is no table's is refused as open() refuses it.
    vz::support::writeFile(path(u"Garbage.dbf"_qs), QByteArray("This is a text file, not a table at all. ").repeated(3));
    EXPECT_THROW(Table::readFields(path(u"Garbage.dbf"_qs)), PlatformError);
    EXPECT_THROW(Table::readFields(path(u"Missing.dbf"_qs)), PlatformError);
}

TEST_F(DbfTest, CreateRefusesWhatDbaseIvDoesNotAccept)
{
    struct Case {
        const char* what;
        QString file;
        QList<FieldDef> fields;
    };
    QList<FieldDef> tooMany;
    // Fields of width 1 keep the record at 257 bytes, so it is the number of fields alone that is
    // refused.
    for (int i = 0; i < 256; ++i)
        tooMany.append({u"F%1"_qs.arg(i), 'C', 1});
    QList<FieldDef> tooLong;
    // Sixteen fields of 250 make 4000 bytes, and the deletion flag brings the record to 4001, one
    // above the limit.
    for (int i = 0; i < 16; ++i)
        tooLong.append({u"F%1"_qs.arg(i), 'C', 250});
    // Most cases go just one step past a limit. A number of width 3 with two decimals would need
    // four places, for a digit, the point and the decimals. The last case shows that names
    // differing only in case count as the same.
    const Case cases[] = {
        {"field name of 11 characters", u"T.dbf"_qs, {{u"ABCDEFGHIJK"_qs, 'C', 5}}},
        {"table name of 9 characters", u"ABCDEFGHI.dbf"_qs, {{u"A"_qs, 'C', 5}}},
        {"text wider than 254", u"T.dbf"_qs, {{u"A"_qs, 'C', 255}}},
        {"text of width 0", u"T.dbf"_qs, {{u"A"_qs, 'C', 0}}},
        {"256 fields", u"T.dbf"_qs, tooMany},
        {"record over 4000 bytes", u"T.dbf"_qs, tooLong},
        {"no fields", u"T.dbf"_qs, {}},
        {"unknown type", u"T.dbf"_qs, {{u"A"_qs, 'X', 5}}},
        {"decimals that leave no room", u"T.dbf"_qs, {{u"A"_qs, 'N', 3, 2}}},
        {"number wider than 20", u"T.dbf"_qs, {{u"A"_qs, 'N', 21}}},
        {"name with a space", u"T.dbf"_qs, {{u"A B"_qs, 'C', 5}}},
        {"name starting with a digit", u"T.dbf"_qs, {{u"1A"_qs, 'C', 5}}},
        {"the same name twice", u"T.dbf"_qs, {{u"A"_qs, 'C', 5}, {u"a"_qs, 'N', 5}}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Table::create(path(c.file), c.fields), PlatformError) << c.what;
        // The definitions have to be checked before the file is made, so that a refused table
        // leaves nothing behind.
        EXPECT_FALSE(QFile::exists(dir.filePath(c.file))) << c.what;
    }
    // The limits themselves are accepted.
    EXPECT_NO_THROW(Table::create(path(u"ABCDEFGH.dbf"_qs), {{u"ABCDEFGHIJ"_qs, 'C', 254}, {u"N"_qs, 'N', 20, 18}}));
}

TEST_F(DbfTest, ValuesThatDoNotFitAreRefusedNamingTheField)
{
    const auto file = path(u"Fit.dbf"_qs);
    Table::create(file, {{u"NAME"_qs, 'C', 5}, {u"AMT"_qs, 'N', 6, 2}, {u"NOTE"_qs, 'M'}});
    Table t = Table::open(file, true);
    // 999.99 is the largest amount that six places with two decimals can hold.
    t.appendRecord({u"12345"_qs, 999.99, u"kept"_qs});
    t.close();
    t = Table::open(file, true);
    // The files are copied into memory before the refused writes, for the comparison byte by byte
    // after closing.
    const QByteArray before = vz::support::fileBytes(file);
    const QByteArray dbt = vz::support::fileBytes(path(u"Fit.dbt"_qs));

    struct Case {
        const char* what;
        QVariantList values;
        const char* message;
    };
    // 1000.00 and -100.00 each need seven places, one more than AMT has. The rows with a bad text
    // or number carry a memo as well, which must not end up in the memo file when the row is
    // refused.
    const Case cases[] = {
        {"text longer than its field", {u"123456"_qs, 1.0, u"memo"_qs}, "NAME"},
        {"number too wide", {u"a"_qs, 1000.0, u"memo"_qs}, "Число не вміщується в поле AMT"},
        {"negative number too wide", {u"a"_qs, -100.0, u"memo"_qs}, "Число не вміщується в поле AMT"},
        {"number that is not one", {u"a"_qs, u"abc"_qs, u"memo"_qs}, "AMT"},
        {"more values than fields", {u"a"_qs, 1.0, u"memo"_qs, 4}, "має 3 полів"},
    };
    for (const Case& c : cases) {
        try {
            t.appendRecord(c.values);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
        // Rewriting a record has to refuse the same values; here only the error counts, and the
        // old record is checked after the loop.
        try {
            t.writeRecord(0, c.values);
            ADD_FAILURE() << c.what << ": no error on rewrite";
        } catch (const PlatformError&) {
        }
    }
    EXPECT_THROW(t.setValue(0, 0, u"toolong"_qs), PlatformError);
    // Nothing of a refused row reached the files.
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.record(0), (QVariantList{u"12345"_qs, 999.99, u"kept"_qs}));
    t.close();
    // Closing after nothing but refusals must leave both files byte for byte as they were.
    EXPECT_EQ(vz::support::fileBytes(file), before);
    EXPECT_EQ(vz::support::fileBytes(path(u"Fit.dbt"_qs)), dbt);

    Table ro = Table::open(file);
    // A table opened without the second argument is read-only.
    EXPECT_THROW(ro.appendRecord({u"a"_qs}), PlatformError);
    EXPECT_THROW(ro.value(5, 0), PlatformError);
}

} // namespace

namespace {

// A number from outside the program is held to its field as the writer writes it: kept whole, or
// told as rounded or too wide, never rounded in silence.
TEST(DbfNumberFit, ANumberIsToldRoundedOrTooWideAsTheWriterWouldWriteIt)
{
    struct FitCase {
        double value;
        int width, decimals;
        int own; // the value's decimals
        bool rounded, tooWide;
    };
    // Sign, whole digits, point and decimals together have to fit the width: -1234567.5 takes
    // exactly ten places and -12345678.5 takes eleven. Rounding is told apart from width, so 1.5
    // in a field of one place is rounded but not too wide.
    const FitCase cases[] = {
        {12.125, 17, 3, 3, false, false},
        {12.1255, 17, 3, 4, true, false},
        {0.1 + 0.2, 17, 3, 1, false, false}, // binary noise past the 15th digit is no decimal
        {1.5, 1, 0, 1, true, false},
        {9999999.99999999, 20, 8, 8, false, false},
        {99999999999.0, 20, 8, 0, false, false}, // eleven whole digits, the point and eight decimals
        {100000000000.0, 20, 8, 0, false, true},
        {15000000.0, 20, 12, 0, false, true},     // seven whole digits beside twelve decimals at most
        {-1234567.5, 10, 1, 1, false, false},
        {-12345678.5, 10, 1, 1, false, true},
        {0.000000000001, 16, 12, 12, false, false},
        {0.0000000000001, 16, 12, 13, true, false},
        {0, 1, 0, 0, false, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value << " N " << c.width << ' ' << c.decimals);
        const vz::dbf::NumberFit fit = vz::dbf::fitNumber(c.value, c.width, c.decimals);
        // These are the decimals the value itself has, which may be more than the field keeps:
        // 12.1255 has four, and a field with three rounds it.
        EXPECT_EQ(fit.decimals, c.own);
        EXPECT_EQ(fit.rounded, c.rounded);
        EXPECT_EQ(fit.tooWide, c.tooWide);
        // A number counts as whole only when it is neither rounded nor too wide.
        EXPECT_EQ(fit.whole(), !c.rounded && !c.tooWide);
    }
}

} // namespace
