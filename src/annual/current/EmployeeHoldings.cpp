/*
 * Adds a totals table to an employee holdings record, covering its button, check text and
 * printout, and binds the button when the form is shown.
 */
#include "annual/current/EmployeeHoldings.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/PrintedWhenEmpty.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

QList<form::GridColumn> employeeColumns()
{
    return {{.field = u"PERS_PIB"_s, .caption = u"Ім'я"_s, .width = 220},
            {.field = u"RNOKPP"_s, .caption = u"РНОКПП"_s, .width = 110},
            {.field = u"UNZR"_s, .caption = u"УНЗР"_s, .width = 130}};
}

// Print and morePrints are overwritten whole, so anything the caller put there is lost. The
// `fields` function is called twice to give both tables the same columns after the first: PERS_PIB
// for the people, the fixed word "Усього" for table 1, the totals.
section::SectionSpec withTotals(section::SectionSpec spec, section::LayoutFn head, section::LayoutFn row,
                                HoldingFields fields)
{
    spec.window.controls.append({.kind = form::Kind::Button, .label = u"Розрахувати"_s, .name = u"bCalcAll"_s});
    spec.check.emptyTexts = {QString(), u"   Таблиця \"Усього\" не заповнена"_s};
    spec.print = {
        .head = head, .row = row, .fields = fields({.field = u"PERS_PIB"_s}), .frame = {.group = &SecuritiesChapter()}};
    spec.morePrints = {
        {.row = row, .fields = fields({.kind = section::ValueKind::Fixed, .text = u"Усього"_s}), .table = 1}};
    spec.landscape = true;
    return printedWhenEmpty(spec);
}

void EmployeeHoldings::FormShow()
{
    // The name must match the button appended in withTotals.
    view()->on(u"bCalcAll"_s, [this] { bCalcAllClick(); });
}

} // namespace vz::annual854
