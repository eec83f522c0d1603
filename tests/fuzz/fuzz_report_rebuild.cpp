// A Report.xml from arbitrary bytes, rebuilt into a quarterly report folder laid from the
// templates, with the contents window of the report being built.
#include "ReportSupport.h"

#include "app/uReadFromXML.h"
#include "quarterly/uQZmist.h"

using namespace vz;
using namespace vz::fuzz;

namespace {
ReportReaders* readers = nullptr;
TfQZmist* zmist = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    readers = new ReportReaders(argc, argv);
    zmist = new TfQZmist;
    zmist->SetKey(ReportCode, QuarterlyYear, QuarterlyQuarter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readers->begin(bytesOf(data, size));
    refusalsAllowed([] { app::ReadFromXML(); });
    readers->end();
    return 0;
}
