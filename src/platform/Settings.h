#pragma once
// The program's settings (QSettings "Vedar"/"VedarZvit" in the user's configuration folder) with their defaults.

#include <QString>

namespace vz::settings {

// Keys in the settings file.
inline constexpr char DatabasePasswordKey[] = "Database/Password";
inline constexpr char RegulatorHostKey[] = "Regulator/Host";
inline constexpr char SupportEmailKey[] = "Support/EMail";
inline constexpr char WebAddressKey[] = "Support/Web";
inline constexpr char VersionLabelKey[] = "Program/VersionLabel";

// Password of the reference, special-information and dropped-in databases (13 lower-case
// Latin letters and digits). Never log, show or put it into a message.
QString databasePassword();
// Host part of the regulator's schema namespace, "www.ssmsc.gov.ua" by default.
QString regulatorHost();
// "http://" + regulatorHost() + "/Schem/" + schema: the namespace of a regulator's schema.
QString schemaNamespace(const QString& schema);
// schemaNamespace("QwartEmEs").
QString regulatorNamespace();
QString supportEmail();
QString webAddress();
QString versionLabel();

// Reads the settings from this INI file instead of the user's configuration (for tests);
// an empty text goes back to the user's configuration.
void useFile(const QString& iniFile);

} // namespace vz::settings
