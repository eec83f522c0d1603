/*
 * Describes a grid of mortgage bond issues with four figures of its own for each issue. The
 * window's columns, the check rules and the printed fields each start with a shared list of the
 * issue's fields and go on with ROZM_IPR, ROZM_IPZ, ZOB_IP and KOEF_IP in that order. rozmRecord()
 * puts them together and passes the section through printedWhenEmpty; record() wraps it twice more
 * and keeps the result. A figure added to one of the three lists has to be added to the other two.
 */
#include "annual/current/uARozm_ip.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/rules/MortgageIssue.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Groups the thousands and keeps at most three decimals, without padding zeros: 1234.5 shows one
// decimal, 1234.5678 is rounded to three and 0 prints as a single digit. It serves the three sums;
// the ratio has a pattern of its own.
const QString RozmIpAmount = u"#,##0.###"_s;

// KOEF_IP has the same pattern of up to twelve decimals as the grid's mask and as the print
// format, so that the window and the printout show the same figure; change the two strings
// together. The rules' labels leave out the unit of the sums and the bracketed end of the ratio's
// caption, so they are written separately from the captions.
section::SectionSpec rozmRecord()
{
    // Adding the lists with + makes new ones, so the shared lists are not changed and their
    // entries stay in front. The print frame holds the address of the group, which must live as
    // long as the record.
    return annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfARozm_ip"_s,
        .slot = 102,
        .caption = u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
                   u"зобов'язань за іпотечними облігаціями з цим іпотечним покриттям"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_30"_s,
        .itemCode = u"ROZM_IP"_s,
        .tables = {{.table = u"Rozm_ip"_s, .memo = false}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
                           u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям*"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = MortgageIssueColumns()
                                  + QList<form::GridColumn>{
                                      {.field = u"ROZM_IPR"_s,
                                       .caption = u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних "
                                                  u"облігацій, грн"_s,
                                       .width = 140},
                                      {.field = u"ROZM_IPZ"_s,
                                       .caption = u"Розмір іпотечного покриття на звітну  дату, грн"_s,
                                       .width = 130},
                                      {.field = u"ZOB_IP"_s,
                                       .caption = u"Загальна сума зобов'язань за іпотечними облігаціями з цим "
                                                  u"іпотечним покриттям, грн"_s,
                                       .width = 150},
                                      {.field = u"KOEF_IP"_s,
                                       .caption = u"Співвідношення розміру іпотечного покриття і розміру зобов'язань "
                                                  u"за іпотечними облігаціями з цим іпотечним покриттям, у відсотках "
                                                  u"(коефіцієнт іпотечного покриття)"_s,
                                       .width = 200,
                                       .mask = u"0.############"_s}}}},
                .footnote = u"* Інформація розкривається за кожним випуском іпотечних облігацій"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(980, 560),
            },
        .check = {.header = u"V.1.3. Інформація про розмір іпотечного покриття та його співвідношення з розміром "
                            u"(сумою) зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям:"_s,
                  .rules = MortgageIssueRules()
                      + QList<section::CheckRule>{
                          {u"ROZM_IPR"_s,
                           u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій"_s},
                          {u"ROZM_IPZ"_s, u"Розмір іпотечного покриття на звітну дату"_s},
                          {u"ZOB_IP"_s, u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним "
                                        u"покриттям"_s},
                          {u"KOEF_IP"_s, u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за "
                                         u"іпотечними облігаціями з цим іпотечним покриттям, у відсотках"_s}}},
        // The head opens the cover's group itself.
        .print = {.head = LayoutARozm_ipHead,
                  .row = LayoutARozm_ipRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{u"ROZM_IPR"_s, ValueKind::Number, {}, {}, RozmIpAmount},
                                                   {u"ROZM_IPZ"_s, ValueKind::Number, {}, {}, RozmIpAmount},
                                                   {u"ZOB_IP"_s, ValueKind::Number, {}, {}, RozmIpAmount},
                                                   {u"KOEF_IP"_s, ValueKind::Number, {}, {}, u"0.############"_s}},
                  .frame = {.group = &annual854::MortgageCover()}},
        .landscape = true,
    }));
}

} // namespace

const section::SectionSpec& TfARozm_ip::record()
{
    // The nesting fixes the order: rozmRecord() first, then the older cover, then the title
    // numbered 19. 1). RozmIpAmount must be initialised before the first call.
    static const section::SectionSpec s = annual854::olderTitled(
        annual854::inOlderMortgageCover(rozmRecord()),
        u"19. 1) інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
        u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s);
    return s;
}

} // namespace vz
