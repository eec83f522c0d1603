#pragma once
// The opening of the non-financial part of the annual report: the management report, and part 1 of
// the corporate-governance report (the code the issuer follows and the questionnaire on its practice
// beyond what the law requires). Each is formatted once with all its values.

#include <QStringList>

namespace vz {

// The part's title, the management report's heading and its six items; values: the chair's
// address, the head's address, development prospects, derivative contracts, the financial-risk
// management policy, the exposure to price, credit, liquidity and cash-flow risks.
void LayoutAManrepaHead(QStringList& list); // 6 values

// The governance report's headings and the table on another code: the body that approved it, the
// date of its decision, the web address of its text.
void LayoutACorp_kdText(QStringList& list); // 3 values

// The practice questionnaire, one part per section window: the answer and the description of each
// question in order. The first carries the heading, the column header and sections 1 and 2; the
// others print below it as one table. Sections 3 and 5 take the percent sign of their "40 %"
// question as one more value before that question's two.
void LayoutACorp_asTable(QStringList& list); // 34 values
void LayoutACorp_nrTable(QStringList& list); // 55 values
void LayoutACorp_voTable(QStringList& list); // 8 values
void LayoutACorp_rdTable(QStringList& list); // 15 values
void LayoutACorp_vdTable(QStringList& list); // 6 values
void LayoutACorp_riTable(QStringList& list); // 6 values
void LayoutACorp_skTable(QStringList& list); // 20 values
void LayoutACorp_kuTable(QStringList& list); // 6 values

} // namespace vz
