/*
 * Checks the arithmetic of filled-in financial statements against lists of rules and hands the
 * breaches on as text findings. Rules are written as short expressions such as "1001 - 1002",
 * which makeRule and parseTerms turn into signed terms; chained Rule methods then add conditions,
 * absolute values and alternatives. CheckStatementSets runs CheckStatements for each filled set,
 * statementBlocks picks the rule lists, and evaluateRules works through them with an Evaluator
 * that reads amounts from the caller's ValueSource. The order of a rule list matters, because an
 * alternative belongs to the rule directly before it.
 */
#include "statements/general/StatementChecks.h"

#include "framework/sections/uWrongs.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vz::finzvit {

namespace {

// Maps the letter in front of a term to the sheet it reads, as in "A1165" or "F2290". A letter
// without a case of its own reads as Equity, so a new sheet needs its own case here before an
// expression can name it.
Sheet sheetOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'A': return Sheet::Assets;
    case u'P': return Sheet::Liabilities;
    case u'F': return Sheet::Results;
    case u'D': return Sheet::DirectCashFlow;
    case u'I': return Sheet::IndirectCashFlow;
    default: return Sheet::Equity;
    }
}

// Column 3 must stay first in both lists: the messages of the rules that use them are written for
// column 3, and Rule::messageFor takes the front of the list as the column the text was written
// for.
QList<int> BalanceColumns() { return {3, 4, 5}; }
QList<int> TwoColumns() { return {3, 4}; }

} // namespace

// Splits an expression at spaces into signs and terms of the form letter, line, "@column", where
// the letter and the column may be left out. "3400 - A1165@4" on the direct cash flow sheet gives
// +3400 of that sheet with no fixed column, and -1165 of the assets in column 4. Signs must stand
// apart from the numbers: "3400 -3410" would try to read "-3410" as a line number.
QList<Term> parseTerms(Sheet defaultSheet, const QString& expression)
{
    QList<Term> terms;
    double sign = 1;
    // Skipping empty parts keeps text.front() below valid, since a token then has at least one
    // character, and lets an expression hold double or leading spaces. An empty expression gives
    // an empty list, which later sums to 0.
    for (const QString& token : expression.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"+"_s) {
            sign = 1;
            continue;
        }
        if (token == u"-"_s) {
            sign = -1;
            continue;
        }
        Term term;
        term.sign = sign;
        term.sheet = defaultSheet;
        QString text = token;
        // The letter has to come off before the number is read, because toInt on "A1165" would
        // fail and give 0. Without a letter the term stays on the rule's own sheet.
        if (text.front().isLetter()) {
            term.sheet = sheetOfLetter(text.front());
            text.remove(0, 1);
        }
        // A column fixed with "@" holds for the term whatever column is being checked. Without it
        // Evaluator::sum sees column 0 and falls back on the checked column. The text is cut at
        // the "@" so that only the line number is left for toInt.
        const qsizetype at = text.indexOf(u'@');
        if (at >= 0) {
            term.column = text.mid(at + 1).toInt();
            text.truncate(at);
        }
        term.line = text.toInt();
        Q_ASSERT_X(term.line > 0, "vz::finzvit::parseTerms", "a term without a line");
        terms.append(term);
        // A sign counts for one term only, so a term that follows another without a sign is added
        // rather than taking over an earlier minus.
        sign = 1;
    }
    return terms;
}

// Builds a rule that compares the left expression with the right one in each of the given columns.
// Both sides are parsed with the rule's own sheet as the default, so only terms from other sheets
// need a letter. The message must be worded for the first column in the list.
Rule makeRule(Sheet sheet, Relation relation, const QString& left, const QString& right, QList<int> columns,
              const QString& message)
{
    Rule rule;
    rule.sheet = sheet;
    rule.relation = relation;
    rule.left = parseTerms(sheet, left);
    rule.right = parseTerms(sheet, right);
    rule.columns = std::move(columns);
    rule.message = message;
    return rule;
}

// Limits the rule to individual or consolidated statements. Like the other chained methods it
// returns the rule itself, so the calls can follow makeRule in one expression; the temporary lives
// until the whole statement ends, by which time the list has its copy.
Rule& Rule::only(Sets which)
{
    sets = which;
    return *this;
}

// Adds a condition that must hold before the rule is compared. Several calls add up, and
// Evaluator::applies wants all of them to hold. The expression is parsed on the rule's sheet, so
// its terms follow the checked column unless they fix one with "@".
Rule& Rule::onlyWhen(Test test, const QString& expression)
{
    when.append(Condition{test, parseTerms(sheet, expression)});
    return *this;
}

// Ties this rule to the one directly before it in the list. By default it is tried in a column
// where the first rule's conditions did not hold; with unlessFirstFailed it is also tried where
// the first rule was compared and held. Putting another rule between the two breaks the tie,
// unless that rule is dropped for the set being checked.
Rule& Rule::asAlternative(bool unlessFirstFailed)
{
    otherwise = true;
    unlessFailed = unlessFirstFailed;
    return *this;
}

// Takes the absolute value of the finished left sum, not of its single terms: terms of 5 and -8
// compare as 3.
Rule& Rule::absoluteLeft()
{
    absLeft = true;
    return *this;
}

// The list holds the checked columns in which the right sum loses its sign, not the columns its
// terms read. With {3} a right sum of -50 is compared as 50 when column 3 is checked and as -50 in
// the other columns.
Rule& Rule::absoluteRight(QList<int> inColumns)
{
    absRightColumns = std::move(inColumns);
    return *this;
}

// Sets the expression whose value a finding quotes in place of the right side. It does not touch
// the comparison, so it suits rules where absolute values hide the sign the reader should see.
Rule& Rule::showing(const QString& expression)
{
    shown = parseTerms(sheet, expression);
    return *this;
}

// The first column tells MessageForColumn which column the text was written for, next to the one
// now being checked. A rule without columns returns its message as it stands, since front() needs
// a list with at least one entry.
QString Rule::messageFor(int column) const
{
    return columns.isEmpty() ? message : statements::MessageForColumn(message, columns.front(), column);
}

// ---- the rules ----

const QList<Rule>& balanceRules()
{
    // The list is built on the first call and shared by later ones; callers get a reference that
    // stays valid while the program runs. Rules for both kinds of set are kept together here, and
    // evaluateRules sorts out those that do not belong to the set.
    static const QList<Rule> rules = [] {
        const Sheet a = Sheet::Assets;
        const Sheet p = Sheet::Liabilities;
        const auto cols = BalanceColumns();
        QList<Rule> r;
        r << makeRule(a, Relation::Equal, "1000", "1001 - 1002", cols, u"   Рядок балансу 1000 стовпчик 3 має дорівнювати: Рядок балансу 1001 стовпчик 3 - Рядок 1002 стовпчик 3"_s);
        r << makeRule(a, Relation::Equal, "1010", "1011 - 1012", cols, u"   Рядок балансу 1010 стовпчик 3 має дорівнювати: Рядок балансу 1011 стовпчик 3 - Рядок 1012 стовпчик 3"_s);
        r << makeRule(a, Relation::Equal, "1015", "1016 - 1017", cols, u"   Рядок балансу 1015 стовпчик 3 має дорівнювати: Рядок балансу 1016 стовпчик 3 - Рядок 1017 стовпчик 3, у разі якщо інвестиційна нерухомість оцінюється за первісною вартістю"_s);
        r << makeRule(a, Relation::Equal, "1020", "1021 - 1022", cols, u"   Рядок балансу 1020 стовпчик 3 має дорівнювати: Рядок балансу 1021 стовпчик 3 - Рядок 1022 стовпчик 3, у разі якщо довгострокові біологічні активи оцінюються за первісною вартістю"_s);
        r << makeRule(a, Relation::Equal, "1095",
                      "1000 + 1005 + 1010 + 1015 + 1020 + 1030 + 1035 + 1040 + 1045 + 1050 + 1055 + 1060 + 1065 + 1090",
                      cols, u"   Рядок балансу 1095 стовпчик 3 має дорівнювати: Рядок балансу 1000 стовпчик 3 + Рядок 1005 стовпчик 3 + Рядок 1010 стовпчик 3 + Рядок 1015 стовпчик 3 + Рядок 1020 стовпчик 3 + Рядок 1030 стовпчик 3 + Рядок 1035 стовпчик 3 + Рядок 1040 стовпчик 3 + Рядок 1045 стовпчик 3 + Рядок 1050 стовпчик 3 + Рядок 1055 стовпчик 3 + Рядок 1060 стовпчик 3 + Рядок 1065 стовпчик 3 + Рядок 1090 стовпчик 3"_s)
                 .only(Sets::Consolidated);
        r << makeRule(a, Relation::Equal, "1095",
                      "1000 + 1005 + 1010 + 1015 + 1020 + 1030 + 1035 + 1040 + 1045 + 1050 + 1060 + 1065 + 1090", cols,
                      u"   Рядок балансу 1095 стовпчик 3 має дорівнювати: Рядок балансу 1000 стовпчик 3 + Рядок 1005 стовпчик 3 + Рядок 1010 стовпчик 3 + Рядок 1015 стовпчик 3 + Рядок 1020 стовпчик 3 + Рядок 1030 стовпчик 3 + Рядок 1035 стовпчик 3 + Рядок 1040 стовпчик 3 + Рядок 1045 стовпчик 3 + Рядок 1050 стовпчик 3 + Рядок 1060 стовпчик 3 + Рядок 1065 стовпчик 3 + Рядок 1090 стовпчик 3"_s)
                 .only(Sets::Individual);
        r << makeRule(a, Relation::NotLess, "1100", "1101 + 1102 + 1103 + 1104", cols, u"   Рядок балансу 1100 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1101 стовпчик 3 + Рядок 1102 стовпчик 3 + Рядок 1103 стовпчик 3 + Рядок 1104 стовпчик 3"_s)
                 .absoluteRight(cols);
        r << makeRule(a, Relation::NotLess, "1135", "1136", cols, u"   Рядок балансу 1135 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1136 стовпчик 3"_s);
        // Only the start of the period compares the absolute value.
        r << makeRule(a, Relation::NotLess, "1165", "1166 + 1167", cols, u"   Рядок балансу 1165 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1166 стовпчик 3 + Рядок 1167 стовпчик 3"_s).absoluteRight({3});
        r << makeRule(a, Relation::NotLess, "1180", "1181 + 1182 + 1183 + 1184", cols, u"   Рядок балансу 1180 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1181 стовпчик 3 + Рядок 1182 стовпчик 3 + Рядок 1183 стовпчик 3 + Рядок 1184 стовпчик 3"_s);
        r << makeRule(a, Relation::Equal, "1195",
                      "1100 + 1110 + 1115 + 1120 + 1125 + 1130 + 1135 + 1140 + 1145 + 1155 + 1160 + 1165 + 1170 + 1180 + 1190",
                      cols, u"   Рядок балансу 1195 стовпчик 3 має дорівнювати: Рядок балансу 1100 стовпчик 3 + Рядок 1110 стовпчик 3 + Рядок 1115 стовпчик 3 + Рядок 1120 стовпчик 3 + Рядок 1125 стовпчик 3 + Рядок 1130 стовпчик 3 + Рядок 1135 стовпчик 3 + Рядок 1140 стовпчик 3 + Рядок 1145 стовпчик 3 + Рядок 1155 стовпчик 3 + Рядок 1160 стовпчик 3 + Рядок 1165 стовпчик 3 + Рядок 1170 стовпчик 3 + Рядок 1180 стовпчик 3 + Рядок 1190 стовпчик 3"_s);
        // The total is built from the subtotals 1095 and 1195, which have rules of their own
        // above, so a wrong single line shows up at its subtotal and not necessarily here as well.
        r << makeRule(a, Relation::Equal, "1300", "1095 + 1195 + 1200", cols, u"   Рядок балансу 1300 стовпчик 3 має дорівнювати: Рядок балансу 1095 стовпчик 3 + Рядок 1195 стовпчик 3 + Рядок 1200 стовпчик 3"_s);
        r << makeRule(p, Relation::NotLess, "1410", "1411 + 1412", cols, u"   Рядок балансу 1410 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1411 стовпчик 3 + Рядок 1412 стовпчик 3"_s);
        r << makeRule(p, Relation::NotMore, "1425", "1400", cols, u"   Рядок балансу 1425 стовпчик 3, як правило, має бути меншим або дорівнювати: Рядок балансу 1400 стовпчик 3"_s);
        r << makeRule(p, Relation::NotMore, "1430", "1400", cols, u"   Рядок балансу 1430 стовпчик 3 має бути меншим або дорівнювати: Рядок балансу 1400 стовпчик 3"_s);
        r << makeRule(p, Relation::Equal, "1495", "1400 + 1405 + 1410 + 1415 + 1420 - 1425 - 1430 + 1435", cols,
                      u"   Рядок балансу 1495 стовпчик 3 має дорівнювати: Рядок балансу 1400 стовпчик 3 + Рядок 1405 стовпчик 3 + Рядок 1410 стовпчик 3 + Рядок 1415 стовпчик 3 + Рядок 1435 стовпчик 3 + Рядок 1420 стовпчик 3 - Рядок 1425 стовпчик 3 - Рядок 1430 стовпчик 3"_s)
                 .only(Sets::Individual);
        r << makeRule(p, Relation::Equal, "1495", "1400 + 1405 + 1410 + 1415 + 1420 - 1425 - 1430 + 1435 + 1490", cols,
                      u"   Рядок балансу 1495 стовпчик 3 має дорівнювати: Рядок балансу 1400 стовпчик 3 + Рядок 1405 стовпчик 3 + Рядок 1410 стовпчик 3 + Рядок 1415 стовпчик 3 + Рядок 1420 стовпчик 3 + Рядок 1435 стовпчик 3 + Рядок 1490 стовпчик 3 - Рядок 1425 стовпчик 3 - Рядок 1430 стовпчик 3"_s)
                 .only(Sets::Consolidated);
        r << makeRule(p, Relation::NotLess, "1520", "1521", cols, u"   Рядок балансу 1520 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1521 стовпчик 3"_s);
        r << makeRule(p, Relation::NotLess, "1525", "1526", cols, u"   Рядок балансу 1525 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1526 стовпчик 3"_s);
        r << makeRule(p, Relation::NotLess, "1530", "1531 + 1532 + 1533 + 1534", cols, u"   Рядок балансу 1530 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1531 стовпчик 3 + Рядок 1532 стовпчик 3 + Рядок 1533 стовпчик 3 + Рядок 1534 стовпчик 3"_s)
                 .absoluteRight(cols);
        r << makeRule(p, Relation::Equal, "1595",
                      "1500 + 1505 + 1510 + 1515 + 1520 + 1525 + 1530 + 1535 + 1540 + 1545", cols, u"   Рядок балансу 1595 стовпчик 3 має дорівнювати: Рядок балансу 1500 стовпчик 3 + Рядок 1505 стовпчик 3 + Рядок 1510 стовпчик 3 + Рядок 1515 стовпчик 3 + Рядок 1520 стовпчик 3 + Рядок 1525 стовпчик 3 + Рядок 1530 стовпчик 3 + Рядок 1535 стовпчик 3 + Рядок 1540 стовпчик 3 + Рядок 1545 стовпчик 3"_s);
        r << makeRule(p, Relation::NotLess, "1620", "1621", cols, u"   Рядок балансу 1620 стовпчик 3 має бути більшим або дорівнювати: Рядок балансу 1621 стовпчик 3"_s);
        r << makeRule(p, Relation::Equal, "1695",
                      "1600 + 1605 + 1610 + 1615 + 1620 + 1625 + 1630 + 1635 + 1640 + 1645 + 1650 + 1660 + 1665 + 1670 + 1690",
                      cols, u"   Рядок балансу 1695 стовпчик 3 має дорівнювати: Рядок балансу 1600 стовпчик 3 + Рядок 1605 стовпчик 3 + Рядок 1610 стовпчик 3 + Рядок 1615 стовпчик 3 + Рядок 1620 стовпчик 3 + Рядок 1625 стовпчик 3 + Рядок 1630 стовпчик 3 + Рядок 1635 стовпчик 3 + Рядок 1640 стовпчик 3 + Рядок 1645 стовпчик 3 + Рядок 1650 стовпчик 3 + Рядок 1660 стовпчик 3 + Рядок 1665 стовпчик 3 + Рядок 1670 стовпчик 3 + Рядок 1690 стовпчик 3"_s);
        r << makeRule(p, Relation::Equal, "1900", "1495 + 1595 + 1695 + 1700 + 1800", cols, u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1495 стовпчик 3 + Рядок 1595 стовпчик 3 + Рядок 1695 стовпчик 3 + Рядок 1700 стовпчик 3 + Рядок 1800 стовпчик 3"_s);
        r << makeRule(p, Relation::Exact, "1900", "A1300", cols, u"   Рядок балансу 1900 стовпчик 3 має дорівнювати: Рядок балансу 1300 стовпчик 3"_s);
        return r;
    }();
    return rules;
}

const QList<Rule>& resultsRules()
{
    static const QList<Rule> rules = [] {
        const Sheet f = Sheet::Results;
        const auto cols = TwoColumns();
        QList<Rule> r;
        r << makeRule(f, Relation::Equal, "2010", "2011 - 2012 - 2013 + 2014", cols, u"   Рядок звіту про фінансові результати 2010 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2011 стовпчик 3 - Рядок 2012 стовпчик 3 - Рядок 2013 стовпчик 3 + Рядок 2014 стовпчик 3"_s);
        // The same difference belongs in 2090 when it is zero or above and, with its sign turned,
        // in 2095 when it is below zero. With 2000 = 100 and 2050 = 70, 2090 must be 30 and the
        // 2095 rule is skipped; with 2050 = 130 the difference is -30, so 2095 must be 30 and the
        // 2090 rule is skipped.
        r << makeRule(f, Relation::Equal, "2090", "2000 + 2010 - 2050 - 2070", cols, u"   Рядок звіту про фінансові результати 2090 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2000 стовпчик 3 + Рядок 2010 стовпчик 3 - Рядок 2050 стовпчик 3 - Рядок 2070 стовпчик 3"_s)
                 .onlyWhen(Test::NonNegative, "2000 + 2010 - 2050 - 2070");
        r << makeRule(f, Relation::Equal, "2095", "2050 + 2070 - 2000 - 2010", cols, u"   Рядок звіту про фінансові результати 2095 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2050 стовпчик 3 + Рядок 2070 стовпчик 3 - Рядок 2000 стовпчик 3 - Рядок 2010 стовпчик 3"_s)
                 .onlyWhen(Test::Positive, "2050 + 2070 - 2000 - 2010");
        r << makeRule(f, Relation::NotLess, "2110", "2111 + 2112", cols, u"   Рядок звіту про фінансові результати 2110 стовпчик 3 має бути більше або дорівнювати: Рядок звіту про фінансові результати 2111 стовпчик 3 + Рядок 2112 стовпчик 3"_s);
        r << makeRule(f, Relation::NotLess, "2120", "2121 + 2122 + 2123", cols, u"   Рядок звіту про фінансові результати 2120 стовпчик 3 має бути більше або дорівнювати: Рядок звіту про фінансові результати 2121 стовпчик 3 + Рядок 2122 стовпчик 3 + Рядок 2123 стовпчик 3"_s);
        r << makeRule(f, Relation::NotLess, "2180", "2181 + 2182", cols, u"   Рядок звіту про фінансові результати 2180 стовпчик 3 має бути більше або дорівнювати: Рядок звіту про фінансові результати 2181 стовпчик 3 + Рядок 2182 стовпчик 3"_s);
        r << makeRule(f, Relation::Equal, "2190", "2090 + 2120 + 2105 + 2110 - 2130 - 2150 - 2180", cols, u"   Рядок звіту про фінансові результати 2190 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2090 стовпчик 3 + Рядок 2120 стовпчик 3 + Рядок 2105 стовпчик 3 + Рядок 2110 стовпчик 3 - Рядок 2130 стовпчик 3 - Рядок 2150 стовпчик 3 - Рядок 2180 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2190")
                 .onlyWhen(Test::NonZero, "2090");
        r << makeRule(f, Relation::Equal, "2190", "2120 + 2105 + 2110 - 2095 - 2130 - 2150 - 2180", cols, u"   Рядок звіту про фінансові результати 2190 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2120 стовпчик 3 + Рядок 2105 стовпчик 3 + Рядок 2110 стовпчик 3 - Рядок 2095 стовпчик 3 - Рядок 2130 стовпчик 3 - Рядок 2150 стовпчик 3 - Рядок 2180 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2190")
                 .onlyWhen(Test::NonZero, "2095")
                 .asAlternative();
        r << makeRule(f, Relation::Equal, "2195", "2095 + 2130 + 2150 + 2180 - 2120 + 2105 + 2110", cols, u"   Рядок звіту про фінансові результати 2195 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2095 стовпчик 3 + Рядок 2130 стовпчик 3 + Рядок 2150 стовпчик 3 + Рядок 2180 стовпчик 3 - Рядок 2120 стовпчик 3 + Рядок 2105 стовпчик 3 + Рядок 2110 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2195")
                 .onlyWhen(Test::NonZero, "2095");
        r << makeRule(f, Relation::Equal, "2195", "2130 + 2150 + 2180 - 2090 - 2120 - 2105 - 2110", cols,
                      u"   Рядок звіту про фінансові результати 2195 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2130 стовпчик 3 + Рядок 2150 стовпчик 3 + Рядок 2180 стовпчик 3 - Рядок 2090 стовпчик 3 - Рядок 2120 стовпчик 3 - Рядок 2105 стовпчик 3 - Рядок 2110 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2195")
                 .onlyWhen(Test::NonZero, "2090")
                 .asAlternative();
        r << makeRule(f, Relation::NotLess, "2240", "2241", cols, u"   Рядок звіту про фінансові результати 2240 стовпчик 3 має бути більше або дорівнювати: Рядок звіту про фінансові результати 2241 стовпчик 3"_s);
        // Another pair, built like the one for 2190: the first rule carries on from 2190, the
        // alternative subtracts 2195 instead. With 2190 = 25, 2220 = 10 and 2250 = 5, 2290 must be
        // 30.
        r << makeRule(f, Relation::Equal, "2290", "2190 + 2200 + 2220 + 2240 - 2250 - 2255 - 2270 + 2275", cols,
                      u"   Рядок звіту про фінансові результати 2290 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2190 стовпчик 3 + Рядок 2200 стовпчик 3 + Рядок 2220 стовпчик 3 + Рядок 2240 стовпчик 3 - Рядок 2250 стовпчик 3 - Рядок 2255 стовпчик 3 - Рядок 2270 стовпчик 3 + Рядок 2275 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2290")
                 .onlyWhen(Test::NonZero, "2190");
        r << makeRule(f, Relation::Equal, "2290", "2200 + 2220 + 2240 - 2195 - 2250 - 2255 - 2270 + 2275", cols,
                      u"   Рядок звіту про фінансові результати 2290 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2200 стовпчик 3 + Рядок 2220 стовпчик 3 + Рядок 2240 стовпчик 3 - Рядок 2195 стовпчик 3 - Рядок 2250 стовпчик 3 - Рядок 2255 стовпчик 3 - Рядок 2270 стовпчик 3 + Рядок 2275 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2290")
                 .onlyWhen(Test::NonZero, "2195")
                 .asAlternative();
        r << makeRule(f, Relation::Equal, "2295", "2195 + 2250 + 2255 + 2270 - 2200 - 2220 - 2240 + 2275", cols,
                      u"   Рядок звіту про фінансові результати 2295 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2195 стовпчик 3 + Рядок 2250 стовпчик 3 + Рядок 2255 стовпчик 3 + Рядок 2270 стовпчик 3 - Рядок 2200 стовпчик 3 - Рядок 2220 стовпчик 3 - Рядок 2240 стовпчик 3 + Рядок 2275 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2295")
                 .onlyWhen(Test::NonZero, "2195");
        r << makeRule(f, Relation::Equal, "2295", "2250 + 2255 + 2270 - 2190 - 2200 - 2220 - 2240 + 2275", cols,
                      u"   Рядок звіту про фінансові результати 2295 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2250 стовпчик 3 + Рядок 2255 стовпчик 3 + Рядок 2270 стовпчик 3 - Рядок 2190 стовпчик 3 - Рядок 2200 стовпчик 3 - Рядок 2220 стовпчик 3 - Рядок 2240 стовпчик 3 + Рядок 2275 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "2295")
                 .onlyWhen(Test::NonZero, "2190")
                 .asAlternative();
        r << makeRule(f, Relation::Equal, "2350", "2290 + 2300 + 2305 - 2295", cols, u"   Рядок звіту про фінансові результати 2350 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2290 стовпчик 3 + Рядок 2300 стовпчик 3 + Рядок 2305 стовпчик 3 - Рядок 2295 стовпчик 3"_s)
                 .onlyWhen(Test::Positive, "2290 + 2300 + 2305 - 2295");
        r << makeRule(f, Relation::Equal, "2355", "2295 - 2300 - 2305 - 2290", cols, u"   Рядок звіту про фінансові результати 2355 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2295 стовпчик 3 - Рядок 2300 стовпчик 3 - Рядок 2305 стовпчик 3 - Рядок 2290 стовпчик 3"_s)
                 .onlyWhen(Test::Positive, "2295 - 2300 - 2305 - 2290");
        r << makeRule(f, Relation::Equal, "2450", "2400 + 2405 + 2410 + 2415 + 2445", cols, u"   Рядок звіту про фінансові результати 2450 стовпчик 3 має дорівнювати: сума рядків звіту про фінансові результати 2400 - 2445 стовпчик 3"_s);
        r << makeRule(f, Relation::Equal, "2460", "2450 - 2455", cols, u"   Рядок звіту про фінансові результати 2460 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2450 стовпчик 3 - Рядок 2455 стовпчик 3"_s);
        r << makeRule(f, Relation::Equal, "2465", "2460 + 2350 - 2355", cols, u"   Рядок звіту про фінансові результати 2465 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2460 стовпчик 3 + Рядок 2350 стовпчик 3 - Рядок 2355 стовпчик 3"_s);
        r << makeRule(f, Relation::Equal, "2550", "2500 + 2505 + 2510 + 2515 + 2520", cols, u"   Рядок звіту про фінансові результати 2550 стовпчик 3 має дорівнювати: сума рядків звіту про фінансові результати 2500 - 2520 стовпчик 3"_s);
        return r;
    }();
    return rules;
}

const QList<Rule>& directCashFlowRules()
{
    static const QList<Rule> rules = [] {
        const Sheet d = Sheet::DirectCashFlow;
        const auto cols = TwoColumns();
        QList<Rule> r;
        // The second literal starts with a space because the two are joined as they stand and
        // parseTerms splits at spaces only. Without it "3095-" would become one token that is no
        // number, and 3100 would be added instead of subtracted. The same holds for the other
        // split expressions.
        r << makeRule(d, Relation::Equal, "3195",
                      "3000 + 3005 + 3010 + 3015 + 3020 + 3025 + 3035 + 3040 + 3045 + 3050 + 3055 + 3095"
                      " - 3100 - 3105 - 3110 - 3115 - 3135 - 3140 - 3145 - 3150 - 3155 - 3190",
                      cols, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3195 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за прямим методом) 3000, 3005, 3010, 3015, 3020, 3025, 3035, 3040, 3045, 3050, 3055, 3095 стовпчик 3 - сума рядків 3100, 3105, 3110, 3115, 3135, 3140, 3145, 3150, 3155, 3190 стовпчик 3"_s);
        r << makeRule(d, Relation::Equal, "3295",
                      "3200 + 3205 + 3215 + 3220 + 3225 + 3230 + 3235 + 3250 - 3255 - 3260 - 3270 - 3275 - 3280 - 3290",
                      cols, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3295 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за прямим методом) 3200, 3205, 3215, 3220, 3225, 3230, 3235, 3250 стовпчик 3 - сума рядків 3255, 3260, 3270, 3275, 3280, 3290 стовпчик 3"_s);
        r << makeRule(d, Relation::Equal, "3395",
                      "3300 + 3305 + 3310 + 3340 - 3345 - 3350 - 3355 - 3360 - 3365 - 3370 - 3375 - 3390", cols,
                      u"   Рядок звіту про рух грошових коштів (за прямим методом) 3395 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за прямим методом) 3300, 3305, 3310, 3340 стовпчик 3 - сума рядків 3345, 3350, 3355, 3360, 3365, 3370, 3375, 3390 стовпчик 3"_s);
        r << makeRule(d, Relation::Equal, "3400", "3195 + 3295 + 3395", cols, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3400 стовпчик 3 має дорівнювати: Рядок звіту про рух грошових коштів (за прямим методом) 3195 стовпчик 3 + Рядок 3295 стовпчик 3 + Рядок 3395 стовпчик 3"_s);
        r << makeRule(d, Relation::Equal, "3405@3", "A1165@3", {3}, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3405 стовпчик 3 має дорівнювати: Рядок балансу 1165 стовпчик 3"_s);
        r << makeRule(d, Relation::Equal, "3415@3", "A1165@4", {3}, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3415 стовпчик 3 має дорівнювати: Рядок балансу 1165 стовпчик 4"_s);
        // Unlike the two balance comparisons this one runs in both columns: 3405 = 50, 3400 = -20
        // and 3410 = 5 require 3415 = 35.
        r << makeRule(d, Relation::Equal, "3415", "3405 + 3400 + 3410", cols, u"   Рядок звіту про рух грошових коштів (за прямим методом) 3415 стовпчик 3 має дорівнювати: Рядок звіту про рух грошових коштів (за прямим методом) 3405 стовпчик 3 + Рядок 3400 стовпчик 3 + Рядок 3410 стовпчик 3"_s);
        return r;
    }();
    return rules;
}

const QList<Rule>& indirectCashFlowRules()
{
    // Inflow (3) and outflow (4) of the period: every rule names its own columns.
    static const QList<Rule> rules = [] {
        const Sheet i = Sheet::IndirectCashFlow;
        QList<Rule> r;
        r << makeRule(i, Relation::Equal, "3500@3", "F2290@3", {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3500 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2290 стовпчик 3"_s);
        r << makeRule(i, Relation::Equal, "3500@4", "F2295@3", {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3500 стовпчик 4 має дорівнювати: Рядок звіту про фінансові результати 2295 стовпчик 3"_s);
        r << makeRule(i, Relation::Equal, "3520@3", "F2250@3 + F2255@3 + F2270@3 - F2200@3 - F2220@3 - F2240@3", {3},
                      u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3520 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати 2250 стовпчик 3 + 2255 стовпчик 3 + 2270 стовпчик 3 - Рядок 2200 стовпчик 3 - Рядок 2220 стовпчик 3 - Рядок 2240 стовпчик 3"_s);
        r << makeRule(i, Relation::Equal, "3520@4", "F2200@3 + F2220@3 + F2240@3 - F2255@3 - F2270@3", {4},
                      u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3520 стовпчик 4 має дорівнювати: Рядок звіту про фінансові результати 2200 стовпчик 3 + Рядок 2220 стовпчик 3 + Рядок 2240 стовпчик 3 - Рядок 2255 стовпчик 3 - 2270 стовпчик 3"_s);
        // The net amount goes to column 3 or column 4 depending on its direction, so each rule
        // runs only if its own side of 3570 is filled. With 3500 and 3505 at 100 and 20 in column
        // 3 and 3550 at 30 in column 4, 3570 in column 3 must be 90; its empty column 4 skips the
        // next rule.
        r << makeRule(i, Relation::Equal, "3570@3",
                      "3500@3 + 3505@3 + 3510@3 + 3515@3 + 3520@3 + 3550@3 + 3560@3"
                      " - 3510@4 - 3515@4 - 3520@4 - 3540@4 - 3550@4 - 3560@4",
                      {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3570 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3500, 3505, 3510, 3515, 3520, 3550, 3560 стовпчик 3 - сума рядків 3510, 3515, 3520, 3540, 3560 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3570@3");
        r << makeRule(i, Relation::Equal, "3570@4",
                      "3500@4 + 3510@4 + 3515@4 + 3520@4 + 3540@4 + 3550@4 + 3560@4"
                      " - 3510@3 - 3515@3 - 3520@3 - 3550@3 - 3560@3",
                      {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3570 стовпчик 4 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3500, 3510, 3515, 3520, 3540, 3550, 3560 стовпчик 4 - сума рядків 3510, 3515, 3520, 3550, 3560 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "3570@4");
        r << makeRule(i, Relation::Equal, "3195@3", "3570@3 - 3580@4 - 3585@4", {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3195 стовпчик 3 має дорівнювати: Рядок звіту про рух грошових коштів (за непрямим методом) 3570 стовпчик 3 - Рядок 3580 стовпчик 4 - Рядок 3585 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3195@3");
        r << makeRule(i, Relation::Equal, "3195@4", "3570@4 + 3580@4", {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3195 стовпчик 4 має дорівнювати: Рядок звіту про рух грошових коштів (за непрямим методом) 3570 стовпчик 4 + Рядок 3580 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3195@4");
        // Here the inflow lines are read from column 3 and the outflow lines from column 4. The
        // rule after it subtracts them the other way round for a net outflow, so a set that fills
        // one side of 3295 is compared on that side only.
        r << makeRule(i, Relation::Equal, "3295@3",
                      "3200@3 + 3205@3 + 3215@3 + 3220@3 + 3225@3 + 3230@3 + 3235@3 + 3250@3"
                      " - 3255@4 - 3260@4 - 3270@4 - 3275@4 - 3280@4 - 3290@4",
                      {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3295 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за прямим методом) 3200, 3205, 3215, 3220, 3225, 3230, 3235, 3250 стовпчик 3 - сума рядків 3255, 3260, 3270, 3275, 3280, 3290 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3295@3");
        r << makeRule(i, Relation::Equal, "3295@4",
                      "3255@4 + 3260@4 + 3270@4 + 3275@4 + 3280@4 + 3290@4"
                      " - 3200@3 - 3205@3 - 3215@3 - 3220@3 - 3225@3 - 3230@3 - 3235@3 - 3250@3",
                      {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3295 стовпчик 4 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3200, 3205, 3215, 3220, 3225, 3230, 3235, 3250 стовпчик 4 - сума рядків 3255, 3260, 3270, 3275, 3280, 3290 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "3295@4");
        r << makeRule(i, Relation::Equal, "3395@3",
                      "3300@3 + 3305@3 + 3310@3 + 3340@3"
                      " - 3345@4 - 3350@4 - 3355@4 - 3360@4 - 3365@4 - 3370@4 - 3375@4 - 3390@4",
                      {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3395 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3300, 3305, 3310, 3340 стовпчик 3 - сума рядків 3345, 3350, 3355, 3360, 3365, 3370, 3375, 3390 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3395@3");
        r << makeRule(i, Relation::Equal, "3395@4",
                      "3345@4 + 3350@4 + 3355@4 + 3360@4 + 3365@4 + 3370@4 + 3375@4 + 3390@4"
                      " - 3300@3 - 3305@3 - 3310@3 - 3340@3",
                      {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3395 стовпчик 4 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3300, 3305, 3310, 3340 стовпчик 4 - сума рядків 3345, 3350, 3355, 3360, 3365, 3370, 3375, 3390 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3395@4");
        // Nets the three activities over both columns: 3195 = 90 and 3295 = 10 in column 3 with
        // 3395 = 30 in column 4 require 3400 = 70 in column 3. The next rule has the signs turned
        // and covers a net outflow.
        r << makeRule(i, Relation::Equal, "3400@3", "3195@3 + 3295@3 + 3395@3 - 3195@4 - 3295@4 - 3395@4", {3},
                      u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3400 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3195, 3295, 3395 стовпчик 3 - сума рядків 3195, 3295, 3395 стовпчик 4"_s)
                 .onlyWhen(Test::NonZero, "3400@3");
        r << makeRule(i, Relation::Equal, "3400@4", "3195@4 + 3295@4 + 3395@4 - 3195@3 - 3295@3 - 3395@3", {4},
                      u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3400 стовпчик 4 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3195, 3295, 3395 стовпчик 4 - сума рядків 3195, 3295, 3395 стовпчик 3"_s)
                 .onlyWhen(Test::NonZero, "3400@4");
        r << makeRule(i, Relation::Equal, "3405@3", "A1165@3", {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3405 стовпчик 3 має дорівнювати: Рядок балансу 1165 стовпчик 3"_s);
        r << makeRule(i, Relation::Equal, "3415@3", "A1165@4", {3}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3415 стовпчик 3 має дорівнювати: Рядок балансу 1165 стовпчик 4"_s);
        r << makeRule(i, Relation::Equal, "3410@4", "3515@3", {4}, u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3410 стовпчик 4 має дорівнювати: Рядок звіту про рух грошових коштів (за непрямим методом) 3515 стовпчик 3"_s);
        // The closing amount lies in column 3 alone, so outflows from column 4 are subtracted:
        // 3405 = 50 and 3410 = 5 in column 3 with 3400 = 20 in column 4 require 35.
        r << makeRule(i, Relation::Equal, "3415@3", "3400@3 + 3405@3 + 3410@3 - 3400@4 - 3410@4", {3},
                      u"   Рядок звіту про рух грошових коштів (за непрямим методом) 3415 стовпчик 3 має дорівнювати: Сума рядків звіту про рух грошових коштів (за непрямим методом) 3400, 3405, 3410 стовпчик 3 - сума рядків 3400 та 3410 стовпчик 4"_s);
        return r;
    }();
    return rules;
}

// Builds the equity rules anew on each call, because the columns, the balance links and the number
// of rules depend on the kind of set. They are therefore returned by value, while the other lists
// are static and returned by reference.
QList<Rule> equityRules(bool consolidated)
{
    const Sheet e = Sheet::Equity;
    const int last = consolidated ? 12 : 10;
    QList<int> columns;
    for (int c = 3; c <= last; ++c)
        columns << c;
    // The equity columns and the balance lines they stand for; treasury and unpaid capital
    // (1425, 1430) are shown in the balance as positive amounts that reduce equity.
    struct Pair {
        int column;
        int line;
        // Goes in front of the balance term, as "- " or nothing. The space is part of it, since
        // parseTerms knows a minus only as a token of its own.
        const char* sign;
    };
    const QList<Pair> pairs = {{3, 1400, ""}, {4, 1405, ""}, {5, 1410, ""}, {6, 1415, ""},
                               {7, 1420, ""}, {8, 1425, "- "}, {9, 1430, "- "}, {last, 1495, ""}};
    auto againstBalance = [&](int equityLine, int balanceColumn, const QString& format) {
        QList<Rule> r;
        for (const Pair& pair : pairs)
            r << makeRule(e, Relation::Equal, u"%1@%2"_s.arg(equityLine).arg(pair.column),
                          u"%1P%2@%3"_s.arg(QLatin1StringView(pair.sign)).arg(pair.line).arg(balanceColumn),
                          {pair.column},
                          fmt::Format(format, {QString::number(pair.column), QString::number(pair.line)}));
        return r;
    };

    QList<Rule> r;
    // The opening equity 4095 is held against balance column 3, the start of the period; further
    // down the closing equity 4300 is held against column 4. Streaming a list into r appends its
    // rules one by one.
    r << againstBalance(4095, 3,
                        u"   Рядок звіту про власний капітал 4095 стовпчик %s має дорівнювати: Рядок балансу %s "
                        u"стовпчик 3 (якщо у звітному періоді не встановлено помилок за минулі періоди)"_s);
    r << makeRule(e, Relation::Equal, "4095", "4000 + 4005 + 4010 + 4090", columns,
                  u"   Рядок звіту про власний капітал 4095 стовпчик 3 має дорівнювати: Сумі рядків звіту про власний "
                  u"капітал 4000, 4005, 4010 та 4090 стовпчик 3"_s);
    // A profit is compared as it stands; a loss by its amount, whatever its sign in either statement.
    r << makeRule(e, Relation::Equal, "4100@7", "F2350@3", {7},
                  u"   Рядок звіту про власний капітал 4100 стовпчик 7 має дорівнювати: Рядок про фінансові "
                  u"результати 2350 стовпчик 3"_s)
             .onlyWhen(Test::NonZero, "F2350@3")
             .only(Sets::Individual);
    // The loss half of the check on 4100. It also runs if the profit rule held and is left out
    // only if that one failed, so the pair gives at most one finding. With 2355 = 40, either 40 or
    // -40 in 4100 passes; 30 fails and the finding quotes -40. absoluteRight names the checked
    // column 7, although the amount comes from column 3. Both halves are limited to individual
    // sets, so they stay neighbours after filtering.
    r << makeRule(e, Relation::Equal, "4100@7", "F2355@3", {7},
                  u"   Рядок звіту про власний капітал 4100 стовпчик 7 має дорівнювати: Рядок про фінансові "
                  u"результати 2355 стовпчик 3"_s)
             .onlyWhen(Test::NonZero, "F2355@3")
             .absoluteLeft()
             .absoluteRight({7})
             .showing("- F2355@3")
             .asAlternative(true)
             .only(Sets::Individual);
    // The amount may lie in column 4, in column 5 or be divided between them, so their sum is
    // compared. The rule lists column 4 alone so that the sum is checked and reported once.
    r << makeRule(e, Relation::Equal, "4110@4 + 4110@5", "F2460@3", {4},
                  u"   Рядок звіту про власний капітал 4110 стовпчик 4 і/або 5 мають дорівнювати: Рядок про фінансові "
                  u"результати 2460 стовпчик 3"_s);
    r << makeRule(e, Relation::Equal, "4205@3", "- 4205@7", {3},
                  u"   Рядок звіту про власний капітал 4205 стовпчик 3 (позитивне значення) має дорівнювати: Рядок "
                  u"звіту про власний капітал 4205 стовпчик 7 (негативне значення)"_s)
             .onlyWhen(Test::Positive, "4205@3")
             .onlyWhen(Test::Negative, "4205@7");
    r << makeRule(e, Relation::Equal, "4210@6", "- 4210@7", {6},
                  u"   Рядок звіту про власний капітал 4210 стовпчик 6 (позитивне значення) має дорівнювати: Рядок "
                  u"звіту про власний капітал 4210 стовпчик 7 (негативне значення)"_s)
             .onlyWhen(Test::Positive, "4210@6")
             .onlyWhen(Test::Negative, "4210@7");
    r << makeRule(e, Relation::Equal, "4295",
                  "4100 + 4110 + 4200 + 4205 + 4210 + 4215 + 4220 + 4225 + 4240 + 4245 + 4260 + 4265 + 4270 + 4275"
                  " + 4280 + 4290 + 4291",
                  columns,
                  u"   Рядок звіту про власний капітал 4295 стовпчик 3 має дорівнювати: Сумі рядків звіту про власний "
                  u"капітал 4100, 4110, 4200, 4205, 4210, 4215, 4220, 4225, 4240, 4245, 4260, 4265, 4270, 4280, 4290 "
                  u"та 4291 стовпчик 3"_s);
    // The closing line is the corrected opening 4095 plus the changes summed in 4295, column by
    // column, so it relies on the two sums checked above.
    r << makeRule(e, Relation::Equal, "4300", "4095 + 4295", columns,
                  u"   Рядок звіту про власний капітал 4300 стовпчик 3 має дорівнювати: Сумі рядків звіту про власний "
                  u"капітал 4095 та 4295 стовпчик 3"_s);
    r << againstBalance(4300, 4,
                        u"   Рядок звіту про власний капітал 4300 стовпчик %s має дорівнювати: Рядок балансу %s "
                        u"стовпчик 4"_s);

    // The lines whose row totals are checked. A line added to the statement has to be added here
    // as well as to the column sum it belongs to.
    static const int lines[] = {4000, 4005, 4010, 4090, 4095, 4100, 4110, 4200, 4205, 4210, 4215, 4220,
                                4225, 4240, 4245, 4260, 4265, 4270, 4275, 4280, 4290, 4291, 4295, 4300};
    for (const int line : lines) {
        QString sum;
        for (int c = 3; c <= 9; ++c)
            sum += u"%1%2@%3"_s.arg(c == 3 ? u""_s : u" + "_s).arg(line).arg(c);
        QString message = fmt::Format(u"   Рядок звіту про власний капітал %s стовпчик 10 має дорівнювати: Сумі "
                                      u"стовпчиків 3-9 рядку звіту про власний капітал %s"_s,
                                      {QString::number(line), QString::number(line)});
        if (line == 4095) {
            sum += u" + P1435@3"_s;
            message += u" + рядок балансу 1435 стовпчик 3"_s;
        } else if (line == 4300) {
            sum += u" + P1435@4"_s;
            message += u" + рядок балансу 1435 стовпчик 4"_s;
        }
        r << makeRule(e, Relation::Equal, u"%1@10"_s.arg(line), sum, {10}, message);
        // A consolidated statement has a second total on top: column 12 is column 10 plus column
        // 11. arg puts the line number in both places where %1 stands.
        if (consolidated)
            r << makeRule(e, Relation::Equal, u"%1@12"_s.arg(line), u"%1@10 + %1@11"_s.arg(line), {12},
                          fmt::Format(u"   Рядок звіту про власний капітал %s стовпчик 12 має дорівнювати: Сумі "
                                      u"стовпчиків 10 та 11 рядку звіту про власний капітал %s"_s,
                                      {QString::number(line), QString::number(line)}));
    }
    return r;
}

// ---- the evaluator ----

namespace {

// Skipped is kept apart from Held because evaluateRules needs the difference: an alternative
// follows a skipped rule, but follows a rule that held only if it asks for that.
enum class Outcome { Skipped, Held, Failed };

// Computes rules for one set of statements. It keeps a reference to the value source, so it must
// not outlive it; evaluateRules uses it as a local for the length of one call.
class Evaluator {
public:
    Evaluator(const ValueSource& values, bool consolidated) : values_(values), consolidated_(consolidated) {}

    // Adds up the signed amounts of the terms, reading each from its sheet's table for the chosen
    // set. Column 0 means that the term follows the checked column. An empty list gives 0.
    double sum(const QList<Term>& terms, int column) const
    {
        double total = 0;
        for (const Term& t : terms)
            total += t.sign * values_(tableName(t.sheet, consolidated_), fieldName(t.sheet, t.line, t.column ? t.column : column));
        return total;
    }

    // Tells whether all conditions of the rule hold in this column, stopping at the first that
    // does not. A rule without conditions applies everywhere.
    bool applies(const Rule& rule, int column) const
    {
        for (const Condition& c : rule.when) {
            const double x = sum(c.terms, column);
            bool holds = false;
            switch (c.test) {
            // NonZero treats amounts up to CheckTolerance as zero, in either direction, whereas
            // the three sign tests compare with zero itself.
            case Test::NonZero: holds = std::fabs(x) > CheckTolerance; break;
            case Test::Positive: holds = x > 0; break;
            case Test::Negative: holds = x < 0; break;
            case Test::NonNegative: holds = x >= 0; break;
            }
            if (!holds)
                return false;
        }
        return true;
    }

    // Evaluates a rule that applies; a failure adds its finding.
    Outcome check(const Rule& rule, int column, QStringList& findings) const
    {
        double left = sum(rule.left, column);
        const double right = sum(rule.right, column);
        if (rule.absLeft)
            left = std::fabs(left);
        // The signed right sum is kept next to the compared one, because the finding quotes the
        // signed value unless the rule has an expression of its own to show.
        const double compared = rule.absRightColumns.contains(column) ? std::fabs(right) : right;
        if (!statements::RuleFails(rule.relation, left, compared))
            return Outcome::Held;
        const double shown = rule.shown.isEmpty() ? right : sum(rule.shown, column);
        findings << statements::RuleFinding(rule.messageFor(column), shown);
        return Outcome::Failed;
    }

private:
    const ValueSource& values_;
    bool consolidated_;
};

// Sets::Both runs for either kind. For the rest the two comparisons must agree: an individual rule
// gives false == false for an individual set and so runs, and false == true for a consolidated one
// and so does not.
bool runsFor(const Rule& rule, bool consolidated)
{
    return rule.sets == Sets::Both || (rule.sets == Sets::Consolidated) == consolidated;
}

} // namespace

// Returns the findings in rule order and, within a rule, in column order; an empty list means that
// no compared rule failed. The pointers gathered here point into the caller's list, which must
// stay unchanged during the call. A temporary list will do, as it lives until the call is over.
QStringList evaluateRules(const QList<Rule>& rules, const ValueSource& values, bool consolidated)
{
    QList<const Rule*> own;
    // Filtering comes before pairing, so that neighbours are judged among the rules that run for
    // this set. A rule of the other kind standing between a rule and its alternative does not part
    // them.
    for (const Rule& rule : rules)
        if (runsFor(rule, consolidated))
            own << &rule;
    const Evaluator evaluator(values, consolidated);
    QStringList findings;
    for (qsizetype i = 0; i < own.size(); ++i) {
        const Rule& rule = *own[i];
        // Looks one rule ahead only, so a rule can have a single alternative. The bounds test
        // comes first because the last rule has no neighbour.
        const Rule* alternative = i + 1 < own.size() && own[i + 1]->otherwise ? own[i + 1] : nullptr;
        // The columns are those of the first rule, also for the alternative, whose own list serves
        // only its message. The choice is made anew per column, so column 3 can use the first rule
        // and column 4 the alternative.
        for (const int column : rule.columns) {
            Outcome first = Outcome::Skipped;
            if (evaluator.applies(rule, column))
                first = evaluator.check(rule, column, findings);
            // If the first rule failed, the alternative is never tried, which avoids two findings
            // for one amount. If it held, the alternative is tried only when built with
            // asAlternative(true).
            const bool second = alternative
                                && (first == Outcome::Skipped || (alternative->unlessFailed && first == Outcome::Held));
            if (second && evaluator.applies(*alternative, column))
                evaluator.check(*alternative, column, findings);
        }
        // The alternative has been dealt with together with its rule; without this step the loop
        // would check it again as a rule of its own.
        if (alternative)
            ++i;
    }
    return findings;
}

// The switch has no default so that compilers that warn about unhandled enumerators can point out
// a new statement. A value outside the enumeration gives an empty heading.
QString StatementHeading(CheckedStatement statement, bool consolidated)
{
    switch (statement) {
    case CheckedStatement::Balance:
        return consolidated ? u"Консолідований баланс підприємства:"_s : u"Баланс підприємства:"_s;
    case CheckedStatement::Results:
        return consolidated ? u"Консолідований звіт про фінансові результати підприємства:"_s
                            : u"Звіт про фінансові результати підприємства:"_s;
    case CheckedStatement::DirectCashFlow:
        return consolidated ? u"Консолідований звіт про рух грошових коштів (за прямим методом):"_s
                            : u"Звіт про рух грошових коштів (за прямим методом):"_s;
    case CheckedStatement::IndirectCashFlow:
        return consolidated ? u"Консолідований звіт про рух грошових коштів (за непрямим методом):"_s
                            : u"Звіт про рух грошових коштів (за непрямим методом):"_s;
    case CheckedStatement::Equity:
        return consolidated ? u"Консолідований звіт про власний капітал:"_s : u"Звіт про власний капітал:"_s;
    }
    return {};
}

// Evaluates the statements in a fixed order. Balance and results are always checked, while the
// cash flow and equity statements are checked only if the caller marks them as filled, since empty
// ones would fail against the balance. A statement without findings still gets its block.
QList<StatementBlock> statementBlocks(const ValueSource& values, bool consolidated, const FilledBlocks& filled)
{
    const auto heading = [consolidated](CheckedStatement s) { return StatementHeading(s, consolidated); };
    QList<StatementBlock> blocks;
    blocks << StatementBlock{heading(CheckedStatement::Balance), evaluateRules(balanceRules(), values, consolidated)};
    blocks << StatementBlock{heading(CheckedStatement::Results), evaluateRules(resultsRules(), values, consolidated)};
    if (filled.directCashFlow)
        blocks << StatementBlock{heading(CheckedStatement::DirectCashFlow),
                                 evaluateRules(directCashFlowRules(), values, consolidated)};
    if (filled.indirectCashFlow)
        blocks << StatementBlock{heading(CheckedStatement::IndirectCashFlow),
                                 evaluateRules(indirectCashFlowRules(), values, consolidated)};
    if (filled.equity)
        blocks << StatementBlock{heading(CheckedStatement::Equity),
                                 evaluateRules(equityRules(consolidated), values, consolidated)};
    return blocks;
}

// A set counts as filled if the assets table has a date or a nonzero total 1300 in column 3 or 4.
// A set with amounts in other lines but none of these three counts as empty and is passed over by
// CheckStatementSets.
bool IsStatementSetFilled(const ValueSource& values, bool consolidated)
{
    const QString table = tableName(Sheet::Assets, consolidated);
    return values(table, u"DATE1"_s) != 0 || values(table, fieldName(Sheet::Assets, 1300, 3)) != 0
           || values(table, fieldName(Sheet::Assets, 1300, 4)) != 0;
}

// Writes one block per checked statement and returns true only if writeBlock returned true for
// each of them.
bool CheckStatements(TfWrongs& wrongs, const ValueSource& values, bool consolidated, const FilledBlocks& filled)
{
    bool passed = true;
    // writeBlock has to stay on the left of &&. The other way round, the first false would keep
    // the remaining blocks from being written.
    for (const StatementBlock& block : statementBlocks(values, consolidated, filled))
        passed = wrongs.writeBlock(block.header, block.findings) && passed;
    return passed;
}

// Checks the individual set first, then the consolidated one. An empty set counts as passed, so
// the result is also true when neither is filled.
bool CheckStatementSets(TfWrongs& wrongs, const ValueSource& values, const FilledBlocks& individual,
                        const FilledBlocks& consolidated)
{
    // Each result goes into a variable of its own so that the consolidated set is checked and
    // written even if the individual one failed; joining the two calls with && would stop after
    // the first failure.
    const bool first = !IsStatementSetFilled(values, false) || CheckStatements(wrongs, values, false, individual);
    const bool second = !IsStatementSetFilled(values, true) || CheckStatements(wrongs, values, true, consolidated);
    return first && second;
}

} // namespace vz::finzvit
