#include "app/uAnnualContents.h"

#include "annual/older/AnnualForms.h"
#include "annual/older/uAZmist.h"
#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "app/uReadFromXML.h"
#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "framework/ZmistCarry.h"
#include "framework/uProgressBar.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

constexpr int KindIssuer = 0;
constexpr int KindLocalBonds = 1;

constexpr int FinItem = 50;
constexpr int FinAltItem = 51;
constexpr int LastItem = 53;

// The section classes of the securities-issuer kind by item; empty for the headings 7, 14, 21, 34
// and for the statements items 50 and 51, whose classes follow the statement type.
const QString& issuerClass(int index)
{
    static const QString classes[AnnualFormsCount] = {
        u"TfATitlist"_s,   u"TfAUrosob1"_s,    u"TfALicence"_s,  u"TfAStv_uo"_s,    u"TfAKorp_sec"_s,
        u"TfARa_info"_s,   u"TfAZasn"_s,       {},               u"TfAPerson_p"_s,  u"TfAOwner_po"_s,
        u"TfAOwner"_s,     u"TfAZbory"_s,      u"TfADyvidend65"_s, u"TfAObslug"_s,  {},
        u"TfAPapery_a"_s,  u"TfAOblig"_s,      u"TfAPaper_dr"_s, u"TfAPohidcp"_s,   u"TfAVykup"_s,
        u"TfABus_text"_s,  {},                 u"TfAOsn_zasb"_s, u"TfAChaktivy"_s,  u"TfAZobovyaz"_s,
        u"TfAObs_prod"_s,  u"TfACvrp"_s,       u"TfADeal_ba"_s,  u"TfADeal_bc"_s,   u"TfADeal_wi"_s,
        u"TfAGar_to"_s,    u"TfAOsoblyva"_s,   u"TfACorp65"_s,   u"TfAOblig_ip"_s,  {},
        u"TfARozm_ip"_s,   u"TfAZob_ip"_s,     u"TfAZminy_ia"_s, u"TfAStr_ip"_s,    u"TfAPrava_ia"_s,
        u"TfABorg"_s,      u"TfAVyp_is"_s,     u"TfARstr_ia"_s,  u"TfAFon"_s,       u"TfASert_fon"_s,
        u"TfAO_fon"_s,     u"TfACha_fon"_s,    u"TfAPrav_Fon"_s, u"TfAAuditinfo"_s, u"TfAAudit"_s,
        {},                {},                 u"TfAGarfin"_s,   u"TfAZv_son"_s,    {},
    };
    return classes[index];
}

// The placement flag that enables an item: 0 none, else 1 mortgage bonds, 2 mortgage
// certificates, 3 FON certificates.
int placementOf(int index)
{
    if (index == 33 || (index >= 35 && index <= 40))
        return 1;
    if (index == 41 || index == 42)
        return 2;
    if (index >= 43 && index <= 47)
        return 3;
    return 0;
}

// The a_FormList rows of the kind into their items. A window left from an earlier report goes:
// the items are made anew for this one.
void readFormList(int kind)
{
    data::DataSet& q = *dmAnnual().adoqReference;
    q.close();
    q.setCommandText(u"select * from a_FormList where e_type=? order by form_num"_s);
    q.setParameters({kind});
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QVariant num = q.value(u"form_num"_s);
        bool isNumber = false;
        const int i = num.toInt(&isNumber);
        if (num.isNull() || !isNumber || !IsAnnualFormIndex(i))
            continue;
        TFormRec& item = AnnualForms[i];
        if (item.Created)
            delete item.Form.data();
        item.Form = nullptr;
        item.Caption = q.value(u"form_caption"_s).toString();
        item.Created = false;
        item.NotPrivate = q.value(u"form_notprivat"_s).toString().trimmed() == u"1"_s;
        item.Enabled = q.value(u"form_disabled"_s).toString().trimmed() == u"0"_s;
        item.ZmistField = q.value(u"zmist_field"_s).toString().trimmed();
    }
    q.close();
}

// The statements items of a statement type; the last listed item.
int setStatements(int statementType)
{
    TFormRec& fin = AnnualForms[FinItem];
    TFormRec& alt = AnnualForms[FinAltItem];
    FinZvitIndex = FinItem;
    switch (statementType) {
    case 0:
        fin.FormClass = u"TfQFinzvit73"_s;
        alt.FormClass.clear();
        FinZvitAltIndex = FinAltItem;
        return LastItem;
    case 1:
    case 2:
        fin.FormClass = statementType == 1 ? u"TfFinzvitS48"_s : u"TfFinzvitSs48"_s;
        alt.FormClass.clear();
        alt.Enabled = false;
        FinZvitAltIndex = -1;
        return LastItem;
    case 3:
    case 4:
        fin.FormClass.clear();
        fin.Enabled = false;
        alt.FormClass = u"TfFinzvitISB"_s;
        FinZvitIndex = -1;
        FinZvitAltIndex = FinAltItem;
        return LastItem;
    default:
        // No statements of the type: the guarantor statements and the property report move up
        // one item, and the list ends a line earlier.
        AnnualForms[FinAltItem].FormClass = u"TfAGarfin"_s;
        AnnualForms[52].FormClass = u"TfAZv_son"_s;
        FinZvitAltIndex = -1;
        return LastItem - 1;
    }
}

void buildIssuer(TfAZmist& z, TfProgressBar& progress, int rozmIo, int rozmIs, int rozmFon, int statementType,
                 bool rebuild)
{
    const QString workDir = Selection::instance().WorkDir;
    const QString templates = Folders::GetTemplatesPath(AnnualTemplatesFolder(KindIssuer));
    TdmAnnual& dm = dmAnnual();

    z.bNewspaperPrint->setEnabled(true);
    AnnualForms[0].FormClass = issuerClass(0);
    RenewZmist(z, workDir, templates, *dm.adodsZmist, *dm.adodsTryTable, *dm.ADOCommand1, 1);

    const int flags[] = {0, rozmIo, rozmIs, rozmFon};
    for (int i = 1; i < FinItem; ++i) {
        AnnualForms[i].FormClass = issuerClass(i);
        if (const int flag = placementOf(i))
            AnnualForms[i].Enabled = flags[flag] == 1;
    }
    for (int i : {52, 53})
        AnnualForms[i].FormClass = issuerClass(i);
    const int last = setStatements(statementType);

    z.clearItems();
    Folders::CopyAllFiles(templates, workDir, false);
    if (rebuild && !ReadFromXML())
        throw RebuildRefused();
    if (FinZvitIndex != -1)
        myCreateForm(FinZvitIndex);

    progress.setMax(last);
    for (int i = 0; i <= last; ++i) {
        z.addItem(AnnualForms[i].Caption, AnnualForms[i].Enabled);
        progress.stepIt();
    }
    z.setTicked(0, true);
    ZmistLastIndex = last;
}

void buildLocalBonds(TfAZmist& z, TfProgressBar& progress)
{
    z.bNewspaperPrint->setEnabled(false);
    AnnualForms[0].FormClass = u"TfAOmpTitlist"_s;
    AnnualForms[1].FormClass = u"TfAOmpObl_inf"_s;

    z.clearItems();
    Folders::CopyAllFiles(Folders::GetTemplatesPath(AnnualTemplatesFolder(KindLocalBonds)),
                          Selection::instance().WorkDir, false);
    progress.setMax(1);
    for (int i = 0; i <= 1; ++i) {
        z.addItem(AnnualForms[i].Caption, true);
        progress.stepIt();
    }
    ZmistLastIndex = 1;
    // The kind has no statements.
    FinZvitIndex = -1;
    FinZvitAltIndex = -1;
}

} // namespace

TfAZmist& AnnualContentsWindow()
{
    if (TfAZmist* z = fAZmist())
        return *z;
    auto* z = new TfAZmist(fMain());
    if (!fMain() && qApp)
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, z, &QObject::deleteLater);
    return *z;
}

QString AnnualTemplatesFolder(int kind)
{
    return kind == KindLocalBonds ? u"Annual/omp"_s : u"Annual/cp"_s;
}

TfAZmist& CreateAnnualZmist(int rozmIo, int rozmIs, int rozmFon, int statementType, int kind, bool rebuild)
{
    Selection::instance().AnnualKind = kind;
    TfAZmist& z = AnnualContentsWindow();

    auto progress = std::make_unique<TfProgressBar>();
    progress->setCaption(u"Виконується завантаження даних"_s);
    progress->show();

    readFormList(kind);
    if (kind == KindLocalBonds)
        buildLocalBonds(z, *progress);
    else
        buildIssuer(z, *progress, rozmIo, rozmIs, rozmFon, statementType, rebuild);
    return z;
}

void myCreateForm(int index)
{
    if (!IsAnnualFormIndex(index))
        return;
    TFormRec& item = AnnualForms[index];
    if (item.Created || item.FormClass.isEmpty() || !item.Enabled)
        return;
    const Selection& sel = Selection::instance();
    const QString templates = Folders::GetTemplatesPath(AnnualTemplatesFolder(sel.AnnualKind));

    tBaseForm* w = createSection(item.FormClass, fAZmist());
    // A window not built yet is captioned as its contents line.
    if (qobject_cast<TStubSection*>(w) || w->windowTitle().isEmpty())
        w->setWindowTitle(item.Caption);
    item.Form = w;
    item.Created = true;
    w->SetAnnualKey(sel.edrpou, StrToInt(sel.aZvitGod));
    if (w->NeedsTemplateCopy())
        w->CopyEmptyTableRik(templates, sel.WorkDir, 0);
    w->ReadFromTable();
}

void CheckAnnualZmist()
{
    TfAZmist* z = fAZmist();
    if (!z)
        return;
    if (Selection::instance().AnnualKind == KindLocalBonds) {
        z->setTicked(0, true);
        z->setTicked(1, true);
        return;
    }
    data::DataSet& zm = *dmAnnual().adodsZmist;
    if (!zm.isActive()) {
        zm.setCommandText(u"select * from Zmist"_s);
        zm.open();
    }
    const int last = std::min(ZmistLastIndex, z->lineCount() - 1);
    for (int i = 0; i <= last && IsAnnualFormIndex(i); ++i) {
        const QString field = AnnualForms[i].ZmistField.toUpper();
        if (field.isEmpty())
            continue;
        const std::optional<data::Field> f = zm.findField(field);
        if (!f)
            continue;
        if ((field == u"INF_43"_s && FinZvitIndex == -1) || (field == u"INF_46"_s && FinZvitAltIndex == -1)) {
            z->setTicked(i, false);
            continue;
        }
        z->setTicked(i, zm.recNo() > 0 && !f->isNull() && f->asInteger() == 1);
    }
}

} // namespace vz::app
