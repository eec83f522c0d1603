#include "app/uQuarterContents.h"

#include "app/uReadFromXML.h"

#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "framework/ContentsWindow.h"
#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/ReportContext.h"
#include "framework/RowWriters.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "framework/ZmistCarry.h"
#include "framework/uFakeForm.h"
#include "platform/FileLookup.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSections.h"
#include "quarterly/uQZmist.h"

#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

const QString T = u"Quarter"_s;
const QString T854 = u"Quarter/854"_s;
const QString FakeClass = u"TFakeForm"_s;
const QString ConsCaption = u"Консолідована проміжна фінансова звітність емітента"_s;

QList<QuarterSlotFile> in854(const QString& names) { return TableFilesIn(T854, names); }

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

// Copies that fail (a missing source, or a target that is there already) do nothing.
void lay(const QList<QuarterSlotFile>& files, const QString& workDir, bool overwrite = false)
{
    QHash<QString, QString> folders; // each template folder looked up once
    QList<std::pair<QString, QString>> copies;
    for (const QuarterSlotFile& f : files) {
        auto folder = folders.constFind(f.folder);
        if (folder == folders.cend())
            folder = folders.insert(f.folder, Folders::GetTemplatesPath(f.folder));
        copies.append({f.file, *folder});
    }
    Folders::CopyFilesInto(copies, workDir, overwrite);
}

// A window of the slot's class under the contents window; a heading is a placeholder named by its
// line, and a stand-in keeps the slot's tables that the folder holds.
tBaseForm* makeSlotWindow(const QuarterSlot& s, QWidget* owner)
{
    if (s.heading()) {
        tBaseForm* w = new TFakeForm(owner);
        w->setWindowTitle(s.caption);
        return w;
    }
    tBaseForm* w = MakeLineWindow(s.className, s.caption, owner);
    if (auto* stub = qobject_cast<TStubSection*>(w))
        stub->SetStandIn(s.templates);
    return w;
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
// its contents table, command and connections, the key, the main window's choices as they are now,
// and the window's ticks by item code.
std::shared_ptr<ReportContext> makeContext(ContentsForm& window, const Key& key, const QString& workDir,
                                           const std::function<bool(int slot)>& ticked)
{
    auto context = NewReportContext(ReportContext::Kind::Quarterly, key.edrpou, key.year, key.quarter, workDir);
    if (ticked)
        context->isTicked = [ticked](const QString& itemCode) {
            const int entry = GetTocIndex(itemCode);
            return entry >= 0 && ticked(entry + 1);
        };
    window.setReportContext(context);
    return context;
}

QListWidget* consList(tBaseForm& window)
{
    return window.findChild<QListWidget*>(u"lstZmist"_s);
}

} // namespace

QuarterSlot QuarterSlotOf(int slot, int year, int statementType)
{
    QuarterSlot s;
    if (slot < 0 || slot > QuarterLastSlot)
        return s;
    const bool heading = slot >= 1 && QuarterTocTable()[slot - 1].firstMember >= 0;
    if (heading) {
        s.className = FakeClass;
        s.caption = QuarterSlotCaption(slot);
    } else if (slot == QuarterFinSlot || slot == QuarterFinAltSlot) {
        const QString container = FinzvitContainerClass(statementType);
        s.className = year >= GetLatestYearInNewFormat() && !container.isEmpty() ? container : FakeClass;
        s.caption = QuarterSlotCaption(slot);
        // Both containers read the same tables; the first lays them.
        if (slot == QuarterFinSlot)
            s.templates = QuarterStatementTemplates(statementType, year, false);
    } else if (const section::SectionSpec* r = QuarterSlotRecord(slot, year)) {
        s.className = r->className;
        s.caption = r->caption;
        s.templates = SectionFiles(*r, year);
    } else {
        return s;
    }
    s.slot = slot;
    s.flag = QuarterSlotFlag(slot);
    if (slot >= 1 && slot <= QuarterTocCount)
        s.itemCode = QString::fromLatin1(QuarterTocTable()[slot - 1].itemCode);
    return s;
}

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

    dm.adodsTitlist->close();

    // The templates are laid in the order of the lines, those of the sections in one pass.
    QList<QuarterSlotFile> templates;
    for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
        const QuarterSlot s = QuarterSlotOf(slot, key.year, statementType);
        tBaseForm* w = makeSlotWindow(s, zmist);
        if (slot == QuarterFinSlot || slot == QuarterFinAltSlot) {
            w->setWindowTitle(s.caption);
            // Either container may be the one ticked: both keep the statements.
            SetStatementsStandIn(*w, statementType, key.year, false);
        }
        QuarterForms[slot] = w;
        templates += s.templates;
        // The contents table goes in between the title page and the sections, as the program lays it.
        if (slot == 0) {
            lay(std::exchange(templates, {}), workDir);
            RenewZmist(*zmist, workDir, Folders::GetTemplatesPath(T), *dmQuarter().adodsZmist,
                       *dmQuarter().adodsTryTable, *dmQuarter().ADOCommand1);
        }
        // The rebuild from Report.xml reads guarantor statements through this section before the
        // sections get their keys.
        if (slot == 30)
            w->SetKey(zmist->Edrpou, zmist->ZvitGod, zmist->ZvitKv);
    }
    FinZvitIndex = QuarterFinSlot;
    FinZvitAltIndex = QuarterFinAltSlot;

    lay(templates + in854(u"Extparts.dbf Extparts.dbt"_s), workDir);

    zmist->clbZmist->clear();
    ZmistLastIndex = QuarterLastSlot;
    if (rebuild && !ReadFromXML())
        throw RebuildRefused();
    const QPointer<TfQZmist> ticks(zmist);
    const auto context =
        makeContext(*zmist, key, workDir, [ticks](int slot) { return ticks && ticks->isTicked(slot); });
    for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
        tBaseForm* w = QuarterForms[slot];
        if (w->IsEmptyForm())
            continue;
        KeyLineWindow(*w, context);
        w->ReadFromTable();
    }
    zmist->FillContents(rozmIo, rozmIs, rozmFon, statementType);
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

    // The consolidated statements are laid whatever the year; outside 0-4 the entry is a placeholder.
    const QString container = FinzvitContainerClass(statementType);
    tBaseForm* fin = container.isEmpty() ? new TFakeForm(cons) : createSection(container, cons);
    SetStatementsStandIn(*fin, statementType, key.year, true);

    dm.adodsTitlist->close();
    QuarterConsForms[0] = makeSlotWindow(QuarterSlotOf(0, std::max(key.year, NewEditionYear), 0), cons);
    lay(in854(u"Titlist.dbf"_s), workDir);

    QuarterConsForms[1] = fin;
    lay(QuarterStatementTemplates(statementType, key.year, true), workDir);
    fin->setWindowTitle(ConsCaption);

    lay(in854(u"Extparts.dbf Extparts.dbt"_s), workDir);

    QListWidget* list = consList(*cons);
    if (list)
        list->clear();
    if (rebuild && !ReadFromXML())
        throw RebuildRefused();
    auto* window = qobject_cast<ContentsForm*>(cons);
    const std::shared_ptr<ReportContext> context = window
        ? makeContext(*window, key, workDir, {})
        : NewReportContext(ReportContext::Kind::Quarterly, key.edrpou, key.year, key.quarter, workDir);
    for (tBaseForm* w : {QuarterConsForms[0].data(), QuarterConsForms[1].data()}) {
        if (list)
            list->addItem(w->windowTitle());
        if (w->IsEmptyForm())
            continue;
        KeyLineWindow(*w, context);
        w->ReadFromTable();
    }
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
