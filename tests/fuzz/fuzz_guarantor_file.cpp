// A guarantor's statements file from arbitrary bytes, taken as the user takes one in the quarterly
// guarantors' section: added by "Додати" (only a file with statements and a code the table holds),
// checked, printed, saved into the report's Report.xml, which must read again and hold under the
// guarantor's row nothing but statements as the program writes them, and recreated from it as the
// opening of a report whose file is gone does.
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

// The statements of the file recreated from the saved report, as Report.xml holds them under the
// guarantor's row, as the program writes them: statements elements with no attribute but the
// declaration of their prefix, tables without attributes, rows of plain fields and nothing else.
void holdsOnlyStatements(const xml::Element& root)
{
    const auto fault = [](const xml::Element& e, const char* what) {
        finding("the saved guarantor's statements hold " + std::string(what) + ": " + e.qualifiedName().toStdString());
    };
    for (const xml::Element& fin : root.children()) {
        if (fin.qualifiedName() == QStringLiteral("z:DTSTITLIST"))
            continue;
        if (!fin.qualifiedName().startsWith(QStringLiteral("z:Fin-")))
            fault(fin, "an element that is no statements");
        for (const QString& name : fin.attributeNames())
            if (name != QStringLiteral("xmlns:z"))
                fault(fin, "an attribute on the statements");
        for (const xml::Element& table : fin.children()) {
            if (!table.qualifiedName().startsWith(QStringLiteral("z:DTS")) || table.hasAttributes())
                fault(table, "a table of another shape");
            for (const xml::Element& r : table.children()) {
                if (r.qualifiedName() != QStringLiteral("z:row") || r.hasChildNodes())
                    fault(r, "a row of another shape");
                for (const QString& name : r.attributeNames())
                    if (name.contains(u':') || name == QStringLiteral("xmlns"))
                        fault(r, "an attribute that is no field");
            }
        }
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
    const std::string taken = readBack(file);
    if (taken == "read: ")
        finding("a file without statements was added");
    const data::Field codeField = section.dataSet().fieldByName(QStringLiteral("G_EDRPOU"));
    if (codeField.asString().trimmed().size() > codeField.info().size)
        finding("a code longer than its field was added");
    (void)section.Check();
    (void)section.PrintFile();

    xml::Document report = newReportXml(ReportKind::Quarterly);
    section.WriteToXML(report.documentElement(), true);
    if (!savedReadsAgain(report, dir))
        return;
    // The file recreated from the saved report reads as the file taken did, read once for its kind
    // and for what the statements copied into Report.xml hold.
    const QString code = section.dataSet().fieldByName(QStringLiteral("G_EDRPOU")).asString().trimmed();
    const QString recreated = section.ExtractGuarantorReport(code, folder);
    if (recreated.isEmpty())
        return;
    std::string again;
    try {
        const garfin::TGarfinWrapper wrapper;
        const xml::Document doc = wrapper.LoadXML(recreated);
        again = "read: " + wrapper.GetFinType(doc).toStdString();
        holdsOnlyStatements(doc.documentElement());
    } catch (const PlatformError& e) {
        again = "refused: " + e.message().toStdString();
    }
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
