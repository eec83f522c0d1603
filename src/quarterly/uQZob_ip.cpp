/*
 * Describes the section on mortgage cover against bond liabilities as one SectionSpec, from which
 * the generic section takes the window, the check, the carry-over and the printout. The columns,
 * rules and print fields of the bond issue come from shared lists, and four more are appended to
 * each: the date, the cover, the liabilities and their ratio. The record is built on first use and
 * stays constant afterwards.
 */
#include "quarterly/uQZob_ip.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/MortgageCoverGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// One text serves the contents line, the window heading and the check, each with its own
// numbering. The leading "3) " is exactly three characters: mid(3) cuts it off for the heading,
// which then begins with "Інформація" and ends with the footnote's asterisk, while the check puts
// "17. " in front and reads "17. 3) Інформація". If the length of that prefix changes, the mid(3)
// has to change with it.
const QString ZobIpCaption = u"3) Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань "
                        u"за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних "
                        u"активів у складі іпотечного покриття, які відбувались протягом звітного періоду"_s;
} // namespace

const section::SectionSpec& TfQZob_ip::record()
{
    // The four added fields stand in three lists, for the grid, the check and the printout, so a
    // field added or renamed has to be changed in each. The print list also has to keep the order
    // in which the row layout expects its values; the date goes there without a kind, while the
    // other three are marked as numbers. The ratio is a stored field like its neighbours: nothing
    // in this record works it out from the cover and the liabilities.
    static const section::SectionSpec s{
        .className = u"TfQZob_ip"_s,
        .slot = 27,
        .caption = ZobIpCaption,
        .flag = u"INF_25"_s,
        .itemCode = u"ZOB_IP"_s,
        .tables = {{.table = u"Zob_ip"_s, .memo = false}},
        .carry = section::CarryOver::FileCopy,
        .grid = true,
        .window =
            {
                .heading = ZobIpCaption.mid(3) + u'*',
                .controls =
                    {{.kind = Kind::Grid,
                      .columns = MortgageIssueColumns()
                          + QList<form::GridColumn>{{.field = u"DT_R_IP"_s,
                                                     .caption = u"Розмір іпотечного покриття, грн|дата"_s,
                                                     .width = 100},
                                                    {.field = u"ROZM_IP"_s,
                                                     .caption = u"Розмір іпотечного покриття, грн|сума"_s,
                                                     .width = 130},
                                                    {.field = u"zob_ip"_s,
                                                     .caption =
                                                         u"Загальна сума зобов'язань за іпотечними облігаціями, грн"_s,
                                                     .width = 150},
                                                    {.field = u"koef_ip"_s,
                                                     .caption =
                                                         u"Співвідношення (у відсотках) розміру іпотечного покриття і "
                                                         u"розміру зобов'язань за іпотечними облігаціями (коефіцієнт "
                                                         u"іпотечного покриття)"_s,
                                                     .width = 200}}}},
                .footnote = u"* Інформація надається щодо кожного випуску іпотечних облігацій"_s,
                .minimumSize = QSize(980, 560),
            },
        .check = {.header = u"17. "_s + ZobIpCaption,
                  .emptyTable = true,
                  .rules = MortgageIssueRules()
                      + QList<section::CheckRule>{{u"dt_r_ip"_s,
                                                   u"Дата, на яку визначається розмір іпотечного покриття"_s},
                                                  {u"rozm_ip"_s, u"Розмір іпотечного покриття (грн.)"_s},
                                                  {u"zob_ip"_s,
                                                   u"Загальна сума зобов'язань за іпотечними облігаціями (грн.)"_s},
                                                  {u"koef_ip"_s,
                                                   u"Співвідношення (у відсотках)  розміру іпотечного покриття і "
                                                   u"розміру зобов'язань за "
                                                   u"іпотечними облігаціями (коефіцієнт іпотечного покриття)"_s}}},
        .print = {.head = LayoutQZob_ipHead,
                  .row = LayoutQZob_ipRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{u"dt_r_ip"_s},
                                                   {u"rozm_ip"_s, ValueKind::Number},
                                                   {u"zob_ip"_s, ValueKind::Number},
                                                   {u"koef_ip"_s, ValueKind::Number}},
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &MortgageCoverGroup(),
                            .join = section::FrameJoin::Prefix,
                            .closing = u"\\sect"_s}},
    };
    return s;
}

} // namespace vz
