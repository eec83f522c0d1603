#pragma once
// What the securities sections of the quarterly and the annual report share: the classifier
// bounds of their pick lists, the bond types, and the rule on an international securities
// identification number.

#include "framework/SectionSpec.h"

namespace vz::securities {

// The field's name in the findings of the number's rule.
inline const QString IsinLabel = QStringLiteral("Міжнародний ідентифікаційний номер");

// The rule on the number in `field`: with `required`, an empty one is a missing field as well;
// a filled one that is no ISIN (IsIsin) is of the wrong format.
section::CheckRule isinRule(const QString& field, bool required);

// Bond types: stored code, printed word.
const QList<std::pair<QString, QString>>& BondTypes();

// The other securities' memos under their grid: the terms of circulation and redemption, and the
// description, both checked and printed as the seventh and eighth values.
QList<form::Control> OtherSecuritiesMemos();

// Part X of the older edition's printout, the issuer's securities, on landscape pages: the share
// issues, the bonds, the other securities, the derivatives and the buy-back of own shares, by
// their item codes. A later member opens the part when no earlier one is ticked.
const section::PrintGroup& OlderSecuritiesPart();

// total_typ_cp: the types of shares.
const QStringList& ShareTypes();
// total_vyd_cp: the kinds of derivative securities; total_typ_cp: their types.
const QStringList& DerivativeKinds();
const QStringList& DerivativeTypes();
// total_typ_cp: the kinds a restriction on circulation never concerns.
const QStringList& UnrestrictedKinds();

} // namespace vz::securities
