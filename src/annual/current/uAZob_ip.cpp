/*
 * Builds the one description of the annual report's mortgage cover item and hands it out by
 * reference: its table, its editing window, its checks and its printout. The grid columns, the
 * check rules and the print fields each start with the shared bond issue part and then add this
 * item's own fields, so a field added or renamed here must be changed in all three lists and in
 * the table. The finished description then passes through wrappers that add the handling of empty
 * tables and of the older edition. It is built on the first request and shared by later ones.
 */
#include "annual/current/uAZob_ip.h"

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

// Print pattern of the two sums, with digits grouped in threes and at most three decimals, so
// 1234.5 keeps one decimal and 0 prints as 0. The ratio has a pattern of its own with up to twelve
// decimals.
const QString ZobIpAmount = u"#,##0.###"_s;
// Both grid captions put this text before the bar, so the date and the sum columns share exactly
// the same head. The check message of the date uses it too, but that of ROZM_IP spells out its own
// wording and does not follow a change made here.
const QString ZobIpChanges = u"Розмір іпотечного покриття на кожну дату після змін іпотечних активів у складі іпотечного "
                        u"покриття, які відбувались протягом звітного періоду"_s;

// Reads the constants above, so the first call must come after this file's globals are
// initialised.
section::SectionSpec zobRecord()
{
    // ZOB_IP is both the item code and a field of the table, and the two are set separately. The
    // ratio's mask is written once for the grid and once for the printout, so change both
    // together. The frame keeps the address of the cover group, which must therefore outlive this
    // record.
    return annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfAZob_ip"_s,
        .slot = 103,
        .caption = u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за "
                   u"іпотечними облігаціями з цим іпотечним покриттям на кожну дату після змін іпотечних активів у "
                   u"складі іпотечного покриття, які відбулися протягом звітного періоду"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_31"_s,
        .itemCode = u"ZOB_IP"_s,
        .helpTopic = 33,
        .tables = {{.table = u"Zob_ip"_s}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) "
                           u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після "
                           u"змін іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного "
                           u"періоду*"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = MortgageIssueColumns()
                                  + QList<form::GridColumn>{
                                      {.field = u"DT_R_IP"_s, .caption = ZobIpChanges + u"|дата"_s, .width = 100},
                                      {.field = u"ROZM_IP"_s, .caption = ZobIpChanges + u"|сума, грн"_s, .width = 130},
                                      {.field = u"ZOB_IP"_s,
                                       .caption = u"Загальна сума зобов'язань за іпотечними облігаціями, грн"_s,
                                       .width = 150},
                                      {.field = u"KOEF_IP"_s,
                                       .caption = u"Співвідношення (у відсотках) розміру іпотечного покриття і "
                                                  u"розміру зобов'язань за іпотечними облігаціями (коефіцієнт "
                                                  u"іпотечного покриття)"_s,
                                       .width = 200,
                                       .mask = u"0.############"_s}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                .footnote = u"* Інформація розкривається за кожним випуском іпотечних облігацій"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(980, 600),
            },
        .check = {.header = u"V.1.4. Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) "
                            u"зобов'язань за іпотечними облігаціями з цим іпотечним покриттям на кожну дату після змін "
                            u"іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного "
                            u"періоду:"_s,
                  .rules = MortgageIssueRules()
                      + QList<section::CheckRule>{
                          {u"DT_R_IP"_s, ZobIpChanges + u"; дата"_s},
                          {u"ROZM_IP"_s, u"Розмір іпотечного покриття, на кожну дату після змін іпотечних активів у "
                                         u"складі іпотечного покриття, які відбувались протягом звітного періоду; "
                                         u"сума"_s},
                          {u"ZOB_IP"_s, u"Загальна сума зобов'язань за іпотечними облігаціями"_s},
                          {u"KOEF_IP"_s, u"Співвідношення (у відсотках) розміру іпотечного покриття і розміру "
                                         u"зобов'язань за іпотечними облігаціями (коефіцієнт іпотечного покриття)"_s},
                          {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutAZob_ipHead,
                  .row = LayoutAZob_ipRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{u"DT_R_IP"_s},
                                                   {u"ROZM_IP"_s, ValueKind::Number, {}, {}, ZobIpAmount},
                                                   {u"ZOB_IP"_s, ValueKind::Number, {}, {}, ZobIpAmount},
                                                   {u"KOEF_IP"_s, ValueKind::Number, {}, {}, u"0.############"_s},
                                                   {u"OPYS"_s, ValueKind::Memo}},
                  .frame = {.group = &annual854::MortgageCover()}},
        .landscape = true,
    }));
}

} // namespace

// The static is initialised once, even when several threads make the first call together.
const section::SectionSpec& TfAZob_ip::record()
{
    // The wrappers apply from the inside out: the older cover group first, then the older title.
    // That title is a separate text with its own numbering, so editing the window's heading or the
    // check's header leaves it as it is.
    static const section::SectionSpec s = annual854::olderTitled(
        annual854::inOlderMortgageCover(zobRecord()),
        u"19. 2) інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) "
        u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після змін "
        u"іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного періоду"_s);
    return s;
}

} // namespace vz
