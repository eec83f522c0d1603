#pragma once
// Item 101 of the annual report from 2010: the issues of mortgage bonds, one per row of a grid,
// printed on landscape pages; the part's heading before it when no earlier item of part V is
// ticked. A report before 2010 made without the new format forced lays its table from the "102"
// template, and prints it with no heading. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAOblig_ip {

const section::SectionSpec& record();

} // namespace vz::TfAOblig_ip
