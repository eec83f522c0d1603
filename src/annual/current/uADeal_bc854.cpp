/*
 * Builds the record of the section on significant transactions made. The settings go to
 * dealRecord, the builder for transaction sections, with interested set to false, and checkOrder
 * accordingly names no field for interested persons.
 */
#include "annual/current/uADeal_bc854.h"

#include "annual/current/Deals854.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfADeal_bc854::record()
{
    // checkOrder is a list apart from the grid, so a renamed field must be changed here too.
    static const section::SectionSpec s = annual854::dealRecord({
        .className = u"TfADeal_bc854"_s,
        .slot = 47,
        .caption = u"Інформація вчинення значних правочинів"_s,
        .itemCode = u"DEAL_BC"_s,
        .table = u"Deal_bc"_s,
        .aside = u"dealbc"_s,
        .valueTitle = u"Ринкова вартість правочину"_s,
        .checkHeader = u"III.5.2. Інформація про вчинення значних правочинів:"_s,
        .helpTopic = 20,
        .printHead = LayoutADeal_bc854Head,
        .printRow = LayoutADeal_bc854Row,
        .checkOrder = {u"DECDT"_s, u"VALUE"_s, u"DECSRC"_s, u"DEALDT"_s, u"DISCLWEB"_s, u"SUBJ"_s},
        .interested = false,
    });
    return s;
}

} // namespace vz
