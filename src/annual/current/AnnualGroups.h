#pragma once
// The annual report's items whose printouts share a heading: a later member puts it before its
// printout when no earlier member is ticked. Each member's record names its group.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

// Chapter 4 of part I (the business and its finances, items 14-21) and the two items after it,
// participation and separate subdivisions, which open the chapter when none of it is ticked.
const section::PrintGroup& ActivityChapter();
// Part II, capital and securities (items 24-37): its first item's head opens it.
const section::PrintGroup& CapitalPart();
// Its chapter 3, the securities (items 26-37), within part II: its first item's head opens it.
const section::PrintGroup& SecuritiesChapter();
// Part III from its first item (income by activity) to the interested-party transactions.
const section::PrintGroup& FinancialPart();
// Chapter 5 of part III, the significant and interested-party transactions (items 46-48).
const section::PrintGroup& DealsChapter();
// Part V with its chapter 1 on mortgage bonds (items 100-107), opened by the first ticked item.
const section::PrintGroup& MortgageBondsPart();
// The composition, structure and size of the mortgage cover within it (items 102-105).
const section::PrintGroup& MortgageCover();
// The same cover in a report before 2010 (its items 35-39): one landscape section with its
// heading, which a later member opens when no earlier one is ticked and the last ticked closes.
const section::PrintGroup& OlderMortgageCover();
// A member of that group framed so in the reports before 2010, found by its item code: the first
// opens the landscape section, its head holding the heading; the others but the last end with an
// empty paragraph; the last ticked closes the section.
section::SectionSpec inOlderMortgageCover(section::SectionSpec spec);

// Part V's chapter 2 on the fund certificates (items 108-113): its first item's head opens it, with
// part V's heading before it.
const section::PrintGroup& FundChapter();

} // namespace vz::annual854
