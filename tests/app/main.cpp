#include <gtest/gtest.h>

#include "app/Application.h"
#include "support/Main.h"

int main(int argc, char** argv)
{
    vz::support::enterBuildFolder();
    // The windows are tested on the screen they are made for: 1280×1024.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VZ_SOURCE_DIR "/tests/app/screen-1280x1024.json");
    // The program's own application object, so its error handler is the one under test.
    vz::app::Application app(argc, argv);
    vz::support::failOnMissingFields();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
