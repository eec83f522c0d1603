#include "platform/dbf/DbfTable.h"

#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace vz::dbf {
namespace {

constexpr int HeaderSize = 32;
constexpr int DescriptorSize = 32;
constexpr char HeaderTerminator = 0x0D;
constexpr char EndOfFile = 0x1A;
constexpr char NotDeleted = ' ';
constexpr char Deleted = '*';
constexpr int MaxNumericWidth = 20;
constexpr int MaxNumericDecimals = 18;
constexpr std::uint8_t LanguageCp1251 = 0xC9; // Russian Windows, written by some Windows tools
constexpr std::uint8_t VersionDbase3Memo = 0x83;
// A memo file up to this size is read whole when its table is read.
constexpr qint64 MaxMemoFileInMemory = 64 * 1024 * 1024;
// The memo file a table may grow to by the program's writing: far above any report's (a few MB),
// while a file of a million one-letter memos would take half a gigabyte, block by block, and the
// memos not yet written are held in memory.
constexpr qint64 MaxWrittenMemoFileBytes = 32 * 1024 * 1024;
// dBase keeps file offsets in 32 signed bits, so no table file is longer.
constexpr qint64 MaxFileBytes = INT32_MAX;

QString nameOf(const Path& p) { return files::fromPath(p.filename()); }

[[noreturn]] void dbfTableFail(const QString& message) { throw PlatformError(message); }

const QString NotDbase = QStringLiteral("Файл пошкоджено або він не є таблицею dBase");

void putLe16(char* p, unsigned v)
{
    p[0] = char(v & 0xFF);
    p[1] = char((v >> 8) & 0xFF);
}

void putLe32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

unsigned le16(const char* p)
{
    return unsigned(std::uint8_t(p[0])) | (unsigned(std::uint8_t(p[1])) << 8);
}

std::uint32_t le32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(p[i])) << (8 * i);
    return v;
}

void putDate(char* p, const QDate& date)
{
    // dBase counts the year from 1900, so 2024 is stored as 124.
    p[0] = char(std::clamp(date.year() - 1900, 0, 255));
    p[1] = char(date.month());
    p[2] = char(date.day());
}

// Widths that dBase IV fixes by type.
int dbfTableFixedWidth(char type)
{
    switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return 10;
    case 'I': return 4;
    default: return 0;
    }
}

// A field too narrow for what its type stores: it reads as empty and takes no value.
bool tooNarrow(const FieldDef& f)
{
    return (f.type == 'D' || f.type == 'I') && f.width < dbfTableFixedWidth(f.type);
}

// A field whose width is not the one its type has (a memo pointer may also be 4 bytes, as FoxPro
// writes it).
bool widthMisfits(const FieldDef& f)
{
    const int need = dbfTableFixedWidth(f.type);
    if (need == 0 || f.width == need)
        return false;
    return !(f.type == 'M' && f.width == 4);
}

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

QString checkedFieldName(const QString& name)
{
    if (name.isEmpty())
        dbfTableFail(QStringLiteral("Порожня назва поля таблиці"));
    if (name.size() > MaxFieldNameLength)
        dbfTableFail(QStringLiteral("Назва поля \"%1\" довша за %2 символів").arg(name).arg(MaxFieldNameLength));
    if (!isAsciiLetter(name[0]))
        dbfTableFail(QStringLiteral("Назва поля \"%1\" має починатися з літери").arg(name));
    for (QChar c : name)
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_')
            dbfTableFail(QStringLiteral("Назва поля \"%1\" може містити лише латинські літери, цифри та '_'").arg(name));
    return name.toUpper();
}

// Checks a definition against dBase IV and gives it the widths the format fixes.
QList<FieldDef> checkedDefinition(const QString& tableName, const QList<FieldDef>& fields)
{
    if (tableName.isEmpty() || tableName.size() > MaxTableNameLength)
        dbfTableFail(QStringLiteral("Назва таблиці \"%1\" має містити від 1 до %2 символів").arg(tableName).arg(MaxTableNameLength));
    if (fields.isEmpty())
        dbfTableFail(QStringLiteral("Таблиця \"%1\" не має полів").arg(tableName));
    if (fields.size() > MaxFields)
        dbfTableFail(QStringLiteral("Таблиця \"%1\" має %2 полів, а dBase IV дозволяє %3").arg(tableName).arg(fields.size()).arg(MaxFields));
    QList<FieldDef> out;
    int recordLength = 1;
    for (const FieldDef& f : fields) {
        FieldDef d = f;
        d.name = checkedFieldName(f.name);
        for (const FieldDef& earlier : out)
            if (earlier.name == d.name)
                dbfTableFail(QStringLiteral("Назва поля \"%1\" повторюється").arg(d.name));
        switch (d.type) {
        case 'C':
            if (d.width < 1 || d.width > MaxCharWidth)
                dbfTableFail(QStringLiteral("Поле %1: ширина тексту %2 поза межами 1..%3").arg(d.name).arg(d.width).arg(MaxCharWidth));
            d.decimals = 0;
            break;
        case 'N':
        case 'F':
            if (d.width < 1 || d.width > MaxNumericWidth)
                dbfTableFail(QStringLiteral("Поле %1: ширина числа %2 поза межами 1..%3").arg(d.name).arg(d.width).arg(MaxNumericWidth));
            if (d.decimals < 0 || d.decimals > MaxNumericDecimals || (d.decimals > 0 && d.decimals > d.width - 2))
                dbfTableFail(QStringLiteral("Поле %1: %2 знаків після коми не вміщуються в ширину %3").arg(d.name).arg(d.decimals).arg(d.width));
            break;
        case 'D':
        case 'L':
        case 'M':
        case 'I':
            d.width = dbfTableFixedWidth(d.type);
            d.decimals = 0;
            break;
        default:
            dbfTableFail(QStringLiteral("Поле %1: тип '%2' не є типом dBase IV").arg(d.name, QChar::fromLatin1(d.type)));
        }
        recordLength += d.width;
        out.append(d);
    }
    if (recordLength > MaxRecordLength)
        dbfTableFail(QStringLiteral("Таблиця \"%1\": запис завдовжки %2 байтів довший за %3").arg(tableName).arg(recordLength).arg(MaxRecordLength));
    return out;
}

bool hasMemo(const QList<FieldDef>& fields)
{
    for (const FieldDef& f : fields)
        if (f.type == 'M')
            return true;
    return false;
}

// The memo file's name: the table's name with .dbt, in the capitals of the table's extension.
QString memoFileName(const Path& dbfFile)
{
    const QString stem = files::fromPath(dbfFile.stem());
    const QString ext = files::fromPath(dbfFile.extension());
    const bool upper = !ext.isEmpty() && ext == ext.toUpper() && ext != ext.toLower();
    return stem + (upper ? QStringLiteral(".DBT") : QStringLiteral(".dbt"));
}

// A created file takes the spelling given; an older file that differs only in case would be a
// second copy of the table to a case-insensitive lookup, so it goes.
void removeCaseTwins(const Path& dir, const QString& name)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(dir.empty() ? Path(".") : dir, ec), end;
    if (ec)
        return;
    for (; it != end; it.increment(ec)) {
        if (ec)
            break;
        const QString entry = nameOf(it->path());
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            std::filesystem::remove(it->path(), ec);
    }
}

bool isSymbolicLink(const Path& path)
{
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

void openFile(QFile& file, const Path& path, QIODevice::OpenMode mode)
{
    if (mode & QIODevice::WriteOnly) {
        refuseSymbolicLink(path);
        // A table that a backup links to is written into a copy of its own.
        files::keepToItself(path);
    } else if (isSymbolicLink(path))
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати файл"), files::fromPath(path),
                               QStringLiteral("Файл є символьним посиланням, а програма не читає через посилання")));
    file.setFileName(files::fromPath(path));
    // Tables are read and written in large pieces, which Qt's buffer would only copy once more.
    if (!file.open(mode | QIODevice::Unbuffered))
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося відкрити файл"), files::fromPath(path), faults::reason(file)));
}

void writeAt(QFile& file, qint64 pos, const QByteArray& bytes)
{
    if (!file.seek(pos) || file.write(bytes) != bytes.size())
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), file.fileName(), faults::reason(file)));
}

QByteArray readAt(QFile& file, qint64 pos, qint64 size)
{
    if (!file.seek(pos))
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати файл"), file.fileName(), faults::reason(file)));
    return file.read(size);
}

// The empty dBase IV memo file: one header block, the next free block 1, the table's name,
// the block size. Bytes 0x12-0x13 hold 0x02 0x01 as dBase IV writes them.
QByteArray emptyMemoHeader(const Path& dbfFile)
{
    QByteArray h(MemoBlockSize, '\0');
    putLe32(h.data(), 1);
    const QByteArray name = codepage::toCp866(files::fromPath(dbfFile.stem()).toUpper()).left(8);
    std::copy(name.begin(), name.end(), h.begin() + 8);
    h[0x12] = 0x02;
    h[0x13] = 0x01;
    putLe16(h.data() + 0x14, MemoBlockSize);
    return h;
}

// A number's decimal digits: 0.digits times 10^point, digits[0] not '0' (none for zero).
struct DbfTableDecimal {
    char digits[24];
    int count = 0;
    int point = 0;
    bool negative = false;
};

// The mantissa digits and exponent of std::to_chars' or Qt's scientific form
// ([-]d[.ddd]e[+-]xx) into `d`.
void readScientific(const char* from, const char* to, DbfTableDecimal& d)
{
    const char* p = from;
    d.negative = *p == '-';
    if (d.negative)
        ++p;
    d.count = 0;
    for (; p < to && *p != 'e'; ++p)
        if (*p != '.' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p + 1 < to && p[1] == '+' ? 1 : 0), to, exponent);
    d.point = exponent + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0') // trailing zeros say nothing
        --d.count;
}

// `v` to 15 significant digits, rounded to nearest with halves away from zero. The shortest
// digits that read back as `v` are those when there are 15 or fewer (two numbers of 15 digits
// never share a double, and `v` lies much closer to them than half a unit of the 15th digit).
// Otherwise the 17 digits std::to_chars rounds to decide the 15th, except when the 16th and
// 17th are "50": `v` may then lie at a half, which std::to_chars breaks to even, so the number
// is left to Qt, which breaks it away from zero.
DbfTableDecimal fifteenDigits(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    DbfTableDecimal d;
    char b[48];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific);
    if (r.ec == std::errc()) {
        readScientific(b, r.ptr, d);
        if (d.count <= 15)
            return d;
        r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 16);
        const char* m = b + (b[0] == '-' ? 1 : 0); // m[0] the first digit, m[1] the point
        if (r.ec == std::errc() && !(m[16] == '5' && m[17] == '0')) {
            readScientific(b, r.ptr, d);
            const bool up = d.count > 15 && d.digits[15] >= '5';
            d.count = std::min(d.count, 15);
            if (up) {
                int i = d.count - 1;
                while (i >= 0 && d.digits[i] == '9')
                    --i;
                if (i < 0) { // 9.99...9 up to 10
                    d.digits[0] = '1';
                    d.count = 1;
                    ++d.point;
                } else {
                    ++d.digits[i];
                    d.count = i + 1;
                }
            }
            while (d.count > 0 && d.digits[d.count - 1] == '0')
                --d.count;
            return d;
        }
    }
    const QByteArray qt = QByteArray::number(v, 'e', 14);
    readScientific(qt.constData(), qt.constData() + qt.size(), d);
    return d;
}

// A number with exactly `decimals` digits after '.', rounded half away from zero at the program's
// 15 significant digits (so 2.675 with 2 decimals is "2.68"), right-aligned in the `width` bytes
// at `dst` with spaces before it. False, with `dst` of no use, when it is wider than that. A
// table of numbers formats one a field, so nothing is allocated for one that fits.
bool writeNumber(double v, int decimals, char* dst, int width)
{
    const DbfTableDecimal d = fifteenDigits(v);
    const auto digitAt = [&](int k) { return k >= 0 && k < d.count ? d.digits[k] : '0'; };
    const int intLength = d.point <= 0 ? 1 : d.point;
    // The integer and fraction digits after one place for a carry out of the first digit.
    QVarLengthArray<char, 64> all(1 + intLength + decimals);
    all[0] = '0';
    for (int j = 0; j < intLength; ++j)
        all[1 + j] = d.point <= 0 ? '0' : digitAt(j);
    for (int i = 0; i < decimals; ++i)
        all[1 + intLength + i] = digitAt(i + d.point);
    if (digitAt(decimals + d.point) >= '5') {
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            if (all[i] != '9') {
                ++all[i];
                break;
            }
            all[i] = '0';
        }
    }
    const qsizetype intEnd = 1 + intLength;
    qsizetype first = 0;
    while (first < intEnd - 1 && all[first] == '0')
        ++first;
    const bool zero = std::all_of(all.begin(), all.end(), [](char c) { return c == '0'; });
    const bool minus = d.negative && !zero;
    const qsizetype length = (minus ? 1 : 0) + (intEnd - first) + (decimals > 0 ? 1 + decimals : 0);
    if (length > width)
        return false;
    char* p = dst + (width - length);
    std::fill(dst, p, ' ');
    if (minus)
        *p++ = '-';
    p = std::copy(all.data() + first, all.data() + intEnd, p);
    if (decimals > 0) {
        *p++ = '.';
        std::copy(all.data() + intEnd, all.data() + intEnd + decimals, p);
    }
    return true;
}

// A date field's eight digits; the few that are not (blank, broken) go to Qt's own parsing.
QDate readDate(QByteArrayView raw)
{
    if (raw.size() == 8 && std::all_of(raw.begin(), raw.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        auto number = [&](int from, int digits) {
            int n = 0;
            for (int i = from; i < from + digits; ++i)
                n = n * 10 + (raw[i] - '0');
            return n;
        };
        const int year = number(0, 4); // a valid date's own year
        const QDate d(year, number(4, 2), number(6, 2));
        if (year >= 1 && d.isValid())
            return d;
    }
    return QDate::fromString(QString::fromLatin1(raw), QStringLiteral("yyyyMMdd"));
}

// The field without the white space at its ends, as QByteArrayView::trimmed() takes it (space,
// \t \n \v \f \r), but inline: every number of a table goes through it.
QByteArrayView trimmedField(QByteArrayView raw)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* from = raw.data();
    const char* to = from + raw.size();
    while (from < to && space(*from))
        ++from;
    while (to > from && space(to[-1]))
        --to;
    return QByteArrayView(from, to - from);
}

// The length of a text field without the spaces and NULs after its text, found sixteen bytes at a
// time from the end: a wide field mostly holds a short text.
qsizetype withoutTrailingBlanks(QByteArrayView raw)
{
    const char* p = raw.data();
    qsizetype n = raw.size();
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' '), zero = _mm_setzero_si128();
    for (; n >= 16; n -= 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        const unsigned blank = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, space), _mm_cmpeq_epi8(b, zero))));
        if (blank != 0xFFFF) // the text ends after its last byte that is neither
            return n - 16 + (32 - std::countl_zero(~blank & 0xFFFF));
    }
#endif
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0'))
        --n;
    return n;
}

// A QVariant that holds `text` itself: QVariant takes a text only by copying it, which for a
// table's every text would count a reference up and down again.
QVariant textValue(QString&& text)
{
    QVariant v{QString()};
    static_cast<QString*>(v.data())->swap(text);
    return v;
}

bool isBlankOrStars(QByteArrayView raw)
{
    for (char c : raw)
        if (c != ' ' && c != '*' && c != '\0')
            return false;
    return true;
}

} // namespace

struct Table::Impl {
    Path dbfPath;
    Path dbtPath;
    QFile dbf;
    QFile dbt;
    bool writable = false;
    bool open = false;
    bool changed = false; // since the last header fix-up
    bool useCp1251 = false;

    std::uint8_t versionByte = 0;
    std::uint8_t language = 0;
    QDate updated;
    int headerLength = 0;
    int recordLength = 0;
    std::uint32_t recordCount = 0; // within MaxRecords once open
    QList<FieldDef> fields;
    QList<int> offsets; // of each field within a record, after the deletion flag
    QHash<QString, int> fieldByName; // the first field of each name, in capitals
    int memoBlockSize = MemoBlockSize;

    // The records from bodyFrom on: all of them, read at open, for reading; for writing only those
    // appended until a record before them is wanted (so an append does not read the table). Changes
    // are made here and written by flush() in one pass: the records from the first one changed,
    // the end-of-file byte when the count changed, the header.
    mutable QByteArray body;
    mutable qint64 bodyFrom = 0;
    qint64 dirtyFrom = -1; // first record changed since the last flush; -1 for none
    bool countChanged = false;
    // Memo blocks added since the last flush, to go at block memoTailBlock of the .dbt.
    QByteArray memoTail;
    qint64 memoTailBlock = 0;
    // The memo blocks written since the table was opened (from block memoWrittenBlock on), kept
    // so that the records written can be read back without reading their memos from the file.
    QByteArray memoWritten;
    qint64 memoWrittenBlock = 0;
    // A table opened for reading has its memo file read whole with the first memo (when it is no
    // larger than MaxMemoFileInMemory), so each memo is not a seek and a read of its own.
    mutable QByteArray memoFile;
    mutable bool memoFileRead = false;

    // What is wrong with the files; memo faults are found as records are read, each kind once.
    enum class MemoFault { PastEnd, Cut, TooLong };
    mutable QStringList problems;
    mutable QList<MemoFault> memoFaults;

    QString tableName() const { return nameOf(dbfPath); }

    void noteTable(const QString& why) const
    {
        problems.append(faults::fileFault(QStringLiteral("Пошкоджено таблицю"), files::fromPath(dbfPath), why));
    }
    void noteMemo(MemoFault fault, int record, int field) const
    {
        if (memoFaults.contains(fault))
            return;
        memoFaults.append(fault);
        const QString which = QStringLiteral("примітка запису %1 (поле %2)").arg(record + 1).arg(fields[field].name);
        QString why;
        switch (fault) {
        case MemoFault::PastEnd:
            why = QStringLiteral("%1 вказує за кінець файлу; її не прочитано").arg(which);
            break;
        case MemoFault::Cut:
            why = QStringLiteral("%1 обривається на кінці файлу; прочитано лише її початок").arg(which);
            break;
        case MemoFault::TooLong:
            why = QStringLiteral("%1 довша за %2 МБ; прочитано лише перші %2 МБ")
                      .arg(which).arg(MaxMemoLength / (1024 * 1024));
            break;
        }
        problems.append(faults::fileFault(QStringLiteral("Пошкоджено файл приміток"), files::fromPath(dbtPath), why));
    }

    QByteArray toDisk(const QString& s) const
    {
        return useCp1251 ? codepage::toCp1251(s) : codepage::toCp866(s);
    }
    QString fromDisk(QByteArrayView b) const
    {
        return useCp1251 ? codepage::fromCp1251(b) : codepage::fromCp866(b);
    }

    void checkOpen() const
    {
        if (!open)
            dbfTableFail(QStringLiteral("Таблицю \"%1\" закрито").arg(tableName()));
    }
    void checkWritable() const
    {
        checkOpen();
        if (!writable)
            dbfTableFail(QStringLiteral("Таблицю \"%1\" відкрито лише для читання").arg(tableName()));
    }
    void checkRecord(int record) const
    {
        checkOpen();
        if (record < 0 || std::uint32_t(record) >= recordCount)
            dbfTableFail(QStringLiteral("Запису %1 немає в таблиці \"%2\", що має %3 записів").arg(record).arg(tableName()).arg(recordCount));
    }
    void checkField(int field) const
    {
        if (field < 0 || field >= fields.size())
            dbfTableFail(QStringLiteral("Поля %1 немає в таблиці \"%2\", що має %3 полів").arg(field).arg(tableName()).arg(fields.size()));
    }

    qint64 recordPos(qint64 record) const { return qint64(headerLength) + record * recordLength; }

    // Reads the records before bodyFrom into the body.
    void load() const
    {
        if (bodyFrom == 0)
            return;
        QFile& f = const_cast<QFile&>(dbf);
        const QByteArray head = readAt(f, headerLength, bodyFrom * recordLength);
        if (head.size() != bodyFrom * recordLength)
            dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати таблицю"), files::fromPath(dbfPath),
                                   QStringLiteral("Файл пошкоджено: він коротший, ніж записано в його заголовку")));
        body.prepend(head);
        bodyFrom = 0;
    }

    // The deletion flag of a record, without copying it.
    char flag(int record) const
    {
        checkRecord(record);
        if (record < bodyFrom)
            load();
        return body[(record - bodyFrom) * recordLength];
    }

    // A record's bytes in place, valid until the table changes.
    QByteArrayView view(int record) const
    {
        checkRecord(record);
        if (record < bodyFrom)
            load();
        return QByteArrayView(body).sliced((record - bodyFrom) * recordLength, recordLength);
    }

    QByteArray raw(int record) const
    {
        checkRecord(record);
        if (record < bodyFrom)
            load();
        return body.mid((record - bodyFrom) * recordLength, recordLength);
    }

    // A record's new bytes; `record` may be the one past the last, which appends. Nothing is ever
    // put before the first record.
    void writeRaw(int record, const QByteArray& bytes)
    {
        if (record < 0 || std::uint32_t(record) > recordCount || bytes.size() != recordLength)
            dbfTableFail(QStringLiteral("Запису %1 немає в таблиці \"%2\", що має %3 записів").arg(record).arg(tableName()).arg(recordCount));
        if (record < bodyFrom)
            load();
        changed = true;
        const qint64 at = (record - bodyFrom) * recordLength;
        if (std::uint32_t(record) == recordCount) {
            if (body.capacity() < body.size() + bytes.size())
                body.reserve(std::max<qsizetype>(2 * body.capacity(), 64 * recordLength));
            body.append(bytes);
            ++recordCount;
            countChanged = true;
        } else {
            std::copy(bytes.begin(), bytes.end(), body.begin() + at);
        }
        if (dirtyFrom < 0 || record < dirtyFrom)
            dirtyFrom = record;
    }

    // A new record from values, encoded straight after the last one; a value refused leaves
    // the records as they were. Returns its number.
    int append(const QVariantList& values)
    {
        const qsizetype at = (qint64(recordCount) - bodyFrom) * recordLength;
        if (body.capacity() < at + recordLength)
            body.reserve(std::max<qsizetype>(2 * body.capacity(), 64 * recordLength));
        body.resize(at + recordLength);
        char* rec = body.data() + at;
        std::fill(rec, rec + recordLength, ' ');
        try {
            encodeRecord(rec, values);
        } catch (...) {
            body.truncate(at);
            throw;
        }
        changed = true;
        countChanged = true;
        const int n = int(recordCount++);
        if (dirtyFrom < 0 || n < dirtyFrom)
            dirtyFrom = n;
        return n;
    }

    // Room for one more record within what a read takes.
    void checkRoom() const
    {
        if (recordCount >= std::uint32_t(MaxRecords) || recordPos(recordCount + 1) > MaxTableBytes)
            dbfTableFail(QStringLiteral("Таблиця \"%1\" вже має %2 записів, а програма читає таблиці щонайбільше з %3 записів і %4 МБ")
                     .arg(tableName()).arg(recordCount).arg(MaxRecords).arg(MaxTableBytes / (1024 * 1024)));
    }

    void setCount(std::uint32_t count)
    {
        if (count < bodyFrom)
            load();
        body.truncate((count - bodyFrom) * recordLength);
        recordCount = count;
        countChanged = true;
        changed = true;
        if (dirtyFrom > qint64(count))
            dirtyFrom = count;
    }

    [[noreturn]] void writeFailed(QFile& file) const
    {
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), file.fileName(), faults::reason(file)));
    }

    // Writes what changed: the memos, the records from the first one changed (with the
    // end-of-file byte and the file cut after it when the count changed), then the last-update
    // date and the record count.
    void flush()
    {
        if (!changed)
            return;
        flushMemo();
        if (dirtyFrom >= 0 || countChanged) {
            const qint64 from = dirtyFrom >= 0 ? dirtyFrom : qint64(recordCount);
            const qint64 start = (from - bodyFrom) * recordLength;
            writeAt(dbf, recordPos(from), QByteArray::fromRawData(body.constData() + start, body.size() - start));
            if (countChanged && dbf.write(&EndOfFile, 1) != 1)
                writeFailed(dbf);
            if (countChanged && dbf.size() != recordPos(recordCount) + 1 && !dbf.resize(recordPos(recordCount) + 1))
                writeFailed(dbf);
        }
        QByteArray h(7, '\0');
        updated = QDate::currentDate();
        putDate(h.data(), updated);
        putLe32(h.data() + 3, recordCount);
        writeAt(dbf, 1, h);
        if (!dbf.flush())
            writeFailed(dbf);
        changed = false;
        countChanged = false;
        dirtyFrom = -1;
    }

    // ---- memo file ----

    // The text of the memo at `block`, read no further than the file's end and MaxMemoLength.
    QString readMemo(std::uint32_t block, int record, int field) const
    {
        if (block == 0)
            return QString();
        if (!dbt.isOpen())
            dbfTableFail(QStringLiteral("Не знайдено файл приміток (.dbt) таблиці \"%1\"").arg(files::fromPath(dbfPath)));
        QFile& f = const_cast<QFile&>(dbt);
        // A memo this table wrote is read from the blocks it wrote; any other from the memo file,
        // in memory when it was read whole. `mem` starts at file offset `origin`.
        qint64 origin = 0;
        const QByteArray* mem = writtenMemoBlocks(block, origin);
        if (!mem) {
            const_cast<Impl*>(this)->flushMemo(); // a memo written since the last flush is read from the file
            readMemoFile();
            if (memoFileRead)
                mem = &memoFile;
        }
        const qint64 pos = qint64(block) * memoBlockSize - origin;
        const qint64 size = mem ? mem->size() : f.size();
        if (pos >= size) {
            noteMemo(MemoFault::PastEnd, record, field);
            return QString();
        }
        const qint64 available = size - pos;
        // The text is converted from where it lies in `mem`; one read from the file is kept in `read`.
        QByteArray read = mem ? QByteArray() : readAt(f, pos, 8);
        const QByteArrayView head = mem ? QByteArrayView(*mem).sliced(pos, std::min<qint64>(available, 8)) : QByteArrayView(read);
        QByteArrayView text;
        if (head.size() == 8 && std::uint8_t(head[0]) == 0xFF && std::uint8_t(head[1]) == 0xFF
            && head[2] == 0x08 && head[3] == 0x00) {
            // dBase IV block: the length counts the 8 header bytes.
            const std::uint32_t length = le32(head.constData() + 4);
            const qint64 declared = length > 8 ? qint64(length) - 8 : 0;
            const bool cut = declared > available - 8;
            const qint64 wanted = std::min<qint64>(cut ? std::max<qint64>(available - 8, 0) : declared, MaxMemoLength);
            if (cut)
                noteMemo(MemoFault::Cut, record, field);
            else if (wanted < declared)
                noteMemo(MemoFault::TooLong, record, field);
            if (mem) {
                text = QByteArrayView(mem->constData() + pos + 8, wanted);
            } else {
                read = f.read(wanted);
                text = read;
            }
        } else {
            // dBase III block: text up to the end-of-text mark (0x1A 0x1A; some writers put one).
            const qint64 limit = std::min<qint64>(available, MaxMemoLength);
            bool ended = false;
            if (mem) {
                const char* from = mem->constData() + pos;
                const void* end = std::memchr(from, EndOfFile, size_t(limit));
                ended = end != nullptr;
                text = QByteArrayView(from, ended ? static_cast<const char*>(end) - from : limit);
            } else {
                f.seek(pos);
                read.clear();
                while (read.size() < limit) {
                    const QByteArray chunk = f.read(std::min<qint64>(memoBlockSize, limit - read.size()));
                    if (chunk.isEmpty())
                        break;
                    const qsizetype end = chunk.indexOf(EndOfFile);
                    if (end >= 0) {
                        read += chunk.left(end);
                        ended = true;
                        break;
                    }
                    read += chunk;
                }
                text = read;
            }
            if (!ended)
                noteMemo(limit < available ? MemoFault::TooLong : MemoFault::Cut, record, field);
        }
        // Terminators that some writers count into the length.
        while (!text.isEmpty() && (text.back() == EndOfFile || text.back() == '\x1F'))
            text.chop(1);
        return fromDisk(text);
    }

    // The blocks this table wrote that hold `block`, not yet written or written since it was
    // opened (blocks are only ever added after the end, so what was written stays as it is until
    // the memo file is emptied); `origin` their offset in the file. Null for any other block.
    const QByteArray* writtenMemoBlocks(std::uint32_t block, qint64& origin) const
    {
        const auto holds = [&](const QByteArray& blocks, qint64 from) {
            return !blocks.isEmpty() && block >= from && block < from + blocks.size() / memoBlockSize;
        };
        if (holds(memoTail, memoTailBlock)) {
            origin = memoTailBlock * memoBlockSize;
            return &memoTail;
        }
        if (holds(memoWritten, memoWrittenBlock)) {
            origin = memoWrittenBlock * memoBlockSize;
            return &memoWritten;
        }
        return nullptr;
    }

    // The whole memo file into memoFile, once, for a table opened for reading.
    void readMemoFile() const
    {
        if (memoFileRead || writable)
            return;
        QFile& f = const_cast<QFile&>(dbt);
        const qint64 size = f.size();
        if (size > MaxMemoFileInMemory)
            return;
        memoFile = readAt(f, 0, size);
        memoFileRead = true;
    }

    // The text's bytes in the code page of the table, laid into `out` (room for `room`); their
    // count, or -1 when they do not fit.
    qsizetype toDiskInto(QStringView text, char* out, qsizetype room) const
    {
        return useCp1251 ? codepage::toCp1251(text, out, room) : codepage::toCp866(text, out, room);
    }

    // A new memo of `text` after the last one; its block. The text's bytes are laid straight into
    // the memos still to be written (never more of them than the text has UTF-16 units).
    std::uint32_t writeMemo(const QString& text)
    {
        if (!dbt.isOpen())
            dbfTableFail(QStringLiteral("Не знайдено файл приміток (.dbt) таблиці \"%1\"").arg(files::fromPath(dbfPath)));
        // A dBase III table keeps dBase III memos (the text and two end marks), so dBase III readers
        // still find them. A dBase IV memo has its eight header bytes and goes by its length;
        // readers that take the length without its header bytes (dbfread, for one) stop at 0x1F.
        const bool dbase3 = versionByte == VersionDbase3Memo;
        const qsizetype head = dbase3 ? 0 : 8;
        const qsizetype marks = dbase3 ? 2 : 1;
        const auto blocksFor = [&](qsizetype bytes) { return (head + bytes + marks + memoBlockSize - 1) / memoBlockSize; };

        const qint64 end = memoEnd();
        const bool first = memoTail.isEmpty();
        const qsizetype at = memoTail.size();
        memoTail.resize(at + blocksFor(text.size()) * memoBlockSize);
        const qsizetype length = toDiskInto(text, memoTail.data() + at + head, text.size());
        const qsizetype blocks = blocksFor(length);
        if (end + blocks > qint64(UINT32_MAX)) {
            memoTail.truncate(at);
            dbfTableFail(QStringLiteral("Файл приміток (.dbt) таблиці \"%1\" переповнено").arg(files::fromPath(dbfPath)));
        }
        if ((end + blocks) * memoBlockSize > MaxWrittenMemoFileBytes) {
            memoTail.truncate(at);
            dbfTableFail(QStringLiteral("Файл приміток (.dbt) таблиці \"%1\" перевищив би %2 МБ: стільки приміток звіт не має")
                     .arg(files::fromPath(dbfPath))
                     .arg(MaxWrittenMemoFileBytes / (1024 * 1024)));
        }
        if (first)
            memoTailBlock = end;
        memoTail.truncate(at + blocks * memoBlockSize);
        // The blocks padded with zeros after the text.
        char* p = memoTail.data() + at;
        std::memset(p + head + length, 0, size_t(blocks * memoBlockSize - head - length));
        if (dbase3) {
            p[length] = EndOfFile;
            p[length + 1] = EndOfFile;
        } else {
            p[0] = char(0xFF);
            p[1] = char(0xFF);
            p[2] = 0x08;
            p[3] = 0x00;
            putLe32(p + 4, std::uint32_t(length + 8));
            p[8 + length] = '\x1F';
        }
        changed = true;
        return std::uint32_t(end);
    }

    // The block a new memo goes at: the real end of the file (and of the memos not yet written),
    // never over what is there. A header whose next free block lies past that end is broken:
    // trusting it would make a huge sparse file.
    qint64 memoEnd()
    {
        if (!memoTail.isEmpty())
            return memoTailBlock + memoTail.size() / memoBlockSize;
        const QString memoFile = files::fromPath(dbtPath);
        const QByteArray head = readAt(dbt, 0, 4);
        if (head.size() != 4)
            dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати примітку у файл"), memoFile,
                                   QStringLiteral("Файл приміток пошкоджено: у ньому немає заголовка")));
        const std::uint32_t next = le32(head.constData());
        const qint64 end = std::max<qint64>((dbt.size() + memoBlockSize - 1) / memoBlockSize, 1);
        if (qint64(next) > end)
            dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати примітку у файл"), memoFile,
                                   QStringLiteral("Файл приміток пошкоджено: його заголовок вказує на блок %1, "
                                                  "а файл має лише %2 блоків")
                                       .arg(next).arg(end)));
        return end;
    }

    // The memos added since the last flush, and the header's next free block after them.
    void flushMemo()
    {
        if (memoTail.isEmpty())
            return;
        writeAt(dbt, memoTailBlock * memoBlockSize, memoTail);
        QByteArray newNext(4, '\0');
        putLe32(newNext.data(), std::uint32_t(memoTailBlock + memoTail.size() / memoBlockSize));
        writeAt(dbt, 0, newNext);
        if (!dbt.flush())
            writeFailed(dbt);
        if (!memoWritten.isEmpty() && memoWrittenBlock + memoWritten.size() / memoBlockSize == memoTailBlock) {
            memoWritten += memoTail;
        } else {
            memoWritten = memoTail;
            memoWrittenBlock = memoTailBlock;
        }
        memoTail.clear();
    }

    // A memo value's text, none for an empty text. One longer than a read would take (in bytes
    // on disk, which are never more than its UTF-16 units) is refused before anything is written.
    std::optional<QString> memoText(int field, const QVariant& value) const
    {
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        if (text.size() > MaxMemoLength) {
            const qsizetype length = toDisk(text).size();
            if (length > MaxMemoLength)
                dbfTableFail(QStringLiteral("Текст задовгий для поля %1: %2 байтів, а примітка вміщує щонайбільше %3 МБ")
                         .arg(fields[field].name).arg(length).arg(MaxMemoLength / (1024 * 1024)));
        }
        return text;
    }

    [[noreturn]] void refuseNarrow(const FieldDef& f) const
    {
        dbfTableFail(QStringLiteral("Значення не вміщується в поле %1: його ширина %2, а тип %3 потребує %4")
                 .arg(f.name).arg(f.width).arg(QChar::fromLatin1(f.type)).arg(dbfTableFixedWidth(f.type)));
    }

    // ---- fields ----

    QVariant decode(QByteArrayView rec, int record, int field) const
    {
        const FieldDef& f = fields[field];
        const QByteArrayView raw = rec.sliced(1 + offsets[field], f.width);
        if (tooNarrow(f))
            return QVariant(); // told at open; there are not enough bytes for a value
        switch (f.type) {
        case 'N':
        case 'F': {
            // Blank and '*'-filled numbers: dBase writes '*' when a value overflowed its field,
            // and tables from other programs leave empty numbers blank (or NUL-filled).
            if (isBlankOrStars(raw))
                return QVariant();
            const QByteArrayView t = trimmedField(raw);
            if (const std::optional<double> v = fmt::PlainNumber(t))
                return QVariant(*v);
            bool ok = false;
            // some Windows tools write the locale's decimal comma
            const double v = t.contains(',') ? t.toByteArray().replace(',', '.').toDouble(&ok) : t.toDouble(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        case 'I':
            return QVariant(int(le32(raw.data())));
        case 'D': {
            // Blank, zero-filled (Clipper) or invalid dates all read as no date.
            const QDate d = readDate(raw.first(8));
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case 'L':
            switch (raw.isEmpty() ? ' ' : raw[0]) {
            case 'T': case 't': case 'Y': case 'y': return QVariant(true);
            case 'F': case 'f': case 'N': case 'n': return QVariant(false);
            default: return QVariant(); // ' ' and '?' mean not set
            }
        case 'M': {
            std::uint32_t block = 0;
            if (f.width == 4) {
                block = le32(raw.data()); // Visual FoxPro style binary pointer
            } else {
                bool ok = false;
                const QByteArrayView t = trimmedField(raw);
                block = t.isEmpty() ? 0 : t.toUInt(&ok);
                if (!ok)
                    block = 0;
            }
            return textValue(readMemo(block, record, field));
        }
        default: {
            return textValue(fromDisk(raw.first(withoutTrailingBlanks(raw))));
        }
        }
    }

    // Encodes one non-memo field into `rec`. Throws, naming the field, for a value that does not fit.
    void encode(char* rec, int field, const QVariant& value) const
    {
        const FieldDef& f = fields[field];
        char* dst = rec + 1 + offsets[field];
        const bool blank = !value.isValid() || value.isNull();
        // A blank field of any type but a binary integer or a memo is spaces.
        if (blank && f.type != 'I' && f.type != 'M') {
            std::fill(dst, dst + f.width, ' ');
            return;
        }
        QByteArray bytes;
        switch (f.type) {
        case 'N':
        case 'F': {
            if (blank)
                break;
            double v = 0;
            if (value.typeId() == QMetaType::QString) {
                const QString s = value.toString().trimmed();
                if (s.isEmpty())
                    break;
                bool ok = false;
                v = s.toDouble(&ok);
                if (!ok)
                    dbfTableFail(QStringLiteral("Значення \"%1\" поля %2 не є числом").arg(s, f.name));
            } else {
                bool ok = false;
                v = value.toDouble(&ok);
                if (!ok)
                    dbfTableFail(QStringLiteral("Значення поля %1 не є числом").arg(f.name));
            }
            if (!std::isfinite(v))
                dbfTableFail(QStringLiteral("Значення поля %1 не є числом").arg(f.name));
            if (!writeNumber(v, f.decimals, dst, f.width))
                dbfTableFail(QStringLiteral("Число не вміщується в поле %1").arg(f.name));
            return;
        }
        case 'I': {
            if (blank) {
                bytes = QByteArray(f.width, '\0');
            } else {
                if (tooNarrow(f))
                    refuseNarrow(f);
                bytes = QByteArray(4, '\0');
                bool ok = false;
                const qlonglong v = value.toLongLong(&ok);
                if (!ok || v < INT32_MIN || v > INT32_MAX)
                    dbfTableFail(QStringLiteral("Число не вміщується в поле %1").arg(f.name));
                putLe32(bytes.data(), std::uint32_t(std::int32_t(v)));
            }
            break;
        }
        case 'D': {
            if (blank)
                break;
            QDate d;
            if (value.typeId() == QMetaType::QDate) {
                d = value.toDate();
            } else if (value.typeId() == QMetaType::QDateTime) {
                d = value.toDateTime().date();
            } else {
                const QString s = value.toString().trimmed();
                if (s.isEmpty())
                    break;
                d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
                if (!d.isValid())
                    d = QDate::fromString(s, Qt::ISODate);
                if (!d.isValid())
                    dbfTableFail(QStringLiteral("Значення \"%1\" поля %2 не є датою").arg(s, f.name));
            }
            if (!d.isValid())
                break;
            if (d.year() < 1 || d.year() > 9999)
                dbfTableFail(QStringLiteral("Дата поля %1 поза допустимими межами").arg(f.name));
            if (tooNarrow(f))
                refuseNarrow(f);
            // The eight digits written straight, as the year is within 1..9999.
            char digits[40];
            std::snprintf(digits, sizeof digits, "%04d%02d%02d", d.year(), d.month(), d.day());
            std::fill(dst, dst + f.width, ' ');
            std::copy(digits, digits + 8, dst);
            return;
        }
        case 'L': {
            if (blank)
                break;
            bool v = false;
            if (value.typeId() == QMetaType::QString) {
                const QString s = value.toString().trimmed();
                if (s.isEmpty())
                    break;
                if (QStringLiteral("TtYy1").contains(s[0]))
                    v = true;
                else if (QStringLiteral("FfNn0").contains(s[0]))
                    v = false;
                else
                    dbfTableFail(QStringLiteral("Значення \"%1\" поля %2 не є логічним").arg(s, f.name));
            } else {
                v = value.toBool();
            }
            bytes = v ? "T" : "F";
            break;
        }
        case 'M':
            return; // written by the caller, after every other field has passed
        default: {
            if (blank)
                break;
            // The text's bytes go straight into the field, padded with spaces.
            const QString converted = value.typeId() == QMetaType::QString ? QString() : value.toString();
            const QString& text = value.typeId() == QMetaType::QString
                ? *static_cast<const QString*>(value.constData()) : converted;
            const qsizetype n = useCp1251 ? codepage::toCp1251(text, dst, f.width) : codepage::toCp866(text, dst, f.width);
            if (n < 0)
                dbfTableFail(QStringLiteral("Текст задовгий для поля %1: %2 символів, а ширина поля %3")
                         .arg(f.name).arg(text.size()).arg(f.width));
            std::fill(dst + n, dst + f.width, ' ');
            return;
        }
        }
        if (bytes.size() > f.width) // never past the field, whatever its width
            refuseNarrow(f);
        std::fill(dst, dst + f.width, ' ');
        std::copy(bytes.begin(), bytes.end(), dst);
    }

    void encodeMemo(char* rec, int field, const std::optional<QString>& text)
    {
        const FieldDef& f = fields[field];
        char* dst = rec + 1 + offsets[field];
        if (!text) {
            std::fill(dst, dst + f.width, f.width == 4 ? '\0' : ' ');
            return;
        }
        const std::uint32_t block = writeMemo(*text);
        if (f.width == 4) {
            putLe32(dst, block);
        } else {
            const QByteArray num = QByteArray::number(block);
            if (num.size() > f.width)
                dbfTableFail(QStringLiteral("Файл приміток (.dbt) таблиці \"%1\" переповнено").arg(files::fromPath(dbfPath)));
            std::fill(dst, dst + f.width, ' ');
            std::copy(num.begin(), num.end(), dst + f.width - num.size());
        }
    }

    // A whole record from values; a field left out is blank. Memos are written last, so a
    // value that does not fit leaves nothing behind in the memo file.
    void encodeRecord(char* rec, const QVariantList& values)
    {
        if (values.size() > fields.size())
            dbfTableFail(QStringLiteral("Таблиця \"%1\" має %2 полів, а значень дано %3").arg(tableName()).arg(fields.size()).arg(values.size()));
        static const QVariant none;
        // Most tables have no memo: nothing kept for a second pass then.
        QList<std::optional<QString>> memos;
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant& value = i < values.size() ? values[i] : none;
            if (fields[i].type != 'M') {
                encode(rec, i, value);
                continue;
            }
            if (memos.isEmpty())
                memos.resize(fields.size());
            memos[i] = memoText(i, value);
        }
        for (int i = 0; i < memos.size(); ++i)
            if (fields[i].type == 'M')
                encodeMemo(rec, i, memos[i]);
    }

    void resetMemoFile()
    {
        memoTail.clear();
        memoWritten.clear();
        if (!dbt.isOpen())
            return;
        QByteArray head = readAt(dbt, 0, MemoBlockSize);
        QByteArray empty = emptyMemoHeader(dbfPath);
        if (versionByte == VersionDbase3Memo) {
            empty = QByteArray(MemoBlockSize, '\0'); // dBase III: the next free block only
            putLe32(empty.data(), 1);
        } else if (head.size() >= 16) {
            std::copy(head.begin() + 8, head.begin() + 16, empty.begin() + 8); // keep the name as written
        }
        if (!dbt.resize(0))
            dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), dbt.fileName(), faults::reason(dbt)));
        writeAt(dbt, 0, empty);
        dbt.flush();
    }

    void closeFiles()
    {
        if (dbf.isOpen())
            dbf.close();
        if (dbt.isOpen())
            dbt.close();
        open = false;
        body.clear();
        bodyFrom = 0;
        memoWritten.clear();
    }
};

Table::Table() : d(std::make_unique<Impl>()) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&& other) noexcept
{
    if (this != &other) {
        try {
            close();
        } catch (const PlatformError&) {
            // As in the destructor: the callers that keep their changes close() first.
        }
        d = std::move(other.d);
    }
    return *this;
}

Table::~Table()
{
    if (d) {
        try {
            close();
        } catch (const PlatformError&) {
            // A destructor cannot report; the callers that keep their changes close() first.
        }
    }
}

void Table::create(const Path& dbfFile, const QList<FieldDef>& fields)
{
    const QString tableName = files::fromPath(dbfFile.stem());
    const QList<FieldDef> defs = checkedDefinition(tableName, fields);
    const bool memo = hasMemo(defs);

    int recordLength = 1;
    for (const FieldDef& f : defs)
        recordLength += f.width;
    const int headerLength = HeaderSize + DescriptorSize * int(defs.size()) + 1;

    QByteArray bytes(headerLength + 1, '\0');
    char* h = bytes.data();
    h[0] = char(memo ? VersionWithMemo : VersionNoMemo);
    putDate(h + 1, QDate::currentDate());
    putLe32(h + 4, 0);
    putLe16(h + 8, unsigned(headerLength));
    putLe16(h + 10, unsigned(recordLength));
    h[29] = char(LanguageCp866);
    for (int i = 0; i < defs.size(); ++i) {
        char* fd = h + HeaderSize + DescriptorSize * i;
        const QByteArray name = defs[i].name.toLatin1();
        std::copy(name.begin(), name.end(), fd);
        fd[11] = defs[i].type;
        fd[16] = char(defs[i].width);
        fd[17] = char(defs[i].decimals);
    }
    h[headerLength - 1] = HeaderTerminator;
    h[headerLength] = EndOfFile;

    const Path dir = dbfFile.parent_path();
    refuseSymbolicLink(dbfFile);
    if (memo)
        refuseSymbolicLink(dir / files::toPath(memoFileName(dbfFile)));
    removeCaseTwins(dir, nameOf(dbfFile));
    QFile f;
    openFile(f, dbfFile, QIODevice::WriteOnly | QIODevice::Truncate);
    if (f.write(bytes) != bytes.size() || !f.flush())
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), f.fileName(), faults::reason(f)));
    f.close();

    if (memo) {
        const QString dbtName = memoFileName(dbfFile);
        removeCaseTwins(dir, dbtName);
        QFile m;
        openFile(m, dir / files::toPath(dbtName), QIODevice::WriteOnly | QIODevice::Truncate);
        const QByteArray head = emptyMemoHeader(dbfFile);
        if (m.write(head) != head.size() || !m.flush())
            dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), m.fileName(), faults::reason(m)));
    }
}

Table Table::open(const Path& dbfFile, bool writable)
{
    return open(dbfFile, writable, false);
}

QList<FieldDef> Table::readFields(const Path& dbfFile)
{
    return open(dbfFile, false, true).fields();
}

Table Table::open(const Path& dbfFile, bool writable, bool fieldsOnly)
{
    Table t;
    Impl& d = *t.d;
    const Path dir = dbfFile.parent_path();
    d.dbfPath = dbfFile.has_filename() ? files::resolve(dir, nameOf(dbfFile)) : dbfFile;
    d.writable = writable;
    openFile(d.dbf, d.dbfPath, writable ? QIODevice::ReadWrite : QIODevice::ReadOnly);

    auto broken = [&d](const QString& why) {
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати таблицю"), files::fromPath(d.dbfPath), why));
    };
    const qint64 fileSize = d.dbf.size();
    const QByteArray h = d.dbf.read(HeaderSize);
    if (h.size() < HeaderSize)
        broken(NotDbase);
    d.versionByte = std::uint8_t(h[0]);
    // dBase III (0x03, 0x83), dBase IV (0x03, 0x8B, with SQL tables 0x43, 0x63, 0xCB) and
    // dBase V share this layout; FoxPro and later formats are not ours.
    const int level = d.versionByte & 0x07;
    if (level < 3 || level > 5)
        broken(NotDbase);
    d.updated = QDate(1900 + std::uint8_t(h[1]), std::uint8_t(h[2]), std::uint8_t(h[3]));
    const std::uint32_t headerCount = le32(h.constData() + 4);
    d.headerLength = int(le16(h.constData() + 8));
    d.recordLength = int(le16(h.constData() + 10));
    d.language = std::uint8_t(h[29]);
    // Language byte 0 (no driver) is what tables from older tools carry; they are 866 as well.
    d.useCp1251 = d.language == LanguageCp1251;
    if (d.headerLength > fileSize)
        broken(QStringLiteral("Файл пошкоджено: його заголовок завдовжки %1 байтів довший за сам файл (%2 байтів)")
                   .arg(d.headerLength).arg(fileSize));
    if (d.headerLength < HeaderSize + 1)
        broken(QStringLiteral("Файл пошкоджено: його заголовок завдовжки %1 байтів не вміщує опису полів")
                   .arg(d.headerLength));

    const QByteArray descriptors = d.dbf.read(d.headerLength - HeaderSize);
    if (descriptors.size() != d.headerLength - HeaderSize)
        broken(NotDbase);
    int offset = 0;
    bool terminated = false;
    qsizetype pos = 0;
    for (; pos + DescriptorSize <= descriptors.size(); pos += DescriptorSize) {
        if (descriptors[pos] == HeaderTerminator) {
            terminated = true;
            break;
        }
        const char* fd = descriptors.constData() + pos;
        FieldDef f;
        int len = 0;
        while (len < 11 && fd[len] != '\0')
            ++len;
        f.name = codepage::fromCp866(QByteArrayView(fd, len)).trimmed();
        f.type = char(QChar::fromLatin1(fd[11]).toUpper().toLatin1());
        f.width = std::uint8_t(fd[16]);
        f.decimals = std::uint8_t(fd[17]);
        if (f.name.isEmpty() || f.width == 0)
            broken(QStringLiteral("Файл пошкоджено: опис поля %1 у заголовку не має назви або ширини")
                       .arg(d.fields.size() + 1));
        if (const QString upper = f.name.toUpper(); !d.fieldByName.contains(upper))
            d.fieldByName.insert(upper, int(d.fields.size())); // a later twin is not found by name
        d.fields.append(f);
        d.offsets.append(offset);
        offset += f.width;
    }
    // The list ends with its terminator inside the header. A header that stops right after a whole
    // descriptor may leave it out, but then a record (or the end of the file) follows; anything
    // else is a descriptor that the header length cuts or leaves among the records.
    if (!terminated && pos < descriptors.size())
        terminated = descriptors[pos] == HeaderTerminator;
    if (!terminated && pos == descriptors.size()) {
        const QByteArray next = readAt(d.dbf, d.headerLength, 1);
        terminated = next.isEmpty() || next[0] == NotDeleted || next[0] == Deleted || next[0] == EndOfFile;
    }
    if (!terminated)
        broken(QStringLiteral("Файл пошкоджено: опис полів виходить за межі заголовка завдовжки %1 байтів")
                   .arg(d.headerLength));
    if (d.fields.isEmpty())
        broken(QStringLiteral("Файл пошкоджено: у заголовку немає опису жодного поля"));
    // Some writers leave spare bytes after the last field; fields that run past the record cannot be read.
    if (offset + 1 > d.recordLength)
        broken(QStringLiteral("Файл пошкоджено: довжина запису %1 байтів не відповідає полям, "
                              "що разом із позначкою вилучення займають %2 байтів")
                   .arg(d.recordLength).arg(offset + 1));

    for (const FieldDef& f : std::as_const(d.fields))
        if (widthMisfits(f))
            d.noteTable(QStringLiteral("поле %1 типу %2 має ширину %3, а цей тип потребує %4%5")
                            .arg(f.name, QChar::fromLatin1(f.type)).arg(f.width).arg(dbfTableFixedWidth(f.type))
                            .arg(tooNarrow(f) ? QStringLiteral("; значення цього поля не прочитано") : QString()));

    // A count no dBase file can hold is no cut file but a broken header.
    const qint64 claimed = qint64(d.headerLength) + qint64(headerCount) * d.recordLength;
    if (claimed + 1 > MaxFileBytes)
        broken(QStringLiteral("Файл пошкоджено: у заголовку записано %1 записів, разом %2 байтів, а таблиця dBase "
                              "не буває більшою за 2 ГБ")
                   .arg(headerCount).arg(claimed));

    // A file cut short (a copy broken off, a crash) keeps its old count; only whole records count.
    const qint64 body = fileSize - d.headerLength;
    const qint64 whole = body / d.recordLength;
    const qint64 rest = body % d.recordLength;
    const qint64 records = std::min<qint64>(headerCount, whole);
    if (records > MaxRecords || records * d.recordLength > MaxTableBytes)
        broken(QStringLiteral("Таблиця має %1 записів по %2 байтів, а програма читає таблиці щонайбільше з %3 "
                              "записів і %4 МБ")
                   .arg(records).arg(d.recordLength).arg(MaxRecords).arg(MaxTableBytes / (1024 * 1024)));
    d.recordCount = std::uint32_t(records);
    d.bodyFrom = records;
    if (fieldsOnly)
        return t;
    if (!writable)
        d.load(); // one read for every record
    if (headerCount > whole) {
        // Bytes after the last whole record, other than the end-of-file mark, are a record cut off.
        bool cut = rest > 1;
        if (rest == 1) {
            const QByteArray last = readAt(d.dbf, fileSize - 1, 1);
            cut = last.size() == 1 && last[0] != EndOfFile;
        }
        if (cut)
            d.noteTable(QStringLiteral("файл закінчується посеред запису %1; прочитано %2 цілих записів")
                            .arg(whole + 1).arg(whole));
        if (headerCount > whole + (cut ? 1 : 0))
            d.noteTable(QStringLiteral("у заголовку записано %1 записів, а у файлі є лише %2; прочитано %3")
                            .arg(headerCount).arg(whole + (cut ? 1 : 0)).arg(whole));
    }

    if (hasMemo(d.fields)) {
        const auto memo = files::findEntry(dir, memoFileName(d.dbfPath));
        if (!memo)
            dbfTableFail(QStringLiteral("Не знайдено файл приміток (.dbt) таблиці \"%1\"").arg(files::fromPath(d.dbfPath)));
        d.dbtPath = *memo;
        openFile(d.dbt, d.dbtPath, writable ? QIODevice::ReadWrite : QIODevice::ReadOnly);
        const QByteArray mh = d.dbt.read(MemoBlockSize);
        // dBase IV keeps its block size at 0x14 (a multiple of 512); dBase III leaves it 0.
        if (mh.size() >= 0x16) {
            const unsigned size = le16(mh.constData() + 0x14);
            if (size >= 512 && size <= 32 * 512 && size % 512 == 0)
                d.memoBlockSize = int(size);
        }
    }
    d.open = true;
    return t;
}

const Path& Table::path() const { return d->dbfPath; }
const QList<FieldDef>& Table::fields() const { return d->fields; }

int Table::fieldIndex(const QString& name) const
{
    // Writers look fields up by name for every value: by the name as given (mostly already in
    // capitals), then in capitals, then compared one by one.
    if (const auto it = d->fieldByName.constFind(name); it != d->fieldByName.cend())
        return *it;
    if (const auto it = d->fieldByName.constFind(name.toUpper()); it != d->fieldByName.cend())
        return *it;
    for (int i = 0; i < d->fields.size(); ++i)
        if (d->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Table::recordCount() const { return int(d->recordCount); }

bool Table::isDeleted(int record) const { return d->flag(record) == Deleted; }

std::uint8_t Table::version() const { return d->versionByte; }
std::uint8_t Table::languageByte() const { return d->language; }
QDate Table::lastUpdate() const { return d->updated; }
int Table::headerLength() const { return d->headerLength; }
QStringList Table::problems() const { return d->problems; }
int Table::recordLength() const { return d->recordLength; }

QVariant Table::value(int record, int field) const
{
    const QByteArray& rec = d->raw(record);
    d->checkField(field);
    return d->decode(rec, record, field);
}

QVariantList Table::record(int record) const
{
    const QByteArrayView rec = d->view(record);
    // Each value moved into its place: a dataset reads every record of a table so.
    QVariantList out(d->fields.size());
    QVariant* values = out.data();
    for (int i = 0; i < d->fields.size(); ++i)
        values[i] = d->decode(rec, record, i);
    return out;
}

int Table::appendRecord(const QVariantList& values)
{
    d->checkWritable();
    d->checkRoom();
    return d->append(values);
}

void Table::writeRecord(int record, const QVariantList& values)
{
    d->checkWritable();
    QByteArray rec = d->raw(record);
    const char flag = rec[0];
    rec.fill(' ');
    rec[0] = flag;
    d->encodeRecord(rec.data(), values);
    d->writeRaw(record, rec);
}

void Table::setValue(int record, int field, const QVariant& value)
{
    d->checkWritable();
    QByteArray rec = d->raw(record);
    d->checkField(field);
    if (d->fields[field].type == 'M') {
        d->encodeMemo(rec.data(), field, d->memoText(field, value));
    }
    else
        d->encode(rec.data(), field, value);
    d->writeRaw(record, rec);
}

void Table::setDeleted(int record, bool deleted)
{
    d->checkWritable();
    QByteArray rec = d->raw(record);
    rec[0] = deleted ? Deleted : NotDeleted;
    d->writeRaw(record, rec);
}

void Table::zap()
{
    d->checkWritable();
    d->setCount(0);
    d->resetMemoFile();
}

void Table::pack()
{
    d->checkWritable();
    std::uint32_t kept = 0;
    for (std::uint32_t r = 0; r < d->recordCount; ++r) {
        const QByteArray rec = d->raw(int(r));
        if (rec[0] == Deleted)
            continue;
        if (kept != r)
            d->writeRaw(int(kept), rec);
        ++kept;
    }
    d->setCount(kept);
}

void Table::flush()
{
    d->checkWritable();
    try {
        d->flush();
    } catch (...) {
        d->closeFiles(); // as close() leaves a table it could not write
        throw;
    }
}

void Table::close()
{
    if (!d || !d->open)
        return;
    if (d->writable) {
        try {
            d->flush();
        } catch (...) {
            d->closeFiles();
            throw;
        }
    }
    d->closeFiles();
}

std::uint8_t Table::readLanguageByte(const Path& dbfFile)
{
    QFile f;
    openFile(f, dbfFile, QIODevice::ReadOnly);
    const QByteArray h = f.read(HeaderSize);
    if (h.size() < HeaderSize)
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати таблицю"), files::fromPath(dbfFile), NotDbase));
    return std::uint8_t(h[29]);
}

std::uint32_t Table::readRecordCount(const Path& dbfFile)
{
    QFile f;
    openFile(f, dbfFile, QIODevice::ReadOnly);
    const QByteArray h = f.read(HeaderSize);
    if (h.size() < HeaderSize)
        dbfTableFail(
            faults::fileFault(QStringLiteral("Не вдалося прочитати таблицю"), files::fromPath(dbfFile), NotDbase));
    return std::uint32_t(std::uint8_t(h[4])) | std::uint32_t(std::uint8_t(h[5])) << 8
        | std::uint32_t(std::uint8_t(h[6])) << 16 | std::uint32_t(std::uint8_t(h[7])) << 24;
}

void Table::writeLanguageByte(const Path& dbfFile, std::uint8_t value)
{
    QFile f;
    openFile(f, dbfFile, QIODevice::ReadWrite);
    if (f.size() < HeaderSize)
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося прочитати таблицю"), files::fromPath(dbfFile), NotDbase));
    writeAt(f, 29, QByteArray(1, char(value)));
    if (!f.flush())
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), f.fileName(), faults::reason(f)));
}

NumberFit fitNumber(double v, int width, int decimals)
{
    NumberFit fit;
    if (!std::isfinite(v))
        return fit;
    const DbfTableDecimal d = fifteenDigits(v);
    fit.decimals = std::max(0, d.count - d.point);
    fit.rounded = fit.decimals > decimals;
    QVarLengthArray<char, 64> scratch(std::max(width, 1));
    fit.tooWide = !writeNumber(v, decimals, scratch.data(), width);
    return fit;
}

void refuseSymbolicLink(const Path& file)
{
    if (isSymbolicLink(file))
        dbfTableFail(faults::fileFault(QStringLiteral("Не вдалося записати файл"), files::fromPath(file),
                               QStringLiteral("Файл є символьним посиланням, а програма не записує через посилання")));
}

} // namespace vz::dbf
