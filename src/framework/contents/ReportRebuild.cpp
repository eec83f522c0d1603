#include "framework/contents/ReportRebuild.h"

#include "framework/contents/ReportSchemes.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/XmlTables.h"
#include "framework/widgets/uProgressBar.h"
#include "framework/contents/uQTitlist.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// What the rebuild does with one table element (a statements wrapper gives one per target table).
struct Job {
    enum Kind { Skip, Table, Statement, Contents, OwnReader } kind = Skip;
    QString elementName{}; // as written in the file, for the messages
    QString table{};       // the table key, or a statement element's key
    QString target{};      // a statement's table
    QString wrapper{};
    xml::Element element{};
    tBaseForm* reader = nullptr;
};

// The walk of the document element, decided from the names alone.
QList<Job> plan(const xml::Element& root, const ReportRebuild& how)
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

        if (how.statementsWrappers.contains(table)) {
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

        if (table == u"TOC" && how.readContents) {
            Job job{Job::Contents, name, table};
            job.element = element;
            jobs << job;
            continue;
        }

        // A section that is not built yet has its table refilled as any other table.
        if (tBaseForm* own = how.ownReader ? how.ownReader(table) : nullptr; own && !qobject_cast<TStubSection*>(own)) {
            Job job{Job::OwnReader, name, table};
            job.reader = own;
            jobs << job;
            continue;
        }

        jobs << Job{files::isPlainFileName(table) ? Job::Table : Job::Skip, name, table};
    }
    return jobs;
}

} // namespace

bool RebuildReportFolder(const QString& dir, const ReportRebuild& how)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(dir), u"Report.xml"_s);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec))
        return true;
    const xml::Document doc = xml::Document::load(*file);
    // The readers serve the quarterly and the annual reports only.
    const int reportType = Selection::instance().reportType;
    if (reportType != rtQuarter && reportType != rtAnnual)
        return true;

    const xml::Element root = doc.documentElement();
    // A file of another schema is refused in the words of the report being loaded.
    if (const std::optional<QString> refusal =
            ReportXmlRefusal(root, how.ns, how.fileIssuer.isEmpty() ? how.edrpou : how.fileIssuer,
                             how.quarter == 0 ? OtherSchemeText(skAnnual) : WrongSchemaText())) {
        msg::warning(*refusal, msg::Buttons::Ok);
        return false;
    }

    // Every element is judged by its name before anything is read.
    const QList<Job> jobs = plan(root, how);
    QStringList skipped;
    for (const Job& job : jobs)
        if (job.kind == Job::Skip)
            skipped << job.elementName;

    std::unique_ptr<TfQTitlist> own;
    TfQTitlist* reader = how.reader ? how.reader() : nullptr;
    if (!reader) {
        own = std::make_unique<TfQTitlist>();
        reader = own.get();
    }
    reader->SetKey(how.edrpou, how.year, how.quarter);
    xml::Element toc;
    const auto readJobs = [&](const QString& copies, QString& current) {
        for (const Job& job : jobs) {
            ProgressRun::step();
            current = job.elementName;
            const QString table = job.kind == Job::Statement ? job.target : xmlreadnames::MapTableName(job.table);
            const QString section = job.kind == Job::Statement ? how.statementsSection
                : how.sectionOf && job.kind != Job::Skip    ? how.sectionOf(table)
                                                            : QString();
            current = ElementInSection(current, section);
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
                if (how.checkContents)
                    how.checkContents(job.element);
                toc = job.element;
                break;
            case Job::OwnReader:
                job.reader->ReadFromXMLTable(doc, job.table, copies);
                break;
            }
        }
    };
    try {
        // A step an element; gone before any message.
        ProgressRun run(u"Виконується завантаження даних"_s, int(jobs.size()));
        ReadReportXmlWhole(dir, how.shownFile.isEmpty() ? files::fromPath(*file) : how.shownFile, readJobs);
    } catch (const PlatformError& e) {
        msg::error(e.message());
        return false;
    }
    if (toc)
        how.readContents(toc);

    if (!skipped.isEmpty())
        msg::warning(SkippedElementsText(skipped));
    return true;
}

} // namespace vz
