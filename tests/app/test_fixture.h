#pragma once
// What the application tests share: a private user, configuration and temporary folder per
// test, the program folder of the build, and helpers that drive modal dialogs.

#include "framework/MessageBoxes.h"
#include "framework/Selection.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vz::apptest {

// Each test runs as a user of its own: XDG_DATA_HOME, XDG_CONFIG_HOME, TMPDIR and the settings
// file lie in a temporary folder; the program folder is the build's.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"})
            saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        for (const char* sub : {"data", "config", "tmp"})
            ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(sub))));
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("TMPDIR", root.filePath(QStringLiteral("tmp")).toLocal8Bit());
        settings::useFile(settingsFile());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        Selection::instance().reset();
    }

    void TearDown() override
    {
        settings::useFile(QString());
        paths::setProgramFolder(QString());
        for (const Saved& s : saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        Selection::instance().reset();
    }

    QString settingsFile() const { return root.filePath(QStringLiteral("config/settings.ini")); }
    // {XDG_DATA_HOME}/Vedar/VedarZvit/db
    QString userDbFolder() const { return root.filePath(QStringLiteral("data/Vedar/VedarZvit/db")); }
    QString userReferenceDb() const { return userDbFolder() + QStringLiteral("/Reference.mdb"); }

    // Runs statements on the user's reference database (made by the caller beforehand).
    void onReference(const std::function<void(sql::Database&)>& f) const
    {
        sql::Database db;
        db.open(userReferenceDb().toStdString(), settings::databasePassword());
        f(db);
        db.close();
    }

    QTemporaryDir root;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> saved;
};

// Waits (by polling, from the event loop that a modal exec() runs) for a modal window of type
// D and hands it to `act`, which must close it. Gives up after about five seconds.
template <class D>
void whenModal(std::function<void(D*)> act)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// A real mouse click on a button, once pending shows and layouts have run. Check and radio
// buttons take clicks on their indicator and caption only, so they are clicked near the left
// edge (a short caption leaves the middle of a wide button empty).
inline void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    const bool indicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    const QPoint at = indicator ? QPoint(8, qMin(10, button->height() / 2)) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

} // namespace vz::apptest
