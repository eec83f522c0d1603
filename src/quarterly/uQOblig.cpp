/*
 * Describes the grid of bond issues as data, with a memo for the description below it. Unlike a
 * record with separate lists for the window, the check and the printout, this one states a field
 * once, and the field's use entry gives its place in the check and in the printout.
 * section::declared receives the whole description, and its result is kept for the life of the
 * program. The choices, the classifier and the group heading are taken from shared code.
 */
#include "quarterly/uQOblig.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// The first call does the building, and with it the calls to BondTypes() and SecuritiesGroup();
// later calls return the same object.
const section::SectionSpec& TfQOblig::record()
{
    // Thirteen columns and the memo make fourteen fields, and the check and print numbers each run
    // from 1 to 14 without a gap or a repeat. The two orders differ: isin is the fourth column and
    // prints fourth, but is checked thirteenth, so typ_obl, the fifth column, is checked fourth. A
    // field put in the middle shifts the later numbers of both runs.
    static const section::SectionSpec s = section::declared({
        .className = u"TfQOblig"_s,
        .slot = 10,
        .caption = u"2) Інформація про облігації емітента"_s,
        .flag = u"INF_14"_s,
        .itemCode = u"OBLIG"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Oblig"_s, .carryFrom = {u"Oblig"_s, u"Oblig_z"_s}, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        // Each field once: its column, its rule's place in the check, its place in the printout.
        .window =
            {
                .heading = u"2. Інформація про облігації емітента*"_s,
                .dataSet = u"adodsOblig"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"dt_obl"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90,
                                           .use = {.check = 1, .print = 1}},
                                          {.field = u"ns_obl"_s, .caption = u" Номер свідоцтва про реєстрацію випуску"_s,
                                           .width = 110,
                                           .use = {.check = 2,
                                                   .checkLabel = u"Номер свідоцтва про реєстрацію випуску"_s,
                                                   .print = 2}},
                                          {.field = u"org_obl"_s,
                                           .caption = u"Найменування органу, що зареєстрував випуск"_s, .width = 160,
                                           .use = {.check = 3, .print = 3}},
                                          {.field = u"isin"_s, .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 110,
                                           .use = {.check = 13, .rule = section::Rule::Isin, .print = 4}},
                                          {.field = u"typ_obl"_s, .caption = u"Облігації (відсоткові, цільові, дисконтні)"_s,
                                           .width = 110, .choices = securities::BondTypes(),
                                           .use = {.check = 4,
                                                   .checkLabel = u"Облігації (відсоткові; цільові; дисконтні)"_s,
                                                   .print = 5}},
                                          {.field = u"nv_obl"_s, .caption = u"Номінальна вартість (грн.)"_s, .width = 90,
                                           .use = {.check = 5, .print = 6, .printAs = ValueKind::Number}},
                                          {.field = u"kl_obl"_s, .caption = u"Кількість у випуску (шт.)"_s, .width = 90,
                                           .use = {.check = 6,
                                                   .checkLabel = u"Кількість у випуску (штук)"_s,
                                                   .print = 7,
                                                   .printAs = ValueKind::Number}},
                                          {.field = u"fi_stock"_s, .caption = u"Форма існування та форма випуску"_s,
                                           .width = 140, .classifier = u"total_form_cp_1160"_s,
                                           .use = {.check = 7, .print = 8}},
                                          {.field = u"znv_obl"_s, .caption = u"Загальна номінальна вартість (грн.)"_s,
                                           .width = 100,
                                           .use = {.check = 8, .print = 9, .printAs = ValueKind::Number}},
                                          {.field = u"pr_obl"_s, .caption = u"Процентна ставка (у відсотках)"_s, .width = 90,
                                           .use = {.check = 9, .print = 10, .printAs = ValueKind::Number}},
                                          {.field = u"term_obl"_s, .caption = u"Термін виплати процентів"_s, .width = 110,
                                           .shownCaption = u"Строк виплати процентів"_s,
                                           .use = {.check = 10, .print = 11}},
                                          {.field = u"sum_doh"_s,
                                           .caption = u"Сума виплаченого процентного доходу у звітному періоді (грн.)"_s,
                                           .width = 120,
                                           .use = {.check = 11,
                                                   .checkLabel = u"Сума виплаченого процентного доходу за звітний "
                                                                 u"період"_s,
                                                   .print = 12,
                                                   .printAs = ValueKind::Number}},
                                          {.field = u"dt_p_obl"_s, .caption = u"Дата погашення облігацій"_s, .width = 90,
                                           .use = {.check = 12, .print = 13}}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s,
                              .use = {.check = 14, .print = 14, .printAs = ValueKind::Memo}}},
                .footnote = u"* Інформація зазначається за кожним випуском"_s,
                .minimumSize = QSize(980, 560),
            },
        .check = {.header = u"5. 2) Інформація про облігації емітента"_s, .emptyTable = true},
        .print = {.head = LayoutQObligHead,
                  .row = LayoutQObligRow,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &SecuritiesGroup(),
                            .join = section::FrameJoin::Prefix,
                            .spaced = true,
                            .closing = u"\\sect\\sectd"_s}},
    });
    // What is returned is the result of section::declared, not the literal above. The print frame
    // in it keeps the address of the securities group, so that group must outlive every use of
    // this record. Where a column has a checkLabel, the check's wording is kept apart from the
    // caption: ns_obl drops the caption's leading blank, and typ_obl has semicolons for commas. A
    // change of such a caption therefore needs a look at its label too.
    return s;
}

} // namespace vz
