/*
 * Builds the record of the cost of sales section, a single grid over the Cvrp table with its
 * window, check and print settings. annualSection takes the settings, declared works on its
 * result, and cvrpRecord makes one last change before record() stores the finished value. The
 * check and the print list no fields of their own: both rest on the use marks that stand beside
 * the grid's columns.
 */
#include "annual/current/uACvrp.h"

#include "annual/current/AnnualGroups.h"
#include "print/sections/FinancialActivityLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Returns the record by value from a local that can still be changed, because one print setting is
// made after declared has returned. Once record() has stored the result it is const, so any
// further adjustment belongs in here.
section::SectionSpec cvrpRecord()
{
    // In a column's use mark, check and print are its places in the check and in the printed row.
    // The share vid_cvrp, for example, has 3 for both and is printed as a number, after nzp with 1
    // and skl_v with 2. A column added or moved needs new numbers, and LayoutACvrpRow has to agree
    // with the print order.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfACvrp"_s,
        .slot = 20,
        .caption = u"Інформація про собівартість реалізованої продукції"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_50"_s,
        .itemCode = u"CVRP"_s,
        .helpTopic = 18,
        .tables = {{.table = u"Cvrp"_s, .memo = false}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {
                .heading = u"Інформація про собівартість реалізованої продукції**"_s,
                .controls = {{.kind = form::Kind::Grid,
                              .columns = {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50,
                                           .use = {.check = 1, .checkLabel = u"Номер за порядком"_s, .print = 1}},
                                          {.field = u"skl_v"_s, .caption = u"Склад витрат*"_s, .width = 320,
                                           .use = {.check = 2, .checkLabel = u"Склад витрат"_s, .print = 2}},
                                          {.field = u"vid_cvrp"_s,
                                           .caption = u"Відсоток від загальної собівартості реалізованої продукції, "
                                                      u"у відсотках"_s,
                                           .width = 240,
                                           .use = {.check = 3, .print = 3, .printAs = section::ValueKind::Number}}}}},
                .footnote =
                    u"* Зазначаються витрати, які становлять більше 5% від собівартості реалізованої продукції;\n"
                    u"** Заповнюються особами, які займаються видами діяльності, що класифікуються як переробна, "
                    u"добувна промисловість або виробництво та розподілення електроенергії, газу та води за "
                    u"класифікатором видів економічної діяльності. Зазначені таблиці можуть не заповнювати особами, "
                    u"у яких дохід (виручка) від реалізації продукції за звітний період складає менше ніж 5 млн грн"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(700, 460),
            },
        .check = {.header = u"4.7. Інформація про собівартість реалізованої продукції"_s},
        // Its head ends the production's landscape page; the chapter's heading before it where no
        // earlier item gave it.
        .print = {.head = LayoutACvrpHead,
                  .row = LayoutACvrpRow,
                  .frame = {.group = &annual854::ActivityChapter(), .join = section::FrameJoin::Prefix},
                  .olderFrame = section::PrintFrame{}},
    }));
    // Its head prints without rows too.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfACvrp::record()
{
    // The record is made once, on the first call, and later calls return the same object.
    static const section::SectionSpec s = cvrpRecord();
    return s;
}

} // namespace vz
