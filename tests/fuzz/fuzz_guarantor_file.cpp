// A guarantor's statements file from arbitrary bytes, taken as the user takes one in the quarterly
// guarantors' section: added by "Додати", checked, printed, saved into the report's Report.xml,
// which must read again, and recreated from it as the opening of a report whose file is gone does.
#include "ReportSupport.h"

#include "framework/contents/ContentsWindow.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/uWrongs.h"
#include "platform/FileLookup.h"
#include "statements/guarantor/GarfinWrapper.h"
#include "statements/guarantor/uQGarfin.h"

#include <QDir>

using namespace vz;
using namespace vz::fuzz;

namespace {

ReportReaders* readers = nullptr;
TfWrongs* wrongs = nullptr;

// The guarantor's file as the wrapper reads it: its kind of statements, or why it does not read.
std::string readBack(const QString& file)
{
    try {
        const garfin::TGarfinWrapper wrapper;
        return "read: " + wrapper.GetFinType(wrapper.LoadXML(file)).toStdString();
    } catch (const PlatformError& e) {
        return "refused: " + e.message().toStdString();
    }
}

void takeTheFile(const fs::path& dir, const QString& file)
{
    const QString folder = files::fromPath(dir);
    ErrorSink sink;
    auto context = NewReportContext(ReportContext::Kind::Quarterly, ReportCode, QuarterlyYear, QuarterlyQuarter, folder);
    context->errors = &sink;
    garfin::TfQGarfin section;
    KeyLineWindow(section, context);
    section.ReadFromTable();
    const auto earlier = garfin::GarfinSection::setFileChooser([&](QWidget*, const QString&) { return file; });
    section.AddBtnClick();
    garfin::GarfinSection::setFileChooser(earlier);
    if (section.dataSet().isEmpty())
        return; // refused with its name
    (void)section.Check();
    (void)section.PrintFile();

    xml::Document report = newReportXml(ReportKind::Quarterly);
    section.WriteToXML(report.documentElement(), true);
    if (!savedReadsAgain(report, dir))
        return;
    // The file recreated from the saved report reads as the file taken did.
    const QString code = section.dataSet().fieldByName(QStringLiteral("G_EDRPOU")).asString().trimmed();
    const QString recreated = section.ExtractGuarantorReport(code, folder);
    if (recreated.isEmpty())
        return;
    const std::string taken = readBack(file);
    const std::string again = readBack(recreated);
    if (again.rfind("refused", 0) == 0 || (taken.rfind("read", 0) == 0 && again != taken))
        finding("the guarantor's file recreated from the saved report reads otherwise: " + taken + " / " + again);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    readers = new ReportReaders(argc, argv);
    wrongs = new TfWrongs;
    setFWrongs(wrongs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path file = readers->beginWithFile("statements/guarantor.xml", bytesOf(data, size));
    refusalsAllowed([&] { takeTheFile(file.parent_path().parent_path(), files::fromPath(file)); });
    if (wrongs)
        wrongs->beginCheck();
    readers->end();
    return 0;
}
