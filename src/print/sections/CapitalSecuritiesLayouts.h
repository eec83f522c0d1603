#pragma once
// The current annual report's part on the issuer's capital and securities (the capital structure,
// securities and shares held by employees, restrictions on circulation, voting shares) and the two
// chapters of its part on particular kinds of securities (changes of depositary-receipt holders'
// rights, replacement of a bond administrator). The tables are landscape-wide and the print driver
// opens their landscape page; none opens a section, clears the list or takes the year.

#include <QStringList>

namespace vz {

// Opens the part on capital and securities and its chapter on the capital structure.
void LayoutACapstru854Head(QStringList& list);
// Number, type or class of shares, certificate number, shares, nominal value, rights and
// obligations, public offer or admission to trading, accounting of shares.
void LayoutACapstru854Row(QStringList& list); // 8 values

void LayoutAEmowsc854Head(QStringList& list);
// Name, RNOKPP, UNZR, type of securities, quantity, share in per cent.
void LayoutAEmowsc854Row(QStringList& list); // 6 values

// Its heading holds a plain percent sign: the part is appended unformatted.
void LayoutAEmoweq854Head(QStringList& list);
// Name, RNOKPP, UNZR, shares, share in per cent, ordinary and preference registered shares.
void LayoutAEmoweq854Row(QStringList& list); // 7 values

void LayoutASeclim854Head(QStringList& list);
// The seven columns, then the additional information in the row below.
void LayoutASeclim854Row(QStringList& list); // 8 values

void LayoutAVshqty854Head(QStringList& list);
// The eight columns, then the additional information in the row below.
void LayoutAVshqty854Row(QStringList& list); // 9 values

// The part's heading, its first chapter and the section's heading; the records are paragraphs.
void LayoutAZmdeprozHead(QStringList& list);
// The record's number and its escaped text: "n. text" in a paragraph of its own.
void LayoutAZmdeprozText(QStringList& list); // 2 values

void LayoutAZam_uipHead(QStringList& list);
// Number, contract date, then name, code, location and licence of the administrator contracted and
// of the one whose contract ended, written bottom to top; last the text of the information.
void LayoutAZam_uipRow(QStringList& list); // 11 values

} // namespace vz
