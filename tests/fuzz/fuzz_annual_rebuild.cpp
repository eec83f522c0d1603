// An annual Report.xml from arbitrary bytes, in an annual report folder of 2024 laid from the
// templates, opened as the program opens a report of its folder: the contents window built and the
// folder rebuilt from its Report.xml before any window reads, then the ticks taken from the
// rebuilt contents table.
#include "ReportSupport.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "app/uAnnualContents.h"
#include "app/uReadFromXML.h"
#include "framework/files/Folders.h"
#include "framework/sections/StubSection.h"

#include <memory>

using namespace vz;
using namespace vz::fuzz;

namespace {
ReportReaders* readers = nullptr;
int lastLoaded = 0; // the tables the last input filled

// Whether every line of the contents is its section's own window. The rebuild writes the tables
// whatever window stands behind a line, and a stand-in keeps whatever it is given; so a report with
// a line left to a stand-in has loaded nothing the sections read.
bool readBySections(const TfAZmist854& contents)
{
    for (int line = 0; line < contents.lineCount(); ++line)
        if (qobject_cast<const TStubSection*>(contents.lineForm(line)))
            return false;
    return true;
}
} // namespace

extern "C" int VzFuzzLastInputLoaded()
{
    return lastLoaded;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    readers = new ReportReaders(argc, argv, ReportKind::Annual);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lastLoaded = 0;
    readers->begin(bytesOf(data, size));
    refusalsAllowed([] {
        // Closed with the run, as the report is: its windows' copies aside go with it.
        const std::unique_ptr<TfAZmist854> closed(&app::AnnualContents854Window());
        TfAZmist854& contents = *closed;
        contents.SetAnnualKey(ReportCode, AnnualYear);
        contents.CopyEmptyTableRik(Folders::GetTemplatesPath(annual854::TemplatesFolder),
                                   Selection::instance().WorkDir, 0);
        try {
            // An issuer of type 1 with general statements, bonds placed, certificates and funds not.
            app::CreateAnnualZmist854(1, 0, 1, 2, 2, true);
        } catch (const app::RebuildRefused&) {
            return;
        }
        contents.CheckZmist();
        lastLoaded = readBySections(contents) ? readers->tablesFilled() : 0;
    });
    readers->end();
    return 0;
}
