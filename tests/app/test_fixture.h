#pragma once
// What the application tests share: a private user per test and its reference database.

#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Printing.h"
#include "support/PrivateUser.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vz::apptest {

// Each test runs as a user of its own (support::PrivateUser); the program folder is the build's.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(user.isValid()); }
    void TearDown() override {}

    QString settingsFile() const { return user.settingsFile(); }
    // {XDG_DATA_HOME}/Vedar/VedarZvit/db
    QString userDbFolder() const { return user.dbFolder(); }
    QString userReferenceDb() const { return userDbFolder() + QStringLiteral("/Reference.mdb"); }

    // Runs statements on the user's reference database (made by the caller beforehand).
    void onReference(const std::function<void(sql::Database&)>& f) const
    {
        sql::Database db;
        db.open(userReferenceDb().toStdString(), settings::databasePassword());
        f(db);
        db.close();
    }

    support::PrivateUser user;
    QTemporaryDir& root = user.root;
};

using support::click;
using support::whenModal;

} // namespace vz::apptest
