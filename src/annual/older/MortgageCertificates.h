#pragma once
// The older annual report's mortgage certificates (items 41 and 42): the issues and the register
// of assets behind them print in one landscape section, which the issues' head opens and the
// register closes; the register opens it itself when the issues are not ticked, and the issues
// close it when the register is not.

#include "framework/sections/SectionSpec.h"

namespace vz::older {

const section::PrintGroup& MortgageCertificates();

} // namespace vz::older
