#include "app/uReadFromXML.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uQuarterContents.h"
#include "framework/DataModules.h"
#include "framework/MessageBoxes.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "platform/FileLookup.h"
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
const QString kDtsPrefix = u"z:DTS"_s;

const char* const kWrapperKeys[] = {"Z:FIN", "Z:FIN-GENERAL", "Z:FIN-SMALL", "Z:FIN-SMALLSIMPLE", "Z:FIN-BANK"};

QPointer<tBaseForm> g_fAGarfin;

struct ReportKey {
    QString edrpou;
    int year = 0;
    int quarter = 0;
};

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
        const tBaseForm* contents = consolidated ? app::fQZmist854Cons() : static_cast<tBaseForm*>(fQZmist());
        if (contents && contents->ZvitGod != 0)
            return {contents->Edrpou, contents->ZvitGod, contents->ZvitKv};
        return {s.edrpou, s.quarterlyYear(), s.quarter()};
    }
    if (reportType == rtAnnual) {
        ProgramSession* session = ProgramSession::current();
        const tBaseForm* contents = session ? session->windows().fAZmist.get() : nullptr;
        if (contents && contents->ZvitGod != 0)
            return {contents->Edrpou, contents->ZvitGod, 0};
        return {s.edrpou, s.annualYear(), 0};
    }
    return {s.edrpou, 0, 0};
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
    for (const char* k : kWrapperKeys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

QString SkippedElementsText(const QStringList& elementNames)
{
    return u"У файлі Report.xml пропущено елементи, назви яких не є іменами таблиць звіту: "_s
           + elementNames.join(u", "_s);
}

tBaseForm* fAGarfin()
{
    return g_fAGarfin.data();
}

void ReadFromXML()
{
    const Selection& s = Selection::instance();
    const QString dir = s.WorkDir;
    const int reportType = s.reportType;
    const std::optional<files::Path> file = files::findEntry(files::toPath(dir), kReportXml);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec))
        return;
    const xml::Document doc = xml::Document::load(*file);

    TitleReader reader;
    const ReportKey key = rebuildKey(reportType);
    reader->SetKey(key.edrpou, key.year, key.quarter);

    QStringList skipped;
    for (const xml::Element& element : doc.documentElement().children()) {
        const QString name = element.qualifiedName();
        const QString table = xmlreadnames::XmlTableKey(name);
        if (table == u"TITLIST" || table == u"ZMIST")
            continue;

        if (IsStatementsWrapper(table)) {
            for (const xml::Element& child : element.children()) {
                const QString childKey = QString(child.qualifiedName()).remove(kDtsPrefix).toUpper();
                for (const QString& target : xmlreadnames::StatementTables(childKey)) {
                    if (!files::isPlainFileName(target)) {
                        skipped << child.qualifiedName();
                        continue;
                    }
                    reader->ReadFzFromXMLTable(doc, childKey, target, name, dir);
                }
            }
            continue;
        }

        if (table == u"TOC" && reportType == rtQuarter && fQZmist() && fQZmist()->ZvitGod >= NewEditionYear2) {
            fQZmist()->ReadFromXML(element);
            continue;
        }

        // A guarantor section that is not built yet has its table refilled as any other table.
        if (table == u"GARFIN" && reportType == rtQuarter) {
            if (tBaseForm* garfin = quarterlyGuarantor(); garfin && !qobject_cast<TStubSection*>(garfin)) {
                garfin->ReadFromXMLTable(table, dir);
                continue;
            }
        }
        if (table == u"GARFIN" && reportType == rtAnnual) {
            tBaseForm& garfin = annualGuarantor();
            garfin.SetAnnualKey(key.edrpou, key.year);
            if (!qobject_cast<TStubSection*>(&garfin)) {
                garfin.ReadFromXMLTable(table, dir);
                continue;
            }
        }

        if (!files::isPlainFileName(table)) {
            skipped << name;
            continue;
        }
        reader->ReadFromXMLTable(doc, table, dir);
    }

    if (!skipped.isEmpty())
        msg::warning(SkippedElementsText(skipped));
}

} // namespace vz::app
