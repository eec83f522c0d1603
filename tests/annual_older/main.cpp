/*
 * Enters the build folder before the widget tests run, and returns their result.
 */
#include "support/Main.h"

int main(int argc, char** argv)
{
    vz::support::enterBuildFolder();
    return vz::support::runWidgetTests(argc, argv);
}
