#include "support/Main.h"

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv)
{
    vz::support::enterBuildFolder();
    // The entry windows are tested on the screen they are made for: 1280×1024.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VZ_SOURCE_DIR "/tests/app/screen-1280x1024.json");
    return vz::support::runWidgetTests(argc, argv);
}
