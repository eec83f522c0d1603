#pragma once
// What the control checks of every statement set share: how a rule compares a stored line with
// the value the other lines give, and how its finding reads. The rules themselves are each set's
// data; its one evaluator sums the terms and hands the two values here.

#include <QString>

namespace vz::statements {

// The largest difference at which two amounts still count as equal.
inline constexpr double CheckTolerance = 0.001;

enum class Relation {
    Equal,   // |L - R| within CheckTolerance
    NotLess, // L >= R, no tolerance
    NotMore, // L <= R, no tolerance
    Exact,   // L == R, no tolerance
};

// Whether the rule `left relation right` fails.
bool RuleFails(Relation relation, double left, double right);

// A finding's value as the messages show it: "0.###", no grouping.
QString FormatCheckValue(double value);

// The finding of a failed rule: its message, then "  (", the value shown and ").".
QString RuleFinding(const QString& message, double shown);

// A message written for `firstColumn` as it reads for `column`: every "стовпчик <first>" names
// `column` instead.
QString MessageForColumn(const QString& message, int firstColumn, int column);

} // namespace vz::statements
