#pragma once
// The arithmetic control of the general financial statements: the relations between statement
// lines as a table of rules, and the one evaluator that runs them for a statement set and writes
// one error-list block per statement.

#include "framework/rules/StatementRules.h"
#include "print/statements/StatementLines.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vz {
class TfWrongs;
}

namespace vz::finzvit {

using statements::CheckTolerance;
using statements::FormatCheckValue;
using statements::Relation;

// The value of a field of a statement table ("Bp73_a", "Bp73k_a", ...; "BP1000_04", ...) as a
// double, an empty field 0. A date field (DATE1) answers non-zero when it is set.
using ValueSource = std::function<double(const QString& table, const QString& field)>;

enum class Sets { Both, Individual, Consolidated };

// Conditions restricting a rule: NonZero is |X| > CheckTolerance, the others compare with zero
// exactly.
enum class Test { NonZero, Positive, Negative, NonNegative };

// One signed line of a statement; column 0 is the column the rule is being checked in.
struct Term {
    double sign = 1;
    Sheet sheet = Sheet::Assets;
    int line = 0;
    int column = 0;
};

struct Condition {
    Test test = Test::NonZero;
    QList<Term> terms;
};

struct Rule {
    Sheet sheet = Sheet::Assets; // the statement whose lines are written without a sheet letter
    Relation relation = Relation::Equal;
    QList<Term> left;
    QList<Term> right;
    QList<int> columns;          // in the order they are checked
    Sets sets = Sets::Both;
    QList<Condition> when;       // all must hold for the rule to apply
    bool otherwise = false;      // alternative of the rule before it, per column: runs when the
                                 // first one did not apply
    bool unlessFailed = false;   // ... or, with this, whenever the first one did not fail
    bool absLeft = false;        // compares |L|
    QList<int> absRightColumns;  // columns in which |R| is compared (the message still shows R)
    QList<Term> shown;           // the value of the message when it is not R
    QString message;             // the text of the first listed column

    // The text for `column`: the first column's number replaced wherever the text names it.
    QString messageFor(int column) const;

    // Builders, over expressions like "1001 - 1002", "F2290@3" (sheet letter A, P, F, D, I or
    // E; "@n" a fixed column).
    Rule& only(Sets which);
    Rule& onlyWhen(Test test, const QString& expression);
    Rule& asAlternative(bool unlessFirstFailed = false);
    Rule& absoluteLeft();
    Rule& absoluteRight(QList<int> inColumns);
    Rule& showing(const QString& expression);
};

QList<Term> parseTerms(Sheet defaultSheet, const QString& expression);
Rule makeRule(Sheet sheet, Relation relation, const QString& left, const QString& right, QList<int> columns,
              const QString& message);

// The rules of each statement, in the order they are evaluated.
const QList<Rule>& balanceRules();
const QList<Rule>& resultsRules();
const QList<Rule>& directCashFlowRules();
const QList<Rule>& indirectCashFlowRules();
QList<Rule> equityRules(bool consolidated);

// The optional statements of a set that are filled (the caller decides).
struct FilledBlocks {
    bool directCashFlow = false;
    bool indirectCashFlow = false;
    bool equity = false;
};

struct StatementBlock {
    QString header;
    QStringList findings;
};

// The findings of one rule list for a set, in evaluation order.
QStringList evaluateRules(const QList<Rule>& rules, const ValueSource& values, bool consolidated);

// The blocks of a set in their order, with their headings and findings.
QList<StatementBlock> statementBlocks(const ValueSource& values, bool consolidated, const FilledBlocks& filled);

// The statements of a set as the error list heads their blocks ("Звіт про власний капітал:").
enum class CheckedStatement { Balance, Results, DirectCashFlow, IndirectCashFlow, Equity };
QString StatementHeading(CheckedStatement statement, bool consolidated);

// Whether a set is to be checked: its balance has a date or a line 1300 in column 3 or 4.
bool IsStatementSetFilled(const ValueSource& values, bool consolidated);

// Writes the set's blocks to the error list; false when any rule failed.
bool CheckStatements(TfWrongs& wrongs, const ValueSource& values, bool consolidated, const FilledBlocks& filled);

// Both sets, each when filled; the consolidated set is checked even when the individual failed.
bool CheckStatementSets(TfWrongs& wrongs, const ValueSource& values, const FilledBlocks& individual,
                        const FilledBlocks& consolidated);

} // namespace vz::finzvit
