/*
 * Builds the record of a section that holds one web address, checked for being filled in and
 * printed as a paragraph under a fixed heading. The memo's own declaration supplies its printed
 * value, so the print part lists only the heading.
 */
#include "annual/current/WebAddressSection.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

section::SectionSpec webAddressSection(const WebAddress& w)
{
    // The heading is the first printed field and the memo asks for place 2, so the address follows
    // it. Another fixed field before the address would need that number raised.
    section::SectionSpec s = printedWhenEmpty(section::declared(section::annualSection({
        .className = w.className,
        .slot = w.slot,
        .caption = w.caption,
        .itemCode = w.itemCode,
        .tables = {{.table = w.table}},
        .window = {.heading = w.caption,
                   .controls = {{.kind = form::Kind::Memo,
                                 .field = w.field,
                                 .label = w.label,
                                 .use = {.print = 2, .printAs = section::ValueKind::Memo}}},
                   .minimumSize = QSize(640, 360)},
        .check = {.header = w.checkHeader,
                  .rules = {{.field = w.field, .text = u"   Заповніть інформацію"_s}},
                  .currentRow = true},
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = section::ValueKind::Fixed, .text = w.printedHeading}},
                  .frame = {.group = w.group}},
    })));
    // The address is the one finding, whether or not the row is there.
    s.check.emptyTable = false;
    return s;
}

} // namespace vz::annual854
