#pragma once
// dBase IV tables with their .dbt memo files: create, open, read and write records.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace vz::dbf {

using Path = std::filesystem::path;

// Format limits of dBase IV.
constexpr int MaxTableNameLength = 8;
constexpr int MaxFieldNameLength = 10;
constexpr int MaxFields = 255;
constexpr int MaxRecordLength = 4000;
constexpr int MaxCharWidth = 254;
constexpr int MemoBlockSize = 512;
// The longest memo text the program reads or writes, in bytes on disk: far beyond any text a report
// holds, and small enough that a broken memo file cannot make a read ask for gigabytes. A longer
// memo reads cut to this length (and is reported); a longer value is refused on write.
constexpr int MaxMemoLength = 4 * 1024 * 1024;
// The most records and record bytes a table may hold to be read: a dataset holds every record in
// memory, and a report's longest list has some thousands of rows. A table past either bound is
// refused at open (whatever its header claims), and an append that would pass it is refused.
constexpr int MaxRecords = 1'000'000;
constexpr std::int64_t MaxTableBytes = 256 * 1024 * 1024;
constexpr std::uint8_t LanguageCp866 = 0x26; // language driver byte of code page 866
constexpr std::uint8_t VersionNoMemo = 0x03;
constexpr std::uint8_t VersionWithMemo = 0x8B;

// Field types: C text, N and F numbers, I 4-byte integer, D date, L logical, M memo.
struct FieldDef {
    QString name;   // up to 10 characters; written in capitals
    char type = 'C';
    int width = 0;  // ignored for D (8), L (1), M (10), I (4) on create; a read table may differ
    int decimals = 0;

    bool operator==(const FieldDef&) const = default;
};

// Values travel as QVariant:
//   C, M  -> QString (C right-trimmed on read)
//   N, F  -> double; a blank or '*'-filled number reads as a null QVariant
//   I     -> int
//   D     -> QDate; blank reads as a null QVariant
//   L     -> bool; blank or '?' reads as a null QVariant
// A null or invalid QVariant writes a blank field.
class Table {
public:
    // Writes a new empty table (and its .dbt when a field is M), replacing existing files.
    // Throws PlatformError for definitions dBase IV does not accept.
    static void create(const Path& dbfFile, const QList<FieldDef>& fields);

    // Opens an existing table; the .dbt beside it is found without regard to case.
    // Throws PlatformError when the file is missing or not a dBase table, when its header runs past
    // the file, its field descriptors past its header or its record length does not match its
    // fields, when it claims more records than a dBase file holds or more than MaxRecords and
    // MaxTableBytes allow, and when the table or its memo file is a symbolic link (the program
    // neither reads nor writes through one).
    // The records are read at open; changes stay in memory and are written in one pass by close()
    // (or when the object goes), so a writer that fails part-way has written nothing.
    // A table that is damaged but readable (a field narrower than its type, fewer records than its
    // header says, a cut last record) opens as far as it is sound, and problems() says what is wrong.
    static Table open(const Path& dbfFile, bool writable = false);

    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    const Path& path() const; // the table file, as found at open
    const QList<FieldDef>& fields() const;
    int fieldIndex(const QString& name) const; // without regard to case; -1 when absent
    int recordCount() const;                   // including records marked deleted
    bool isDeleted(int record) const;
    std::uint8_t version() const;
    std::uint8_t languageByte() const;
    QDate lastUpdate() const; // from header bytes 1-3; null when they hold no valid date
    int headerLength() const;
    int recordLength() const;  // including the deletion flag

    // What was found wrong with the table and its memo file, each text naming its file: filled at
    // open, and added to as records are read (a memo that points past the end of the .dbt, one cut
    // short or longer than MaxMemoLength; each cause once). Empty for a sound table.
    QStringList problems() const;

    QVariant value(int record, int field) const;
    QVariantList record(int record) const;

    // Write operations need a table opened writable.
    int appendRecord(const QVariantList& values); // returns the new record number
    void writeRecord(int record, const QVariantList& values);
    void setValue(int record, int field, const QVariant& value);
    void setDeleted(int record, bool deleted);
    void zap();  // removes every record
    void pack(); // removes the records marked deleted
    // Writes what changed (records, memos, header) as close() does, keeping the table open: what
    // it wrote is read back from memory, not from the files.
    void flush();
    void close();  // writes what changed (records, memos, header); further use throws

    // The fields of a table as open() reads them and refuses them, without its records and its
    // memo file: what a look at a table's shape needs.
    static QList<FieldDef> readFields(const Path& dbfFile);

    // The language byte (offset 29) of a .dbf file, read or written in place.
    static std::uint8_t readLanguageByte(const Path& dbfFile);
    static void writeLanguageByte(const Path& dbfFile, std::uint8_t value);
    // The number of records the header of a .dbf file gives (deleted ones included), read alone.
    static std::uint32_t readRecordCount(const Path& dbfFile);

private:
    Table();
    static Table open(const Path& dbfFile, bool writable, bool fieldsOnly);
    struct Impl;
    std::unique_ptr<Impl> d;
};

// How a number field of `width` and `decimals` takes `v` as the writer writes it, at the program's
// 15 significant digits: the value's own decimals, whether the field rounds some of them away
// and whether the number is wider than the field whatever the rounding. A value from outside the
// program (a report's Report.xml, an earlier report's tables) is held to this before it is
// written, so that no digit of it goes without a word.
struct NumberFit {
    int decimals = 0;
    bool rounded = false;
    bool tooWide = false;

    bool whole() const { return !rounded && !tooWide; }
};
NumberFit fitNumber(double v, int width, int decimals);

// Throws PlatformError naming `file` when it is a symbolic link: a table or memo file is never
// written through one, so a link in a report folder cannot make a save change a file elsewhere.
void refuseSymbolicLink(const Path& file);

} // namespace vz::dbf
