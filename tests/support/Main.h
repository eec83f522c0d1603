#pragma once
// The main of a test executable whose tests make windows.

namespace vz::support {

// Makes the build folder (the one above the test executable's) the working folder, which the
// folders the tests read (VZ_PROGRAM_DIR, VZ_SOURCE_DIR, VZ_DBFDUMP) are named from. Every test
// main calls it first.
void enterBuildFolder();

// An offscreen application (unless a platform is asked for) with Qt's Ukrainian texts, so that
// the standard buttons read as the program shows them; then every test.
int runWidgetTests(int argc, char** argv);

// A window that binds a field its table lacks loses what is typed there: in a test run that fails
// the test it happens in (the data modules, while they live, tell it to the user as well).
void failOnMissingFields();

} // namespace vz::support
