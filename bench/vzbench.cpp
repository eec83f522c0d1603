// vzbench: how long a large quarterly report and a large annual report of the current edition take
// to create, save and rebuild from their Report.xml, next to what copying the same files (cp -r)
// and parsing the same XML (xmllint --noout) take on this machine. The program's own windows do the work, headless: the
// folder dialogs and the contents window are answered as a user would, message boxes through the
// message service's responder. Everything runs as a user of its own in the work folder.

#include "ReportGenerator.h"

#include "annual/current/uAZmist854.h"
#include "app/Application.h"
#include "app/uAnnualContents.h"
#include "app/uCreateCommands.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uQuarterContents.h"
#include "app/uReadFromXML.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"
#include "quarterly/uQZmist.h"

#include <QAbstractButton>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

const QString Code = u"12345678"_s;
const QString Year = u"2024"_s;
const QString Quarter = u"2"_s;

struct Options {
    qint64 size = 5 * 1000 * 1000;
    QString work; // empty: a temporary folder, removed afterwards
    int repeats = 3;
    bool quarterly = true, annual = true; // the report kinds run
    QString program = QStringLiteral(VZ_PROGRAM_DIR);
    QString data = QStringLiteral(VZ_DATA_DIR);
};

// The default work folder; static, so that it is removed on every way out, failures included.
std::unique_ptr<QTemporaryDir>& temporaryWork()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "vzbench: %s\n", text.toLocal8Bit().constData());
    std::exit(1);
}

// "5M", "100k", "250000": bytes (k and M are thousands and millions).
std::optional<qint64> parseSize(QString text)
{
    text = text.trimmed();
    qint64 unit = 1;
    if (text.endsWith(u'k', Qt::CaseInsensitive))
        unit = 1000;
    else if (text.endsWith(u'M', Qt::CaseInsensitive))
        unit = 1000 * 1000;
    if (unit > 1)
        text.chop(1);
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return qint64(n * double(unit));
}

Options parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Times the quarterly and the annual report's create, save and rebuild on a "
                                     u"large generated report, next to cp -r and xmllint --noout."_s);
    parser.addHelpOption();
    const QCommandLineOption size(u"size"_s, u"Size of the generated Report.xml (e.g. 5M, 100k). Default 5M."_s,
                                  u"bytes"_s);
    const QCommandLineOption work(u"work"_s, u"Work folder, kept afterwards. Default: a temporary folder, removed."_s,
                                  u"folder"_s);
    const QCommandLineOption repeats(u"repeats"_s, u"Runs of every step; the median is printed. Default 3."_s,
                                     u"n"_s);
    const QCommandLineOption program(u"program"_s, u"The program folder. Default: the build's."_s, u"folder"_s);
    const QCommandLineOption data(u"data"_s, u"The data/ folder of the sources. Default: this tree's."_s, u"folder"_s);
    const QCommandLineOption only(u"only"_s, u"Runs one report kind only: quarterly or annual."_s, u"kind"_s);
    parser.addOptions({size, work, repeats, program, data, only});
    parser.process(app);

    Options o;
    if (parser.isSet(size)) {
        const std::optional<qint64> bytes = parseSize(parser.value(size));
        if (!bytes)
            fail(u"--size: not a size: "_s + parser.value(size));
        o.size = *bytes;
    }
    if (parser.isSet(repeats)) {
        bool ok = false;
        o.repeats = parser.value(repeats).toInt(&ok);
        if (!ok || o.repeats < 1)
            fail(u"--repeats: not a positive number: "_s + parser.value(repeats));
    }
    if (parser.isSet(only)) {
        const QString kind = parser.value(only);
        if (kind != u"quarterly" && kind != u"annual")
            fail(u"--only: not quarterly or annual: "_s + kind);
        o.quarterly = kind == u"quarterly";
        o.annual = !o.quarterly;
    }
    if (parser.isSet(work))
        o.work = QDir(parser.value(work)).absolutePath();
    if (parser.isSet(program))
        o.program = QDir(parser.value(program)).absolutePath();
    if (parser.isSet(data))
        o.data = QDir(parser.value(data)).absolutePath();
    return o;
}

// The user of the run: data, settings and temporary files under `folder`.
void becomePrivateUser(const QString& folder)
{
    for (const auto& [variable, sub] : {std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                        std::pair{"TMPDIR", "tmp"}}) {
        const QString dir = folder + u'/' + QString::fromLatin1(sub);
        if (!QDir().mkpath(dir))
            fail(u"cannot make the folder "_s + dir);
        qputenv(variable, QFile::encodeName(dir));
    }
    settings::useFile(folder + u"/config/settings.ini"_s);
}

// The issuer in the register, its quarterly reports the last choice.
void registerIssuer()
{
    app::HandleDropIns();
    sql::Database db;
    db.open(files::toPath(Folders::GetReferenceDbPath()), settings::databasePassword());
    db.exec(u"insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"_s, {Code, u"ПрАТ Ясна Зоря"_s});
    db.exec(u"delete from LastOpened"_s);
    db.exec(u"insert into LastOpened (em_edrpou, r_type) values (?, 1)"_s, {Code});
    db.close();
}

// Hands the modal window that `match` accepts to `act` once it is the active one, polled from
// the event loop its exec() runs. `act` closes it. Given up after two minutes.
void whenModal(const QString& objectName, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(120 * 1000);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, objectName, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == objectName) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void click(QWidget* window, const QString& button)
{
    auto* b = window->findChild<QAbstractButton*>(button);
    if (!b)
        fail(window->objectName() + u" has no button "_s + button);
    b->click();
}

void chooseFolder(QWidget* dialog, const QString& folder)
{
    static_cast<FolderTreeDialog*>(dialog)->setSelectedFolder(folder);
    click(dialog, u"bOk"_s);
}

double seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

double timeCommand(const QString& program, const QStringList& arguments)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(600 * 1000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(program + u' ' + arguments.join(u' ') + u": "_s + QString::fromLocal8Bit(p.readAllStandardError()));
    return seconds(clock);
}

// Before a timed step: lets the program end what it does in the background (freeing the rows it
// let go), and puts what the run wrote outside its clocks (the copies of the baselines, the
// generated report) on disk, so that the step's own sync does not write it as well.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    ::sync();
}

struct FolderSize {
    qint64 bytes = 0;
    int files = 0;
};

FolderSize sizeOf(const QString& folder)
{
    FolderSize s;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        s.bytes += it.fileInfo().size();
        ++s.files;
    }
    return s;
}

struct Run {
    double create = 0, save = 0, rebuild = 0;
    double copyNew = 0, copySaved = 0, parse = 0;
    double dialog = 0; // of the save: the result-folder dialog
    bench::GeneratedReport report;
    FolderSize saved;
};

// The boxes of the run: kept, the contents window's close question answered "No", every other
// box its first button.
QList<msg::MessageRequest>& boxes()
{
    static QList<msg::MessageRequest> list;
    return list;
}

QString boxTexts()
{
    QStringList texts;
    for (const msg::MessageRequest& r : boxes())
        texts << r.text;
    return texts.join(u" | "_s);
}

void failOnBoxes(const QString& step)
{
    if (!boxes().isEmpty())
        fail(step + u": "_s + boxTexts());
}

// A report kind as the run drives it.
struct KindRun {
    QString name;     // in the run's failures
    QString contents; // the contents window's object name
    std::function<void(Selection&)> select;
    std::function<bench::GeneratedReport(const QString& work, const QString& data, qint64 size)> generate;
    std::function<void(const QString& work)> relay;
    // The contents built again over the rebuilt work folder, as the open command builds it.
    std::function<ContentsForm&()> reopen;
};

// Create: from the folder dialog's OK to the contents window on the screen. While it is open
// (its section windows live as long as it does), the report's rows and its Report.xml are made,
// the folder is laid afresh as one that came with its Report.xml only, and rebuilt. Save: the
// folder opened again, every line it enables ticked, "Зберегти звіт" into the result folder.
Run runOnce(app::TfMain& main, const Options& o, const QString& dir, const KindRun& kind)
{
    Run run;
    const QString parent = dir + u"/reports"_s;
    const QString result = dir + u"/saved"_s;
    if (!QDir().mkpath(parent) || !QDir().mkpath(result))
        fail(u"cannot make the folders in "_s + dir);

    Selection& s = Selection::instance();
    s.edrpou = Code;
    kind.select(s);
    app::FreeQuarterContentsWindows();
    boxes().clear();

    QElapsedTimer clock;
    bool shown = false;
    whenModal(u"fSetDir"_s, [&](QWidget* d) {
        // The folder is chosen as the user chooses it; the clock starts at OK.
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clock.start();
        click(d, u"bOk"_s);
    });
    whenModal(kind.contents, [&](QWidget* z) {
        run.create = seconds(clock);
        shown = true;
        try {
            failOnBoxes(kind.name + u" create"_s);
            const QString work = s.WorkDir;
            run.copyNew = timeCommand(u"cp"_s, {u"-r"_s, work, dir + u"/copy-new"_s});

            run.report = kind.generate(work, o.data, o.size);
            const QString source = dir + u"/source.xml"_s;
            if (!QFile::copy(QDir(work).filePath(u"Report.xml"_s), source))
                fail(u"cannot copy the generated Report.xml to "_s + source);
            run.parse = timeCommand(u"xmllint"_s, {u"--noout"_s, source});
            kind.relay(work);
            settle();

            clock.restart();
            app::ReadFromXML();
            run.rebuild = seconds(clock);
            failOnBoxes(kind.name + u" rebuild"_s);
        } catch (const std::exception& e) {
            fail(msg::errorText(e));
        }
        static_cast<QDialog*>(z)->reject();
    });
    app::create::bNewZvitClick(&main);
    if (!shown)
        fail(kind.name + u" create: the contents window did not show. "_s + boxTexts());

    ContentsForm& contents = kind.reopen();
    bool saved = false;
    whenModal(kind.contents, [&](QWidget* z) {
        auto* window = static_cast<ContentsForm*>(z);
        for (int line = 0; line < window->lineCount(); ++line)
            if (window->isLineEnabled(line))
                window->setTicked(line, true);
        whenModal(u"fSetResultDir"_s, [&](QWidget* d) { chooseFolder(d, result); });
        boxes().clear();
        // The window is on the screen, painted, before its button is clicked, as a user sees it:
        // its first paint is no part of the save.
        settle();
        clock.restart();
        click(window, u"bSaveResult"_s);
        run.save = seconds(clock);
        saved = window->Saved();
        // The folder dialog alone, as the save shows it: its part of the save's time.
        whenModal(u"fSetResultDir"_s, [&](QWidget* d) { chooseFolder(d, result); });
        settle();
        clock.restart();
        ChooseResultFolder(window);
        run.dialog = seconds(clock);
        window->reject();
    });
    contents.exec();
    if (!saved)
        fail(kind.name + u" save: the report was not saved. "_s + boxTexts());
    run.saved = sizeOf(result);
    run.copySaved = timeCommand(u"cp"_s, {u"-r"_s, result, dir + u"/copy-saved"_s});
    settle();
    return run;
}

// The quarterly report, every placement flagged.
const KindRun& quarterly()
{
    static const KindRun kind{
        .name = u"quarterly"_s,
        .contents = u"fQZmist"_s,
        .select =
            [](Selection& s) {
                s.reportType = rtQuarter;
                s.qZvitGod = Year;
                s.qZvitKv = Quarter;
                s.cons = false;
                s.qE_OZN = 0;
                s.qRozm_op = s.qRozm_io = s.qRozm_is = s.qRozm_fon = true;
            },
        .generate = bench::GenerateQuarterReport,
        .relay = bench::RelayQuarterTemplates,
        .reopen = []() -> ContentsForm& {
            app::FreeQuarterContentsWindows();
            Selection& s = Selection::instance();
            OpenReportFolders(dmQuarter(), s.WorkDir, false);
            TfQZmist& contents = app::CreateQuarterZmist(1, 1, 1, 1, s.qE_OZN, false);
            contents.SetKey(Code, Year.toInt(), Quarter.toInt());
            return contents;
        },
    };
    return kind;
}

// The annual report of the current edition, issuer type 0, every placement flagged.
const KindRun& annual()
{
    static const KindRun kind{
        .name = u"annual"_s,
        .contents = u"TfAZmist854"_s,
        .select =
            [](Selection& s) {
                s.reportType = rtAnnual;
                s.AnnualKind = 0;
                s.aZvitGod = Year;
                s.aE_type = 0;
                s.aE_OZN = 0;
                s.aRozm_io = s.aRozm_is = s.aRozm_fon = true;
            },
        .generate = bench::GenerateAnnualReport,
        .relay = bench::RelayAnnualTemplates,
        .reopen = []() -> ContentsForm& {
            Selection& s = Selection::instance();
            OpenReportFolders(dmAnnual(), s.WorkDir, true);
            TfAZmist854& contents = app::AnnualContents854Window();
            contents.SetAnnualKey(Code, Year.toInt());
            app::CreateAnnualZmist854(s.aE_type, s.aE_OZN, 1, 1, 1, false);
            return contents;
        },
    };
    return kind;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double medianOf(const std::vector<Run>& runs, double Run::*field)
{
    std::vector<double> v;
    for (const Run& r : runs)
        v.push_back(r.*field);
    return median(v);
}

double megabytes(qint64 bytes)
{
    return double(bytes) / 1e6;
}

void printQuarterly(const std::vector<Run>& runs, int repeats);
void printAnnual(const std::vector<Run>& annualRuns, int repeats);

} // namespace

int main(int argc, char** argv)
{
    // Only the benchmark's own lines are printed: the offscreen platform's notes are dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    const Options o = parseOptions(application);

    QString work = o.work;
    if (work.isEmpty()) {
        auto& temporary = temporaryWork();
        temporary = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/vzbench-XXXXXX"_s);
        if (!temporary->isValid())
            fail(u"cannot make a temporary folder in "_s + QDir::tempPath());
        work = temporary->path();
    } else if (!QDir().mkpath(work)) {
        fail(u"cannot make the work folder "_s + work);
    }

    std::vector<Run> runs, annualRuns;
    try {
        becomePrivateUser(work + u"/user"_s);
        paths::setProgramFolder(o.program);
        const msg::ResponderGuard responder([](const msg::MessageRequest& r) {
            if (r.text == u"Зберегти проміжну інформацію?"_s || r.text == u"Зберегти річну інформацію?"_s)
                return msg::Answer::No;
            // The save's question and its closing message are part of every save.
            if (!r.text.startsWith(u"УВАГА! Будуть збережені"_s) && r.text != u"Проміжну інформацію збережено"_s
                && r.text != u"Річну інформацію збережено"_s)
                boxes().append(r);
            return msg::answersOf(r.buttons).first();
        });
        registerIssuer();
        app::ProgramSession session;
        session.main().show();
        QCoreApplication::processEvents();
        for (int i = 1; o.quarterly && i <= o.repeats; ++i)
            runs.push_back(runOnce(session.main(), o, work + u"/run-"_s + QString::number(i), quarterly()));
        app::FreeQuarterContentsWindows();
        for (int i = 1; o.annual && i <= o.repeats; ++i)
            annualRuns.push_back(runOnce(session.main(), o, work + u"/annual-"_s + QString::number(i), annual()));
    } catch (const std::exception& e) {
        fail(msg::errorText(e));
    }

    if (o.quarterly)
        printQuarterly(runs, o.repeats);
    if (o.annual)
        printAnnual(annualRuns, o.repeats);
    std::fflush(stdout);
    return 0;
}

namespace {

void printQuarterly(const std::vector<Run>& runs, int repeats)
{
    const Run& first = runs.front();
    const double copyNew = medianOf(runs, &Run::copyNew);
    const double copySaved = medianOf(runs, &Run::copySaved);
    const double parse = medianOf(runs, &Run::parse);
    const double create = medianOf(runs, &Run::create);
    const double save = medianOf(runs, &Run::save);
    const double rebuild = medianOf(runs, &Run::rebuild);
    std::printf("vzbench: quarterly report of %s, quarter %s of %s; median of %d run(s)\n", qPrintable(Code),
          qPrintable(Quarter), qPrintable(Year), repeats);
    std::printf("Report.xml: %.2f MB, %d tables, %d rows; saved folder: %.2f MB in %d files\n",
          megabytes(first.report.xmlBytes), first.report.tables, first.report.rows, megabytes(first.saved.bytes),
          first.saved.files);
    std::printf("baselines: cp -r of the new folder %.3f s, cp -r of the saved folder %.3f s, xmllint --noout %.3f s\n",
          copyNew, copySaved, parse);
    std::printf("create: %.3f s, %.1f × cp -r (the new folder)\n", create, create / copyNew);
    std::printf("save: %.3f s, %.1f × cp -r (the saved folder); of it the folder dialog alone takes %.3f s\n", save,
                save / copySaved, medianOf(runs, &Run::dialog));
    std::printf("rebuild: %.3f s, %.1f × xmllint --noout (the same Report.xml)\n", rebuild, rebuild / parse);
}

void printAnnual(const std::vector<Run>& annualRuns, int repeats)
{

    const Run& annual = annualRuns.front();
    const double aCopyNew = medianOf(annualRuns, &Run::copyNew);
    const double aCopySaved = medianOf(annualRuns, &Run::copySaved);
    const double aParse = medianOf(annualRuns, &Run::parse);
    const double aCreate = medianOf(annualRuns, &Run::create);
    const double aSave = medianOf(annualRuns, &Run::save);
    const double aRebuild = medianOf(annualRuns, &Run::rebuild);
    std::printf("vzbench: annual report of %s for %s, every placement flagged; median of %d run(s)\n", qPrintable(Code),
                qPrintable(Year), repeats);
    std::printf("annual Report.xml: %.2f MB, %d tables, %d rows; saved folder: %.2f MB in %d files\n",
                megabytes(annual.report.xmlBytes), annual.report.tables, annual.report.rows,
                megabytes(annual.saved.bytes), annual.saved.files);
    std::printf("annual baselines: cp -r of the new folder %.3f s, cp -r of the saved folder %.3f s, xmllint --noout "
                "%.3f s\n",
                aCopyNew, aCopySaved, aParse);
    std::printf("annual create: %.3f s, %.1f × cp -r (the new folder)\n", aCreate, aCreate / aCopyNew);
    std::printf("annual save: %.3f s, %.1f × cp -r (the saved folder); of it the folder dialog alone takes %.3f s\n",
                aSave, aSave / aCopySaved, medianOf(annualRuns, &Run::dialog));
    std::printf("annual rebuild: %.3f s, %.1f × xmllint --noout (the same Report.xml)\n", aRebuild, aRebuild / aParse);
}

} // namespace
