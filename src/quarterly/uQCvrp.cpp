/*
 * Describes one item of the quarterly report as data: a three-column grid over the Cvrp table,
 * with its window texts, check and print layouts in one record. Each column names its field once
 * and carries its check and print places in .use, so the window, the check and the printout draw
 * on the same entry. In print the item belongs to ActivityGroup() and brings its own sub-heading
 * as the frame's lead.
 */
#include "quarterly/uQCvrp.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
// Read when record() first runs, so that call must come after this file's constants are
// initialised, not from another file's static initialiser. The check header puts "4. " before it,
// giving "4. 3) Інформація…".
const QString Caption = u"3) Інформація про собівартість реалізованої продукції"_s;
} // namespace

const section::SectionSpec& TfQCvrp::record()
{
    // Built on the first call only. A column's place is 1, 2 or 3 in both check and print, so
    // moving one means changing both numbers; the asterisks in the heading and the second caption
    // point to the two footnotes.
    static const section::SectionSpec s = section::declared({
        .className = u"TfQCvrp"_s,
        .slot = 7,
        .caption = Caption,
        .flag = u"INF_34"_s,
        .itemCode = u"CVRP"_s,
        .tables = {{.table = u"Cvrp"_s, .memo = false}},
        .carry = section::CarryOver::FileCopy,
        .grid = true,
        .window =
            {
                .heading = u"3. Інформація про собівартість реалізованої продукції**"_s,
                .dataSet = u"adodsCvrp"_s,
                .controls = {{.kind = form::Kind::Grid,
                              .columns = {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50,
                                           .use = {.check = 1, .checkLabel = u"Номер за порядком"_s, .print = 1}},
                                          {.field = u"skl_v"_s, .caption = u"Склад витрат*"_s, .width = 320,
                                           .use = {.check = 2, .checkLabel = u"Склад витрат"_s, .print = 2}},
                                          {.field = u"vid_cvrp"_s,
                                           .caption = u"Відсоток від загальної собівартості реалізованої продукції "
                                                      u"(у відсотках)"_s,
                                           .width = 220,
                                           .use = {.check = 3, .print = 3, .printAs = section::ValueKind::Number}}}}},
                .footnote =
                    u"* Зазначаються витрати, які становлять більше 5% від собівартості реалізованої продукції;\n"
                    u"** Заповнюється емітентами, які займаються видами діяльності, що класифікуються як переробна, "
                    u"добувна промисловість або виробництво та розподілення електроенергії, газу та води за "
                    u"класифікатором видів економічної діяльності.  Не обов'язкова для заповнення емітентами, у яких "
                    u"дохід (виручка) від реалізації продукції за звітний період складає менше ніж 5 млн. грн."_s,
                .minimumSize = QSize(700, 460),
            },
        .check = {.header = u"4. "_s + Caption, .emptyTable = true},
        // No section of its own: it continues the one the production or the liabilities opened,
        // under its sub-heading.
        .print = {.head = LayoutQCvrpHead,
                  .row = LayoutQCvrpRow,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &ActivityGroup(), .lead = {LayoutQCvrpHeading()}}},
    });
    return s;
}

} // namespace vz
