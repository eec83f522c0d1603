#pragma once
// Registers every section window class the program knows, so createSection() builds the real ones.

namespace vz::app {

// Called once by program start before any section window is created; calling it again is harmless.
void RegisterSections();

} // namespace vz::app
