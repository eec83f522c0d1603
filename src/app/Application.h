#pragma once
// Program start: builds the application object and runs it.

namespace vz::app {

int run(int argc, char** argv);

} // namespace vz::app
