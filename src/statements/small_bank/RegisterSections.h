#pragma once

namespace vz::smallbank {

// The small- and micro-enterprise statements containers.
void registerSmallBankStatementSections();

} // namespace vz::smallbank
