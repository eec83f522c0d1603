#pragma once
// The main of a test executable whose tests make windows.

namespace vz::support {

// An offscreen application (unless a platform is asked for) with Qt's Ukrainian texts, so that
// the standard buttons read as the program shows them; then every test.
int runWidgetTests(int argc, char** argv);

} // namespace vz::support
