#include "app/uReadFromXML.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uQuarterContents.h"
#include "framework/DataModules.h"
#include "framework/MessageBoxes.h"
#include "framework/ReportSchemes.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQTitlist.h"
#include "quarterly/uQZmist.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

const QString kReportXml = u"Report.xml"_s;

// The older reports' wrapper, read back though no report kind writes it any more.
const char* const kOlderWrapperKey = "Z:FIN";

QPointer<tBaseForm> g_fAGarfin;

struct ReportKey {
    QString edrpou;
    int year = 0;
    int quarter = 0;
    QString ns; // the schema namespace of the report kind
};

QString schemaOf(int scheme)
{
    return settings::schemaNamespace(SchemeName(scheme));
}

// The program's title window, made when the program has none; without a running program, one for
// this rebuild only.
class TitleReader {
public:
    TitleReader()
    {
        if (ProgramSession* session = ProgramSession::current()) {
            std::unique_ptr<tBaseForm>& slot = session->windows().fQTitlist;
            if (!qobject_cast<TfQTitlist*>(slot.get()))
                slot.reset(new TfQTitlist);
            reader_ = static_cast<TfQTitlist*>(slot.get());
        } else {
            own_ = std::make_unique<TfQTitlist>();
            reader_ = own_.get();
        }
    }
    TfQTitlist& operator*() const { return *reader_; }
    TfQTitlist* operator->() const { return reader_; }

private:
    std::unique_ptr<TfQTitlist> own_;
    TfQTitlist* reader_ = nullptr;
};

// The key of the report being rebuilt: that of the contents window being built, else the main
// window's choices.
ReportKey rebuildKey(int reportType)
{
    const Selection& s = Selection::instance();
    if (reportType == rtQuarter) {
        const bool consolidated = DataModules::exist() && dmQuarter().IsConsolidated;
        const QString ns = schemaOf(consolidated ? skQuarterCons : skQuarter);
        const tBaseForm* contents = consolidated ? app::fQZmist854Cons() : static_cast<tBaseForm*>(fQZmist());
        if (contents && contents->ZvitGod != 0)
            return {contents->Edrpou, contents->ZvitGod, contents->ZvitKv, ns};
        return {s.edrpou, s.quarterlyYear(), s.quarter(), ns};
    }
    if (reportType == rtAnnual) {
        // The contents window of the report's edition is the one being built.
        ProgramSession* session = ProgramSession::current();
        const tBaseForm* contents = !session   ? nullptr
            : s.annualYear() >= NewEditionYear ? session->windows().fAZmist854.get()
                                               : session->windows().fAZmist.get();
        if (contents && contents->ZvitGod != 0)
            return {contents->Edrpou, contents->ZvitGod, 0, schemaOf(skAnnual)};
        return {s.edrpou, s.annualYear(), 0, schemaOf(skAnnual)};
    }
    return {s.edrpou, 0, 0, {}};
}

tBaseForm* quarterlyGuarantor()
{
    const int entry = GetTocIndex(u"GARFIN"_s);
    const int slot = entry + 1;
    return entry >= 0 && slot < QuarterFormsCount ? QuarterForms[slot].data() : nullptr;
}

// Owned by the main window; without one it lives until the application quits.
tBaseForm& annualGuarantor()
{
    if (!g_fAGarfin) {
        g_fAGarfin = createSection(u"TfAGarfin"_s, fMain());
        if (!fMain() && qApp)
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_fAGarfin.data(), &QObject::deleteLater);
    }
    return *g_fAGarfin;
}

// What the rebuild does with one table element (a statements wrapper gives one per target table).
struct Job {
    enum Kind { Skip, Table, Statement, Contents, Guarantor } kind = Skip;
    QString elementName{}; // as written in the file, for the messages
    QString table{};       // the table key, or a statement element's key
    QString target{};      // a statement's table
    QString wrapper{};
    xml::Element element{};
    tBaseForm* guarantor = nullptr;
};

// The walk of the document element, decided from the names alone.
QList<Job> plan(const xml::Element& root, int reportType, const ReportKey& key)
{
    QList<Job> jobs;
    for (const xml::Element& element : root.children()) {
        const QString name = element.qualifiedName();
        const QString table = xmlreadnames::XmlTableKey(name);
        if (table == u"TITLIST" || table == u"ZMIST")
            continue;
        // A prefix bound elsewhere names no table of the report.
        if (!InReportNamespace(element)) {
            jobs << Job{Job::Skip, name, table};
            continue;
        }

        if (IsStatementsWrapper(table)) {
            for (const xml::Element& child : element.children()) {
                if (!InReportNamespace(child)) {
                    jobs << Job{Job::Skip, child.qualifiedName(), {}};
                    continue;
                }
                const QString childKey = xmlreadnames::XmlTableKey(child.qualifiedName());
                for (const QString& target : xmlreadnames::StatementTables(childKey)) {
                    Job job{Job::Statement, child.qualifiedName(), childKey, target, name};
                    if (!files::isPlainFileName(target))
                        job.kind = Job::Skip;
                    jobs << job;
                }
            }
            continue;
        }

        if (table == u"TOC" && reportType == rtQuarter && fQZmist() && fQZmist()->ZvitGod >= NewEditionYear2) {
            Job job{Job::Contents, name, table};
            job.element = element;
            jobs << job;
            continue;
        }

        // A guarantor section that is not built yet has its table refilled as any other table.
        tBaseForm* garfin = nullptr;
        if (table == u"GARFIN" && reportType == rtQuarter)
            garfin = quarterlyGuarantor();
        if (table == u"GARFIN" && reportType == rtAnnual) {
            garfin = &annualGuarantor();
            garfin->SetAnnualKey(key.edrpou, key.year);
        }
        if (garfin && !qobject_cast<TStubSection*>(garfin)) {
            Job job{Job::Guarantor, name, table};
            job.guarantor = garfin;
            jobs << job;
            continue;
        }

        jobs << Job{files::isPlainFileName(table) ? Job::Table : Job::Skip, name, table};
    }
    return jobs;
}

} // namespace

bool ReadTableFromReportXml(const QString& table, const QString& folder, const QString& edrpou, int year,
                            int quarter)
{
    TitleReader reader;
    reader->SetKey(edrpou, year, quarter);
    return reader->ReadFromXMLTable(table, folder);
}

bool IsStatementsWrapper(const QString& key)
{
    if (key == QLatin1String(kOlderWrapperKey))
        return true;
    // The wrappers the statement sets write, one per statement type.
    for (int type = 0; !FinzvitWrapperElement(type).isEmpty(); ++type)
        if (key == FinzvitWrapperElement(type).toUpper())
            return true;
    return false;
}

QString SkippedElementsText(const QStringList& elementNames)
{
    return vz::SkippedElementsText(elementNames);
}

tBaseForm* fAGarfin()
{
    return g_fAGarfin.data();
}

bool ReadFromXML()
{
    const Selection& s = Selection::instance();
    const QString dir = s.WorkDir;
    const int reportType = s.reportType;
    const std::optional<files::Path> file = files::findEntry(files::toPath(dir), kReportXml);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec))
        return true;
    const xml::Document doc = xml::Document::load(*file);
    // The readers serve the quarterly and the annual reports only.
    if (reportType != rtQuarter && reportType != rtAnnual)
        return true;

    const ReportKey key = rebuildKey(reportType);
    const xml::Element root = doc.documentElement();
    if (const std::optional<QString> refusal = ReportXmlRefusal(root, key.ns, key.edrpou)) {
        msg::warning(*refusal, msg::Buttons::Ok);
        return false;
    }

    // Every element is judged by its name before anything is read.
    const QList<Job> jobs = plan(root, reportType, key);
    QStringList skipped;
    for (const Job& job : jobs)
        if (job.kind == Job::Skip)
            skipped << job.elementName;

    TitleReader reader;
    reader->SetKey(key.edrpou, key.year, key.quarter);
    xml::Element toc;
    const auto readJobs = [&](const QString& copies, QString& current) {
        for (const Job& job : jobs) {
            current = job.elementName;
            switch (job.kind) {
            case Job::Skip:
                break;
            case Job::Table:
                reader->ReadFromXMLTable(doc, job.table, copies);
                break;
            case Job::Statement:
                reader->ReadFzFromXMLTable(doc, job.table, job.target, job.wrapper, copies);
                break;
            case Job::Contents:
                // Written into the contents record once every table went in.
                TfQZmist::CheckXMLRows(job.element);
                toc = job.element;
                break;
            case Job::Guarantor:
                job.guarantor->ReadFromXMLTable(doc, job.table, copies);
                break;
            }
        }
    };
    try {
        ReadReportXmlWhole(dir, files::fromPath(*file), readJobs);
    } catch (const PlatformError& e) {
        msg::error(e.message());
        return false;
    }
    if (toc)
        fQZmist()->ReadFromXML(toc);

    if (!skipped.isEmpty())
        msg::warning(SkippedElementsText(skipped));
    return true;
}

} // namespace vz::app
