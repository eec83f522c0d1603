/*
 * Turns a TextItem into the full record of a section with a single memo, using the same field for
 * the window, the check and the printed paragraph.
 */
#include "annual/current/TextSection.h"

#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

section::SectionSpec textRecord(const TextItem& t)
{
    section::SectionSpec s = section::annualSection({
        .className = t.className,
        .slot = t.slot,
        .caption = t.caption,
        .itemCode = t.itemCode,
        .tables = {{.table = t.table}},
        .window = {.controls = {{.kind = form::Kind::Memo, .field = t.field}},
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(640, 420)},
        .check = {.header = t.checkHeader, .rules = {{.field = t.field, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = section::ValueKind::Fixed, .text = t.printHeading},
                             {t.field, section::ValueKind::Memo}},
                  .frame = {.group = t.group}},
    });
    // An absent row is left to the rule on the field, so that the user is not told twice about one
    // missing text.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace vz::annual854
