// A notice from arbitrary bytes imported as the user imports one: as special information and as an
// auditor's notice, into the program's databases laid afresh for every input.
#include "UserSupport.h"

#include "notices/uIrregEm.h"
#include "notices/uIrregPie.h"
#include "platform/FileLookup.h"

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
    const fs::path& run = users->begin(boundFor(size));
    const fs::path file = run / "notice.xml";
    writeFile(file, bytesOf(data, size));
    refusalsAllowed([&] { notices::ImportIrregEmReport(UserIssuer, files::fromPath(file)); });
    refusalsAllowed([&] { notices::ImportIrregPieReport(UserIssuer, files::fromPath(file)); });
    users->end();
    return 0;
}
