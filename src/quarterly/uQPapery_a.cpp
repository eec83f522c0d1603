/*
 * Describes the issuer's share issues in one constant record that drives the grid, the
 * required-field check and the printed rows. Rows live in Papery_a, with two source tables named
 * for carrying data over from an earlier report. The window, the check and the print part each
 * hold their own list of the same eleven fields, tied together only by the field names. The head
 * layout opens a page section shared with the other securities items through SecuritiesGroup, so
 * printing here depends on which of those items are ticked.
 */
#include "quarterly/uQPapery_a.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// Returns the same object on every call. It is built on the first call, and that is also when
// ShareTypes and SecuritiesGroup are called, so their results are taken once and not refreshed for
// later reports.
const section::SectionSpec& TfQPapery_a::record()
{
    // A new field needs an entry in three places: the controls, the check rules and the print
    // fields. All three now run from dt_stock to OPYS, ten grid columns and one memo. The order of
    // the print fields matters most, because values meet the row layout's placeholders by
    // position: tp_stock is the fifth value, and moving it would shift its neighbours into the
    // wrong cells. Check texts are separate strings from the captions and already differ for
    // nv_stock, so changing one does not change the other. tp_stock and fi_stock name their
    // classifier twice, for the grid and for print; keep both the same.
    static const section::SectionSpec s{
        .className = u"TfQPapery_a"_s,
        .slot = 9,
        .caption = u"1) Інформація про випуски акцій емітента"_s,
        .flag = u"INF_13"_s,
        .itemCode = u"PAPERY_A"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Papery_a"_s, .carryFrom = {u"Papery_a"_s, u"Emis_a"_s}}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"1. Інформація про випуски акцій емітента*"_s,
                .dataSet = u"adodsPapery_a"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"dt_stock"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                                          {.field = u"ns_stock"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s,
                                           .width = 110},
                                          {.field = u"or_stock"_s,
                                           .caption = u"Найменування органу, що зареєстрував випуск"_s, .width = 160},
                                          {.field = u"kd_stock"_s, .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 110},
                                          {.field = u"tp_stock"_s, .caption = u"Тип цінного папера"_s, .width = 160,
                                           .classifier = u"total_typ_cp"_s, .kdLike = securities::ShareTypes()},
                                          {.field = u"fi_stock"_s, .caption = u"Форма існування та форма випуску"_s,
                                           .width = 140, .classifier = u"total_form_cp_1160"_s},
                                          {.field = u"nv_stock"_s, .caption = u"Номінальна вартість (грн.)"_s, .width = 90},
                                          {.field = u"kl_stock"_s, .caption = u"Кількість акцій (штук)"_s, .width = 90},
                                          {.field = u"zv_stock"_s, .caption = u"Загальна номінальна вартість (грн.)"_s,
                                           .width = 100},
                                          {.field = u"pr_stock"_s,
                                           .caption = u"Частка у статутному капіталі (у відсотках)"_s, .width = 100}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                .footnote = u"* Інформація зазначається за кожним випуском"_s,
                .minimumSize = QSize(980, 560),
            },
        .check = {.header = u"5. 1) Інформація про випуски акцій емітента"_s,
                  .emptyTable = true,
                  .rules = {{u"dt_stock"_s, u"Дата реєстрації випуску"_s},
                            {u"ns_stock"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
                            {u"or_stock"_s, u"Найменування органу, що зареєстрував випуск"_s},
                            {u"kd_stock"_s, u"Міжнародний ідентифікаційний номер"_s},
                            {u"tp_stock"_s, u"Тип цінного паперу"_s},
                            {u"fi_stock"_s, u"Форма існування та форма випуску"_s},
                            {u"nv_stock"_s, u"Номінальна вартість акцій (грн.)"_s},
                            {u"kl_stock"_s, u"Кількість акцій (штук)"_s},
                            {u"zv_stock"_s, u"Загальна номінальна вартість (грн.)"_s},
                            {u"pr_stock"_s, u"Частка у статутному капіталі (у відсотках)"_s},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutQPapery_aHead,
                  .row = LayoutQPapery_aRow,
                  .fields = {{u"dt_stock"_s},
                             {u"ns_stock"_s},
                             {u"or_stock"_s},
                             {u"kd_stock"_s},
                             {u"tp_stock"_s, ValueKind::Classifier, u"total_typ_cp"_s},
                             {u"fi_stock"_s, ValueKind::Classifier, u"total_form_cp_1160"_s},
                             {u"nv_stock"_s, ValueKind::Number},
                             {u"kl_stock"_s, ValueKind::Number},
                             {u"zv_stock"_s, ValueKind::Number},
                             {u"pr_stock"_s, ValueKind::Number},
                             {u"OPYS"_s, ValueKind::Memo}},
                  .closing = u"\\pard\\par"_s,
                  // Its head opens the securities' landscape section; the last ticked item closes it.
                  .frame = {.group = &SecuritiesGroup(), .closing = u"\\sect\\sectd"_s}},
    };
    // The record has static storage, so the reference stays valid for as long as the program runs.
    // It also holds the address of the SecuritiesGroup object, which therefore has to live equally
    // long.
    return s;
}

} // namespace vz
