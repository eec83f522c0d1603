#pragma once
// Finds files in a folder without regard to letter case, as the program's files were named on Windows.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace vz::files {

using Path = std::filesystem::path;

// The entry of `dir` whose name equals `name` ignoring case; an exact match wins.
// Empty when the folder or the entry is missing.
std::optional<Path> findEntry(const Path& dir, const QString& name);
// Calls `f` with the name of each entry of `dir` ("." and ".." left out), read with the system's
// own calls (no path or status made for an entry), until it returns true. False when the folder
// cannot be read.
bool readNames(const Path& dir, const std::function<bool(std::string_view name)>& f);

// `dir / name` resolved without regard to case: the existing entry when there is one,
// otherwise `dir / name` with the spelling given (for a file about to be created).
Path resolve(const Path& dir, const QString& name);

bool existsNoCase(const Path& dir, const QString& name);

// The names of one folder, read once for many look-ups in a row: findEntry reads a folder through
// for every name it lacks, and a report folder holds a few hundred files. It knows of later
// changes only those it is told with `add`.
class FolderNames {
public:
    explicit FolderNames(const Path& dir); // a folder that cannot be read has no names
    // As findEntry: the exact spelling wins, else the first entry spelt otherwise.
    std::optional<Path> find(const QString& name) const;
    void add(const QString& name);
    void remove(const QString& name);

private:
    Path dir_;
    QSet<QString> exact_;
    QHash<QString, QString> byFolded_; // case-folded name -> the first spelling read
};

// True when `name` is one plain file-name component: no separator, not "." or "..", not empty.
bool isPlainFileName(const QString& name);

// Puts what the system holds of `file` on disk, so that a swap by rename never puts in place a
// file whose data a crash could still lose. Throws PlatformError naming the file.
void syncFile(const Path& file);

// Puts `written`, files of the folder `dir`, on disk as syncFile does: a single file by itself,
// more in one call for the file system that holds the folder (a call per file waits for the disk
// once per file, and a report folder holds some two hundred). Throws PlatformError naming the
// file or the folder.
void syncFiles(const Path& dir, const QList<Path>& written);
// Asks the system to start writing `files` to disk now rather than when it gets round to it, so
// that a later syncFiles finds them mostly written. A hint only: nothing waits, nothing fails.
void startWriting(const QList<Path>& files);
// True when the files `a` and `b` both read and hold the same bytes.
bool sameBytes(const Path& a, const Path& b);
// True when `a` and `b` stand on one file system, so that one syncFiles call puts both on disk.
bool sameFileSystem(const Path& a, const Path& b);

// Puts `from` where `to` stands, in one step, as a rename over it does; the file that stood there
// takes `from`'s place instead of being deleted (a rename over a file frees the old one's blocks
// before it returns), so that the same call again puts both back. The two change places in one step
// where the file system can swap them, else the old file is kept by a second name (or moved aside)
// while the new one goes in. Sets `ec`, and changes nothing, when `from` cannot go in.
void replaceSwapping(const Path& from, const Path& to, std::error_code& ec);
// Makes `link` a second name of the plain file `file` (a hard link), where the file system allows it;
// false, and nothing made, otherwise.
bool linkPlainFile(const Path& file, const Path& link);
// Before `file` is written where it lies: when another name links to it (a report's backup), the
// file is replaced by a copy of its own, synced, so that the other name keeps what it held. Throws
// PlatformError in the program's words when the copy cannot be made.
void keepToItself(const Path& file);
// Removes the folder `dir` and all it holds on a worker thread, for a caller that does not wait
// for it; what cannot be removed stays.
void removeLater(const Path& dir);

// The hidden folder a save lays its files in before they go in place (a QTemporaryDir pattern),
// and whether `dir` is one. A stage is synced whole before any of its files moves out of it, and
// dropped whole when the save fails, so a file swapped or copied inside it is not synced on its own.
QString stageName();
bool isStage(const Path& dir);

// Converts between QString and filesystem paths without loss.
Path toPath(const QString& s);
QString fromPath(const Path& p);

} // namespace vz::files
