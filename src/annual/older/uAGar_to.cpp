/*
 * Declares a section of the older annual report as one data record covering its table, window,
 * check and printout. securityRecord builds the record and TfAGar_to::record hands it out. The
 * wording, the grid columns and the description control come from the shared securities rules, so
 * a change there shows here too.
 */
#include "annual/older/uAGar_to.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/OlderSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;

// The guarantor's address of the earlier layout.
const QStringList Address{u"G_CONT"_s, u"G_OBL"_s, u"G_RAYON"_s, u"G_POST"_s, u"G_ADRES"_s, u"G_STREET"_s};

section::SectionSpec securityRecord()
{
    // Address serves both skip lists, so carrying over and upgrading leave the same fields behind.
    // The title is one shared constant under two numbers: 15 in the caption and the check header,
    // XIII in the window heading.
    return section::declared(older::olderSection({
        .className = u"TfAGar_to"_s,
        .slot = 30,
        .caption = u"15. "_s + securities::SecurityTitle,
        .flag = u"INF_26"_s,
        .helpTopic = 27,
        .tables = {{.table = u"Gar_to"_s,
                    .carrySkip = Address,
                    .upgradeProbe = u"SUM_ZAB"_s,
                    .upgradeSkip = Address,
                    .upgradeAside = u"_gar_to"_s}},
        .grid = true,
        .window = {.heading = u"XIII. "_s + securities::SecurityTitle + u"*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = securities::SecurityColumns(
                                     {.kindCaption = u"Вид забезпечення (порука/ страхування/ гарантія)"_s,
                                      .kinds = securities::SecurityKinds(false),
                                      .codeCaption = u"Код за ЄДРПОУ"_s,
                                      .widths = {120}})},
                                securities::SecurityDescription(8, 8)},
                   .footnote = securities::SecurityFootnote,
                   .okCaption = u"Ok"_s,
                   .minimumSize = QSize(960, 600)},
        .check = {.header = u"15. "_s + securities::SecurityTitle + u":"_s},
        .print = {.head = LayoutAGar_toHead, .row = LayoutAGar_toRow, .closing = u"\\pard\\par"_s},
    }));
}

} // namespace

const section::SectionSpec& TfAGar_to::record()
{
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference.
    static const section::SectionSpec s = securityRecord();
    return s;
}

} // namespace vz
