#include "quarterly/uQPohid_cp72.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfQPohid_cp72::record()
{
    static const section::SectionSpec s{
        .className = u"TfQPohid_cp72"_s,
        .slot = 12,
        .caption = u"4) Інформація про похідні цінні папери емітента "_s,
        .flag = u"INF_32"_s,
        .itemCode = u"POHID_CP"_s,
        .helpTopic = 29,
        // Older reports may hold the table as "Pohidcp"; file names are matched without regard to case.
        .tables = {{.table = u"Pohid_cp"_s, .carryFrom = {u"Pohid_cp"_s, u"Pohidcp"_s}, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"4. Інформація про похідні цінні папери емітента *"_s,
                .dataSet = u"adodsPohid_cp"_s,
                .controls =
                    {{.kind = Kind::Grid,
                      .columns =
                          {{.field = u"dt_pcp"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                           {.field = u"ns_pcp"_s,
                            .caption = u" Номер свідоцтва про реєстрацію випуску"_s,
                            .width = 110},
                           {.field = u"isin"_s, .caption = u"Міжнародний ідентифікаційний номер"_s, .width = 120},
                           {.field = u"v_pcp"_s,
                            .caption = u"Вид похідних цінних паперів"_s,
                            .width = 160,
                            .classifier = u"total_vyd_cp"_s,
                            .kdLike = securities::DerivativeKinds()},
                           {.field = u"rv_pcp"_s,
                            .caption = u"Різновид похідних цінних паперів"_s,
                            .width = 220,
                            .classifier = u"total_typ_cp"_s,
                            .kdLike = securities::DerivativeTypes()},
                           {.field = u"ser_pcp"_s, .caption = u"Серія"_s, .width = 70},
                           {.field = u"term_r"_s, .caption = u"Строк розміщення"_s, .width = 100},
                           {.field = u"term_d"_s, .caption = u"Строк дії"_s, .width = 100},
                           {.field = u"term_v"_s, .caption = u"Строк (термін) виконання"_s, .width = 100},
                           {.field = u"kl_pcp"_s,
                            .caption = u"Кількість похідних цінних паперів у випуску (шт.)"_s,
                            .width = 120},
                           {.field = u"obs_v"_s, .caption = u"Обсяг випуску (грн)"_s, .width = 110}}},
                     {.kind = Kind::Memo, .field = u"kl_opc"_s, .label = u"Характеристика базового активу"_s},
                     {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                .footnote = u"* Для кожного непогашеного випуску похідних цінних паперів"_s,
                .minimumSize = QSize(980, 600),
            },
        // The international number is required and, when filled, must have its format.
        .check = {.header = u"5. 4) Інформація про похідні цінні папери емітента"_s,
                  .emptyTable = true,
                  .rules = {{u"dt_pcp"_s, u"Дата реєстрації випуску"_s},
                            {u"ns_pcp"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
                            {u"isin"_s, u"Міжнародний ідентифікаційний номер"_s},
                            {u"v_pcp"_s, u"Вид похідних цінних паперів"_s},
                            {u"rv_pcp"_s, u"Різновид похідних цінних паперів"_s},
                            {u"ser_pcp"_s, u"Серія"_s},
                            {u"term_r"_s, u"Строк розміщення"_s},
                            {u"term_d"_s, u"Строк дії"_s},
                            {u"term_v"_s, u"Строк (термін) виконання"_s},
                            {u"kl_pcp"_s, u"Кількість похідних цінних паперів у випуску (шт.)"_s},
                            {u"obs_v"_s, u"Обсяг випуску"_s},
                            {u"kl_opc"_s, u"Характеристика базового активу"_s},
                            securities::isinRule(u"isin"_s, false),
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutQPohid_cp72Head,
                  .row = LayoutQPohid_cp72Row,
                  .fields = {{u"dt_pcp"_s},
                             {u"ns_pcp"_s},
                             {u"isin"_s},
                             {u"v_pcp"_s, ValueKind::Classifier, u"total_vyd_cp"_s},
                             {u"rv_pcp"_s, ValueKind::Classifier, u"total_typ_cp"_s},
                             {u"ser_pcp"_s},
                             {u"term_r"_s},
                             {u"term_d"_s},
                             {u"term_v"_s},
                             {u"kl_pcp"_s, ValueKind::Number},
                             {u"obs_v"_s, ValueKind::Number},
                             {u"kl_opc"_s, ValueKind::Memo},
                             {u"OPYS"_s, ValueKind::Memo}},
                  // The head has no heading of its own: the sub-heading goes before it, and the
                  // derivatives, last of the group, always close the securities' section.
                  .frame = {.group = &SecuritiesGroup(),
                            .lead = {LayoutQPohid_cp72Heading()},
                            .join = section::FrameJoin::Prefix,
                            .closing = u"\\pard\\sect\\sectd"_s}},
    };
    return s;
}

} // namespace vz
