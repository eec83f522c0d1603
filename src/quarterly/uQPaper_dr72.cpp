/*
 * Describes the issuer's other securities in one constant record, from which the generic section
 * builds the window, the check and the printout. Rows come from the Paper_dr table, are edited in
 * a six-column grid followed by the controls that OtherSecuritiesMemos supplies, and are printed
 * through a head and a row layout. Each grid column carries its own check and print settings, so
 * there is no separate list of rules or print fields to keep in step. The printed page frame is
 * shared through SecuritiesGroup.
 */
#include "quarterly/uQPaper_dr72.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// TfQPaper_dr72 is a namespace, not a class, so there is no object to create and the name in
// className is plain text that the compiler does not tie to it. Renaming one leaves the other
// unchanged.
const section::SectionSpec& TfQPaper_dr72::record()
{
    // The use numbers run 1 to 6 for both checking and printing, so isin is 4 in each. The row
    // layout is filled by one Format call, so print numbers must follow the order of its
    // placeholders. A checkLabel gives the check its own wording, as for obs_pap, whose caption
    // names no currency. QList<form::Control> is spelled out because a bare braced list cannot
    // stand to the left of +. The frame's closing text equals that of the share issues, since
    // whichever ticked item comes last ends the section.
    static const section::SectionSpec s = section::declared({
        .className = u"TfQPaper_dr72"_s,
        .slot = 11,
        .caption = u"3) Інформація про інші цінні папери, випущені емітентом"_s,
        .flag = u"INF_15"_s,
        .itemCode = u"PAPER_DR"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Paper_dr"_s, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"3. Інформація про інші цінні папери, випущені емітентом*"_s,
                .dataSet = u"adodsPaper_dr"_s,
                .controls = QList<form::Control>{{.kind = Kind::Grid,
                              .columns = {{.field = u"dt_pap"_s, .caption = u"Дата випуску"_s, .width = 90,
                                           .use = {.check = 1, .print = 1}},
                                          {.field = u"vid_pap"_s,
                                           .caption = u"Вид цінних паперів"_s,
                                           .width = 200,
                                           .classifier = u"total_typ_cp"_s,
                                           .use = {.check = 2, .print = 2}},
                                          {.field = u"or_pap"_s,
                                           .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                           .width = 180,
                                           .use = {.check = 3, .print = 3}},
                                          {.field = u"isin"_s,
                                           .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 120,
                                           .use = {.check = 4, .rule = section::Rule::Isin, .print = 4}},
                                          {.field = u"obs_pap"_s, .caption = u"Обсяг випуску "_s, .width = 110,
                                           .use = {.check = 5,
                                                   .checkLabel = u"Обсяг випуску (грн)"_s,
                                                   .print = 5,
                                                   .printAs = ValueKind::Number}},
                                          {.field = u"rozm_pap"_s,
                                           .caption = u"Обсяг розміщених цінних паперів на звітну дату (грн.)"_s,
                                           .width = 150,
                                           .use = {.check = 6,
                                                   .checkLabel = u"Обсяг розміщених цінних паперів на звітну дату "
                                                                 u"(грн)"_s,
                                                   .print = 6,
                                                   .printAs = ValueKind::Number}}}}} + securities::OtherSecuritiesMemos(),
                .footnote = u"* Інформація зазначається за кожним випуском"_s,
                .minimumSize = QSize(980, 600),
            },
        .check = {.header = u"5. 3) Інформація про інші цінні папери, випущені емітентом"_s, .emptyTable = true},
        .print = {.head = LayoutQPaper_dr72Head,
                  .row = LayoutQPaper_dr72Row,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &SecuritiesGroup(),
                            .join = section::FrameJoin::Prefix,
                            .spaced = true,
                            .closing = u"\\sect\\sectd"_s}},
    });
    return s;
}

} // namespace vz
