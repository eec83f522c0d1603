// An interim report's Report.xml from arbitrary bytes, loaded into the annual report of 2024 as
// "Завантажити з проміжної інформації" loads one: into the sections of its nine tables, made as the
// annual contents window makes them, over a folder laid from the templates; what was taken is then
// saved into the folder's tables and into Report.xml, which must read again.
#include "ReportSupport.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/InterimLoad.h"
#include "framework/contents/ContentsWindow.h"
#include "framework/data/ErrorSink.h"
#include "platform/FileLookup.h"

#include <map>
#include <memory>

using namespace vz;
using namespace vz::fuzz;

namespace {

ReportReaders* readers = nullptr;
tBaseForm* window = nullptr; // keyed as the contents window is
int lastLoaded = 0;          // the tables the last input filled

void load(const fs::path& dir, const QString& file)
{
    const QString folder = files::fromPath(dir);
    ErrorSink sink;
    auto context = NewReportContext(ReportContext::Kind::Annual, ReportCode, AnnualYear, 0, folder);
    context->errors = &sink;
    // The sections, read over the fresh folder as the contents window reads its lines.
    std::map<QString, std::unique_ptr<tBaseForm>> sections;
    for (const char* c : InterimTables()) {
        const QString code = QString::fromLatin1(c);
        const int item = annual854::ItemOf(code);
        std::unique_ptr<tBaseForm> w(
            MakeLineWindow(annual854::TocItems().at(item).className, annual854::GetTocCaption(item), nullptr));
        KeyLineWindow(*w, context);
        w->ReadFromTable();
        sections[code] = std::move(w);
    }
    const InterimLoad loaded = LoadFromInterimXml(*window, file, [&](const QString& code) {
        const auto it = sections.find(code);
        return it == sections.end() ? nullptr : it->second.get();
    });
    if (loaded.loaded.isEmpty())
        return;

    xml::Document report = newReportXml(ReportKind::Annual);
    for (const QString& code : loaded.loaded) {
        tBaseForm& w = *sections.at(code);
        w.WriteToTable(folder, folder);
        w.WriteToXML(report.documentElement(), true);
    }
    savedReadsAgain(report, dir);
    lastLoaded = readers->tablesFilled();
}

} // namespace

extern "C" int VzFuzzLastInputLoaded()
{
    return lastLoaded;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    readers = new ReportReaders(argc, argv, ReportKind::Annual);
    window = new tBaseForm;
    window->SetAnnualKey(ReportCode, AnnualYear);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folder holds the annual report's templates alone; the interim file lies beside them.
    lastLoaded = 0;
    const fs::path file = readers->beginWithFile("interim/Report.xml", bytesOf(data, size));
    refusalsAllowed([&] { load(file.parent_path().parent_path(), files::fromPath(file)); });
    readers->end();
    return 0;
}
