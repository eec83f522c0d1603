#pragma once
// Registers the general statements' windows with the section registry.

namespace vz::finzvit {

// Program start calls it once; calling it again only registers the same classes again.
void registerGeneralStatementSections();

} // namespace vz::finzvit
