/*
 * Sets the program up once per process and gives every run a user with new copies of the program's
 * databases. The constructor puts the data folder inside the run folder and the settings beside
 * it, so a run may change the databases freely while a changed settings file is a finding. begin()
 * lays the copies and end() checks and removes them.
 */
#include "UserSupport.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QApplication>

namespace vz::fuzz {

struct UserDatabases::Impl {
    Sandbox box{"user"};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<msg::ResponderGuard> answers;
    // Total size of the source databases, measured once for the bound in begin().
    std::uintmax_t databases = 0;
};

namespace {

// Pairs of a path under the program folder and the file's name in the user's database folder.
const char* const UserDatabaseFiles[][2] = {{"db/Reference.mdb", "Reference.mdb"},
                                            {"db/osoblyva/Osoblyva.mdb", "Osoblyva.mdb"}};

} // namespace

UserDatabases::UserDatabases(int* argc, char*** argv) : d(std::make_unique<Impl>())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const fs::path base = d->box.base();
    for (const char* sub : {"config", "tmp"})
        fs::create_directories(base / sub);
    // The user's data folder is the run folder's, made afresh with every input.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((d->box.run() / "data").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((base / "config").string()));
    qputenv("TMPDIR", QByteArray::fromStdString((base / "tmp").string()));
    d->app = std::make_unique<QApplication>(*argc, *argv);
    settings::useFile(files::fromPath(base / "config" / "settings.ini"));
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
    (void)paths::privateTempFolder();
    for (const auto& [from, to] : UserDatabaseFiles)
        d->databases += fs::file_size(fs::path(VZ_PROGRAM_DIR) / from);
    d->answers = std::make_unique<msg::ResponderGuard>(
        [](const msg::MessageRequest& r) { return msg::answersOf(r.buttons).first(); });
    d->box.seal();
}

UserDatabases::~UserDatabases()
{
    d->answers.reset();
    settings::useFile(QString());
}

fs::path UserDatabases::dbFolder() const
{
    return files::toPath(Folders::GetUserFilesDbFolderPath());
}

const fs::path& UserDatabases::begin(std::uintmax_t fileBound)
{
    // Each file may reach four times the databases' total plus the caller's allowance: 3000000
    // bytes of databases and a `fileBound` of 1000000 allow 13000000.
    const fs::path& run = d->box.begin(4 * d->databases + fileBound);
    const fs::path db = dbFolder();
    fs::create_directories(db);
    for (const auto& [from, to] : UserDatabaseFiles) {
        // copy_file throws if the target exists, so this relies on the run folder having just been
        // emptied.
        fs::copy_file(fs::path(VZ_PROGRAM_DIR) / from, db / to);
        // The copy can inherit a read-only mode from the program's file, and the user's databases
        // have to be writable.
        fs::permissions(db / to, fs::perms::owner_read | fs::perms::owner_write);
    }
    return run;
}

void UserDatabases::end()
{
    d->box.end();
}

} // namespace vz::fuzz
