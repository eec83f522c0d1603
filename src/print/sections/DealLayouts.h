#pragma once
// The annual report's transactions: decisions on prior consent to significant transactions (both
// editions), significant and interested-party transactions made (current edition) and the older
// edition's decisions on consent to them; and the current edition's contents page. A head is
// appended once as it stands, a row formatted once per record; none clears the list.

#include <QStringList>

namespace vz {

// Opens the chapter on transactions.
void LayoutADeal_baHead(QStringList& list);
// Number, decision date, web address.
void LayoutADeal_baRow(QStringList& list); // 3 values

// On the landscape page the print driver opens.
void LayoutADeal_bc854Head(QStringList& list);
// Number, decision date, web address, the deciding body, transaction date, market value, subject.
void LayoutADeal_bc854Row(QStringList& list); // 7 values

// On the landscape page the print driver opens.
void LayoutADeal_wi854Head(QStringList& list);
// As a significant transaction's, and the interested persons.
void LayoutADeal_wi854Row(QStringList& list); // 8 values

// Older edition, sections 7 and 8: one table form reaching into the left margin.
void LayoutADeal_bcHead(QStringList& list);
// Number, decision date, deciding body, market value, asset value, ratio, subject, disclosure date,
// web site; the description under "Опис:".
void LayoutADeal_bcRow(QStringList& list); // 10 values
void LayoutADeal_wiHead(QStringList& list);
void LayoutADeal_wiRow(QStringList& list); // 10 values, as the significant transaction's

// A section of its own: the contents list the contents window builds (RTF) and the report's note.
void LayoutAZmist854Page(QStringList& list); // 2 values

} // namespace vz
