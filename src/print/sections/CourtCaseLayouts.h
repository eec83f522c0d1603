#pragma once
// Three registers of the current edition's first part: the issuer's court cases and the penalties
// imposed on it (landscape tables), and its governing bodies, whose head opens the chapter on
// governance. A head is appended once as it stands, a row formatted once per record; none clears
// the list.

#include <QStringList>

namespace vz {

void LayoutASudsprv854Head(QStringList& list);
// Number; the case number, then the date the proceedings opened; court, plaintiff, defendant,
// third party, claims, state of the case.
void LayoutASudsprv854Row(QStringList& list); // 9 values

void LayoutAShtraf854Head(QStringList& list);
// Number; the decision's number, then its date; body, substance, ground, execution.
void LayoutAShtraf854Row(QStringList& list); // 7 values

void LayoutAOrgupr854Head(QStringList& list);
// Number, body, numerical composition, personal composition.
void LayoutAOrgupr854Row(QStringList& list); // 4 values

} // namespace vz
