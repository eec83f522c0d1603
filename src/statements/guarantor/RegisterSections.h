#pragma once
// Registers the guarantor sections with the section registry.

namespace vz::garfin {

// Program start calls it once; calling it again only registers the same classes again.
void registerGuarantorSections();

} // namespace vz::garfin
