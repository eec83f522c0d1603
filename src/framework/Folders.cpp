#include "framework/Folders.h"

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <system_error>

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

bool copyContents(const fs::path& source, const fs::path& target)
{
    // A save's stage is synced whole before it is put in place and dropped whole when the save
    // fails, so a copy into it is neither synced nor written aside on its own.
    if (Folders::IsStage(fromPath(target.parent_path()))) {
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
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false; // QSaveFile drops its temporary file
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    return out.commit();
}

// Copies `source` to targetDir/targetName under the program's spelling. A target already there
// under any spelling is left alone without `overwrite`; with it, the new file replaces it and
// a differently spelt old file is removed once the copy is in place.
// `existing`: what targetDir holds under any spelling of targetName.
bool copyInto(const fs::path& source, const QString& targetDir, const QString& targetName, bool overwrite,
              const std::optional<fs::path>& existing)
{
    if (!isRegularFile(source))
        return false;
    const fs::path target = toPath(targetDir) / toPath(targetName);
    std::error_code ec;
    if (existing) {
        // A report file that is a symbolic link is never written through (the temporary file's
        // commit would follow the link to a file outside the folder).
        if (!overwrite || !isRegularFile(*existing) || fs::is_symlink(fs::symlink_status(*existing, ec)))
            return false;
        if (fs::equivalent(source, *existing, ec))
            return true; // copying a file onto itself
    }
    if (!copyContents(source, target))
        return false;
    if (existing && existing->filename() != target.filename())
        fs::remove(*existing, ec);
    return true;
}

bool copyInto(const fs::path& source, const QString& targetDir, const QString& targetName, bool overwrite)
{
    return copyInto(source, targetDir, targetName, overwrite, files::findEntry(toPath(targetDir), targetName));
}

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
    return joinNoCase(GetProgramDbFolderPath(), Sub);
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
                                   bool Overwrite)
{
    files::FolderNames names(toPath(TargetDir));
    QStringList notCopied;
    for (const auto& [name, sourceDir] : Files) {
        const auto source = files::isPlainFileName(name) ? files::findEntry(toPath(sourceDir), name) : std::nullopt;
        const std::optional<fs::path> existing = names.find(name);
        if (!source || !copyInto(*source, TargetDir, name, Overwrite, existing)) {
            notCopied << name;
            continue;
        }
        names.add(name);
        if (existing && existing->filename() != toPath(name))
            names.remove(fromPath(existing->filename()));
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

int Folders::CopyAllFiles(const QString& SourceDir, const QString& TargetDir, bool Overwrite)
{
    int copied = 0;
    forEachEntry(SourceDir, [&](const fs::directory_entry& e) {
        std::error_code ec;
        if (e.is_regular_file(ec) && myCopyFile(fromPath(e.path().filename()), SourceDir, TargetDir, Overwrite))
            ++copied;
    });
    return copied;
}

QString Folders::StageName()
{
    return QStringLiteral(".vzstage-XXXXXX");
}

bool Folders::IsStage(const QString& Folder)
{
    return fromPath(toPath(Folder).filename()).startsWith(StageName().chopped(6));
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

bool Folders::BackupReport(const QString& SourceDir, const QString& BaseDir)
{
    const auto report = files::findEntry(toPath(SourceDir), QStringLiteral("report.xml"));
    if (!report || !isRegularFile(*report))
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
    return CopyFilesInto(copies, backup, false).isEmpty() && ok;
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
