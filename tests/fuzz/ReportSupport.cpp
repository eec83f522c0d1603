#include "ReportSupport.h"

#include "framework/DataModules.h"
#include "framework/MessageBoxes.h"
#include "framework/Selection.h"
#include "framework/dmQuarter.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QApplication>

#include <algorithm>

namespace vz::fuzz {

struct ReportReaders::Impl {
    Sandbox box{"12345678_3_2014"};
    fs::path templates;
    std::uintmax_t largestTemplate = 0;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<msg::ResponderGuard> answers;
};

ReportReaders::ReportReaders(int* argc, char*** argv) : d(std::make_unique<Impl>())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const fs::path base = d->box.base();
    for (const char* sub : {"data", "config", "tmp", "templates"})
        fs::create_directories(base / sub);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((base / "data").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((base / "config").string()));
    qputenv("TMPDIR", QByteArray::fromStdString((base / "tmp").string()));
    d->app = std::make_unique<QApplication>(*argc, *argv);
    settings::useFile(files::fromPath(base / "config" / "settings.ini"));
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
    (void)paths::privateTempFolder(); // made once, as by any run of the program

    d->templates = base / "templates";
    catalog::copyTemplates(VZ_PROGRAM_DIR, QStringLiteral("Quarter"), d->templates);
    catalog::copyTemplates(VZ_PROGRAM_DIR, QStringLiteral("Quarter/854"), d->templates);
    for (const fs::directory_entry& e : fs::directory_iterator(d->templates))
        d->largestTemplate = std::max(d->largestTemplate, e.file_size());

    d->modules = std::make_unique<DataModules>();
    d->answers = std::make_unique<msg::ResponderGuard>(
        [](const msg::MessageRequest& r) { return msg::answersOf(r.buttons).first(); });

    Selection& s = Selection::instance();
    s.reset();
    s.edrpou = ReportCode;
    s.reportType = rtQuarter;
    s.qZvitGod = QStringLiteral("2014");
    s.qZvitKv = QStringLiteral("3");
    d->box.seal();
}

ReportReaders::~ReportReaders()
{
    d->answers.reset();
    d->modules.reset();
    settings::useFile(QString());
}

const fs::path& ReportReaders::begin(std::string_view reportXml)
{
    const fs::path& dir = d->box.begin(d->largestTemplate + 1024 * 1024 + 1024 * std::uintmax_t(reportXml.size()));
    // libFuzzer's timeout alarm can break off the copy's system calls; the copy is simply done again.
    for (int attempt = 0;; ++attempt) {
        std::error_code ec;
        fs::copy(d->templates, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec)
            break;
        if (ec != std::errc::interrupted || attempt == 10)
            throw fs::filesystem_error("copying the laid templates", d->templates, dir, ec);
    }
    writeFile(dir / "Report.xml", reportXml);
    Selection::instance().WorkDir = files::fromPath(dir);
    dmQuarter().openReportFolder(dir);
    return dir;
}

void ReportReaders::end()
{
    d->box.end();
}

} // namespace vz::fuzz
