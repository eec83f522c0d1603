/*
 * Points the process at a temporary home for as long as a PrivateUser lives. The constructor saves
 * the environment, makes the folders and only then switches over, setting valid_ last, so isValid
 * tells whether every step was reached.
 */
#include "support/PrivateUser.h"

#include "framework/files/Selection.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>

namespace vz::support {

PrivateUser::PrivateUser()
{
    if (!root.isValid())
        return;
    // Whether a variable was set is kept apart from its value, so that an unset one is not put
    // back as an empty one.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"})
        saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    for (const char* sub : {"data", "config", "tmp"})
        if (!QDir().mkpath(root.filePath(QString::fromLatin1(sub))))
            return;
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));
    settings::useFile(settingsFile());
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
    Selection::instance().reset();
    valid_ = true;
}

PrivateUser::~PrivateUser()
{
    // This body runs before the member root removes its folder, so the settings let go of their
    // file first.
    Selection::instance().reset();
    paths::setProgramFolder(QString());
    settings::useFile(QString());
    for (const Saved& s : saved_) {
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}

// QFile::copy does not overwrite, so a second call returns false.
bool PrivateUser::copyReferenceDb() const
{
    return QDir().mkpath(dbFolder())
           && QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), dbFolder() + QStringLiteral("/Reference.mdb"));
}

} // namespace vz::support
