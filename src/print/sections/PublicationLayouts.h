#pragma once
// The texts of the older annual report's edition for publication in the official printed journal:
// the title block and the dividends part; and the dividends section's own table, of the same form.
// Each appends to the caller's list.

#include <QStringList>

namespace vz {

// Title block of an issuer that made only a private placement. Values: report year, issuer's
// name, its code, address, telephone, the date the full text was disclosed, the web page.
void LayoutATitlistPubPrivate(QStringList& list); // 7 values
// Title block of every other issuer; the same values.
void LayoutATitlistPub(QStringList& list); // 7 values

// Dividends, when the table holds a record. Values: for each of the six lines the ordinary and
// preferred shares for the period's results, then the ordinary and preferred shares paid in the
// period; last the description.
void LayoutADyvidend65Pub(QStringList& list); // 25 values
// Dividends, when the table is empty: no decision on dividends was taken.
void LayoutADyvidend65PubNone(QStringList& list);

// The dividends section's numbered heading and table, bold captions: the publication's 25 values
// in the same order.
void LayoutADyvidend65Table(QStringList& list); // 25 values

} // namespace vz
