// A Report.xml from arbitrary bytes, carried over into the templates laid for an earlier
// report kept only as its XML.
#include "ReportSupport.h"

#include "quarterly/uQFromOldZvit.h"

#include <QString>

using namespace vz;
using namespace vz::fuzz;

namespace {
ReportReaders* readers = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    readers = new ReportReaders(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& dir = readers->begin(bytesOf(data, size));
    refusalsAllowed([&] { QFromOldZvit::LoadOldQZvitFromXML(QString::fromStdString(dir.string())); });
    readers->end();
    return 0;
}
