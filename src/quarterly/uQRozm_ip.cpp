#include "quarterly/uQRozm_ip.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/MortgageCoverGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

const QString RozmIpCaption = u"2) Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
                        u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s;
} // namespace

const section::SectionSpec& TfQRozm_ip::record()
{
    static const section::SectionSpec s{
        .className = u"TfQRozm_ip"_s,
        .slot = 26,
        .caption = RozmIpCaption,
        .flag = u"INF_24"_s,
        .itemCode = u"ROZM_IP"_s,
        .tables = {{.table = u"Rozm_ip"_s, .memo = false}},
        .carry = section::CarryOver::FileCopy,
        .grid = true,
        .window =
            {
                .heading = RozmIpCaption.mid(3) + u'*',
                .controls =
                    {{.kind = Kind::Grid,
                      .columns =
                          MortgageIssueColumns()
                          + QList<
                              form::
                                  GridColumn>{{.field = u"rozm_ipr"_s,
                                               .caption =
                                                   u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних "
                                                   u"облігацій, грн"_s,
                                               .width = 140},
                                              {.field = u"rozm_ipz"_s,
                                               .caption = u"Розмір іпотечного покриття на звітну  дату, грн"_s,
                                               .width = 130},
                                              {.field = u"zob_ip"_s,
                                               .caption = u"Загальна сума зобов'язань за іпотечними облігаціями з цим "
                                                          u"іпотечним покриттям, грн"_s,
                                               .width = 150},
                                              {.field = u"koef_ip"_s,
                                               .caption =
                                                   u"Співвідношення розміру іпотечного покриття і розміру зобов'язань "
                                                   u"за іпотечними облігаціями з цим іпотечним покриттям, у відсотках "
                                                   u"(коефіцієнт іпотечного покриття)"_s,
                                               .width = 200}}}},
                .footnote = u"* Інформація надається щодо кожного випуску іпотечних облігацій"_s,
                .minimumSize = QSize(980, 560),
            },
        .check =
            {.header = u"17. "_s + RozmIpCaption,
             .emptyTable = true,
             .rules =
                 MortgageIssueRules()
                 + QList<
                     section::
                         CheckRule>{{u"rozm_ipr"_s,
                                     u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій (грн.)"_s},
                                    {u"rozm_ipz"_s, u"Розмір іпотечного покриття на звітну дату (грн.)"_s},
                                    {u"zob_ip"_s,
                                     u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям (грн.)"_s},
                                    {u"koef_ip"_s,
                                     u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за іпотечними "
                                     u"облігаціями з цим іпотечним покриттям, у відсотках (коефіцієнт іпотечного покриття)"_s}}},
        .print = {.head = LayoutQRozm_ipHead,
                  .row = LayoutQRozm_ipRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{u"rozm_ipr"_s, ValueKind::Number},
                                                   {u"rozm_ipz"_s, ValueKind::Number},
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
