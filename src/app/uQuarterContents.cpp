#include "app/uQuarterContents.h"

#include "app/uReadFromXML.h"

#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "framework/contents/ContentsWindow.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QApplication>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

QList<QPointer<tBaseForm>>& contentsWindows()
{
    static QList<QPointer<tBaseForm>> windows;
    return windows;
}

QPointer<tBaseForm> g_cons;

// A contents window is owned by the main window when there is one; otherwise it is freed when the
// application quits.
QWidget* contentsParent()
{
    static bool hooked = false;
    if (!hooked && qApp) {
        hooked = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { FreeQuarterContentsWindows(); });
    }
    return fMain();
}

void remember(tBaseForm* window)
{
    auto& list = contentsWindows();
    list.removeAll(nullptr);
    list.append(window);
}

struct Key {
    QString edrpou;
    int year = 0;
    int quarter = 0;
};

// The key as the main window shows it at the moment of building; a period that is not a number
// raises the standard conversion error.
Key currentKey()
{
    const Selection& sel = Selection::instance();
    return {sel.edrpou, StrToInt(sel.qZvitGod), StrToInt(sel.qZvitKv)};
}

// A contents window whose building failed is of no use: it goes, and its section windows with it.
class FreeOnFailure final {
public:
    explicit FreeOnFailure(tBaseForm* window) : window_(window) {}
    ~FreeOnFailure() { delete window_.data(); }
    FreeOnFailure(const FreeOnFailure&) = delete;
    FreeOnFailure& operator=(const FreeOnFailure&) = delete;
    void release() { window_ = nullptr; }

private:
    QPointer<tBaseForm> window_;
};

// The report the contents window's sections work with, owned by the window: the quarterly module,
// its contents table, command and connections, the key and the main window's choices as they are now.
std::shared_ptr<ReportContext> makeContext(const Key& key, const QString& workDir)
{
    return NewReportContext(ReportContext::Kind::Quarterly, key.edrpou, key.year, key.quarter, workDir);
}

// What the building does once every line is laid and before any reads: the attached documents'
// tables laid (a copy that fails, as over a table the folder holds, does nothing), and the folder's
// tables refilled from its Report.xml when asked.
std::function<void()> beforeReading(const QString& workDir, bool rebuild)
{
    return [workDir, rebuild] {
        const QString templates = Folders::GetTemplatesPath(u"Quarter/854"_s);
        Folders::CopyFilesInto({{u"Extparts.dbf"_s, templates}, {u"Extparts.dbt"_s, templates}}, workDir, false,
                               Folders::Laying::Fresh);
        if (rebuild && !ReadFromXML())
            throw RebuildRefused();
    };
}

} // namespace

TfQZmist& CreateQuarterZmist(int rozmOp, int rozmIo, int rozmIs, int rozmFon, int statementType, bool rebuild)
{
    Q_UNUSED(rozmOp); // the corporate-bond flag enables nothing in the contents
    const Key key = currentKey();
    const QString workDir = Selection::instance().WorkDir;
    TdmQuarter& dm = dmQuarter();
    dm.IsConsolidated = false;

    auto* zmist = new TfQZmist(contentsParent());
    remember(zmist);
    FreeOnFailure guard(zmist);
    zmist->SetKey(key.edrpou, key.year, key.quarter);
    zmist->NewSchema = true;
    FinZvitIndex = QuarterFinSlot;
    FinZvitAltIndex = QuarterFinAltSlot;
    ZmistLastIndex = QuarterLastSlot;

    dm.adodsTitlist->close();
    const auto context = makeContext(key, workDir);
    // Print rules that depend on the neighbouring items ask the window's ticks by item code.
    const QPointer<TfQZmist> ticks(zmist);
    context->isTicked = [ticks](const QString& itemCode) {
        const int entry = GetTocIndex(itemCode);
        return ticks && entry >= 0 && ticks->isTicked(entry + 1);
    };
    zmist->Build(QuarterContentsRecord(key.year, statementType, {rozmIo, rozmIs, rozmFon}), context,
                 beforeReading(workDir, rebuild));
    guard.release();
    return *zmist;
}

tBaseForm& CreateQuarterConsZmist(int statementType, bool rebuild)
{
    const Key key = currentKey();
    const QString workDir = Selection::instance().WorkDir;
    TdmQuarter& dm = dmQuarter();
    dm.IsConsolidated = true;

    tBaseForm* cons = createSection(u"TfQZmist854Cons"_s, contentsParent());
    remember(cons);
    FreeOnFailure guard(cons);
    g_cons = cons;
    cons->SetKey(key.edrpou, key.year, key.quarter);

    dm.adodsTitlist->close();
    if (auto* window = qobject_cast<ContentsWindow*>(cons))
        window->Build(QuarterConsContentsRecord(key.year, statementType), makeContext(key, workDir),
                      beforeReading(workDir, rebuild));
    guard.release();
    return *cons;
}

void CheckQuarterZmist()
{
    TfQZmist* zmist = fQZmist();
    if (!zmist)
        return;
    data::DataSet& zm = *dmQuarter().adodsZmist;
    if (!zm.isActive()) {
        zm.setCommandText(u"select * from Zmist"_s);
        zm.open();
    }
    zmist->CheckQuarterZmist();
}

tBaseForm* fQZmist854Cons()
{
    return g_cons;
}

void FreeQuarterContentsWindows()
{
    // Taken first: freeing a window clears its guarded pointer in the list.
    const QList<QPointer<tBaseForm>> windows = std::exchange(contentsWindows(), {});
    for (const QPointer<tBaseForm>& w : windows)
        delete w.data();
}

} // namespace vz::app
