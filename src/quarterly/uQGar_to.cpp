#include "quarterly/uQGar_to.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
} // namespace

const section::SectionSpec& TfQGar_to::record()
{
    static const section::SectionSpec s = section::declared({
        .className = u"TfQGar_to"_s,
        .slot = 18,
        .caption = u"11. "_s + securities::SecurityTitle,
        .flag = u"INF_57"_s,
        .itemCode = u"GAR_TO"_s,
        .helpTopic = 47,
        .tables = {{.table = u"Gar_to"_s, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        // Each field once: its column, its rule's place in the check, its place in the printout;
        // every field prints as its text, amounts exactly as typed.
        .window =
            {
                .heading = u"XІІІ. "_s + securities::SecurityTitle + u"*"_s, // Cyrillic І
                .dataSet = u"adodsGar_to"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = securities::SecurityColumns(
                                  {.kindCaption = u"Вид забезпечення (порука/ страхування/ гарантія)"_s,
                                   .kinds = securities::SecurityKinds(false),
                                   .codeCaption = u"Ідентифікаційний код юридичної особи"_s,
                                   .isin = section::Rule::Required,
                                   .widths = {90, 110, 110, 100, 130, 200, 110, 100}})},
                             securities::SecurityDescription(10, 9)},
                .footnote = securities::SecurityFootnote,
                .minimumSize = QSize(980, 560),
            },
        // The ISIN's form is checked after its presence and the other fields.
        .check = {.header = u"11. "_s + securities::SecurityTitle + u":"_s,
                  .leadingEmptyLine = false,
                  .emptyTable = true,
                  .rules = {securities::isinRule(u"ISIN"_s, false)}},
        .print = {.head = LayoutQGar_toHead, .row = LayoutQGar_toRow, .closing = u"\\pard\\par"_s},
    });
    return s;
}

} // namespace vz
