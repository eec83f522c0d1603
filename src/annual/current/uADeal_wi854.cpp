/*
 * Builds the record of the section on transactions in which there is an interest. It goes through
 * dealRecord with interested set to true, and its checkOrder ends with Z_OSOB, the field for the
 * interested persons.
 */
#include "annual/current/uADeal_wi854.h"

#include "annual/current/Deals854.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfADeal_wi854::record()
{
    // The check order is this section's own: DISCLWEB comes second here, straight after DECDT, and
    // VALUE only fifth.
    static const section::SectionSpec s = annual854::dealRecord({
        .className = u"TfADeal_wi854"_s,
        .slot = 48,
        .caption = u"Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість"_s,
        .itemCode = u"DEAL_WI"_s,
        .table = u"Deal_wi"_s,
        .aside = u"dealwi"_s,
        .valueTitle = u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
        .checkHeader = u"III.5.3. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість:"_s,
        .helpTopic = 21,
        .printHead = LayoutADeal_wi854Head,
        .printRow = LayoutADeal_wi854Row,
        .checkOrder = {u"DECDT"_s, u"DISCLWEB"_s, u"DECSRC"_s, u"DEALDT"_s, u"VALUE"_s, u"SUBJ"_s, u"Z_OSOB"_s},
        .interested = true,
    });
    return s;
}

} // namespace vz
