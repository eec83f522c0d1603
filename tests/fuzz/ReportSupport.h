#pragma once
// The program's state for the Report.xml readers, made once per process: an application on the
// offscreen platform, a user of its own (settings, data and temporary folders in the sandbox), the
// build's program folder, the sections registered as program start registers them, the data modules, and the templates of a quarterly report (of 2014) or
// of an annual one (of 2024) laid once to be copied into every run's report folder.

#include "FuzzSupport.h"

#include "platform/xml/XmlDocument.h"

#include <QString>
#include <memory>
#include <string_view>

namespace vz::fuzz {

inline const QString ReportCode = QStringLiteral("12345678");
inline constexpr int QuarterlyYear = 2014;
inline constexpr int QuarterlyQuarter = 3;
inline constexpr int AnnualYear = 2024;

enum class ReportKind { Quarterly, Annual };

class ReportReaders {
public:
    ReportReaders(int* argc, char*** argv, ReportKind kind = ReportKind::Quarterly);
    ~ReportReaders();

    // A fresh report folder: the kind's templates and `reportXml` as its Report.xml; the selection
    // and the kind's data module point at it. The file bound allows a record of the widest table
    // for every few bytes of the input.
    const fs::path& begin(std::string_view reportXml);
    // The same folder without a Report.xml, and `bytes` (the input) as the file `name` beside the
    // folder's own files, in a folder of the user's: that file.
    fs::path beginWithFile(const fs::path& name, std::string_view bytes);
    void end();

    // The tables of the run's folder that hold more records than the templates they were laid
    // from: what the run loaded into the report.
    int tablesFilled() const;

private:
    const fs::path& lay(std::size_t inputSize);
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The templates of a report of the kind (the quarterly ones with those of its form) laid into `dir`.
void layTemplates(ReportKind kind, const fs::path& dir);

// An empty Report.xml of the kind, for the issuer of the harnesses, that a harness saves a report into.
xml::Document newReportXml(ReportKind kind);

// Saves `doc` as the program saves Report.xml into `dir`: false when the save refused it (nothing
// unreadable is saved), a finding when what it saved does not read again.
bool savedReadsAgain(const xml::Document& doc, const fs::path& dir);

// A harness that loads a report tells the replay what its last input loaded (tables filled): a
// kept fixture named "loads-..." that loads nothing fails the replay.
extern "C" int VzFuzzLastInputLoaded();

} // namespace vz::fuzz
