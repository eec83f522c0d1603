// A new version's reference database dropped in beside the user's: the input is SQL run over the
// program's own database (a connection to it refuses what could corrupt the file, as every
// connection does), the result laid as Reference.mdx, and the program's start takes it or refuses
// it. The start must come back, whatever the drop-in holds. What follows a line "=PAGES=" changes
// the drop-in's pages byte for byte after the SQL (support::editDatabasePages: a page or the table
// whose root it is, an offset, the bytes), as a damaged file has them.
#include "UserSupport.h"

#include "../support/DatabasePages.h"

#include "app/uMigration.h"
#include "platform/Settings.h"
#include "platform/sql/ForeignSchema.h"
#include "platform/sql/SqlDatabase.h"

using namespace vz;
using namespace vz::fuzz;

namespace {
UserDatabases* users = nullptr;

constexpr std::string_view PagesSeparator = "=PAGES=\n";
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
    std::string_view sql = bytesOf(data, size);
    std::string_view pages;
    const std::size_t at = sql.starts_with(PagesSeparator) ? 0 : sql.find("\n" + std::string(PagesSeparator));
    if (at != std::string_view::npos) {
        const std::size_t from = at == 0 ? PagesSeparator.size() : at + 1 + PagesSeparator.size();
        pages = sql.substr(from);
        sql = sql.substr(0, at);
    }
    refusalsAllowed([&] {
        sql::Database db;
        db.open(dropIn, settings::databasePassword());
        sql::limitForOutsideFile(db);
        db.execScript(QString::fromUtf8(sql.data(), qsizetype(sql.size())));
    });
    // Edits that cannot be read leave the pages as the SQL left them.
    if (!pages.empty())
        support::editKeyedDatabasePages(dropIn.string(), QString::fromUtf8(pages.data(), qsizetype(pages.size())),
                                        settings::databasePassword());
    refusalsAllowed([] { app::HandleDropIns(); });
    users->end();
    return 0;
}
