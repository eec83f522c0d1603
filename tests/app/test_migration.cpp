// The databases a user gets on the first start.

#include "app/uMigration.h"

#include "test_fixture.h"

#include "framework/Folders.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using UserDatabases = apptest::AppTest;

TEST_F(UserDatabases, GivesANewUserACopyOfEachEmptyDatabase)
{
    ASSERT_FALSE(QDir(userDbFolder()).exists());
    app::HandleDropIns();

    const std::pair<QString, QString> copies[] = {
        {u"Reference.mdb"_s, Folders::GetProgramDbFolderPath()},
        {u"Osoblyva.mdb"_s, Folders::GetProgramOsoblyvaFolderPath()},
        {u"JurFact.mdb"_s, Folders::GetProgramJurfactFolderPath()},
    };
    for (const auto& [name, programFolder] : copies) {
        const QByteArray program = contentOf(programFolder + u'/' + name);
        ASSERT_FALSE(program.isEmpty()) << name.toStdString();
        EXPECT_EQ(contentOf(userDbFolder() + u'/' + name), program) << name.toStdString();
    }
    EXPECT_EQ(Folders::GetReferenceDbPath(), userReferenceDb());
    EXPECT_EQ(Folders::GetOsoblyvaDbPath(), userDbFolder() + u"/Osoblyva.mdb"_s);
}

TEST_F(UserDatabases, LeavesTheUsersOwnDatabasesAlone)
{
    ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    {
        QFile f(userDbFolder() + u"/reference.MDB"_s); // the user's file, in another letter case
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's registers");
    }
    app::HandleDropIns();
    app::HandleDropIns();
    EXPECT_EQ(contentOf(userDbFolder() + u"/reference.MDB"_s), QByteArray("the user's registers"));
    EXPECT_FALSE(QFile::exists(userDbFolder() + u"/Reference.mdb"_s));
    EXPECT_TRUE(QFile::exists(userDbFolder() + u"/Osoblyva.mdb"_s));
}

} // namespace
