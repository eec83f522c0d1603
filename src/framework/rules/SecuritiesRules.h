#pragma once
// What the securities sections of the quarterly and the annual report share: the classifier
// bounds of their pick lists, the bond types, and the rule on an international securities
// identification number.

#include "framework/sections/SectionSpec.h"

#include <optional>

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

// The security given for issues of debt securities (Gar_to), one issue per row.
inline const QString SecurityTitle = QStringLiteral("Інформація про забезпечення випуску боргових цінних паперів");
inline const QString SecurityFootnote = QStringLiteral("* Заповнюється за кожним випуском окремо");

// What an edition's grid of the security gives beside the columns every edition has.
struct SecurityGrid {
    QString kindCaption;                      // the title of VYD_ZAB, the kind of security
    QList<std::pair<QString, QString>> kinds; // its choices
    QString codeCaption;                      // the title of G_EDRPOU, the guarantor's code
    std::optional<section::Rule> isin{};      // the ISIN after its certificate, by this rule
    QList<int> widths{};                      // the columns' widths in order; one: every column's
};

// The grid's columns, each checked and printed at its place in this order: the date
// (DT_VYP), certificate (NS_VYP), [ISIN], volume (OBS_VYP), the kind of security (VYD_ZAB), the
// guarantor's name (G_NAME) and code (G_EDRPOU), the amount (SUM_ZAB).
QList<form::GridColumn> SecurityColumns(const SecurityGrid& grid);
// The kinds of security, stored as they are shown: a surety, [a pledge,] insurance, a guarantee.
QList<std::pair<QString, QString>> SecurityKinds(bool pledge);
// The description under the grid (OPYS), checked and printed at its places.
form::Control SecurityDescription(int check, int print);

} // namespace vz::securities
