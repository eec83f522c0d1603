#pragma once
// The construction-financing fund ("ФОН"): its basic data, the issues of its certificates, the
// holders of the certificates, the calculation of its net assets and its rules. The holders' and
// the net assets' layouts clear the list first: the holders' print keeps one list for its heads and
// one for its rows and lays the legal entities', the natural persons' and the total's parts into them
// in turn.

#include <QStringList>

namespace vz {

// Formatted once: the financial institution's name, code and location, the fund's name, date of
// creation and term, the description.
void LayoutAFonTable(QStringList& list); // 7 values

void LayoutASert_fonHead(QStringList& list);
// The twelve columns, then the description.
void LayoutASert_fonRow(QStringList& list); // 13 values

// Clear the list first. The legal entities: name, code, location, date of entry, certificates,
// percentage, registered, bearer.
void LayoutAO_fonHead(QStringList& list);
void LayoutAO_fonRow(QStringList& list); // 8 values
// The natural persons: name, date of entry, certificates, percentage, registered, bearer.
void LayoutAO_fonFzHead(QStringList& list);
void LayoutAO_fonFzRow(QStringList& list); // 6 values
// Certificates, percentage, registered, bearer of all holders.
void LayoutAO_fonTotal(QStringList& list); // 4 values

// Clear the list first; the head opens a section. The fund's name, property, liabilities, net
// assets, certificates, the value per certificate now and for the previous period; the description.
void LayoutACha_fonHead(QStringList& list);
void LayoutACha_fonRow(QStringList& list); // 8 values

void LayoutAPrav_FonHead(QStringList& list);
// Formatted once: the institution's name, the issuer's code, the fund's name, its rules.
void LayoutAPrav_FonTable(QStringList& list); // 4 values

} // namespace vz
