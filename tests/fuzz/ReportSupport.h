#pragma once
// The program's state for the Report.xml readers, made once per process: an application on the
// offscreen platform, a user of its own (settings, data and temporary folders in the sandbox), the
// build's program folder, the data modules, and the quarterly templates laid once to be copied
// into every run's report folder.

#include "FuzzSupport.h"

#include <QString>
#include <memory>
#include <string_view>

namespace vz::fuzz {

inline const QString ReportCode = QStringLiteral("12345678");

class ReportReaders {
public:
    ReportReaders(int* argc, char*** argv);
    ~ReportReaders();

    // A fresh report folder: the quarterly templates and `reportXml` as its Report.xml; the
    // selection and the quarterly module point at it. The file bound allows a record of the
    // widest table for every few bytes of the input.
    const fs::path& begin(std::string_view reportXml);
    void end();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vz::fuzz
