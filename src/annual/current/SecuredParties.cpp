/*
 * Builds one section record for tables that list securing parties, from the few values in which
 * such sections differ. The grid's columns are put together first, because the optional ISIN
 * column shifts the places of all that follows it; the check and the print order are then taken
 * from those places.
 */
#include "annual/current/SecuredParties.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

section::SectionSpec securedPartiesSection(const SecuredParties& p)
{
    using form::GridColumn;
    // Each column's rule and printed value take the place of its column.
    QList<GridColumn> columns{{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 60}};
    if (p.isin)
        columns.append({.field = u"ISIN"_s, .caption = u"Номер ISIN"_s, .width = 110});
    columns.append({.field = u"NAM_ZBP"_s, .caption = u"Повне найменування"_s, .width = 300});
    columns.append({.field = u"EDR_ZBP"_s, .caption = u"Ідентифікаційний код юридичної особи"_s, .width = 150});
    // Numbered once all columns are in. With an ISIN the places are 1 to 4 and the memo gets 5;
    // without it they are 1 to 3 and the memo gets 4.
    for (int i = 0; i < columns.size(); ++i)
        columns[i].use = {.check = i + 1, .print = i + 1};
    const int memo = int(columns.size()) + 1;
    return section::declared(section::annualSection({
        .className = p.className,
        .slot = p.slot,
        .caption = p.caption,
        .itemCode = p.itemCode,
        .tables = {{.table = p.table}},
        .grid = true,
        .window = {.heading = p.caption,
                   .controls = {{.kind = form::Kind::Label, .label = p.label, .name = u"lblWho"_s},
                                {.kind = form::Kind::Grid, .columns = columns},
                                {.kind = form::Kind::Memo,
                                 .field = u"VD_ZBP"_s,
                                 .label = u"Вид забезпечення"_s,
                                 .use = {.check = memo, .print = memo, .printAs = section::ValueKind::Memo}}},
                   .minimumSize = QSize(760, 520)},
        .check = {.header = p.checkHeader, .emptyText = p.emptyText},
        .print = {.head = p.head, .row = p.row},
    }));
}

} // namespace vz::annual854
