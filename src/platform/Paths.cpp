/*
 * Locates the program, data and temporary folders, and supplies a temporary folder that belongs to
 * the current user with mode 0700. The private folder is sought through a chain of candidates,
 * each accepted only after the same check of the opened directory. Two values last for the run:
 * the program folder override and the last-resort folder.
 */
#include "platform/Paths.h"

#include "platform/Error.h"
#include "platform/Faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz::paths {

namespace {

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString withoutTrailingSlash(QString s)
{
    // The length test keeps the root "/" from becoming an empty string.
    while (s.size() > 1 && s.endsWith(u'/'))
        s.chop(1);
    return s;
}

} // namespace

QString programFolder()
{
    const QString& set = programFolderOverride();
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

void setProgramFolder(const QString& folder)
{
    // An empty folder removes the override, and programFolder goes back to the executable's
    // directory.
    programFolderOverride() = folder.isEmpty() ? QString() : withoutTrailingSlash(QDir::cleanPath(folder));
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString tempFolder()
{
    return withoutTrailingSlash(QDir::tempPath());
}

bool ensurePrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(folder);
    // Opened without following a final symbolic link, so what we test and narrow is the
    // directory itself and nothing can be swapped in between.
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        // EEXIST means someone created it since the first open; the second open and the checks
        // below then judge it like any other folder. Only one level is made, so the parent must
        // exist.
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        fd = ::open(path.constData(), flags);
    }
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    // The mask includes the setuid, setgid and sticky bits, so the mode must be exactly 0700.
    if (ok && (st.st_mode & 07777) != 0700)
        ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

QString privateTempFolder()
{
    const QString temp = tempFolder();
    const QString usual = temp + QStringLiteral("/VedarZvit");
    if (ensurePrivateFolder(usual))
        return usual;

    // {temp}/VedarZvit is someone else's or a link: fall back to folders only we can reach.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable gives an empty string, which isn't absolute, so this covers that case too.
    if (QDir::isAbsolutePath(runtime)) {
        const QString folder = withoutTrailingSlash(runtime) + QStringLiteral("/VedarZvit");
        if (ensurePrivateFolder(folder))
            return folder;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        const QString parent = cache + QStringLiteral("/VedarZvit");
        const QString folder = parent + QStringLiteral("/tmp");
        if (QDir().mkpath(parent) && ensurePrivateFolder(folder))
            return folder;
    }
    static QString madeThisRun;
    // Later calls reuse the folder instead of making another; the check also recreates it if it
    // was deleted meanwhile.
    if (!madeThisRun.isEmpty() && ensurePrivateFolder(madeThisRun))
        return madeThisRun;
    // mkdtemp replaces the X's in this buffer, which afterwards holds the real name.
    QByteArray pattern = QFile::encodeName(temp + QStringLiteral("/VedarZvit-XXXXXX"));
    if (::mkdtemp(pattern.data())) {
        madeThisRun = QFile::decodeName(pattern);
        return madeThisRun;
    }
    throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося створити власну тимчасову папку в папці"), temp, faults::reasonOfErrno(errno)));
}

} // namespace vz::paths
