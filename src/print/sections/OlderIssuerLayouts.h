#pragma once
// The issuer sections of the annual information before 2010: founders and participants, officials
// with their education and experience, officials' shareholdings, holders of 10 or 5 per cent of
// the shares (the current edition's holders too), general meetings, dividends and service
// providers. Heads, rows and totals that a section refills for every record clear the list first.

#include <QStringList>

namespace vz {

// Clears the list. The founders' section is printed before 2010 only.
void LayoutAZasnHead(QStringList& list, int year);
// Clears the list. Name, code, location, percentage of the shares.
void LayoutAZasnRow(QStringList& list); // 4 values
// Clears the list. The natural persons' header.
void LayoutAZasnFzHead(QStringList& list);
// Clears the list. Name, percentage of the shares.
void LayoutAZasnFzRow(QStringList& list); // 2 values
// Clears the list. The total percentage.
void LayoutAZasnTotal(QStringList& list); // 1 value

// One official: position, name, code, year of birth, education, experience, the previous post,
// the date of taking office and the term, the description.
void LayoutAPerson_pText(QStringList& list); // 10 values

// Opens its own landscape section. Values: the captions of the name's and the code's columns.
void LayoutAOwner_poHead(QStringList& list); // 2 values
// Clears the list. Position, name, code or passport, shares, percentage, the four kinds of shares.
void LayoutAOwner_poRow(QStringList& list); // 9 values
// Clears the list. Shares, percentage, the four kinds of shares.
void LayoutAOwner_poTotal(QStringList& list); // 6 values

// Clears the list and opens its own landscape section; the heading follows the edition.
void LayoutAOwnerHead(QStringList& list, int year);
// Clears the list. Name, code, location, shares, percentage, ordinary and preferred shares.
void LayoutAOwnerRow(QStringList& list); // 7 values
// Clears the list. The natural persons' header, its last caption by the edition.
void LayoutAOwnerFzHead(QStringList& list, int year);
// Clears the list. Name, shares, percentage, ordinary and preferred shares.
void LayoutAOwnerFzRow(QStringList& list); // 5 values
// Clears the list. Shares, percentage, ordinary and preferred shares.
void LayoutAOwnerTotal(QStringList& list); // 4 values

// One meeting: the marks of its two kinds, the date, the quorum, the description.
void LayoutAZboryTable(QStringList& list, int year); // 5 values

// Formatted once: for each of the six lines the ordinary and preferred shares for the period's
// results, then those paid in the period; last the description.
void LayoutADyvidend65Table(QStringList& list); // 25 values

// One service provider: the first row's caption and the name, then the ten labelled values.
void LayoutAObslugTable(QStringList& list); // 12 values

} // namespace vz
