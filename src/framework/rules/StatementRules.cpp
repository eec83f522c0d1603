/*
 * Decides whether two amounts already summed break a rule, and words the finding.
 */
#include "framework/rules/StatementRules.h"

#include "platform/Format.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vz::statements {

bool RuleFails(Relation relation, double left, double right)
{
    // Only Equal forgives rounding: 100.0005 against 100 passes it, while 99.9995 against 100
    // fails NotLess.
    switch (relation) {
    case Relation::Equal:
        return std::fabs(left - right) > CheckTolerance;
    case Relation::NotLess:
        return left < right;
    case Relation::NotMore:
        return left > right;
    case Relation::Exact:
        return left != right;
    }
    return false;
}

QString FormatCheckValue(double value)
{
    return fmt::FormatFloat(u"0.###"_s, value);
}

QString RuleFinding(const QString& message, double shown)
{
    return message + u"  ("_s + FormatCheckValue(shown) + u")."_s;
}

QString MessageForColumn(const QString& message, int firstColumn, int column)
{
    if (column == firstColumn)
        return message;
    // The lookahead refuses a further digit, so for first column 3 "стовпчик 3" is renamed but
    // "стовпчик 30" stays.
    const QRegularExpression named(u"стовпчик %1(?!\\d)"_s.arg(firstColumn));
    return QString(message).replace(named, u"стовпчик %1"_s.arg(column));
}

} // namespace vz::statements
