#include "support/Main.h"

#include "framework/MissingFields.h"
#include "framework/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace vz::support {

void failOnMissingFields()
{
    setMissingFieldHandler([](const QString& window, const QString& table, const QString& field) {
        ADD_FAILURE() << MissingFieldText(window, table, field).toStdString();
    });
}

int runWidgetTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installQtTranslations(app);
    failOnMissingFields();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace vz::support
