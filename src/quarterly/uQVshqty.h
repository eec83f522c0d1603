#pragma once
// Item 10 of a quarterly report before 2010: the issuer's voting shares, one share issue per row
// of a grid. Nothing comes over from an earlier report. The later edition's window
// (uQVshqty854) shows the same table beside the restrictions on the securities.

#include "framework/sections/SectionSpec.h"

// The section is its record alone: the generic section does the rest.
namespace vz::TfQVshqty {

const section::SectionSpec& record();

// The voting-share table as both editions show, check and print it, with the table's place
// among the section's tables.
QList<form::Control> votingControls(); // the grid, its footnote and the memo
QList<section::CheckRule> votingRules(int table);
section::PrintSpec votingPrint(int table);

} // namespace vz::TfQVshqty
