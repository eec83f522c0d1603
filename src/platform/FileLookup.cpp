#include "platform/FileLookup.h"

#include "platform/Error.h"
#include "platform/Faults.h"

#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace vz::files {

std::optional<Path> findEntry(const Path& dir, const QString& name)
{
    std::error_code ec;
    const Path exact = dir / toPath(name);
    if (std::filesystem::exists(exact, ec))
        return exact;
    // The spellings files mostly have ("bp_a.dbf", "BP_A.DBF", "Bp_a.dbf") are tried before the
    // folder is read through: a report folder holds a few hundred files, and tables are looked up
    // all the time.
    const QString lower = name.toLower();
    for (const QString& spelling : {lower, name.toUpper(), lower.left(1).toUpper() + lower.mid(1)}) {
        if (spelling == name || spelling.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const Path candidate = dir / toPath(spelling);
        if (std::filesystem::exists(candidate, ec))
            return candidate;
    }
    // An ASCII name against an ASCII entry is compared as bytes: a new file of a save's stage is
    // looked for among some two hundred, each made a text only where it is not ASCII.
    const QByteArray ascii = name.toLatin1();
    const bool asciiName = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const auto sameName = [&](std::string_view bytes) {
        if (asciiName && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
            return qsizetype(bytes.size()) == ascii.size() && qstrnicmp(bytes.data(), ascii.constData(), ascii.size()) == 0;
        return fromPath(Path(bytes)).compare(name, Qt::CaseInsensitive) == 0;
    };
    // A lookup of a file a folder does not hold yet reads all of it, and a save looks up every new
    // file of its stage so.
    std::optional<Path> found;
    if (!dir.empty())
        readNames(dir, [&](std::string_view entry) {
            if (!sameName(entry))
                return false;
            found = dir / Path(entry);
            return true;
        });
    return found;
}

bool readNames(const Path& dir, const std::function<bool(std::string_view name)>& f)
{
    DIR* folder = ::opendir(dir.c_str());
    if (!folder)
        return false;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != ".." && f(name))
            break;
    }
    ::closedir(folder);
    return true;
}

Path resolve(const Path& dir, const QString& name)
{
    if (auto found = findEntry(dir, name))
        return *found;
    return dir / toPath(name);
}

bool existsNoCase(const Path& dir, const QString& name)
{
    return findEntry(dir, name).has_value();
}

FolderNames::FolderNames(const Path& dir) : dir_(dir)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        add(fromPath(it->path().filename()));
}

std::optional<Path> FolderNames::find(const QString& name) const
{
    if (exact_.contains(name))
        return dir_ / toPath(name);
    const auto it = byFolded_.constFind(name.toCaseFolded());
    if (it == byFolded_.cend())
        return std::nullopt;
    return dir_ / toPath(*it);
}

void FolderNames::add(const QString& name)
{
    exact_.insert(name);
    const QString folded = name.toCaseFolded();
    if (!byFolded_.contains(folded))
        byFolded_.insert(folded, name);
}

void FolderNames::remove(const QString& name)
{
    exact_.remove(name);
    const QString folded = name.toCaseFolded();
    const auto it = byFolded_.find(folded);
    if (it == byFolded_.end() || *it != name)
        return;
    byFolded_.erase(it);
    // Another spelling of the same name takes its place.
    for (const QString& other : std::as_const(exact_))
        if (other.toCaseFolded() == folded) {
            byFolded_.insert(folded, other);
            break;
        }
}

namespace {

// Opens `path` with `flags` and runs `sync` (fsync, syncfs) on it; throws, naming `path` after
// `what`, when either fails.
void syncThrough(const Path& path, int flags, int (*sync)(int), const QString& what)
{
    const int fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    const int error = fd < 0 || sync(fd) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (error != 0)
        throw PlatformError(faults::fileFault(what, fromPath(path), faults::reasonOfErrno(error)));
}

} // namespace

void syncFile(const Path& file)
{
    syncThrough(file, 0, ::fsync, QStringLiteral("Не вдалося записати файл"));
}

void syncFiles(const Path& dir, const QList<Path>& written)
{
    if (written.size() <= 1) {
        for (const Path& file : written)
            syncFile(file);
        return;
    }
    syncThrough(dir, O_DIRECTORY, ::syncfs, QStringLiteral("Не вдалося записати в папку"));
}

void startWriting(const QList<Path>& files)
{
    for (const Path& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(fd);
    }
}

bool sameBytes(const Path& a, const Path& b)
{
    QFile fa(fromPath(a));
    QFile fb(fromPath(b));
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    return true;
}

bool sameFileSystem(const Path& a, const Path& b)
{
    struct stat sa{}, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

void replaceSwapping(const Path& from, const Path& to, std::error_code& ec)
{
    ec.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return;
    // A file system that cannot swap: the file at `to` is kept beside `from`, under a second name
    // where the file system has them (so that `to` is never missing), else moved there first.
    Path kept = from;
    kept += ".vzkept";
    std::error_code ignored;
    std::filesystem::remove(kept, ignored);
    const bool linked = ::link(to.c_str(), kept.c_str()) == 0;
    if (!linked) {
        std::filesystem::rename(to, kept, ec);
        if (ec)
            return;
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        if (linked)
            std::filesystem::remove(kept, ignored);
        else
            std::filesystem::rename(kept, to, ignored);
        return;
    }
    std::filesystem::rename(kept, from, ignored);
}

bool linkPlainFile(const Path& file, const Path& link)
{
    struct stat st{};
    return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::link(file.c_str(), link.c_str()) == 0;
}

void keepToItself(const Path& file)
{
    struct stat st{};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink <= 1)
        return;
    Path copy = file;
    copy += ".vzown";
    const auto check = [&file](const std::error_code& ec) {
        if (ec)
            throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося записати файл"), fromPath(file),
                                                  faults::reason(ec)));
    };
    try {
        std::error_code ec;
        // A copy left by one that broke off goes first: the new one is made afresh, never through
        // whatever stands under its name.
        std::filesystem::remove(copy, ec);
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::none, ec);
        check(ec);
        syncFile(copy);
        std::filesystem::rename(copy, file, ec);
        check(ec);
    } catch (...) {
        std::error_code removeError;
        std::filesystem::remove(copy, removeError);
        throw;
    }
}

void removeLater(const Path& dir)
{
    QThreadPool::globalInstance()->start([dir] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
}

QString stageName()
{
    return QStringLiteral(".vzstage-XXXXXX");
}

bool isStage(const Path& dir)
{
    return fromPath(dir.filename()).startsWith(stageName().chopped(6));
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

Path toPath(const QString& s)
{
    return Path(s.toStdU16String());
}

QString fromPath(const Path& p)
{
    return QString::fromStdU16String(p.u16string());
}

} // namespace vz::files
