#pragma once
// What the two structure sections of the annual report share: one web address kept in the memo of
// a one-row table, edited in one box under a centred heading, printed as a bold heading over the
// address whether or not it is given, and found by the check when it is empty.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

struct WebAddress {
    QString className;
    int slot;
    QString itemCode;
    QString table;
    QString field;          // the memo
    QString caption;        // the window's title and heading
    QString label;          // over the box
    QString printedHeading; // the program's RTF
    QString checkHeader;
    const section::PrintGroup* group = nullptr; // the chapter it may open
};

section::SectionSpec webAddressSection(const WebAddress& w);

} // namespace vz::annual854
