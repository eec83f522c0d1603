/*
 * Enters the build folder, chooses Qt's offscreen platform unless one is set, and runs the linked
 * tests.
 */
#include <gtest/gtest.h>

#include "support/Main.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    vz::support::enterBuildFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
