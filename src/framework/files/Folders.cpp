#include "framework/files/Folders.h"

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vz {

namespace fs = std::filesystem;
using files::fromPath;
using files::toPath;

namespace {

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// `base` followed by the folders of `relative`, each existing one in the spelling it has on disk.
// "." and ".." are dropped: the program names only folders below `base`.
QString joinNoCase(const QString& base, QString relative)
{
    relative.replace(u'\\', u'/');
    QString path = base;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"." || part == u"..")
            continue;
        const auto found = files::findEntry(toPath(path), part);
        path = joined(path, found ? fromPath(found->filename()) : part);
    }
    return path;
}

// A full path whose last name is matched without regard to case.
fs::path resolveFile(const QString& file)
{
    const fs::path p = toPath(file);
    if (!p.has_filename())
        return p;
    return files::resolve(p.parent_path(), fromPath(p.filename()));
}

bool isRegularFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The rest of `in` written to `out`, both open and unread, unwritten so far: by the system, which
// copies between files without a trip through this process, where the file systems let it.
bool copyBytes(QFile& in, QFileDevice& out)
{
    bool any = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, 1 << 30, 0);
        if (n > 0) {
            any = true;
            continue;
        }
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Between file systems, or on one that cannot, the bytes go through a buffer.
        if (any || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
            return false;
        break;
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n <= 0)
            return n == 0;
        if (out.write(buffer, n) != n)
            return false;
    }
}

bool copyContents(const fs::path& source, const fs::path& target)
{
    // A save's stage is synced whole before it is put in place and dropped whole when the save
    // fails, so a copy into it is neither synced nor written aside on its own.
    if (files::isStage(target.parent_path())) {
        std::error_code ec;
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    QFile in(fromPath(source));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(fromPath(target));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // A copy that fails leaves nothing: QSaveFile drops its temporary file.
    return copyBytes(in, out) && out.commit();
}

// What a copy of `source` onto `existing` (what the target folder holds under any spelling of the
// name) does: nothing (refused, or the file is the source itself), or the copy. A target already
// there is left alone without `overwrite`, and so is one that is a symbolic link (never written
// through: the new file would follow the link to a file outside the folder).
enum class Onto { Refused, Itself, Copy };

Onto copyOnto(const fs::path& source, bool overwrite, const std::optional<fs::path>& existing)
{
    if (!isRegularFile(source))
        return Onto::Refused;
    std::error_code ec;
    if (existing) {
        if (!overwrite || !isRegularFile(*existing) || fs::is_symlink(fs::symlink_status(*existing, ec)))
            return Onto::Refused;
        if (fs::equivalent(source, *existing, ec))
            return Onto::Itself;
    }
    return Onto::Copy;
}

// Copies `source` to targetDir/targetName under the program's spelling, as copyOnto allows; the
// new file replaces what is there, and a differently spelt old file is removed once the copy is
// in place. `existing`: what targetDir holds under any spelling of targetName.
bool copyInto(const fs::path& source, const QString& targetDir, const QString& targetName, bool overwrite,
              const std::optional<fs::path>& existing)
{
    const Onto onto = copyOnto(source, overwrite, existing);
    if (onto != Onto::Copy)
        return onto == Onto::Itself;
    const fs::path target = toPath(targetDir) / toPath(targetName);
    if (!copyContents(source, target))
        return false;
    std::error_code ec;
    if (existing && existing->filename() != target.filename())
        fs::remove(*existing, ec);
    return true;
}

// What a copy into a new file came to.
enum class NewFile { Copied, Taken, Failed };

// `in` copied into the new file `name`, not synced, with the permissions of `existing` when there
// is one (as a replaced file keeps them); nothing is left of a copy that failed, and a file that
// stands under `name` already is left alone (Taken).
NewFile copyIntoNewFile(QFile& in, const QString& name, const std::optional<fs::path>& existing)
{
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return out.exists() ? NewFile::Taken : NewFile::Failed;
    std::error_code ec;
    if (existing)
        fs::permissions(toPath(name), fs::status(*existing, ec).permissions(), ec);
    const bool copied = !ec && copyBytes(in, out);
    out.close();
    if (copied && out.error() == QFileDevice::NoError)
        return NewFile::Copied;
    out.remove();
    return NewFile::Failed;
}

// `source` copied into a new hidden file beside `target`, as copyIntoNewFile copies.
std::optional<fs::path> copyAside(const fs::path& source, const fs::path& target,
                                  const std::optional<fs::path>& existing)
{
    QFile in(fromPath(source));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString stem = fromPath(target.parent_path()) + QStringLiteral("/.") + fromPath(target.filename())
        + QStringLiteral(".vzcopy-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = stem + QString::number(QRandomGenerator::global()->generate(), 36);
        switch (copyIntoNewFile(in, name, existing)) {
        case NewFile::Copied:
            return toPath(name);
        case NewFile::Taken:
            continue;
        case NewFile::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// `source` copied under `target`, where no file stands, as copyIntoNewFile copies.
bool copyStraight(const fs::path& source, const fs::path& target)
{
    QFile in(fromPath(source));
    return in.open(QIODevice::ReadOnly) && copyIntoNewFile(in, fromPath(target), std::nullopt) == NewFile::Copied;
}

// A fresh table laid under its own name where no file stands: the file of that name in any
// letter case in `sourceDir`, as copyOnto allows it. `refusedBefore`: the files refused before it,
// so that a refusal of its own is told in its order.
struct Straight {
    QString sourceDir;
    QString name;
    fs::path target;
    qsizetype refusedBefore = 0;

    bool lay() const
    {
        const auto source = files::findEntry(toPath(sourceDir), name);
        return source && copyOnto(*source, false, std::nullopt) == Onto::Copy && copyStraight(*source, target);
    }
};

// The copies made side by side, each as Straight lays it, the names of those that failed put
// into `refused` in their order. Laying a report's hundred templates waits mostly on the file
// system making small files, which it does for several files at once.
void copyStraightAll(const QList<Straight>& copies, QStringList& refused)
{
    std::vector<char> copied(size_t(copies.size()), 0);
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i; (i = next++) < copies.size();) {
            try {
                copied[size_t(i)] = copies[i].lay();
            } catch (const std::exception&) {
                copied[size_t(i)] = false;
            }
        }
    };
    const qsizetype cores = qsizetype(std::thread::hardware_concurrency());
    const qsizetype helpers = std::min<qsizetype>({3, copies.size() / 16, cores - 1});
    {
        std::vector<std::jthread> threads;
        try {
            for (qsizetype h = 0; h < helpers; ++h)
                threads.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer helpers, or none: the rest is copied here.
        }
        work();
    }
    qsizetype told = 0;
    for (qsizetype i = 0; i < copies.size(); ++i)
        if (!copied[size_t(i)])
            refused.insert(copies[i].refusedBefore + told++, copies[i].name);
}

bool copyInto(const fs::path& source, const QString& targetDir, const QString& targetName, bool overwrite)
{
    return copyInto(source, targetDir, targetName, overwrite, files::findEntry(toPath(targetDir), targetName));
}

// What a folder holds under a name in any letter case, for copies into it: the folder read once
// for many copies, a name looked up by itself for a few (a section's copies into a save's stage,
// made some fifty times a save into a folder of a few hundred files).
class TargetNames {
public:
    TargetNames(const fs::path& dir, qsizetype copies) : dir_(dir)
    {
        if (copies > 4)
            names_.emplace(dir);
    }
    std::optional<fs::path> find(const QString& name) const
    {
        return names_ ? names_->find(name) : files::findEntry(dir_, name);
    }
    // What a copy added or removed; a name looked up by itself is read from the folder as it is.
    void add(const QString& name)
    {
        if (names_)
            names_->add(name);
    }
    void remove(const QString& name)
    {
        if (names_)
            names_->remove(name);
    }

private:
    fs::path dir_;
    std::optional<files::FolderNames> names_;
};

template <typename F>
void forEachEntry(const QString& folder, F f)
{
    std::error_code ec;
    fs::directory_iterator it(toPath(folder), ec), end;
    for (; !ec && it != end; it.increment(ec))
        f(*it);
}

} // namespace

// ---- paths ----

QString Folders::GetProgramFolderPath()
{
    return AppendSlash(paths::programFolder());
}

QString Folders::GetProgramDbFolderPath()
{
    return joinNoCase(GetProgramFolderPath(), QStringLiteral("db"));
}

QString Folders::GetTemplatesPath(const QString& Sub)
{
    // A report's building asks for its template folders some hundred times: each folder that is
    // there is found on disk once for the program folder of the run.
    static QMutex lock;
    static QHash<QString, QString> found;
    const QString key = GetProgramFolderPath() + u'\n' + Sub;
    {
        const QMutexLocker locked(&lock);
        if (const auto it = found.constFind(key); it != found.cend())
            return *it;
    }
    const QString path = joinNoCase(GetProgramDbFolderPath(), Sub);
    std::error_code ec;
    if (fs::is_directory(toPath(path), ec)) {
        const QMutexLocker locked(&lock);
        found.insert(key, path);
    }
    return path;
}

QString Folders::GetProgramOsoblyvaFolderPath()
{
    return joinNoCase(GetProgramDbFolderPath(), QStringLiteral("osoblyva"));
}

QString Folders::GetProgramJurfactFolderPath()
{
    return joinNoCase(GetProgramDbFolderPath(), QStringLiteral("prat/jurfact"));
}

QString Folders::GetUserFilesFolderPath()
{
    const QString data = paths::dataFolder();
    if (!data.isEmpty()) {
        const QString folder = joinNoCase(data, QStringLiteral("Vedar/VedarZvit"));
        if (QDir().mkpath(folder))
            return folder;
    }
    return GetProgramFolderPath();
}

QString Folders::GetUserFilesDbFolderPath()
{
    return joinNoCase(GetUserFilesFolderPath(), QStringLiteral("db"));
}

namespace {

// The user's copy of a database when there is one, else the program's.
QString databasePath(const QString& name, const QString& programFolder)
{
    const auto user = files::findEntry(toPath(Folders::GetUserFilesDbFolderPath()), name);
    if (user && isRegularFile(*user))
        return fromPath(*user);
    return joinNoCase(programFolder, name);
}

} // namespace

QString Folders::GetReferenceDbPath()
{
    return databasePath(QStringLiteral("Reference.mdb"), GetProgramDbFolderPath());
}

QString Folders::GetOsoblyvaDbPath()
{
    return databasePath(QStringLiteral("Osoblyva.mdb"), GetProgramOsoblyvaFolderPath());
}

QString Folders::GetJurfactDbPath()
{
    return databasePath(QStringLiteral("JurFact.mdb"), GetProgramJurfactFolderPath());
}

QString Folders::GetTempDirWinAPI()
{
    return AppendSlash(paths::tempFolder());
}

QString Folders::GetProgramTempPath()
{
    return paths::privateTempFolder();
}

QString Folders::GetOsoblyvaTempPath()
{
    return joinNoCase(GetProgramTempPath(), QStringLiteral("os"));
}

QString Folders::AppendSlash(const QString& Path)
{
    if (Path.isEmpty() || Path.endsWith(u'/'))
        return Path;
    return Path + u'/';
}

// ---- file operations ----

bool Folders::CopyFileDbf(const QString& Source, const QString& Target, bool FailIfExists)
{
    const fs::path target = toPath(Target);
    if (!target.has_filename())
        return false;
    return copyInto(resolveFile(Source), fromPath(target.parent_path()), fromPath(target.filename()),
                    !FailIfExists);
}

bool Folders::myCopyFile(const QString& FileName, const QString& SourceDir, const QString& TargetDir,
                         bool Overwrite)
{
    if (!files::isPlainFileName(FileName))
        return false;
    const auto source = files::findEntry(toPath(SourceDir), FileName);
    return source && copyInto(*source, TargetDir, FileName, Overwrite);
}

QStringList Folders::CopyFilesInto(const QList<std::pair<QString, QString>>& Files, const QString& TargetDir,
                                   bool Overwrite, Laying laying)
{
    const fs::path dir = toPath(TargetDir);
    const bool staged = files::isStage(dir);
    TargetNames names(dir, Files.size());
    QStringList notCopied;
    // Outside a stage the copies are written aside and put in place once they are all on disk.
    // A fresh table laid where no file stands replaces nothing and waits for no sync: it is
    // written under its own name at once (`inPlace`).
    struct Aside {
        QString name;
        fs::path copy;
        std::optional<fs::path> existing;
        bool inPlace = false;
    };
    QList<Aside> aside;
    QHash<QString, qsizetype> pending; // case-folded name -> its copy in `aside`
    // Fresh tables are copied side by side after the others, unless a name stands twice (the
    // later source replacing the earlier copy then needs that copy made first).
    QList<Straight> straight;
    bool namedTwice = false;
    if (laying == Laying::Fresh) {
        QSet<QString> seen;
        for (const auto& file : Files) {
            const QString folded = file.first.toCaseFolded();
            namedTwice = namedTwice || seen.contains(folded);
            seen.insert(folded);
        }
    }
    const bool sideBySide = !staged && laying == Laying::Fresh && !namedTwice;
    std::error_code ec;
    for (const auto& [name, sourceDir] : Files) {
        if (sideBySide && files::isPlainFileName(name) && !names.find(name)) {
            straight.append({sourceDir, name, dir / toPath(name), notCopied.size()});
            continue;
        }
        const auto source = files::isPlainFileName(name) ? files::findEntry(toPath(sourceDir), name) : std::nullopt;
        const fs::path target = dir / toPath(name);
        if (const auto earlier = pending.constFind(name.toCaseFolded()); earlier != pending.cend()) {
            // Named twice: the later source replaces the earlier copy, as it would the file.
            Aside& a = aside[*earlier];
            const std::optional<fs::path> copy =
                Overwrite && source && isRegularFile(*source) ? copyAside(*source, target, a.existing) : std::nullopt;
            if (!copy) {
                notCopied << name;
                continue;
            }
            fs::remove(a.copy, ec);
            a.copy = *copy;
            a.name = name;
            a.inPlace = false;
            continue;
        }
        const std::optional<fs::path> existing = names.find(name);
        const Onto onto = source ? copyOnto(*source, Overwrite, existing) : Onto::Refused;
        if (onto != Onto::Copy) {
            if (onto == Onto::Refused)
                notCopied << name;
            continue;
        }
        if (staged) {
            if (!copyContents(*source, target)) {
                notCopied << name;
                continue;
            }
            names.add(name);
            if (existing && existing->filename() != target.filename()) {
                fs::remove(*existing, ec);
                names.remove(fromPath(existing->filename()));
            }
            continue;
        }
        if (laying == Laying::Fresh && !existing) {
            if (!copyStraight(*source, target)) {
                notCopied << name;
                continue;
            }
            pending.insert(name.toCaseFolded(), aside.size());
            aside.append({name, target, std::nullopt, true});
            continue;
        }
        const std::optional<fs::path> copy = copyAside(*source, target, existing);
        if (!copy) {
            notCopied << name;
            continue;
        }
        pending.insert(name.toCaseFolded(), aside.size());
        aside.append({name, *copy, existing});
    }
    copyStraightAll(straight, notCopied);
    QList<fs::path> written;
    bool replacing = false;
    for (const Aside& a : std::as_const(aside)) {
        if (a.inPlace)
            continue;
        written.append(a.copy);
        replacing = replacing || a.existing;
    }
    if (written.isEmpty())
        return notCopied;
    try {
        if (laying == Laying::Synced || replacing)
            files::syncFiles(dir, written);
    } catch (const PlatformError&) {
        for (const Aside& a : std::as_const(aside)) {
            if (a.inPlace)
                continue;
            fs::remove(a.copy, ec);
            notCopied << a.name;
        }
        return notCopied;
    }
    for (const Aside& a : std::as_const(aside)) {
        if (a.inPlace)
            continue;
        const fs::path target = dir / toPath(a.name);
        if (fs::rename(a.copy, target, ec); ec) {
            fs::remove(a.copy, ec);
            notCopied << a.name;
            continue;
        }
        if (a.existing && a.existing->filename() != target.filename())
            fs::remove(*a.existing, ec);
    }
    return notCopied;
}

void Folders::CopyReportFiles(const QStringList& FileNames, const QString& SourceDir, const QString& TargetDir)
{
    QList<std::pair<QString, QString>> copies;
    for (const QString& name : FileNames)
        copies.append({name, SourceDir});
    QStringList failed;
    for (const QString& name : CopyFilesInto(copies, TargetDir, true))
        failed << QStringLiteral("Не вдалося скопіювати файл %1 у папку %2.").arg(name, TargetDir);
    if (!failed.isEmpty())
        throw PlatformError(failed.join(u'\n'));
}

int Folders::CopyAllFiles(const QString& SourceDir, const QString& TargetDir, bool Overwrite, Laying laying)
{
    // One copy of them all: the target folder is synced once, not once a file.
    QList<std::pair<QString, QString>> copies;
    forEachEntry(SourceDir, [&](const fs::directory_entry& e) {
        std::error_code ec;
        if (e.is_regular_file(ec))
            copies.append({fromPath(e.path().filename()), SourceDir});
    });
    return int(copies.size() - CopyFilesInto(copies, TargetDir, Overwrite, laying).size());
}

bool Folders::IsReportFile(const QString& FileName)
{
    return FileName.compare(u"report.xml", Qt::CaseInsensitive) == 0
        || FileName.endsWith(u".dbf", Qt::CaseInsensitive) || FileName.endsWith(u".dbt", Qt::CaseInsensitive);
}

bool Folders::RemoveAllFiles(const QString& Folder, bool All)
{
    bool allGone = true;
    forEachEntry(Folder, [&](const fs::directory_entry& e) {
        std::error_code ec;
        if (e.is_directory(ec)) // subfolders, and links to them, stay
            return;
        if (All || IsReportFile(fromPath(e.path().filename()))) {
            if (!fs::remove(e.path(), ec))
                allGone = false;
        }
    });
    return allGone;
}

bool Folders::HoldsReport(const QString& Folder)
{
    const auto report = files::findEntry(toPath(Folder), QStringLiteral("report.xml"));
    if (report && isRegularFile(*report))
        return true;
    // A report saved without Report.xml is its tables; empty ones laid from the templates hold
    // nothing that could be lost. A table whose header cannot be read is kept all the same.
    bool holds = false;
    forEachEntry(Folder, [&](const fs::directory_entry& e) {
        std::error_code ec;
        if (holds || !e.is_regular_file(ec) || !fromPath(e.path().filename()).endsWith(u".dbf", Qt::CaseInsensitive))
            return;
        try {
            holds = dbf::Table::readRecordCount(e.path()) > 0;
        } catch (const PlatformError&) {
            holds = true;
        }
    });
    return holds;
}

bool Folders::BackupReport(const QString& SourceDir, const QString& BaseDir, QList<fs::path>* unsynced)
{
    if (!HoldsReport(SourceDir))
        return true;
    if (BaseDir.isEmpty())
        return false;
    const QString backup = joinNoCase(BaseDir, QStringLiteral("backup"));
    if (!QDir().mkpath(backup))
        return false;
    // Report files of an earlier backup go; anything else kept in the backup folder stays.
    bool ok = RemoveAllFiles(backup, false);
    QList<std::pair<QString, QString>> copies;
    forEachEntry(SourceDir, [&](const fs::directory_entry& e) {
        std::error_code ec;
        const QString name = fromPath(e.path().filename());
        if (e.is_regular_file(ec) && IsReportFile(name))
            copies.append({name, SourceDir});
    });
    if (!unsynced)
        return CopyFilesInto(copies, backup, false).isEmpty() && ok;
    // A save's backup: the files it replaces are put in place by rename, never written where they
    // lie, so the backup takes each file under a second name where the file system allows, and a
    // copy otherwise. What writes a report table where it lies gives it a copy of its own first.
    // The earlier backup's report files are gone, so the copies replace nothing and need not wait.
    QList<std::pair<QString, QString>> notLinked;
    for (const auto& copy : std::as_const(copies)) {
        const fs::path target = toPath(backup) / toPath(copy.first);
        if (!files::linkPlainFile(toPath(SourceDir) / toPath(copy.first), target))
            notLinked.append(copy);
        unsynced->append(target);
    }
    const bool copied = CopyFilesInto(notLinked, backup, false, Laying::Fresh).isEmpty();
    return copied && ok;
}

int Folders::GetDbfCodepage(const QString& File)
{
    return dbf::Table::readLanguageByte(resolveFile(File));
}

void Folders::SetDbfCodepage(const QString& File)
{
    dbf::Table::writeLanguageByte(resolveFile(File), dbf::LanguageCp866);
}

void Folders::RepairDbfCodepage(const QString& Folder)
{
    forEachEntry(Folder, [](const fs::directory_entry& e) {
        std::error_code ec;
        if (!e.is_regular_file(ec) || !fromPath(e.path().filename()).toUpper().endsWith(u".DBF"))
            return;
        if (dbf::Table::readLanguageByte(e.path()) == 0)
            dbf::Table::writeLanguageByte(e.path(), dbf::LanguageCp866);
    });
}

} // namespace vz
