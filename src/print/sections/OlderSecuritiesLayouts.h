#pragma once
// The securities sections of the annual information before 2010 (interest-bearing, discount and
// target bonds, other and derivative securities, the buy-back of own shares), its business
// description, the security of debt securities issues, and the list of regulated information (the
// current edition's too). The wide tables reach into the left margin of the landscape page the
// interest-bearing bonds' head opens.

#include <QStringList>

namespace vz {

// Opens the landscape section.
void LayoutAObligInterestHead(QStringList& list);
// The eleven columns, then the description.
void LayoutAObligInterestRow(QStringList& list); // 12 values
// Clears the list.
void LayoutAObligDiscountHead(QStringList& list);
// Clears the list. The eight columns, then the description.
void LayoutAObligDiscountRow(QStringList& list); // 9 values
// Clears the list.
void LayoutAObligTargetHead(QStringList& list);
// Clears the list. The nine columns, then the description.
void LayoutAObligTargetRow(QStringList& list); // 10 values

void LayoutAPaper_drHead(QStringList& list);
// The five columns (the conditions justified), then the description.
void LayoutAPaper_drRow(QStringList& list); // 6 values

void LayoutAPohidcpHead(QStringList& list);
// Eight texts, the number of securities and the volume (%g), the underlying asset.
void LayoutAPohidcpRow(QStringList& list); // 11 values

// The head over the current edition's buy-back rows (LayoutAVykupRow).
void LayoutAVykupHead(QStringList& list);

// Opens its section and leaves it open. The nineteen items' texts, RTF-safe, in order.
void LayoutABus_textText(QStringList& list); // 19 values

void LayoutAGar_toHead(QStringList& list);
// The seven columns, then the description.
void LayoutAGar_toRow(QStringList& list); // 8 values

// Formatted once per kind of information with its adjective ("особливої", "іншої").
void LayoutAOsoblyvaHead(QStringList& list); // 1 value
// Number, kind, date of disclosure, web addresses.
void LayoutAOsoblyvaRow(QStringList& list); // 4 values

} // namespace vz
