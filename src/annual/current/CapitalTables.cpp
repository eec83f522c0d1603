/*
 * Looks up how an older table layout is recognised and set aside, and words the decision behind a
 * restriction.
 */
#include "annual/current/CapitalTables.h"

#include "framework/sections/LayoutValues.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

namespace {

struct Upgrade {
    const char16_t* table;
    const char16_t* marker; // the field the older layout lacks
    const char16_t* aside;  // where its files go while the rows are copied
};

const Upgrade kUpgrades[] = {
    {u"Capstru", u"NZP", u"Capstruo"},   {u"Paper_dr", u"ORG_PAP", u"_Paperdr"}, {u"Pohid_cp", u"OPYS", u"_Pohidcp"},
    {u"Gar_to", u"ISIN", u"_gar_to"},    {u"Vykup", u"KILK_ATP", u"Vykupo"},     {u"Seclim", u"DT_RISH", u"Seclimo"},
    {u"Vshqty", u"DT_RISH", u"Vshqtyo"},
};

} // namespace

// Table names are compared with letter case, and each stands once in kUpgrades, so at most one
// entry fills the probe and the aside name.
section::TableSpec upgradedOnRead(const QString& table)
{
    section::TableSpec spec{.table = table};
    for (const Upgrade& u : kUpgrades)
        if (table == QStringView(u.table)) {
            spec.upgradeProbe = QString::fromUtf16(u.marker);
            spec.upgradeAside = QString::fromUtf16(u.aside);
        }
    return spec;
}

QString RestrictionDecision(const section::PrintRow& row)
{
    const QString number = row.text(u"NUM_RISH"_s);
    const QString date = row.text(u"DT_RISH"_s);
    if (number.isEmpty() && date.isEmpty())
        return {};
    // Either value alone is enough, the other then printing blank. Number 12 and date 01.02.2020
    // end the line with ": 12 від 01.02.2020".
    return RestrictionDecisionTitle + u": %1 від %2"_s.arg(number, date);
}

} // namespace vz::annual854
