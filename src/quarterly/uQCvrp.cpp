#include "quarterly/uQCvrp.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
const QString Caption = u"3) Інформація про собівартість реалізованої продукції"_s;
} // namespace

TfQCvrp::TfQCvrp(QWidget* parent) : Section(record(), parent) {}

TfQCvrp::~TfQCvrp() = default;

const section::SectionSpec& TfQCvrp::record()
{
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
        .print = {.head = LayoutQCvrpHead, .row = LayoutQCvrpRow},
    });
    return s;
}

void TfQCvrp::framePrint(QStringList& list)
{
    // No section of its own: it continues the one the production or the liabilities opened; the
    // heading of section VI is theirs when either prints.
    list.prepend(u"\\pard\\qc\\b\\i\\fs24 3. Інформація про собівартість реалізованої продукції\\i0\\par"_s);
    if (!context().ticked(u"ZOBOVYAZ"_s) && !context().ticked(u"OBS_PROD"_s))
        list.prepend(u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VI. Інформація про господарську та фінансову діяльність\\par\\par"_s);
    list.append(u"\\pard\\par"_s);
}

} // namespace vz
