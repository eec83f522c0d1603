#pragma once
// Item 107 of the annual report from 2010: the debtors' overdue payments on the credits whose
// claims are in the mortgage cover, one row of 25 numbers by length of delay, made with their
// check messages from one table of the delays. Last year's table comes over as its file, whole or
// not at all, and the item is ticked only when it brought a row. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfABorg {

const section::SectionSpec& record();

} // namespace vz::TfABorg
