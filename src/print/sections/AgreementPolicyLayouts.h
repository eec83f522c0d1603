#pragma once
// Chapters 2, 3 and 5 of the non-financial part of the annual report: the corporate and other
// agreements (on landscape pages), the dividend policy and the links to the internal documents on
// the issuer's web site. A head is appended once as it stands, a row formatted once per record, the
// policy table once.

#include <QStringList>

namespace vz {

// The chapter's heading, the shareholders' agreements' title, header and column numbers.
void LayoutAAgrcorp854Head(QStringList& list);
// The parties' name, RNOKPP and UNZR in one cell; the dates, subject, term, shares owned and
// voting shares.
void LayoutAAgrcorp854Row(QStringList& list); // 8 values

// The title, header and column numbers of the agreements that hold while control stays unchanged.
void LayoutAAgrconst854Head(QStringList& list);
// The parties' name, RNOKPP and UNZR in one cell; the dates, subject, price, term.
void LayoutAAgrconst854Row(QStringList& list); // 7 values

// Whether a policy document exists, its name, the approving body, the decision's date and number
// in one cell, its key provisions.
void LayoutADyvidend_pTable(QStringList& list); // 6 values

// The chapter's heading, header and column numbers.
void LayoutALinkvdHead(QStringList& list);
// Number, document name, description, web address.
void LayoutALinkvdRow(QStringList& list); // 4 values

} // namespace vz
