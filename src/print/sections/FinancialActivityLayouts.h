#pragma once
// The issuer's economic and financial activity: fixed assets at residual value, net assets,
// liabilities and security, volumes of production and sales, the cost of sold production. The
// same windows print in both editions, so the year-taking layouts give the older edition's
// numbered headings before 2010.

#include <QStringList>

namespace vz {

// Formatted once: six values for each of the fourteen rows (own, leased and all fixed assets at
// the start and end of the period), then the description.
void LayoutAOsn_zasbTable(QStringList& list, int year); // 85 values
// Formatted once: the reporting and the previous period of the five indicators, the conclusion.
void LayoutAChaktivyTable(QStringList& list, int year); // 11 values

// The liabilities table in parts. Head: the bank credits' total.
void LayoutAZobovyazHead(QStringList& list, int year); // 1 value
// One liability: kind, date of origin, unpaid debt, interest rate, repayment date.
void LayoutAZobovyazRow(QStringList& list); // 5 values
// The securities' total and the bonds' total.
void LayoutAZobovyazSecHead(QStringList& list); // 2 values
// A further group of securities liabilities: its caption and total.
void LayoutAZobovyazBondRow(QStringList& list); // 2 values
// The bills' total and the other securities' total.
void LayoutAZobovyazOtherSecHead(QStringList& list); // 2 values
// One other security: kind, date of origin, unpaid debt, repayment date.
void LayoutAZobovyazOtherSecRow(QStringList& list); // 4 values
// The grand total and the description.
void LayoutAZobovyazTotal(QStringList& list); // 2 values

// The production table's header; the caller opens the landscape section before it.
void LayoutAObs_prodHead(QStringList& list);
// Number, product, produced in kind, in money (%g) and as a percentage (%g), sold in kind, in
// money (%g) and as a percentage (%g).
void LayoutAObs_prodRow(QStringList& list); // 8 values

// Begins a portrait section after the landscape production table.
void LayoutACvrpHead(QStringList& list);
// Number, cost item, percentage (%g).
void LayoutACvrpRow(QStringList& list); // 3 values

} // namespace vz
