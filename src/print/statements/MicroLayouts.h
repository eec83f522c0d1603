#pragma once
// The printed statements of a micro-enterprise: the balance (form 1-мс) in two halves and the
// statement of financial results (form 2-мc). They are the shorter twins of the small-enterprise
// statements and are laid out on the same page; each appends without clearing the list.

#include <QStringList>

namespace vz {

// Heading, codes block, balance title and assets. Values: the 13 of the heading and codes block,
// as the small enterprise's balance takes them, then column 3 and column 4 of each line.
void LayoutBms48BalanceAssets(QStringList& list); // 35 values
// Liabilities, the notes paragraph and the end of the section. Values: column 3 and column 4 of
// each line, then the notes paragraph.
void LayoutBms48BalanceLiab(QStringList& list); // 27 values
// The statement of financial results in a section of its own. Values: the title, the period,
// column 3 and column 4 of each line, the notes paragraph, the manager, the chief accountant.
void LayoutFms48Results(QStringList& list); // 25 values

} // namespace vz
