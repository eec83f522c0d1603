#pragma once
// Checks of the text formats that some section fields take: ISIN codes, number lists, the
// additional items of bank statements, and the yes/no wording of flag codes.

#include <QString>

namespace vz {

// Twelve characters: two Latin capitals, then ten digits or Latin capitals (the check digit is
// not verified).
bool IsIsin(const QString& text);

// "1" is "так", "2" is "ні", anything else the empty text.
QString YesNoText(const QString& text);

// Numbers separated by commas or blanks, "." as the decimal point; a trailing comma is refused.
// True for an empty text.
bool CheckNumberList(const QString& text);

// Items "description:number,number[,...]" each closed by ";", numbers with "." as the decimal
// point. The text must end with ";".
bool CheckAdditionalItems(const QString& text);

// The same, with more than eight numbers after the ":" of each item.
bool CheckAdditionalItemsVK(const QString& text);

} // namespace vz
