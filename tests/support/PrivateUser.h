#pragma once
// A user of the test's own: XDG_DATA_HOME, XDG_CONFIG_HOME, TMPDIR and the settings file lie in a
// temporary folder, the program folder is the build's, the main window's choices start empty; all
// of it put back when the user goes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace vz::support {

class PrivateUser final {
public:
    PrivateUser();
    ~PrivateUser();
    PrivateUser(const PrivateUser&) = delete;
    PrivateUser& operator=(const PrivateUser&) = delete;

    bool isValid() const { return valid_; }
    QString path(const QString& relative) const { return root.filePath(relative); }
    QString settingsFile() const { return root.filePath(QStringLiteral("config/settings.ini")); }
    // {XDG_DATA_HOME}/Vedar/VedarZvit/db
    QString dbFolder() const { return root.filePath(QStringLiteral("data/Vedar/VedarZvit/db")); }
    // The user's reference database copied from the build's program folder.
    bool copyReferenceDb() const;

    QTemporaryDir root;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> saved_;
    bool valid_ = false;
};

} // namespace vz::support
