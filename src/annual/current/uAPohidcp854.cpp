/*
 * Describes a section of derivative securities, one grid row per issue with two memos below.
 * Places 1 to 11 belong to the grid and 12 and 13 to the memos, and they set the order of the
 * check and of the printed row wherever the controls stand in the window. Two helpers keep the
 * record short: one adapts the table's settings, the other writes the plain text columns. record()
 * puts them together on its first call and returns the same object afterwards.
 */
#include "annual/current/uAPohidcp854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The table's dataset keeps the name without the underscore.
section::TableSpec table()
{
    // The shared settings are taken whole and just the dataset name is replaced, so a change in
    // how upgradedOnRead brings a table up to date reaches this one too. Code that looks the
    // dataset up by name must use the one set here.
    section::TableSpec t = annual854::upgradedOnRead(u"Pohid_cp"_s);
    t.dataSet = u"adodsPohidcp"_s;
    return t;
}

// Describes a column that is checked and printed as it stands, with no number format, classifier
// or rule. The caption doubles as the name in the check, as no separate label is set. That is why
// ns_pcp is written out in full below: its caption starts with a space, and its label does not.
// The width of 110 holds unless given, as with 90 for the date and 70 for the series.
form::GridColumn text(const QString& field, const QString& caption, int place, int width = 110)
{
    return {.field = field, .caption = caption, .width = width, .use = {.check = place, .print = place}};
}
} // namespace

const section::SectionSpec& TfAPohidcp854::record()
{
    // The kind, v_pcp, goes before the type, rv_pcp, which follows it: renaming the first field
    // means changing the follows entry as well. The two quantities print as numbers without a
    // pattern of their own. The label between the memos has no place, so it can be moved without
    // touching the check or the print. OPYS has a print place and no check place: it may stay
    // empty without a message, yet it still fills the thirteenth value of the row, which the row
    // layout has to expect.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAPohidcp854"_s,
        .slot = 30,
        .caption = u"Інформація про деривативні цінні папери"_s,
        .itemCode = u"POHID_CP"_s,
        .tables = {table()},
        .grid = true,
        .window = {.heading = u"Інформація про деривативні цінні папери"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {text(u"dt_pcp"_s, u"Дата реєстрації випуску"_s, 1, 90),
                                             {.field = u"ns_pcp"_s,
                                              .caption = u" Номер свідоцтва про реєстрацію випуску"_s,
                                              .width = 110,
                                              .use = {.check = 2,
                                                      .checkLabel = u"Номер свідоцтва про реєстрацію випуску"_s,
                                                      .print = 2}},
                                             {.field = u"ISIN"_s,
                                              .caption = securities::IsinLabel,
                                              .width = 110,
                                              .use = {.check = 3, .rule = section::Rule::RequiredIsin, .print = 3}},
                                             {.field = u"v_pcp"_s,
                                              .caption = u"Вид деривативних цінних паперів"_s,
                                              .width = 180,
                                              .classifier = u"total_vyd_cp"_s,
                                              .kdLike = securities::DerivativeKinds(),
                                              .use = {.check = 4, .print = 4}},
                                             {.field = u"rv_pcp"_s,
                                              .caption = u"Різновид деривативних цінних паперів"_s,
                                              .width = 200,
                                              .classifier = u"total_typ_cp"_s,
                                              .kdLike = securities::DerivativeTypes(),
                                              // A kind entered narrows the types to those of its code.
                                              .follows = u"v_pcp"_s,
                                              .use = {.check = 5, .print = 5}},
                                             text(u"ser_pcp"_s, u"Серія"_s, 6, 70),
                                             text(u"term_r"_s, u"Строк розміщення"_s, 7),
                                             text(u"term_d"_s, u"Строк дії"_s, 8),
                                             text(u"term_v"_s, u"Строк (термін) виконання"_s, 9),
                                             {.field = u"kl_pcp"_s,
                                              .caption = u"Кількість деривативних цінних паперів у випуску (шт.)"_s,
                                              .width = 120,
                                              .use = {.check = 10, .print = 10, .printAs = ValueKind::Number}},
                                             {.field = u"obs_v"_s,
                                              .caption = u"Обсяг випуску (грн)"_s,
                                              .width = 110,
                                              .use = {.check = 11,
                                                      .checkLabel = u"Обсяг випуску"_s,
                                                      .print = 11,
                                                      .printAs = ValueKind::Number}}}},
                                {.kind = Kind::Memo,
                                 .field = u"kl_opc"_s,
                                 .label = u"Характеристика базового активу"_s,
                                 .use = {.check = 12, .print = 12, .printAs = ValueKind::Memo}},
                                // The footnote stands between the two memos.
                                {.kind = Kind::Label,
                                 .label = u"* Інформація зазначається за кожним випуском"_s,
                                 .name = u"lblFootnote"_s},
                                {.kind = Kind::Memo,
                                 .field = u"OPYS"_s,
                                 .label = u"Додаткова інформація "_s,
                                 .use = {.print = 13, .printAs = ValueKind::Memo}}},
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(1000, 620)},
        .check = {.header = u"3.5. Інформація про деривативні цінні папери:"_s},
        .print = {.head = LayoutAPohidcp854Head,
                  .row = LayoutAPohidcp854Row,
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    })));
    // The record holds the address of SecuritiesChapter(), not a copy, so a change to that chapter
    // is seen by the sections that point to it.
    return s;
}

} // namespace vz
