/*
 * Builds the record of the section on prior consent to significant transactions: a grid of
 * decisions and a memo for the web address, both over the Deal_ba table. The settings pass through
 * annualSection, declared and printedWhenEmpty in that order, and a last check setting is added to
 * the result. record() keeps the finished value and hands out a reference to it.
 */
#include "annual/current/uADeal_ba.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfADeal_ba::record()
{
    // The lambda is called at once and serves only to fill the static: inside it the record can
    // still be changed, outside it is const. It runs on the first call of record() and not again.
    static const section::SectionSpec s = [] {
    // The use marks run on from the grid into the memo: NZP has 1, DECDT 2 and DISCLWEB 3, for the
    // check and for the print alike. The web address is thus the third value of a printed row
    // although it stands outside the grid. A new field must take a free number in this one
    // sequence, and LayoutADeal_baRow must follow it.
    section::SectionSpec r = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfADeal_ba"_s,
        .slot = 46,
        .caption = u"Інформація про прийняття рішення про попереднє надання згоди на вчинення значних правочинів"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_54"_s,
        .itemCode = u"DEAL_BA"_s,
        .tables = {{.table = u"Deal_ba"_s, .upgradeProbe = u"NZP"_s, .upgradeAside = u"Deal_bao"_s}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {.heading = u"Інформація про прийняття рішення про попереднє надання згоди на вчинення значних "
                        u"правочинів*"_s,
             .controls = {{.kind = Kind::Grid,
                           .columns = {{.field = u"NZP"_s,
                                        .caption = u"№ з/п"_s,
                                        .width = 50,
                                        .use = {.check = 1, .print = 1}},
                                       {.field = u"DECDT"_s,
                                        .caption = u"Дата прийняття рішення"_s,
                                        .width = 160,
                                        .use = {.check = 2, .print = 2}}}},
                          {.kind = Kind::Memo,
                           .field = u"DISCLWEB"_s,
                           .label = u"URL-адреса вебсайту, на якій розміщена інформація:"_s,
                           .use = {.check = 3,
                                   .checkLabel = u"URL-адреса вебсайту, на якій розміщена інформація"_s,
                                   .print = 3}}},
             .footnote = u"* Заповнюється емітентами - акціонерними товариствами (крім банків)"_s,
             .okCaption = u"&OK"_s,
             .minimumSize = QSize(800, 520)},
        .check = {.header = u"III.5.1. Інформація про прийняття рішення про попереднє надання згоди на вчинення "
                            u"значних правочинів:"_s},
        // Its head holds the chapter's heading.
        .print = {.head = LayoutADeal_baHead,
                  .row = LayoutADeal_baRow,
                  .frame = {.group = &annual854::FinancialPart()},
                  // The older edition prints it inside its own chapter, under no part of this one.
                  .olderFrame = section::PrintFrame{}},
    })));
    // An empty line before its block.
    r.check.leadingEmptyLine = true;
    return r;
    }();
    return s;
}

} // namespace vz
