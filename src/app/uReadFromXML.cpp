/*
 * Refills the tables of the open report folder from its Report.xml. ReadFromXML hands a quarterly
 * report with a living contents window to that window; otherwise it fills a ReportRebuild with the
 * schema namespace, the issuer key, the readers and the wrapper keys and passes it to
 * RebuildReportFolder. Both routes read tables through a title window, which a running session
 * keeps in its slot and which is a temporary one without a session. The annual guarantor section
 * is kept in g_fAGarfin and gets its key anew at each request.
 */
#include "app/uReadFromXML.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uQuarterContents.h"
#include "framework/contents/ContentsForm.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/contents/ReportRebuild.h"
#include "framework/contents/ReportSchemes.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/contents/uQTitlist.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

// A QPointer turns null by itself when the section is destroyed, so annualGuarantor() then makes a
// new one instead of using a dead pointer.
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
            // The slot is held by reference, so a new window stays with the session after this
            // reader is gone. The cast gives null both for an empty slot and for a form of another
            // class; either one is replaced.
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

// The program's title window as a rebuild's reader, made only once the document is accepted.
class LazyTitleReader {
public:
    // The returned function keeps a pointer to this object, so the object must outlive it and stay
    // in place. The first call makes the reader, later calls return the same window.
    std::function<TfQTitlist*()> get()
    {
        return [this]() -> TfQTitlist* {
            if (!reader_)
                reader_.emplace();
            return &**reader_;
        };
    }

private:
    std::optional<TitleReader> reader_;
};

// The key of a report rebuilt without its contents window: the older annual contents window's, else
// the main window's choices.
ReportKey rebuildKey(int reportType)
{
    const Selection& s = Selection::instance();
    if (reportType == rtQuarter) {
        const bool consolidated = DataModules::exist() && dmQuarter().IsConsolidated;
        return {s.edrpou, s.quarterlyYear(), s.quarter(), schemaOf(consolidated ? skQuarterCons : skQuarter)};
    }
    if (reportType == rtAnnual) {
        // The contents window of the report's edition is the one being built.
        ProgramSession* session = ProgramSession::current();
        const tBaseForm* contents = !session   ? nullptr
            : s.annualYear() >= NewEditionYear ? session->windows().fAZmist854.get()
                                               : session->windows().fAZmist.get();
        // A contents window counts only once it has a year; while ZvitGod is 0 the main window's
        // choices give the key.
        if (contents && contents->ZvitGod != 0)
            return {contents->Edrpou, contents->ZvitGod, 0, schemaOf(skAnnual)};
        return {s.edrpou, s.annualYear(), 0, schemaOf(skAnnual)};
    }
    return {s.edrpou, 0, 0, {}};
}

tBaseForm* quarterlyGuarantor()
{
    // The section stands one slot after its index in the contents list: index 4 means slot 5. A
    // negative index or a slot past the end gives null.
    const int entry = GetTocIndex(u"GARFIN"_s);
    const int slot = entry + 1;
    return entry >= 0 && slot < QuarterFormsCount ? QuarterForms[slot].data() : nullptr;
}

// Owned by the main window; without one it lives until the application quits.
tBaseForm& annualGuarantor()
{
    if (!g_fAGarfin) {
        g_fAGarfin = createSection(u"TfAGarfin"_s, fMain());
        // Without a main window the section has no parent to delete it, so its deletion is tied to
        // the end of the application.
        if (!fMain() && qApp)
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_fAGarfin.data(), &QObject::deleteLater);
    }
    return *g_fAGarfin;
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
    return StatementsWrapperKeys().contains(key);
}

QString SkippedElementsText(const QStringList& elementNames)
{
    return vz::SkippedElementsText(elementNames);
}

tBaseForm* fAGarfin()
{
    return g_fAGarfin.data();
}

tBaseForm& AnnualGuarantor(const QString& edrpou, int year)
{
    tBaseForm& garfin = annualGuarantor();
    garfin.SetAnnualKey(edrpou, year);
    return garfin;
}

bool RebuildContents(ContentsForm& window)
{
    LazyTitleReader reader;
    return window.RebuildFromReportXml(Selection::instance().WorkDir, reader.get());
}

bool ReadFromXML()
{
    const Selection& s = Selection::instance();
    const int reportType = s.reportType;
    if (reportType == rtQuarter) {
        const bool consolidated = DataModules::exist() && dmQuarter().IsConsolidated;
        ContentsForm* contents =
            consolidated ? qobject_cast<ContentsForm*>(app::fQZmist854Cons()) : static_cast<ContentsForm*>(fQZmist());
        if (contents)
            return RebuildContents(*contents);
    }

    // how.reader points into this object, so it is declared before how and outlives the rebuild.
    LazyTitleReader reader;

    const ReportKey key = rebuildKey(reportType);
    ReportRebuild how;
    how.ns = key.ns;
    how.edrpou = key.edrpou;
    how.year = key.year;
    how.quarter = key.quarter;
    how.reader = reader.get();
    how.statementsWrappers = StatementsWrapperKeys();
    // The guarantors' section reads its element itself.
    how.ownReader = [reportType, key](const QString& table) -> tBaseForm* {
        // Null leaves the table to the generic reader; that is also the answer while the quarterly
        // section is not built.
        if (table != u"GARFIN")
            return nullptr;
        if (reportType == rtQuarter)
            return quarterlyGuarantor();
        return reportType == rtAnnual ? &AnnualGuarantor(key.edrpou, key.year) : nullptr;
    };
    return RebuildReportFolder(s.WorkDir, how);
}

} // namespace vz::app
