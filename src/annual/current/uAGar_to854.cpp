/*
 * Declares the section for security given behind debt securities as one data record, with no logic
 * of its own. The columns, description box and captions come from the shared securities builders;
 * only what differs here is passed in, such as the captions of the kind and code columns, the ISIN
 * rule and the widths. annualSection takes the fields, declared takes its result, and
 * printedWhenEmpty wraps the whole.
 */
#include "annual/current/uAGar_to854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
} // namespace

const section::SectionSpec& TfAGar_to854::record()
{
    // Built on the first call and kept for the life of the program, so later calls return a
    // reference to the same object. It is const: a change belongs in this initializer.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAGar_to854"_s,
        .slot = 31,
        .caption = securities::SecurityTitle,
        .itemCode = u"GAR_TO"_s,
        .helpTopic = 19,
        .tables = {annual854::upgradedOnRead(u"Gar_to"_s)},
        .grid = true,
        .window = {.heading = securities::SecurityTitle + u"*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = securities::SecurityColumns(
                                     {.kindCaption = u"Вид забезпечення (порука/застава/ страхування/ гарантія)"_s,
                                      .kinds = securities::SecurityKinds(true),
                                      .codeCaption = u"Ідентифікаційний код юридичної особи"_s,
                                      .isin = section::Rule::RequiredIsin,
                                      .widths = {130, 130, 110, 130, 150, 130, 130, 130}})},
                                securities::SecurityDescription(9, 9)},
                   .footnote = securities::SecurityFootnote,
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(980, 560)},
        .check = {.header = u"3.6. "_s + securities::SecurityTitle + u":"_s},
        .print = {.head = LayoutAGar_to854Head,
                  .row = LayoutAGar_to854Row,
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    })));
    return s;
}

} // namespace vz
