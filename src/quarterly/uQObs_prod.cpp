/*
 * Describes the grid of production and sales volumes as data: eight columns, a rule and a print
 * entry for each, and a printout on landscape paper. The captions are put together from shared
 * strings at file scope. Those strings must exist before record() is first called, so it must not
 * be called while another file's static objects are being set up.
 */
#include "quarterly/uQObs_prod.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Opens the captions of three columns; the bar parts the shared text from the column's own. For
// obs_vgr the two pieces give "Обсяг виробництва|у грошовій формі (тис.грн.)".
const QString Production = u"Обсяг виробництва|"_s;
// The same opening for the three sales columns, obs_rnat, obs_rgr and obs_rv.
const QString Sales = u"Обсяг реалізованої продукції|"_s;
// The two asterisks point to the second note of the footnote, so the marks must change together.
const QString InKind = u"у натуральній формі (фізична одиниця виміру)**"_s;
const QString InMoney = u"у грошовій формі (тис.грн.)"_s;
// Serves as the caption and, with "4. " before it, as the check's header, which then begins "4.
// 2)". The window heading is a separate literal with its own number and asterisks and has to be
// edited by itself.
const QString ObsProdCaption = u"2) Інформація про обсяги виробництва та реалізації основних видів продукції"_s;
} // namespace

const section::SectionSpec& TfQObs_prod::record()
{
    // The columns, the rules and the print fields are three lists with the same eight names in the
    // same order; a new column needs an entry in each. Four fields print as numbers: the two in
    // money and the two percentages. The volumes in kind stay text, because the unit of measure is
    // written in with the amount.
    static const section::SectionSpec s{
        .className = u"TfQObs_prod"_s,
        .slot = 6,
        .caption = ObsProdCaption,
        .flag = u"INF_33"_s,
        .itemCode = u"OBS_PROD"_s,
        .tables = {{.table = u"Obs_prod"_s, .memo = false}},
        .carry = section::CarryOver::FileCopy,
        .grid = true,
        .window =
            {
                .heading = u"2. Інформація про обсяги виробництва та реалізації основних видів продукції***"_s,
                .dataSet = u"adodsObs_prod"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50},
                                          {.field = u"obs_vpod"_s, .caption = u"Основні види продукції*"_s, .width = 200},
                                          {.field = u"obs_vnat"_s, .caption = Production + InKind, .width = 130},
                                          {.field = u"obs_vgr"_s, .caption = Production + InMoney, .width = 110},
                                          {.field = u"obs_vv"_s,
                                           .caption = Production + u"у відсотках до всієї виробленої продукції"_s,
                                           .width = 110},
                                          {.field = u"obs_rnat"_s, .caption = Sales + InKind, .width = 130},
                                          {.field = u"obs_rgr"_s, .caption = Sales + InMoney, .width = 110},
                                          {.field = u"obs_rv"_s,
                                           .caption = Sales + u"у відсотках до всієї реалізованої продукції"_s,
                                           .width = 110}}}},
                .footnote =
                    u"* Зазначаються основні види продукції, які становлять більше 5% від загального обсягу "
                    u"виробленої продукції в грошовому еквіваленті;\n"
                    u"** Фізична одиниця виміру (зазначити) - штуки, тонни, кілограми, метри тощо;\n"
                    u"*** Заповнюється емітентами, які займаються видами діяльності, що класифікуються як переробна, "
                    u"добувна промисловість або виробництво та розподілення електроенергії, газу та води за "
                    u"класифікатором видів економічної діяльності.  Не обов'язкова для заповнення емітентами, у яких "
                    u"дохід (виручка) від реалізації продукції за звітний період складає менше ніж 5 млн. грн."_s,
                .minimumSize = QSize(1000, 520),
            },
        .check = {.header = u"4. "_s + ObsProdCaption,
                  .emptyTable = true,
                  .rules = {{u"nzp"_s, u"Номер за порядком"_s},
                            {u"obs_vpod"_s, u"Основні види продукції"_s},
                            {u"obs_vnat"_s, u"Обсяг виробництва в натуральній формі (фізична одиниця виміру)"_s},
                            {u"obs_vgr"_s, u"Обсяг виробництва в грошовій формі"_s},
                            {u"obs_vv"_s, u"Обсяг виробництва у відсотках до всієї виробленої продукції"_s},
                            {u"obs_rnat"_s,
                             u"Обсяг реалізованої продукції в натуральній формі (фізична одиниця виміру)"_s},
                            {u"obs_rgr"_s, u"Обсяг реалізованої продукції в грошовій формі"_s},
                            {u"obs_rv"_s, u"Обсяг реалізованої продукції у відсотках до всієї виробленої продукції"_s}}},
        .print = {.head = LayoutQObs_prodHead,
                  .row = LayoutQObs_prodRow,
                  .fields = {{u"nzp"_s},
                             {u"obs_vpod"_s},
                             {u"obs_vnat"_s},
                             {u"obs_vgr"_s, ValueKind::Number},
                             {u"obs_vv"_s, ValueKind::Number},
                             {u"obs_rnat"_s},
                             {u"obs_rgr"_s, ValueKind::Number},
                             {u"obs_rv"_s, ValueKind::Number}},
                  // A landscape page of its own, on one line with the group's heading and its own.
                  .closing = u"\\pard\\sect\\sectd"_s,
                  .frame = {.group = &ActivityGroup(),
                            .before = {LayoutQLandscapeStart()},
                            .lead = {LayoutQObs_prodHeading()},
                            .join = section::FrameJoin::Line}},
    };
    // The frame opens the landscape section before the table, and the closing text ends it: \sect
    // closes the section and \sectd sets the next one back to defaults. Without that pair the
    // following item would stay in the landscape section. The activity group is held by address
    // and must outlive this object.
    return s;
}

} // namespace vz
