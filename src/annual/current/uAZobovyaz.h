#pragma once
// Item 18 of the annual report from 2010: the liabilities and security, a form of totals with ten
// detail tables edited beside it, each total checked against the debts behind it. The section is
// its record alone.

#include "framework/SectionSpec.h"

namespace vz::TfAZobovyaz {

const section::SectionSpec& record();

} // namespace vz::TfAZobovyaz
