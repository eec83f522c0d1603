/*
 * Supplies the texts, table name and print layouts for the significant transactions item and
 * leaves the assembly of the full section record to transactionRecord. What stands here is
 * therefore only what sets this item apart; the grid itself is not spelled out. The finished
 * record is built once and handed out by reference.
 */
#include "quarterly/uQDeal_bc.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"
#include "quarterly/Transactions.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQDeal_bc::record()
{
    // The frame takes the address of what DealsGroup() returns, so that object must live as long
    // as this static record. The heading's numeral is a Cyrillic letter, so a search for a Latin X
    // misses it. The closing string ends the RTF section with \sect, and \sectd then resets the
    // section properties to their defaults.
    static const section::SectionSpec s = transactionRecord({
        .className = u"TfQDeal_bc"_s,
        .slot = 15,
        .caption = u"8. Інформація про вчинення значних правочинів"_s,
        .flag = u"INF_59"_s,
        .itemCode = u"DEAL_BC"_s,
        .helpTopic = 45,
        .table = u"Deal_bc"_s,
        .heading = u"Х. Інформація про вчинення значних правочинів *"_s, // Cyrillic Ha
        .footnote = u"** Зазначається інформація про те, чи був вчинений значний правочин у звітному кварталі. "
                    u"Наводиться додаткова інформація, необхідна для повного і точного розкриття інформації про "
                    u"дію, виходячи з конкретних умов фінансово-господарської діяльності емітента"_s,
        .placedTitle = u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення значних "
                       u"правочинів у загальнодоступній інформаційній базі даних Комісії або через особу, яка "
                       u"провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового "
                       u"ринку"_s,
        .webTitle = u"URL-адреса  сторінки  власного веб-сайту товариства, на якій розміщена особлива інформація "
                    u"про прийняття рішення щодо надання згоди на вчинення значних правочинів"_s,
        .webCaption = u"Адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про "
                      u"прийняття рішення про надання згоди на вчинення значних правочинів"_s,
        .checkHeader = u"8. Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s,
        .printHead = LayoutQDeal_bcHead,
        .printRow = LayoutQDeal_bcRow,
        // Item 9, when ticked, follows in the same landscape section and closes it.
        .frame = {.group = &DealsGroup(), .closing = u"\\pard\\sect\\sectd"_s},
    });
    return s;
}

} // namespace vz
