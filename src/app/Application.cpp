#include "app/Application.h"

#include <QApplication>
#include <QMainWindow>

namespace vz::app {

int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VedarZvit"));
    QApplication::setOrganizationName(QStringLiteral("Vedar"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ведар:Звіт"));
    window.setFixedWidth(672);
    window.show();
    return app.exec();
}

} // namespace vz::app
