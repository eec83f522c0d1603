#pragma once
// What the sections on the mortgage cover of the quarterly and the annual report begin their rows
// with: the number, the registration date and the certificate of the bond issue; their grid
// columns, check rules and print fields.

#include "framework/SectionSpec.h"

namespace vz {

QList<form::GridColumn> MortgageIssueColumns();
QList<section::CheckRule> MortgageIssueRules();
QList<section::PrintField> MortgageIssueFields();

} // namespace vz
