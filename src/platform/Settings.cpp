/*
 * Looks up program settings in a QSettings store and falls back to a built-in default where the
 * stored text is empty or absent. The getters share one reader, which opens the store anew on
 * every call, so a switch made with useFile() takes effect at the next call. The schema namespaces
 * are put together from the regulator host setting and so follow a change of it.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <memory>

namespace vz::settings {

namespace {

QString& fileOverride()
{
    // Empty until useFile() sets it; read() takes that as the user's own configuration.
    static QString file;
    return file;
}

// An unset or empty setting reads as the program's default.
QString read(const char* key, const QString& fallback)
{
    const QString& file = fileOverride();
    const auto s = file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Vedar"), QStringLiteral("VedarZvit"))
                                  : std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QString value = s->value(QLatin1StringView(key)).toString();
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString databasePassword()
{
    return read(DatabasePasswordKey, QStringLiteral("vedarzvit2010"));
}

QString regulatorHost()
{
    return read(RegulatorHostKey, QStringLiteral("www.ssmsc.gov.ua"));
}

QString schemaNamespace(const QString& schema)
{
    return QStringLiteral("http://") + regulatorHost() + QStringLiteral("/Schem/") + schema;
}

QString regulatorNamespace()
{
    return schemaNamespace(QStringLiteral("QwartEmEs"));
}

QString supportEmail()
{
    return read(SupportEmailKey, QStringLiteral("support@vedar.com.ua"));
}

QString webAddress()
{
    return read(WebAddressKey, QStringLiteral("http://www.vedar.com.ua"));
}

QString versionLabel()
{
    return read(VersionLabelKey, QStringLiteral("Ведар:Звіт, версія 0.1"));
}

void useFile(const QString& iniFile)
{
    fileOverride() = iniFile;
}

} // namespace vz::settings
