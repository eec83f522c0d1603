#pragma once
// Files and folders as the tests lay and compare them: bytes in and out, a folder tree's files,
// and a quarterly report folder laid from the program's templates.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace vz::support {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& file);
// The file read as UTF-8.
QString fileText(const QString& file);
// Writes the bytes over the file, its folder made when missing (a failure is a test failure).
void writeFile(const QString& file, const QByteArray& bytes);
QByteArray fileBytes(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const QByteArray& bytes);

// Waits for the file work the program leaves to a worker thread (the files a save replaced, removed
// with its stage), so that a folder read afterwards shows what stays in it. The folder readers
// below wait first.
void waitForFileWork();

// Every file of a folder tree, relative to it, with its size and time of change: what the tests
// compare to see that nothing was written.
QStringList filesUnder(const QString& dir);
// Every file of a folder tree, relative to it, with its bytes: a folder left exactly as it was
// compares equal.
QMap<QString, QByteArray> bytesUnder(const QString& dir);

// Lays the quarterly templates of the build's program folder as the contents building does:
// "Quarter", then "Quarter/854" (whose title table replaces the older one).
void layQuarterTemplates(const QString& dir);
// Removes every table and memo file of the folder.
void removeTables(const QString& dir);

// A file that not even root may replace, rename or remove while this lives (its immutable
// attribute); holds() is false where the file system has no such attribute.
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& file);
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool holds() const { return held_; }

private:
    QString file_;
    bool held_ = false;
};

} // namespace vz::support
