#include "quarterly/QuarterForms.h"

#include "framework/Selection.h"
#include "framework/StubSection.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <iterator>

using namespace Qt::StringLiterals;

namespace vz {

std::array<QPointer<tBaseForm>, QuarterFormsCount> QuarterForms;
std::array<QPointer<tBaseForm>, 2> QuarterConsForms;

namespace {

const QString Q = u"Quarter"_s;

constexpr QuarterTocEntry kToc[QuarterTocCount] = {
    {"INF_10", "UROSOB"},
    {"INF_35", "LICENCE"},
    {"INF_11", "PERS_PO"},
    {nullptr, "GOSPFIN", 4, 6},
    {"INF_16", "ZOBOVYAZ"},
    {"INF_33", "OBS_PROD"},
    {"INF_34", "CVRP"},
    {nullptr, "PAPERY", 8, 11},
    {"INF_13", "PAPERY_A"},
    {"INF_14", "OBLIG"},
    {"INF_15", "PAPER_DR"},
    {"INF_32", "POHID_CP"},
    {"INF_17", "STV_UO"},
    {"INF_5", "KORP_SEC"},
    {"INF_59", "DEAL_BC"},
    {"INF_56", "DEAL_WI"},
    {"INF_60", "SECLIM"},
    {"INF_57", "GAR_TO"},
    {"INF_18", "KONV_CP"},
    {"INF_19", "ZAM_UPR"},
    {"INF_20", "KER_IP"},
    {"INF_21", "TRANS_IA"},
    {"INF_22", "ZM_RZIS"},
    {nullptr, "SSR_IP", 24, 27},
    {"INF_23", "ZAM_IA"},
    {"INF_24", "ROZM_IP"},
    {"INF_25", "ZOB_IP"},
    {"INF_26", "ZMINY_IA"},
    {"INF_27", "ZAM_OFU"},
    {"INF_58", "GARFIN"},
    {"INF_9", "ZV_SON"},
    {"INF_7", "FIN"},
    {"INF_8", "FIN_IFRS"},
    {"INF_61", "AUDITQ"},
    {"INF_62", "MANREP"},
    {"INF_63", "REPCONS"},
    {nullptr, "PRIM"},
};

// The statements container of each statement type (the rgQE_OZN index) and the element it writes;
// both bank types share one container.
struct FinzvitKind {
    const char* container;
    const char* wrapper;
};
constexpr FinzvitKind kFinzvitKinds[] = {
    {"TfQFinzvit73", "z:Fin-general"}, {"TfFinzvitS48", "z:Fin-small"}, {"TfFinzvitSs48", "z:Fin-smallsimple"},
    {"TfFinzvitISB", "z:Fin-bank"},    {"TfFinzvitISB", "z:Fin-bank"},
};

const FinzvitKind* finzvitKind(int type)
{
    return type >= 0 && type < std::ssize(kFinzvitKinds) ? &kFinzvitKinds[type] : nullptr;
}

} // namespace

std::span<const QuarterTocEntry> QuarterTocTable()
{
    return kToc;
}

int GetTocIndex(const QString& code)
{
    for (int i = 0; i < QuarterTocCount; ++i)
        if (code == QLatin1String(kToc[i].itemCode))
            return i;
    return -1;
}

QString QuarterSlotFlag(int slot)
{
    if (slot < 1 || slot > QuarterLastSlot || !kToc[slot - 1].field)
        return {};
    return QString::fromLatin1(kToc[slot - 1].field);
}

QString QuarterSlotCaption(int slot)
{
    switch (slot) {
    case 4:
        return u"4. Інформація про господарську та фінансову діяльність емітента:"_s;
    case 8:
        return u"5. Відомості про цінні папери емітента:"_s;
    case 24:
        return u"17. Інформація про іпотечне покриття:"_s;
    case 32:
        return u"21. Проміжна фінансова звітність емітента, складена за положеннями (стандартами) бухгалтерського обліку"_s;
    case 33:
        return u"22. Проміжна фінансова звітність емітента, складена за міжнародними стандартами фінансової звітності"_s;
    default:
        return {};
    }
}

QString FinzvitContainerClass(int type)
{
    const FinzvitKind* kind = finzvitKind(type);
    return kind ? QString::fromLatin1(kind->container) : QString();
}

QString FinzvitWrapperElement(int type)
{
    const FinzvitKind* kind = finzvitKind(type);
    return kind ? QString::fromLatin1(kind->wrapper) : QString();
}

QStringList FinzvitEntryWindows(int type)
{
    switch (type) {
    case 0:
        return {u"TfQBp73"_s, u"TfQFp73"_s, u"TfQBp73K"_s, u"TfQFp73K"_s, u"TfQRk73_1"_s,
                u"TfQRk73_2"_s, u"TfQRk73k_1"_s, u"TfQRk73k_2"_s, u"TfQVk73"_s, u"TfQVk73k"_s};
    case 1:
        return {u"TfBm48"_s, u"TfFm48"_s};
    case 2:
        return {u"TfBms48"_s, u"TfFms48"_s};
    case 3:
        return {u"TfISBB"_s, u"TfISFB"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s};
    case 4:
        return {u"TfISBB"_s, u"TfISPZ"_s, u"TfISSD"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s};
    default:
        return {};
    }
}

QList<TableFile> QuarterStatementTemplates(int statementType, int year, bool consolidated)
{
    switch (statementType) {
    case 0:
        if (year < GetLatestYearInNewFormat() && !consolidated)
            return TableFilesIn(Q, u"Bp_a.dbf Bp_a.dbt Bp_p.dbf Fp.dbf Fp.dbt"_s);
        return TableFilesIn(Q, u"Bp73_a.dbf Bp73_a.dbt Bp73_p.dbf Bp73k_a.dbf Bp73k_a.dbt Bp73k_p.dbf Fp73.dbf Fp73.dbt "
                   u"Fp73k.dbf Fp73k.dbt Rk73_1.dbf Rk73_1.dbt Rk73k_1.dbf Rk73k_1.dbt Rk73_2.dbf Rk73_2.dbt "
                   u"Rk73k_2.dbf Rk73k_2.dbt Vk73.dbf Vk73.dbt Vk73k.dbf Vk73k2.dbf Vk73k.dbt IfrSPrim.dbf "
                   u"IfrSPrim.dbt IfrSPrmk.dbf IfrSPrmk.dbt"_s);
    case 1:
        return TableFilesIn(Q, u"Bm48_a.dbf Bm48_a.dbt Bm48_p.dbf Fm48.dbf Fm48.dbt"_s);
    case 2:
        return TableFilesIn(Q, u"Bms48_a.dbf Bms48_a.dbt Bms48_p.dbf Fms48.dbf Fms48.dbt"_s);
    case 3:
        return TableFilesIn(Q, u"Isbb.dbf Isbb.dbt Isfb.dbf Isfb.dbt Isvk.dbf Isvk.dbt Isvk_add.dbf Isvk_add.dbt Isrd.dbf "
                   u"Isrd.dbt Isri.dbf Isri.dbt Isprym.dbf Isprym.dbt Ispref.dbf"_s)
               + (consolidated ? QList<TableFile>{} : TableFilesIn(Q, u"Bb.dbf Bb.dbt Fb_1.dbf Fb_1.dbt Fb_2.dbf"_s));
    case 4:
        return TableFilesIn(Q, u"Isbb.dbf Isbb.dbt Ispz.dbf Ispz.dbt Issd.dbf Issd.dbt Isvk.dbf Isvk.dbt Isvk_add.dbf "
                   u"Isvk_add.dbt Isrd.dbf Isrd.dbt Isri.dbf Isri.dbt Isprym.dbf Isprym.dbt Ispref.dbf"_s)
               + (consolidated ? QList<TableFile>{}
                               : TableFilesIn(Q, u"Bb.dbf Bb.dbt Fb_pz.dbf Fb_pz.dbt Fb_sd.dbf Fb_sd.dbt"_s));
    default:
        return {};
    }
}

void SetStatementsStandIn(tBaseForm& container, int statementType, int year, bool consolidated)
{
    if (auto* stub = qobject_cast<TStubSection*>(&container); stub && !FinzvitWrapperElement(statementType).isEmpty())
        stub->SetStandIn(QuarterStatementTemplates(statementType, year, consolidated),
                         {FinzvitWrapperElement(statementType)});
}

void FreeWindowsOfClasses(const QStringList& classNames)
{
    if (classNames.isEmpty() || !qApp)
        return;
    // Collected first: freeing a window frees its children, which the list also holds.
    QList<QPointer<QWidget>> doomed;
    for (QWidget* w : QApplication::allWidgets()) {
        QString cls = QString::fromLatin1(w->metaObject()->className());
        if (const qsizetype colon = cls.lastIndexOf(u':'); colon >= 0)
            cls = cls.mid(colon + 1);
        if (classNames.contains(cls) || classNames.contains(w->objectName()))
            doomed.append(w);
    }
    for (const QPointer<QWidget>& w : doomed)
        delete w.data();
}

} // namespace vz
