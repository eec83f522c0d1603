#pragma once
// What the two sections of the employees' holdings (items 34 and 35) share: a table of holdings
// and one of totals, which "Розрахувати" under the grids makes from the holdings; both printed by
// the same row layout, the totals after the holdings under "Усього", the head even without rows;
// the totals without rows found in their own words.

#include "framework/sections/Section.h"

namespace vz::annual854 {

// The fields a holding or a total prints, `who` first (the employee's name, or "Усього").
using HoldingFields = QList<section::PrintField> (*)(const section::PrintField& who);

// The grid's first columns: the employee's name and personal numbers.
QList<form::GridColumn> employeeColumns();

// The record with its totals table (its second) printed, checked and calculated as above.
section::SectionSpec withTotals(section::SectionSpec spec, section::LayoutFn head, section::LayoutFn row,
                                HoldingFields fields);

class EmployeeHoldings : public Section {
    Q_OBJECT
public:
    using Section::Section;

    // "Розрахувати".
    virtual void bCalcAllClick() = 0;

protected:
    static constexpr int Holdings = 0;
    static constexpr int Totals = 1;
    void FormShow() override;
};

} // namespace vz::annual854
