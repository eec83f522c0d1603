/*
 * Builds the record that drives the section's window, check and print; there is no other logic
 * here. A grid column's place in the check and in the printed row stands beside its caption, so
 * the check and print parts of the record add just a header, two layouts and the chapter. The
 * helper in the unnamed namespace fills in these settings for the two amounts. The record is made
 * on the first call of record() and shared by later calls.
 */
#include "annual/current/uAPaper_dr854.h"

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

// One place serves both the check and the print, so moving an amount means changing one argument.
// A label is passed where the check names the field otherwise than the grid: ROZM_PAP's caption
// ends in "(грн)" and its label does not, while OBS_PAP passes none. The pattern groups thousands
// and allows up to three decimals.
form::FieldUse paperDr854Amount(int place, const QString& label = {})
{
    return {
        .check = place, .checkLabel = label, .print = place, .printAs = ValueKind::Number, .pattern = u"#,##0.###"_s};
}
} // namespace

const section::SectionSpec& TfAPaper_dr854::record()
{
    // The calls run from the inside out: annualSection takes the literal, declared its result,
    // printedWhenEmpty the last. The list type is spelled out before the grid because bare braces
    // cannot be the left operand of +. The record keeps the address of SecuritiesChapter(), so
    // that object must live as long as the record does.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAPaper_dr854"_s,
        .slot = 29,
        .caption = u"Інформація про інші цінні папери"_s,
        .itemCode = u"PAPER_DR"_s,
        .helpTopic = 12,
        .tables = {annual854::upgradedOnRead(u"Paper_dr"_s)},
        .grid = true,
        .window = {.heading = u"Інформація про інші цінні папери"_s,
                   .controls =
                       QList<form::Control>{
                           {.kind = Kind::Grid,
                            .columns = {{.field = u"DT_PAP"_s,
                                         .caption = u"Дата випуску"_s,
                                         .width = 90,
                                         .use = {.check = 1, .print = 1}},
                                        {.field = u"VYD_PAP"_s,
                                         .caption = u"Вид цінних паперів"_s,
                                         .width = 200,
                                         .classifier = u"total_typ_cp"_s,
                                         .use = {.check = 2, .print = 2}},
                                        {.field = u"ORG_PAP"_s,
                                         .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                         .width = 180,
                                         .use = {.check = 3, .print = 3}},
                                        {.field = u"ISIN"_s,
                                         .caption = securities::IsinLabel,
                                         .width = 110,
                                         .use = {.check = 4, .rule = section::Rule::RequiredIsin, .print = 4}},
                                        {.field = u"OBS_PAP"_s,
                                         .caption = u"Обсяг випуску"_s,
                                         .width = 110,
                                         .use = paperDr854Amount(5)},
                                        {.field = u"ROZM_PAP"_s,
                                         .caption = u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s,
                                         .width = 140,
                                         .use = paperDr854Amount(6, u"Обсяг розміщених цінних паперів на звітну дату"_s)}}}}
                       + securities::OtherSecuritiesMemos(),
                   .footnote = u"* Iнформація зазначається за кожним випуском"_s,
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(960, 600)},
        .check = {.header = u"3.4. Інформація про інші цінні папери:"_s},
        .print = {.head = LayoutAPaper_dr854Head,
                  .row = LayoutAPaper_dr854Row,
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    })));
    return s;
}

} // namespace vz
