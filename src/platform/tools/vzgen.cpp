// vzgen: lays out db/ of the program folder (template tables and empty databases) from data/.
//   vzgen --data DIR --out PROGRAMDIR [--password P]

#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

// Returns the exit code so that main can report and leave in one statement; it is the same 1 as
// for a failed run.
int usage(const char* why)
{
    std::fprintf(stderr, "vzgen: %s\nusage: vzgen --data DIR --out PROGRAMDIR [--password P]\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both names are set before the settings are asked for the password, since a default QSettings
    // finds its store by them.
    QCoreApplication::setOrganizationName(QStringLiteral("Vedar"));
    QCoreApplication::setApplicationName(QStringLiteral("VedarZvit"));

    QString dataDir;
    QString outDir;
    QString password;
    bool passwordGiven = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a != u"--data" && a != u"--out" && a != u"--password")
            return usage("unknown option");
        // The check keeps the ++i below within the list. The next argument is taken as the value
        // whatever it looks like, and a repeated option keeps its last value.
        if (i + 1 >= args.size())
            return usage("an option lacks its value");
        if (a == u"--data")
            dataDir = args.at(++i);
        else if (a == u"--out")
            outDir = args.at(++i);
        else {
            password = args.at(++i);
            // A flag, not a test for an empty string: an empty password given on the command line
            // is passed on and does not fall back to the settings.
            passwordGiven = true;
        }
    }
    if (dataDir.isEmpty() || outDir.isEmpty())
        return usage("--data and --out are required");
    if (!passwordGiven)
        password = vz::settings::databasePassword();

    try {
        const auto data = vz::files::toPath(dataDir);
        const auto out = vz::files::toPath(outDir);
        // Loaded before either writing step, so a catalog that fails to load ends the run with
        // neither of them begun.
        const vz::catalog::Catalog catalog = vz::catalog::load(data);
        vz::catalog::layTemplates(catalog, out);
        vz::catalog::makeDatabases(data, out, password);
        std::printf("vzgen: %lld template tables and 3 databases in %s\n", qlonglong(catalog.tables.size()),
                    (out / "db").c_str());
        return 0;
    } catch (const vz::PlatformError& e) {
        // Both handlers fall through to the return of 1 below.
        std::fprintf(stderr, "vzgen: %s\n", e.message().toLocal8Bit().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vzgen: %s\n", e.what());
    }
    return 1;
}
