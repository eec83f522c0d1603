/*
 * Sets the program up once per process, so that each input can be opened as a report in a folder
 * laid from templates. The constructor points the environment, the settings and Selection into the
 * sandbox and seals it. begin() and beginWithFile() both go through lay(), which copies the
 * templates and opens the data modules over the copy; end() hands the folder to the sandbox's
 * checks and removes it, so tablesFilled() has to be asked before that. The environment and
 * Selection are process-wide, so two readers would overwrite each other's state.
 */
#include "ReportSupport.h"

#include "app/RegisterSections.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/data/dmAnnual.h"
#include "framework/data/dmQuarter.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace vz::fuzz {

// Members are destroyed in reverse order, the sandbox last, so its folder is still there while the
// application shuts down.
struct ReportReaders::Impl {
    // The run folder is named after ReportCode and the period constants: the year for an annual
    // report, quarter and year for a quarterly one. A change to those constants has to be repeated
    // here.
    explicit Impl(ReportKind k) : kind(k), box(k == ReportKind::Annual ? "12345678_2024" : "12345678_3_2014") {}
    ReportKind kind;
    Sandbox box;
    fs::path templates;
    std::uintmax_t largestTemplate = 0;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<msg::ResponderGuard> answers;
};

ReportReaders::ReportReaders(int* argc, char*** argv, ReportKind kind) : d(std::make_unique<Impl>(kind))
{
    // A platform already set in the environment is kept, so a harness can also run with visible
    // windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const fs::path base = d->box.base();
    for (const char* sub : {"data", "config", "tmp", "templates"})
        fs::create_directories(base / sub);
    // These variables are set before the application is created and before any folder is looked
    // up, so that lookups land in the sandbox and not in the real user's folders.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((base / "data").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((base / "config").string()));
    // The sandbox read TMPDIR when `d` was built, so its own base folder lies under the earlier
    // value.
    qputenv("TMPDIR", QByteArray::fromStdString((base / "tmp").string()));
    d->app = std::make_unique<QApplication>(*argc, *argv);
    settings::useFile(files::fromPath(base / "config" / "settings.ini"));
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
    (void)paths::privateTempFolder(); // made once, as by any run of the program

    d->templates = base / "templates";
    const bool annual = kind == ReportKind::Annual;
    layTemplates(kind, d->templates);
    // lay() copies the templates with the file limit already in force, so the bound has to leave
    // room for the largest of them.
    for (const fs::directory_entry& e : fs::directory_iterator(d->templates))
        d->largestTemplate = std::max(d->largestTemplate, e.file_size());

    // Every section the program has, so that the readers reach the sections' own code rather than
    // stand-ins that keep whatever they are given.
    app::RegisterSections();
    d->modules = std::make_unique<DataModules>();
    // VZ_FUZZ_MESSAGES=1 shows each message the program gives, to look at what a harness reaches.
    const bool shown = qEnvironmentVariableIntValue("VZ_FUZZ_MESSAGES") == 1;
    // Nobody is there to press a button, so each message is answered with the first of the answers
    // its buttons allow.
    d->answers = std::make_unique<msg::ResponderGuard>([shown](const msg::MessageRequest& r) {
        if (shown)
            std::fprintf(stderr, "message: %s\n", r.text.toStdString().c_str());
        return msg::answersOf(r.buttons).first();
    });

    Selection& s = Selection::instance();
    s.reset();
    s.edrpou = ReportCode;
    s.reportType = annual ? rtAnnual : rtQuarter;
    s.qZvitGod = QString::number(QuarterlyYear);
    s.qZvitKv = QString::number(QuarterlyQuarter);
    s.aZvitGod = QString::number(AnnualYear);
    // Sealed last: the templates, settings and folders made above belong to the picture, and a run
    // that alters one of them is a finding.
    d->box.seal();
}

ReportReaders::~ReportReaders()
{
    // The modules go while the application still exists, and the settings leave the sandbox's file
    // before `d` takes its folder away.
    d->answers.reset();
    d->modules.reset();
    settings::useFile(QString());
}

const fs::path& ReportReaders::begin(std::string_view reportXml)
{
    const fs::path& dir = lay(reportXml.size());
    writeFile(dir / "Report.xml", reportXml);
    return dir;
}

fs::path ReportReaders::beginWithFile(const fs::path& name, std::string_view bytes)
{
    // `name` must be relative, since joining an absolute path would drop the run folder. It may
    // contain subfolders, which are created next.
    const fs::path file = lay(bytes.size()) / name;
    fs::create_directories(file.parent_path());
    writeFile(file, bytes);
    return file;
}

const fs::path& ReportReaders::lay(std::size_t inputSize)
{
    // The bound holds for each file, not for their sum. With a largest template of 50000 bytes and
    // an input of 2000, it is 50000 + 1048576 + 2048000 = 3146576 bytes.
    const fs::path& dir = d->box.begin(d->largestTemplate + 1024 * 1024 + 1024 * std::uintmax_t(inputSize));
    // libFuzzer's timeout alarm can break off the copy's system calls; the copy is simply done again.
    for (int attempt = 0;; ++attempt) {
        std::error_code ec;
        // overwrite_existing lets a repeated attempt pass over the files that the broken-off one
        // already laid.
        fs::copy(d->templates, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec)
            break;
        // Attempts count from 0, so an interrupted copy gets eleven tries; any other error is
        // thrown at once.
        if (ec != std::errc::interrupted || attempt == 10)
            throw fs::filesystem_error("copying the laid templates", d->templates, dir, ec);
    }
    Selection::instance().WorkDir = files::fromPath(dir);
    // The report's module and the statements' modules over the folder, as opening a report sets them.
    if (d->kind == ReportKind::Annual)
        OpenReportFolders(dmAnnual(), files::fromPath(dir), true);
    else
        OpenReportFolders(dmQuarter(), files::fromPath(dir), false);
    return dir;
}

void ReportReaders::end()
{
    d->box.end();
}

namespace {

// The records a dBase table's header counts; -1 for a file too short to be one.
long long recordsOf(const fs::path& table)
{
    std::ifstream in(table, std::ios::binary);
    unsigned char header[8] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return -1;
    // The count is little-endian in bytes 4 to 7: 2C 01 00 00 gives 300. The top byte is widened
    // before its shift, so a count of 2^31 or more does not turn negative.
    return header[4] | header[5] << 8 | header[6] << 16 | static_cast<long long>(header[7]) << 24;
}

} // namespace

int ReportReaders::tablesFilled() const
{
    int filled = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(d->box.run(), ec); !ec && it != fs::end(it); it.increment(ec)) {
        const fs::path& file = it->path();
        // A save's or a rebuild's stage is not the report's.
        if (file.filename().string().starts_with('.')) {
            // For a folder whose name starts with a dot this skips its contents as well; for a
            // file it has no effect.
            it.disable_recursion_pending();
            continue;
        }
        std::string ext = file.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext != ".dbf")
            continue;
        const fs::path laid = d->templates / file.lexically_relative(d->box.run());
        const long long records = recordsOf(file);
        // A table laid with 2 records counts from 3 on, one without a template from 1 on. The
        // floor of 0 means a file too short for a header (-1) never counts, on either side.
        if (records > std::max(0LL, fs::exists(laid) ? recordsOf(laid) : 0LL))
            ++filled;
    }
    return filled;
}

void layTemplates(ReportKind kind, const fs::path& dir)
{
    const QStringList folders = kind == ReportKind::Annual
                                    ? QStringList{QStringLiteral("Annual/854")}
                                    : QStringList{QStringLiteral("Quarter"), QStringLiteral("Quarter/854")};
    for (const QString& folder : folders)
        catalog::copyTemplates(VZ_PROGRAM_DIR, folder, dir);
}

xml::Document newReportXml(ReportKind kind)
{
    xml::Document doc = xml::Document::create(QStringLiteral("z:root"));
    xml::Element root = doc.documentElement();
    root.setAttribute(QStringLiteral("xmlns:z"), kind == ReportKind::Annual
                                                     ? settings::schemaNamespace(QStringLiteral("YearEmEs"))
                                                     : settings::regulatorNamespace());
    root.setAttribute(QStringLiteral("D_EDRPOU"), ReportCode);
    return doc;
}

bool savedReadsAgain(const xml::Document& doc, const fs::path& dir)
{
    try {
        SaveReportXml(doc, files::fromPath(dir));
    } catch (const PlatformError&) {
        return false;
    }
    // The same exception means different things in the two blocks: a refusal to save is an
    // acceptable answer, but failing to load what was just saved is a finding.
    try {
        (void)xml::Document::load(dir / "Report.xml");
    } catch (const PlatformError& e) {
        finding("the saved Report.xml does not read again: " + e.message().toStdString());
    }
    return true;
}

} // namespace vz::fuzz
