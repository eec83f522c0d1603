#include "app/uQuarterContents.h"

#include "app/uReadFromXML.h"

#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/RowWriters.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "framework/ZmistCarry.h"
#include "framework/uFakeForm.h"
#include "platform/FileLookup.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QApplication>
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

QList<QuarterSlotFile> inQ(const QString& names) { return TableFilesIn(T, names); }
QList<QuarterSlotFile> in854(const QString& names) { return TableFilesIn(T854, names); }

// One variant of a slot: the years it serves (fromYear <= year < beforeYear), its window class,
// its contents line and its template files. The Zmist flag and the Report.xml item code of a slot
// are QuarterTocTable's; the captions of the headings and of the statements entries are
// QuarterSlotCaption's (an empty caption here).
struct SlotRow {
    int slot;
    int fromYear;
    int beforeYear;
    QString className;
    QString caption;
    QList<QuarterSlotFile> templates;
};

constexpr int Any = 0;
constexpr int Never = INT_MAX;

const std::vector<SlotRow>& slotRows()
{
    static const std::vector<SlotRow> rows = {
        {0, Any, NewEditionYear, u"TfQTitlist72"_s, u"Титульний аркуш звіту"_s, inQ(u"Titlist.dbf"_s)},
        {0, NewEditionYear, Never, u"TfQTitlist854"_s, u"Титульний аркуш"_s, in854(u"Titlist.dbf"_s)},
        {1, Any, Never, u"TfQUrosob_o72"_s, u"1.  Основні відомості про емітента "_s,
         inQ(u"Urosob_o.dbf Urosob_o.dbt Urosob_f.dbf"_s)},
        {2, Any, Never, u"TfQLicence"_s, u"2. Інформація про одержані ліцензії на окремі види діяльності"_s,
         inQ(u"Licence.dbf Licence.dbt"_s)},
        {3, Any, NewEditionYear2, u"TfQPerson_p"_s, u"3. Інформація про посадових осіб емітента"_s,
         inQ(u"Person_p.dbf Person_p.dbt"_s)},
        {3, NewEditionYear2, Never, u"TfQPerson_p854"_s, u"3. Інформація про посадових осіб емітента"_s,
         in854(u"Person_p.dbf Person_p.dbt"_s)},
        {4, Any, Never, FakeClass, {}, {}},
        {5, Any, Never, u"TfQZobovyaz"_s, u"1) Інформація про зобов'язання та забезпечення емітента"_s,
         inQ(u"Zobovyaz.dbf Zobovyaz.dbt Z_kredit.dbf Z_oblig.dbf Z_invest.dbf Z_icp.dbf Z_fon.dbf Z_poh.dbf"_s)},
        {6, Any, Never, u"TfQObs_prod"_s,
         u"2) Інформація про обсяги виробництва та реалізації основних видів продукції"_s,
         inQ(u"Obs_prod.dbf"_s)}, // no memo fields, as Cvrp
        {7, Any, Never, u"TfQCvrp"_s, u"3) Інформація про собівартість реалізованої продукції"_s,
         inQ(u"Cvrp.dbf"_s)},
        {8, Any, Never, FakeClass, {}, {}},
        {9, Any, Never, u"TfQPapery_a"_s, u"1) Інформація про випуски акцій емітента"_s,
         inQ(u"Papery_a.dbf Papery_a.dbt"_s)},
        {10, Any, Never, u"TfQOblig"_s, u"2) Інформація про облігації емітента"_s, inQ(u"Oblig.dbf Oblig.dbt"_s)},
        {11, Any, Never, u"TfQPaper_dr72"_s, u"3) Інформація про інші цінні папери, випущені емітентом"_s,
         inQ(u"Paper_dr.dbf Paper_dr.dbt"_s)},
        {12, Any, Never, u"TfQPohid_cp72"_s, u"4) Інформація про похідні цінні папери емітента "_s,
         inQ(u"Pohid_cp.dbf Pohid_cp.dbt"_s)},
        {13, Any, Never, u"TfQStv_uo"_s, u"6. Відомості щодо участі емітента в юридичних особах"_s,
         inQ(u"Stv_uo.dbf Stv_uo.dbt"_s)},
        {14, Any, Never, u"TfQKorp_sec"_s, u"7. Інформація щодо корпоративного секретаря"_s,
         inQ(u"Korp_sec.dbf Korp_sec.dbt"_s)},
        {15, Any, Never, u"TfQDeal_bc"_s, u"8. Інформація про вчинення значних правочинів"_s,
         inQ(u"Deal_bc.dbf Deal_bc.dbt"_s)},
        {16, Any, Never, u"TfQDeal_wi"_s,
         u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, "
         u"заінтересованих у вчиненні товариством правочинів із заінтересованістю, та обставини, існування "
         u"яких створює заінтересованість"_s,
         inQ(u"Deal_wi.dbf Deal_wi.dbt"_s)},
        {17, Any, NewEditionYear2, u"TfQVshqty"_s,
         u"10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права "
         u"голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за "
         u"результатами обмеження таких прав передано іншій особі"_s,
         inQ(u"Vshqty.dbf Vshqty.dbt"_s)},
        {17, NewEditionYear2, Never, u"TfQVshqty854"_s,
         u"10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі "
         u"необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження "
         u"таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість "
         u"голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права "
         u"голосу за якими за результатами обмеження таких прав передано іншій особі"_s,
         inQ(u"Vshqty.dbf Vshqty.dbt"_s) + in854(u"Seclim.dbf Seclim.dbt"_s)},
        {18, Any, Never, u"TfQGar_to"_s, u"11. Інформація про забезпечення випуску боргових цінних паперів"_s,
         inQ(u"Gar_to.dbf Gar_to.dbt"_s)},
        {19, Any, Never, u"TfQKonv_cp"_s, u"12. Інформація про конвертацію цінних паперів "_s,
         inQ(u"Konv_cp.dbf Konv_cp.dbt"_s)},
        {20, Any, Never, u"TfQZam_upr"_s, u"13. Інформація про заміну управителя"_s,
         inQ(u"Zam_upr.dbf Zam_upr.dbt"_s)},
        {21, Any, Never, u"TfQKer_ip"_s, u"14. Інформація про керуючого іпотекою"_s,
         inQ(u"Ker_ip.dbf Ker_ip.dbt"_s)},
        {22, Any, Never, u"TfQTrans_ia"_s, u"15. Інформація про трансформацію (перетворення) іпотечних активів "_s,
         inQ(u"Trans_ia.dbf Trans_ia.dbt"_s)},
        {23, Any, Never, u"TfQZm_rzis"_s,
         u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим "
         u"іпотечним боргом"_s,
         inQ(u"Zm_rzis.dbf Zm_rzis.dbt"_s)},
        {24, Any, Never, FakeClass, {}, {}},
        {25, Any, Never, u"TfQZam_ia"_s,
         u"1) Інформація про заміну іпотечних активів у складі іпотечного покриття"_s, inQ(u"Zam_ia.dbf"_s)},
        {26, Any, Never, u"TfQRozm_ip"_s,
         u"2) Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
         u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s,
         inQ(u"Rozm_ip.dbf"_s)},
        {27, Any, Never, u"TfQZob_ip"_s,
         u"3) Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за "
         u"іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у "
         u"складі іпотечного покриття, які відбувались протягом звітного періоду"_s,
         inQ(u"Zob_ip.dbf"_s)},
        {28, Any, Never, u"TfQZminy_ia"_s,
         u"4) Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових "
         u"іпотечних активів до складу іпотечного покриття"_s,
         inQ(u"Zminy_ia.dbf Zminy_ia.dbt"_s)},
        {29, Any, Never, u"TfQZam_ofu"_s,
         u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
         inQ(u"Zam_ofu.dbf Zam_ofu.dbt"_s)},
        {30, Any, Never, u"TfQGarfin"_s,
         u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення "
         u"випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s,
         inQ(u"garfin.dbf garfin.dbt"_s)},
        {31, Any, Never, u"TfQZv_son"_s,
         u"Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання "
         u"зобов'язань за якими здійснюється шляхом передання об'єкта (частини об'єкта) житлового "
         u"будівництва)"_s,
         inQ(u"Zv_son.dbf Zv_son.dbt"_s)},
        // The statements containers: class and templates by the statement type.
        {32, Any, Never, {}, {}, {}},
        {33, Any, Never, {}, {}, {}},
        {34, Any, NewEditionYear2, u"TfQAuditq"_s,
         u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською "
         u"фірмою)"_s,
         inQ(u"Auditq.dbf Auditq.dbt"_s)},
        {34, NewEditionYear2, Never, u"TfQAuditq854"_s,
         u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською "
         u"фірмою)"_s,
         in854(u"Auditq.dbf Auditq.dbt"_s)},
        {35, Any, Never, u"TfQManrep"_s, u"24. Проміжний звіт керівництва"_s, inQ(u"Manrep.dbf Manrep.dbt"_s)},
        {36, Any, Never, u"TfQRepcons"_s, u"25. Твердження щодо проміжної інформації"_s,
         inQ(u"Repcons.dbf Repcons.dbt"_s)},
    };
    return rows;
}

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
    for (const QuarterSlotFile& f : files)
        Folders::myCopyFile(f.file, Folders::GetTemplatesPath(f.folder), workDir, overwrite);
}

// A window of the class under the contents window. A window not built yet takes its contents line
// as caption, so the list and the save name it as the real one will, and keeps the slot's tables
// that the folder holds.
tBaseForm* makeSlotWindow(const QuarterSlot& s, QWidget* owner)
{
    tBaseForm* w = s.heading() ? new TFakeForm(owner) : createSection(s.className, owner);
    if (auto* stub = qobject_cast<TStubSection*>(w))
        stub->SetStandIn(s.templates);
    if (s.heading() || qobject_cast<TStubSection*>(w) || w->windowTitle().isEmpty())
        w->setWindowTitle(s.caption);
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

QListWidget* consList(tBaseForm& window)
{
    return window.findChild<QListWidget*>(u"lstZmist"_s);
}

} // namespace

QuarterSlot QuarterSlotOf(int slot, int year, int statementType)
{
    QuarterSlot s;
    for (const SlotRow& r : slotRows()) {
        if (r.slot != slot || year < r.fromYear || year >= r.beforeYear)
            continue;
        s.slot = slot;
        s.className = r.className;
        s.caption = r.caption.isEmpty() ? QuarterSlotCaption(slot) : r.caption;
        s.templates = r.templates;
        break;
    }
    if (s.slot < 0)
        return s;
    if (slot == QuarterFinSlot || slot == QuarterFinAltSlot) {
        const QString container = FinzvitContainerClass(statementType);
        s.className = year >= GetLatestYearInNewFormat() && !container.isEmpty() ? container : FakeClass;
        // Both containers read the same tables; the first lays them.
        if (slot == QuarterFinSlot)
            s.templates = QuarterStatementTemplates(statementType, year, false);
    }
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

    for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
        const QuarterSlot s = QuarterSlotOf(slot, key.year, statementType);
        tBaseForm* w = makeSlotWindow(s, zmist);
        if (slot == QuarterFinSlot || slot == QuarterFinAltSlot) {
            w->setWindowTitle(s.caption);
            // Either container may be the one ticked: both keep the statements.
            SetStatementsStandIn(*w, statementType, key.year, false);
        }
        QuarterForms[slot] = w;
        lay(s.templates, workDir);
        // The contents table goes in between the title page and the sections, as the program lays it.
        if (slot == 0)
            RenewZmist(*zmist, workDir, Folders::GetTemplatesPath(T), *dmQuarter().adodsZmist,
                       *dmQuarter().adodsTryTable, *dmQuarter().ADOCommand1);
        // The rebuild from Report.xml reads guarantor statements through this section before the
        // sections get their keys.
        if (slot == 30)
            w->SetKey(zmist->Edrpou, zmist->ZvitGod, zmist->ZvitKv);
    }
    FinZvitIndex = QuarterFinSlot;
    FinZvitAltIndex = QuarterFinAltSlot;

    lay(in854(u"Extparts.dbf Extparts.dbt"_s), workDir);

    zmist->clbZmist->clear();
    ZmistLastIndex = QuarterLastSlot;
    if (rebuild && !ReadFromXML())
        throw RebuildRefused();
    for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
        tBaseForm* w = QuarterForms[slot];
        if (w->IsEmptyForm())
            continue;
        w->SetKey(key.edrpou, key.year, key.quarter);
        w->TargetDir = workDir;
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
    for (tBaseForm* w : {QuarterConsForms[0].data(), QuarterConsForms[1].data()}) {
        if (list)
            list->addItem(w->windowTitle());
        if (w->IsEmptyForm())
            continue;
        w->SetKey(key.edrpou, key.year, key.quarter);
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
