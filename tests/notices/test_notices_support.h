#pragma once
// What the notices' tests share: a user of their own with the program's empty databases, files
// to import written from a few lines, and the message boxes answered and kept.

#include "framework/widgets/MessageBoxes.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"
#include "support/PrivateUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vz::noticetest {

inline const QString Issuer = QStringLiteral("12345678");

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(user.copyReferenceDb());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/osoblyva/Osoblyva.mdb"), osoblyvaDb()));
        guard = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            messages.append(r.text);
            return answers.isEmpty() ? msg::answersOf(r.buttons).first() : answers.takeFirst();
        });
    }

    QString referenceDb() const { return user.dbFolder() + QStringLiteral("/Reference.mdb"); }
    QString osoblyvaDb() const { return user.dbFolder() + QStringLiteral("/Osoblyva.mdb"); }

    // Runs `f` on one of the user's databases.
    static void on(const QString& file, const std::function<void(sql::Database&)>& f)
    {
        sql::Database db;
        db.open(file.toStdString(), settings::databasePassword());
        f(db);
    }
    static QList<QVariantList> rows(const QString& file, const QString& query, const QVariantList& params = {})
    {
        QList<QVariantList> r;
        on(file, [&](sql::Database& db) { r = db.query(query, params).rows; });
        return r;
    }
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A file in the user's folder holding `text` in UTF-8.
    QString writeFile(const QString& name, const QString& text) const
    {
        const QString path = user.path(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    static QString ns(const QString& schema) { return settings::schemaNamespace(schema); }

    support::PrivateUser user;
    std::unique_ptr<msg::ResponderGuard> guard;
    QStringList messages;
    QList<msg::Answer> answers; // the answers to give, in order; then the default button
};

} // namespace vz::noticetest
