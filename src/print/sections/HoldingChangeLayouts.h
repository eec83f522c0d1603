#pragma once
// The current annual report's chapter on changes of holders of voting shares, of voting rights
// and of financial instruments linked to voting shares whose holdings cross a threshold, in its
// two forms: the simple register of changes on a landscape page its head opens, and the full
// notices on a portrait page 10000 twips wide, reaching into the left margin. None clears the list.

#include <QStringList>

namespace vz {

// Ends the section before it and opens a landscape one.
void LayoutAVlasn_tpr854Head(QStringList& list);
// Number, date the information was received, name, identification code, share before and after
// the change, then the text under "Зміст інформації:".
void LayoutAVlasn_tpr854Row(QStringList& list); // 7 values

// Starts a section of default properties.
void LayoutAHoldch854Head(QStringList& list);
// The marks beside the three kinds of change, in order.
void LayoutAHoldch854Kind(QStringList& list); // 3 values
// The natural person's name; the legal person's name, code and location; the date the threshold
// was reached or crossed; the six results at that date and the six of the previous notice; item
// 5's class and type, securities number, action, voting shares, percentage and kind of ownership;
// the six values of item 6, the six of item 7.1, the eight of item 7.2. It ends with the header of
// the chain of ownership, whose members come from LayoutAHoldch854ControlRow.
void LayoutAHoldch854Person(QStringList& list); // 43 values
// One member of the chain: name and the four percentages, then the identification code below the
// name.
void LayoutAHoldch854ControlRow(QStringList& list); // 6 values
// The principal, the number of votes, the percentage of voting rights, the expiry date of the
// power of attorney; then the additional information.
void LayoutAHoldch854Proxy(QStringList& list); // 5 values

} // namespace vz
