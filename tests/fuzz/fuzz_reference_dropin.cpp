// A new version's reference database dropped in beside the user's: the input is SQL run over the
// program's own database (a connection to it refuses what could corrupt the file, as every
// connection does), the result laid as Reference.mdx, and the program's start takes it or refuses
// it. The start must come back, whatever the drop-in holds.
#include "UserSupport.h"

#include "app/uMigration.h"
#include "platform/Settings.h"
#include "platform/sql/ForeignSchema.h"
#include "platform/sql/SqlDatabase.h"

using namespace vz;
using namespace vz::fuzz;

namespace {
UserDatabases* users = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    users = new UserDatabases(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    users->begin(boundFor(size));
    const fs::path dropIn = users->dbFolder() / "Reference.mdx";
    fs::copy_file(fs::path(VZ_PROGRAM_DIR) / "db" / "Reference.mdb", dropIn);
    fs::permissions(dropIn, fs::perms::owner_read | fs::perms::owner_write);
    refusalsAllowed([&] {
        sql::Database db;
        db.open(dropIn, settings::databasePassword());
        sql::limitForOutsideFile(db);
        db.execScript(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    });
    refusalsAllowed([] { app::HandleDropIns(); });
    users->end();
    return 0;
}
