#include "app/uMigration.h"

#include "framework/Folders.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

// A copy of the program's empty database when the user has none; a failed copy is not
// reported (the program then works on the program folder's copy, and the next start retries).
void ProvideUserDatabase(const QString& name, const QString& programFolder, const QString& userFolder)
{
    Folders::myCopyFile(name, programFolder, userFolder, false);
}

} // namespace

void HandleDropIns()
{
    const QString userDb = Folders::GetUserFilesDbFolderPath();
    if (!QDir().mkpath(userDb))
        return;
    // The order the databases are taken in: special information, legal facts, reference.
    ProvideUserDatabase(u"Osoblyva.mdb"_s, Folders::GetProgramOsoblyvaFolderPath(), userDb);
    ProvideUserDatabase(u"JurFact.mdb"_s, Folders::GetProgramJurfactFolderPath(), userDb);
    ProvideUserDatabase(u"Reference.mdb"_s, Folders::GetProgramDbFolderPath(), userDb);
}

} // namespace vz::app
