#pragma once
// A form of totals with detail tables whose rows are edited one at a time in boxes beside it (the
// liabilities of both reports): each detail's boxes with their navigator, its rows' required
// fields and the sum of its debts against its total, and its rows in the printout.

#include "framework/sections/SectionSpec.h"

#include <QList>
#include <QString>
#include <utility>

namespace vz::section {

using FieldTitles = QList<std::pair<QString, QString>>; // field, the title its box and findings give it

// The framed boxes of one detail table, named after it ("gb" + table, table + "_" + field), and its
// navigator ("DBNavigator_" + table); the boxes show the navigator's current row.
form::Control detailGroup(const QString& caption, const QString& table, const FieldTitles& fields);

// The boxes of one liability, `prefix` its table's ("ZBK"): kind, date of origin, unpaid debt,
// interest (where it has one) and repayment date.
FieldTitles liabilityFields(const QString& prefix, bool rate = true);
// Its values in the printout, in the same order: the debt and the interest by their masks (empty:
// as doubles), the rest as texts.
QList<PrintField> liabilityRow(const QString& prefix, bool rate = true, const QString& debtPattern = {},
                               const QString& ratePattern = {});

// Which fields of a detail row the check asks for.
enum class DetailAsked {
    UnlessDebtZero, // every tested field, on no row whose debt is given as 0
    WhenKindGiven,  // the kind (the first tested field) always, the others only on rows that give it
};

// A detail table's rules: each tested field of every row required, its finding
// "   Не заповнене поле "<title>" <qualifier>"; then its rows' debts against the form's total
// when either is above 0.
struct DetailCheck {
    int table;           // among the record's tables
    QString debt;        // the field summed
    FieldTitles tested;  // in the order the check asks for them
    QString qualifier;   // "(кредити банку)"
    QString total;       // the form's field the debts add up to
    QString sumText;     // the finding when they do not
};

// The liabilities' six checked groups, each on the table (among the record's) given for it: loans,
// bonds, mortgage-backed securities, fund certificates, other securities, corporate rights.
struct LiabilityTables {
    int loans, bonds, mortgage, fund, other, rights;
};
QList<DetailCheck> liabilityChecks(const LiabilityTables& tables);
// The securities' total against its five kinds, on the form's row.
SumRule securitiesTotal();

QList<CheckRule> detailRules(const QList<DetailCheck>& details, DetailAsked asked);
QList<SumRule> detailSums(const QList<DetailCheck>& details);

// A line of the totals row: its caption (the layout's first value, where given) before its amounts.
PrintSpec totalsLine(LayoutFn layout, const QStringList& amounts, int totals, const QString& caption = {},
                     const QString& pattern = {});
// The rows of a detail table, one line each.
PrintSpec detailRows(int table, const QList<PrintField>& fields, LayoutFn layout);

} // namespace vz::section
