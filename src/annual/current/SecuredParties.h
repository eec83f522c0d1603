#pragma once
// What the secured issues and the security providers share: one row per party with its number,
// full name and identification code in a grid (the issues with their ISIN after the number), the
// kind of security in a memo below it, the window's explanatory line above it.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

struct SecuredParties {
    QString className;
    int slot;
    QString itemCode;
    QString table;
    QString caption; // the window's title and heading
    QString label;   // above the grid
    bool isin;       // an ISIN column after the number
    QString checkHeader;
    QString emptyText{}; // the check's words for no rows; empty: the standard ones
    section::LayoutFn head;
    section::LayoutFn row;
};

section::SectionSpec securedPartiesSection(const SecuredParties& p);

} // namespace vz::annual854
