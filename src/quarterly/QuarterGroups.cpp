/*
 * Holds the quarterly report's print groups, each a list of member codes with, where it has them,
 * a contents heading and opening layout. A group is a function-local static returned by const
 * reference, so the callers of one function share one object, built on the first call and kept
 * until the program ends.
 */
#include "quarterly/QuarterGroups.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

// Carries no caption or item code, because no contents heading stands over these two items.
const section::PrintGroup& IssuerGroup()
{
    static const section::PrintGroup g{
        .opening = LayoutQIssuerOpening(),
        .members = {u"UROSOB"_s, u"LICENCE"_s},
    };
    return g;
}

const section::PrintGroup& ActivityGroup()
{
    static const section::PrintGroup g{
        .caption = u"4. Інформація про господарську та фінансову діяльність емітента:"_s,
        .itemCode = u"GOSPFIN"_s,
        .opening = LayoutQActivityOpening(),
        .members = {u"ZOBOVYAZ"_s, u"OBS_PROD"_s, u"CVRP"_s},
    };
    return g;
}

const section::PrintGroup& SecuritiesGroup()
{
    // The opening layout is fetched once, while the static is built; later calls return the stored
    // result.
    static const section::PrintGroup g{
        .caption = u"5. Відомості про цінні папери емітента:"_s,
        .itemCode = u"PAPERY"_s,
        .opening = LayoutQSecuritiesOpening(),
        .members = {u"PAPERY_A"_s, u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s},
    };
    return g;
}

const section::PrintGroup& DealsGroup()
{
    // Each head opens its own landscape section; the group has no opening of its own.
    static const section::PrintGroup g{.members = {u"DEAL_BC"_s, u"DEAL_WI"_s}};
    return g;
}

const section::PrintGroup& MortgageCoverGroup()
{
    static const section::PrintGroup g{
        .caption = u"17. Інформація про іпотечне покриття:"_s,
        .itemCode = u"SSR_IP"_s,
        .opening = LayoutQMortgageCoverOpening(),
        .members = {u"ZAM_IA"_s, u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s},
    };
    return g;
}

} // namespace vz
