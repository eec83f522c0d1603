/*
 * Describes the grid of production and sales volumes, with its check and its landscape printout,
 * as one record built on first use. Two small lambdas give each column its place and label in the
 * check and its place in the printed row, so no separate lists of rules or fields are kept. Two
 * print frames stand side by side: the usual one takes the chapter's heading from its group, while
 * the one for older reports has no group and closes its own landscape section.
 */
#include "annual/current/uAObs_prod.h"

#include "annual/current/AnnualGroups.h"
#include "print/sections/FinancialActivityLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// A landscape section start, A4.
const QString ObsProdLandscapePage = u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s;
// Its end in a report before 2010, whose contents change no orientation between the items: the
// section closed and the next one on portrait pages, as the print driver writes them.
const QString ObsProdLandscapeEnd = u"\\pard\\par \\pard\\sect\\sectd\\lndscpsxn\\pgwsxn11906\\pghsxn16838 "_s;

using form::Kind;
using section::ValueKind;

// The bar parts a heading shared by neighbouring columns from the column's own caption. This text
// begins the captions of obs_vnat, obs_vgr and obs_vv, and a shared constant keeps it the same,
// letter for letter, in all three.
const QString Production = u"Обсяг виробництва|"_s;
// The same for the sales columns obs_rnat, obs_rgr and obs_rv.
const QString Sales = u"Обсяг реалізованої продукції|"_s;
// Used once under production and once under sales. The two asterisks point to the second line of
// the window's footnote, so they must change together with it.
const QString InKind = u"у натуральній формі (фізична одиниця виміру)**"_s;
const QString InMoney = u"у грошовій формі (тис.грн)"_s;

// The record is made in a function of its own because one setting, headWhenEmpty, is made on the
// finished record, after annualSection and section::declared have returned it. The caller then
// keeps the result as a constant.
section::SectionSpec obsProdRecord()
{
    // For columns printed as they were typed: the row number, the product and the two volumes in
    // physical units, which carry a unit beside the figure and so can't be treated as plain
    // numbers.
    const auto text = [](int place, const QString& label) {
        return form::FieldUse{.check = place, .checkLabel = label, .print = place};
    };
    // For the columns in money and in per cent, places 4, 5, 7 and 8. It differs from text only in
    // printAs: obs_vgr, for example, gets check 4, print 4 and ValueKind::Number.
    const auto number = [](int place, const QString& label) {
        return form::FieldUse{.check = place, .checkLabel = label, .print = place, .printAs = ValueKind::Number};
    };
    // The places run from 1 to 8 in the order of the columns and must stay without repeats, since
    // the check and the printed row both go by them. The labels given to the check are worded
    // apart from the captions, so a change to a caption doesn't reach the check's messages.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfAObs_prod"_s,
        .slot = 19,
        .caption = u"Інформація про обсяги виробництва та реалізації основних видів продукції"_s,
        .olderCaption = u"4) інформація про обсяги виробництва та реалізації основних видів продукції"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_49"_s,
        .itemCode = u"OBS_PROD"_s,
        .helpTopic = 17,
        .tables = {{.table = u"Obs_prod"_s, .memo = false}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {
                .heading = u"Інформація про обсяги виробництва та реалізації основних видів продукції***"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50,
                                           .use = text(1, u"Номер за порядком"_s)},
                                          {.field = u"obs_vpod"_s, .caption = u"Основний вид продукції*"_s,
                                           .width = 200, .use = text(2, u"Основні види продукції"_s)},
                                          {.field = u"obs_vnat"_s, .caption = Production + InKind, .width = 130,
                                           .use = text(3, u"Обсяг виробництва в натуральній формі (фізична од. вим.)"_s)},
                                          {.field = u"obs_vgr"_s, .caption = Production + InMoney, .width = 110,
                                           .use = number(4, u"Обсяг виробництва в грошовій формі"_s)},
                                          {.field = u"obs_vv"_s,
                                           .caption = Production + u"у відсотках до всієї виробленої продукції"_s,
                                           .width = 110,
                                           .use = number(5, u"Обсяг виробництва у відсотках до всієї виробленої "
                                                            u"продукції"_s)},
                                          {.field = u"obs_rnat"_s, .caption = Sales + InKind, .width = 130,
                                           .use = text(6, u"Обсяг реалізованої продукції в натуральній формі "
                                                          u"(фізична од. вим.)"_s)},
                                          {.field = u"obs_rgr"_s, .caption = Sales + InMoney, .width = 110,
                                           .use = number(7, u"Обсяг реалізованої продукції в грошовій формі"_s)},
                                          {.field = u"obs_rv"_s,
                                           .caption = Sales + u"у відсотках до всієї реалізованої продукції"_s,
                                           .width = 110,
                                           // As the check names it: of all production.
                                           .use = number(8, u"Обсяг реалізованої продукції у відсотках до всієї "
                                                            u"виробленої продукції"_s)}}}},
                .footnote =
                    u"* Зазначаються основні види продукції, які становлять більше 5% від загального обсягу "
                    u"виробленої продукції в грошовому вимірі;\n"
                    u"** Фізична одиниця виміру (зазначити) - штуки, тонни, кілограми, метри тощо;\n"
                    u"*** Заповнюються особами, які займаються видами діяльності, що класифікуються як переробна, "
                    u"добувна промисловість або виробництво та розподілення електроенергії, газу та води за "
                    u"класифікатором видів економічної діяльності. Зазначені таблиці можуть не заповнювати особами, "
                    u"у яких дохід (виручка) від реалізації продукції за звітний період складає менше ніж 5 млн грн."_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 520),
            },
        .check = {.header = u"4.6. Інформація про обсяги виробництва та реалізації основних видів продукції"_s},
        // A landscape page of its own, the chapter's heading on it where no earlier item gave it (an
        // earlier year's chapter has none).
        .print = {.head = LayoutAObs_prodHead,
                  .row = LayoutAObs_prodRow,
                  .frame = {.group = &annual854::ActivityChapter(),
                            .before = {ObsProdLandscapePage},
                            .join = section::FrameJoin::Prefix},
                  .olderFrame = section::PrintFrame{.before = {ObsProdLandscapePage},
                                                    .join = section::FrameJoin::Prefix,
                                                    .after = {ObsProdLandscapeEnd}}},
        .landscape = true,
    }));
    // Its head prints without rows too.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAObs_prod::record()
{
    // Built on the first call, when the strings defined at the top of the file are needed; a call
    // from another file's static initialiser could come before they are constructed. Later calls
    // return the same object.
    static const section::SectionSpec s = obsProdRecord();
    return s;
}

} // namespace vz
