#pragma once
// What the sections on the mortgage cover of the quarterly and the annual report begin their rows
// with: the number, the registration date and the certificate of the bond issue; their grid
// columns, check rules and print fields.

#include "framework/sections/SectionSpec.h"

namespace vz {

QList<form::GridColumn> MortgageIssueColumns();
QList<section::CheckRule> MortgageIssueRules();
QList<section::PrintField> MortgageIssueFields();

// The periodicity of payments in a printed cell: a number of months in the general format to five
// significant digits after its words, and the second below the first.
QString PeriodicityText(const QString& first, double firstMonths, const QString& second, double secondMonths);

} // namespace vz
