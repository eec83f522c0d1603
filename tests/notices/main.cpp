/*
 * Passes the arguments to the shared widget-test runner and returns its exit code.
 */
#include "support/Main.h"

int main(int argc, char** argv)
{
    return vz::support::runWidgetTests(argc, argv);
}
