/*
 * Prepares the process of a test executable and runs its GoogleTest tests. runWidgetTests sets the
 * platform, the application, the translations and the missing-field handler in that order before a
 * test starts; enterBuildFolder is left to the caller.
 */
#include "support/Main.h"

#include "framework/data/MissingFields.h"
#include "framework/widgets/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vz::support {

void enterBuildFolder()
{
    std::error_code failed;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", failed);
    // An executable at build/tests/run makes build the working folder; a failure of either step
    // lands in the same error code.
    if (!failed)
        std::filesystem::current_path(exe.parent_path().parent_path(), failed);
    if (failed) {
        std::fprintf(stderr, "The build folder of the test executable cannot be entered: %s\n", failed.message().c_str());
        std::exit(2);
    }
}

void failOnMissingFields()
{
    setMissingFieldHandler([](const QString& window, const QString& table, const QString& field) {
        ADD_FAILURE() << MissingFieldText(window, table, field).toStdString();
    });
}

int runWidgetTests(int argc, char** argv)
{
    // Qt reads the variable while QApplication is built, so it has to be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installQtTranslations(app);
    failOnMissingFields();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace vz::support
