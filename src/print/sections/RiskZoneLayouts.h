#pragma once
// The management report's chapter on the issuer's relations with foreign states of the risk zone:
// the owners who are citizens or residents of those states or registered in them and their
// founders, the risk-zone citizens in the management bodies, business relations, subsidiaries and
// branches, legal persons founded with risk-zone persons and their founders, corporate rights and
// other securities held. Every grid is 15400 twips wide, printed on a landscape page: its head is
// appended once, its row formatted once per record. None clears the list or opens a section.

#include <QStringList>

namespace vz {

// The chapter heading before the grid's own.
void LayoutAVla_cshipHead(QStringList& list);
void LayoutAVla_resHead(QStringList& list);
// Either natural-person grid: name, citizenship, residence, shares; the control held over the issuer.
void LayoutAVla_cshipRow(QStringList& list); // 5 values

void LayoutAOrg_cshipHead(QStringList& list);
// Name, location, register code, LEI, ID, shares; the control held over the issuer.
void LayoutAOrg_cshipRow(QStringList& list); // 7 values

// The founders' list of either kind of legal person: the caller gives the heading.
void LayoutAOrg_zasn_urHead(QStringList& list); // 1 value
// ID, name, location, code, size of the holding.
void LayoutAOrg_zasn_urRow(QStringList& list); // 5 values

void LayoutAVla_registrHead(QStringList& list);
// Name, citizenship, permanent and temporary residence, position, decision, remuneration; the duties.
void LayoutAVla_registrRow(QStringList& list); // 8 values

void LayoutAOrg_contHead(QStringList& list);
// Name, location, code, LEI, control held over the counterparty; the contracts.
void LayoutAOrg_contRow(QStringList& list); // 6 values

void LayoutAOrg_filiaHead(QStringList& list);
// Name, code, location, head; the web page of its documents.
void LayoutAOrg_filiaRow(QStringList& list); // 5 values

void LayoutAOrg_zasnHead(QStringList& list);
// Name, location, code, LEI, authorised capital, ID; the aim and business.
void LayoutAOrg_zasnRow(QStringList& list); // 7 values

void LayoutACorp_registrHead(QStringList& list);
// Name, location, register code, LEI, authorised capital, the issuer's holding.
void LayoutACorp_registrRow(QStringList& list); // 6 values

void LayoutACorp_cpHead(QStringList& list);
// Name, location, register code, LEI, securities held, rights, end of the ties; its grounds.
void LayoutACorp_cpRow(QStringList& list); // 8 values

} // namespace vz
