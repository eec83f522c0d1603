#include "quarterly/uQFromOldZvit.h"

#include "framework/contents/EarlierCopy.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/contents/ReportSchemes.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/contents/uQTitlist.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"
#include "quarterly/uQZmist854Cons.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const QString kNoTitlist =
    u"У вказаній директорії немає файлу TITLIST.DBF або Report.xml. Завантажити цей звіт неможливо"_s;
const QString kNoZmistDbf = u"У вказаній директорії немає файлу ZMIST.DBF. Завантажити цей звіт неможливо"_s;
const QString kNoZmistDbt = u"У вказаній директорії немає файлу ZMIST.DBT. Завантажити цей звіт неможливо"_s;
// r_o_type of a consolidated interim report's register row.
const QString ConsolidatedOType = u"pr"_s;

// How the earlier report's issuer code is named when it is another issuer's.
QString codeName(bool consolidated)
{
    return consolidated ? u"ідентифікаційний код"_s : u"код за ЄДРПОУ"_s;
}

// The tables of an earlier report kept only as its Report.xml, rebuilt in a copy of the run's own
// (the chosen folder and the work folder are left as they are): the copy's folder, or none when a
// check stopped it.
std::optional<QString> rebuildEarlier(ContentsForm& window, const QString& chosen, bool consolidated)
{
    const std::optional<LaidEarlierCopy> copy =
        LayEarlierCopy(&window, chosen, window.Edrpou, {u"Quarter"_s, u"Quarter/854"_s}, codeName(consolidated));
    if (!copy)
        return std::nullopt;
    if (!QFromOldZvit::LoadOldQZvitFromXML(copy->folder, window.Edrpou, copy->fileIssuer, copy->file, &window))
        return std::nullopt;
    DropUnfilledTables(copy->folder);
    return copy->folder;
}

// The earlier report chosen for a carry-over into `window` checked and opened: its folder (a
// rebuilt copy of one kept only as its Report.xml, removed once the carry-over is over), or
// nothing when a check stopped it. The consolidated report needs no contents table in the earlier
// folder and only its statement type from the earlier title.
std::optional<QString> openEarlier(ContentsForm& window, const QString& chosen, bool consolidated)
{
    Selection& s = Selection::instance();
    const QString workDir = s.WorkDir;
    QString oldDir = chosen;
    // The issuer of a file rebuilt has been asked about already.
    bool issuerSettled = false;

    if (!EarlierFolderHolds(oldDir, u"titlist.dbf"_s)) {
        if (!EarlierFolderHolds(oldDir, u"Report.xml"_s)) {
            msg::warning(&window, kNoTitlist, msg::Buttons::Yes);
            return std::nullopt;
        }
        const std::optional<QString> rebuilt = rebuildEarlier(window, chosen, consolidated);
        if (!rebuilt)
            return std::nullopt;
        oldDir = *rebuilt;
        issuerSettled = true;
        s.OldWorkDir = oldDir;
    }

    if (!consolidated) {
        if (!EarlierFolderHolds(oldDir, u"zmist.dbf"_s)) {
            msg::warning(&window, kNoZmistDbf, msg::Buttons::Yes);
            return std::nullopt;
        }
        if (!EarlierFolderHolds(oldDir, u"zmist.dbt"_s)) {
            msg::warning(&window, kNoZmistDbt, msg::Buttons::Yes);
            return std::nullopt;
        }
    }
    Folders::RepairDbfCodepage(oldDir);

    TdmQuarter& dm = dmQuarter();
    dm.openOldReportFolder(files::toPath(oldDir));
    data::DataSet& oldTitle = *dm.adodsOldTitlist;
    oldTitle.open();
    if (!consolidated)
        dm.adodsOldZmist->open();

    const std::optional<QString> oldCode = EarlierTitleIssuer(&window, oldTitle);
    if (!oldCode)
        return std::nullopt;
    if (*oldCode != window.Edrpou.trimmed() && !issuerSettled
        && !OtherIssuerTaken(&window, *oldCode, codeName(consolidated)))
        return std::nullopt;
    // An earlier title without these fields is no quarterly title: stop before any section.
    if (!consolidated)
        for (const QString& f : {u"Rozm_op"_s, u"Rozm_io"_s, u"Rozm_is"_s, u"Rozm_fon"_s})
            oldTitle.fieldByName(f);
    if (GetEOznFromXML(workDir) == -1)
        oldTitle.fieldByName(u"e_ozn"_s);
    return oldDir;
}

// The earlier contents table's note into the open report's, before the sections carry over; the
// title page is ticked.
void carryNote(ContentsForm& window)
{
    TdmQuarter& dm = dmQuarter();
    data::DataSet& oldZmist = *dm.adodsOldZmist;
    window.setTicked(0, true);
    // The XML of a current report carries no contents table, so its note may have no row to come from.
    if (!oldZmist.isEmpty()) {
        data::DataSet& zmist = *dm.adodsZmist;
        if (!zmist.isActive())
            zmist.open();
        if (zmist.isEmpty())
            zmist.append();
        else if (zmist.state() == data::DataSet::State::Browse)
            zmist.edit();
        zmist.setValue(u"prim"_s, oldZmist.value(u"prim"_s));
        zmist.post();
    }
}

} // namespace

QuarterPeriod QFromOldZvit::EarlierQuarter(int year, int quarter)
{
    if (quarter <= 1)
        return {year - 1, 4};
    return {year, quarter - 1};
}

QString QFromOldZvit::RegisteredFolder(const QString& edrpou, int year, int quarter, bool consolidated)
{
    // The ordinary and the consolidated report of a quarter have register rows of their own.
    const QString kind = consolidated ? u"r_o_type = ?"_s : u"(r_o_type is null or r_o_type <> ?)"_s;
    const sql::QueryResult r = dmGeneral().ADOCommand1->query(
        u"select r_path from Report where r_type = ? and r_edrpou = ? and r_zvit_god = ? and r_zvit_kv = ? and "_s
            + kind,
        {int(rtQuarter), edrpou, year, quarter, ConsolidatedOType});
    if (r.rows.isEmpty() || r.rows.first().isEmpty())
        return {};
    return r.rows.first().first().toString();
}

bool QFromOldZvit::LoadOldQZvitFromXML(const QString& folder)
{
    return LoadOldQZvitFromXML(folder, Selection::instance().edrpou);
}

bool QFromOldZvit::LoadOldQZvitFromXML(const QString& folder, const QString& edrpou, const QString& fileIssuer,
                                       const QString& shownFile, const ContentsForm* window)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    if (!file)
        return false;
    const xml::Document doc = xml::Document::load(*file);
    const xml::Element root = doc.documentElement();

    const bool consolidated = DataModules::exist() && dmQuarter().IsConsolidated;
    const QString ns = settings::schemaNamespace(SchemeName(consolidated ? skQuarterCons : skQuarter));
    if (const std::optional<QString> refusal = ReportXmlRefusal(root, ns, fileIssuer.isEmpty() ? edrpou : fileIssuer)) {
        msg::warning(*refusal, msg::Buttons::Ok);
        return false;
    }

    // The rows take the key of the open report's issuer and of the period that STD starts.
    const Selection& s = Selection::instance();
    QuarterPeriod period = EarlierQuarter(s.quarterlyYear(), s.quarter());
    const QString std_ = root.attributeValue(u"STD"_s);
    bool yearOk = false;
    const int stdYear = std_.left(4).toInt(&yearOk);
    const int stdQuarter = xmlreadnames::QuarterOfStd(std_);
    if (yearOk && stdQuarter > 0)
        period = {stdYear, stdQuarter};
    TfQTitlist reader;
    reader.SetKey(edrpou, period.year, period.quarter);

    // Every element is judged by its name before anything is read. The statements wrappers of
    // both editions are walked, their statements read into the statements' tables.
    struct Job {
        QString elementName;
        QString key;
        QString table; // a statement's table; empty for a section table
        QString wrapper;
    };
    QList<Job> jobs;
    QStringList skipped;
    const QStringList wrappers = StatementsWrapperKeys();
    for (const xml::Element& child : root.children()) {
        const QString name = xmlreadnames::XmlTableKey(child.qualifiedName());
        // A prefix bound elsewhere names no table of the report.
        if (!InReportNamespace(child)) {
            skipped << child.qualifiedName();
            continue;
        }
        if (!wrappers.contains(name)) {
            if (files::isPlainFileName(xmlreadnames::MapTableName(name)))
                jobs << Job{child.qualifiedName(), name, {}, {}};
            else
                skipped << child.qualifiedName();
            continue;
        }
        for (const xml::Element& statement : child.children()) {
            if (!InReportNamespace(statement)) {
                skipped << statement.qualifiedName();
                continue;
            }
            const QString key = xmlreadnames::XmlTableKey(statement.qualifiedName());
            for (const QString& table : xmlreadnames::StatementTables(key)) {
                if (files::isPlainFileName(table))
                    jobs << Job{statement.qualifiedName(), key, table, child.qualifiedName()};
                else
                    skipped << statement.qualifiedName();
            }
        }
    }

    const QString shown = shownFile.isEmpty() ? files::fromPath(*file) : shownFile;
    const bool read = ReadReportXmlWhole(folder, shown, [&](const QString& copies, QString& current) {
        for (const Job& job : jobs) {
            current = job.elementName;
            if (window)
                current =
                    ElementInSection(current,
                                     job.table.isEmpty() ? window->sectionOfTable(xmlreadnames::MapTableName(job.key))
                                                         : window->statementsSection());
            if (job.table.isEmpty())
                reader.ReadFromXMLTable(doc, job.key, copies);
            else
                reader.ReadFzFromXMLTable(doc, job.key, job.table, job.wrapper, copies);
        }
    });
    if (!read)
        return false;
    if (!skipped.isEmpty())
        msg::warning(SkippedElementsText(skipped));
    return true;
}

contents::EarlierReport QFromOldZvit::Earlier(bool consolidated)
{
    contents::EarlierReport how{
        .proposedFolder =
            [consolidated](const ContentsForm& window) {
                const QuarterPeriod earlier = EarlierQuarter(window.ZvitGod, window.ZvitKv);
                return RegisteredFolder(window.Edrpou, earlier.year, earlier.quarter, consolidated);
            },
        .prepare = [consolidated](ContentsForm& window,
                                  const QString& chosen) { return openEarlier(window, chosen, consolidated); },
    };
    // The consolidated report: both entries load what the earlier report holds; nothing is ticked.
    if (!consolidated)
        how.before = [](ContentsForm& window, const QString&) { carryNote(window); };
    return how;
}

void QFromOldZvit::bFromOldZvitClick(TfQZmist& window)
{
    window.CarryOverFromEarlier();
}

void QFromOldZvit::bFromOldZvitConsClick(TfQZmist854Cons& window)
{
    window.CarryOverFromEarlier();
}

void QFromOldZvit::install()
{
    TfQZmist::setFromOldZvitHandler([](TfQZmist& window) { bFromOldZvitClick(window); });
    TfQZmist854Cons::setFromOldZvitHandler([](TfQZmist854Cons& window) { bFromOldZvitConsClick(window); });
}

} // namespace vz
