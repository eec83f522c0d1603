/*
 * Calls enterBuildFolder() before GoogleTest starts and returns the test result as exit code.
 */
#include <gtest/gtest.h>

#include "support/Main.h"

int main(int argc, char** argv)
{
    vz::support::enterBuildFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
