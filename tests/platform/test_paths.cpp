/*
 * Checks where the program, temporary and data folders lie, and that the private temporary folder
 * is a real directory owned by the current user with mode 0700. The fixture points the environment
 * at a fresh root, and each test spoils one or more places to see the next one used: first the
 * temporary folder, then the runtime folder, then the cache, and last a new folder with a name of
 * its own. Guards put the environment back, and lstat shows what really lies at a path.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    // A null value unsets the variable. Only the pointer to the name is kept, so the name must
    // outlive the guard, as a string literal does.
    EnvGuard(const char* name, const QString& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qEnvironmentVariable(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    // Guards on the same variable unwind in reverse order: one inside a test brings back the
    // fixture's value, and then the fixture's guard brings back the original.
    ~EnvGuard()
    {
        if (old_)
            qputenv(name_, QFile::encodeName(*old_));
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    // Empty if the variable was not set, which differs from its being set to an empty text.
    std::optional<QString> old_;
};

struct st_info {
    bool exists = false;
    bool link = false;
    bool dir = false;
    unsigned mode = 0;
    uid_t uid = 0;
};

// lstat describes a link itself, not its target, so a planted link cannot pass for a directory.
// Any failure of the call reads as a path that does not exist.
st_info lstatOf(const QString& path)
{
    struct stat st {};
    st_info i;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return i;
    i.exists = true;
    i.link = S_ISLNK(st.st_mode);
    i.dir = S_ISDIR(st.st_mode);
    // Drops the file type but keeps the setuid, setgid and sticky bits, so a comparison with 0700
    // notices those as well.
    i.mode = st.st_mode & 07777;
    i.uid = st.st_uid;
    return i;
}

void expectPrivate(const QString& path)
{
    const st_info i = lstatOf(path);
    EXPECT_TRUE(i.exists) << path.toStdString();
    EXPECT_TRUE(i.dir) << path.toStdString();
    EXPECT_FALSE(i.link) << path.toStdString();
    EXPECT_EQ(i.mode, 0700u) << path.toStdString();
    EXPECT_EQ(i.uid, ::geteuid()) << path.toStdString();
}

// A temporary root that stands in for TMPDIR, XDG_RUNTIME_DIR and XDG_CACHE_HOME.
class PrivateTempFolder : public ::testing::Test {
protected:
    // Members are initialised in the order declared: the root, its paths, the folders, then the
    // guards that use them. Destruction runs backwards, so the environment is restored before the
    // root is deleted.
    QTemporaryDir root;
    QString tmp = root.path() + "/tmp";
    QString run = root.path() + "/run";
    QString cache = root.path() + "/cache";
    bool made = QDir().mkpath(tmp) && QDir().mkpath(run) && QDir().mkpath(cache);
    EnvGuard tmpdir{"TMPDIR", tmp};
    EnvGuard runtime{"XDG_RUNTIME_DIR", run};
    EnvGuard cacheHome{"XDG_CACHE_HOME", cache};

    QString usual() const { return tmp + "/VedarZvit"; }
};

} // namespace

// A trailing slash is dropped, and an empty folder returns to the application's own directory,
// which also leaves the setting clean for later tests.
TEST(Paths, ProgramFolderCanBeSetAndReset)
{
    vz::paths::setProgramFolder(QStringLiteral("/opt/vedar/zvit/"));
    EXPECT_EQ(vz::paths::programFolder(), u"/opt/vedar/zvit");
    vz::paths::setProgramFolder(QString());
    EXPECT_EQ(vz::paths::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(Paths, TempAndDataFoldersFollowTheEnvironment)
{
    QTemporaryDir root;
    EnvGuard tmpdir("TMPDIR", root.path());
    EnvGuard data("XDG_DATA_HOME", root.path() + "/share");
    EXPECT_EQ(vz::paths::tempFolder(), root.path());
    EXPECT_EQ(vz::paths::dataFolder(), root.path() + "/share");
}

TEST_F(PrivateTempFolder, IsCreatedWithMode0700)
{
    ASSERT_TRUE(made);
    EXPECT_EQ(vz::paths::privateTempFolder(), usual());
    expectPrivate(usual());
    // A second call finds the same folder.
    EXPECT_EQ(vz::paths::privateTempFolder(), usual());
}

TEST_F(PrivateTempFolder, OurFolderWithAWideModeIsNarrowed)
{
    ASSERT_TRUE(QDir().mkdir(usual()));
    // mkdir is subject to the umask, so the wide mode is set explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(usual()).constData(), 0777), 0);
    EXPECT_EQ(vz::paths::privateTempFolder(), usual());
    expectPrivate(usual());
}

TEST_F(PrivateTempFolder, PlantedSymlinkIsNotFollowed)
{
    // Its mode of 0777 acts as a trace: a chmod through the link would change it, and a file made
    // through the link would leave it not empty.
    const QString elsewhere = root.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0777), 0);
    ASSERT_TRUE(QFile::link(elsewhere, usual()));

    const QString folder = vz::paths::privateTempFolder();
    EXPECT_EQ(folder, run + "/VedarZvit");
    expectPrivate(folder);
    EXPECT_TRUE(lstatOf(usual()).link);
    EXPECT_EQ(lstatOf(elsewhere).mode, 0777u);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(PrivateTempFolder, WithoutARuntimeFolderTheCacheServes)
{
    EnvGuard noRuntime("XDG_RUNTIME_DIR", QString());
    ASSERT_TRUE(QFile::link(root.path() + "/nowhere", usual())); // a dangling link
    const QString folder = vz::paths::privateTempFolder();
    EXPECT_EQ(folder, cache + "/VedarZvit/tmp");
    expectPrivate(folder);
    EXPECT_FALSE(lstatOf(root.path() + "/nowhere").exists);
}

TEST_F(PrivateTempFolder, WhenEveryUsualPlaceFailsAFreshFolderIsMade)
{
    EnvGuard noRuntime("XDG_RUNTIME_DIR", QString());
    // Both the cache and the home folder lead through a plain file, so neither the set place nor
    // one derived from HOME can be created.
    EnvGuard noCache("XDG_CACHE_HOME", root.path() + "/file/cache");
    EnvGuard noHome("HOME", root.path() + "/file");
    QFile file(root.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // nothing can be made below a file
    // A plain file takes the first-choice name, so no directory can be made there.
    QFile blocker(usual());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

    const QString folder = vz::paths::privateTempFolder();
    EXPECT_TRUE(folder.startsWith(tmp + "/VedarZvit-")) << folder.toStdString();
    expectPrivate(folder);
    EXPECT_EQ(vz::paths::privateTempFolder(), folder); // kept for the rest of the run
}

// A missing last folder is created and a wide one is narrowed, but a missing parent is not made,
// and a file or a link in the way is refused.
TEST(EnsurePrivateFolder, AcceptsOnlyOurOwnRealDirectory)
{
    QTemporaryDir root;
    const QString target = root.path() + "/target";
    ASSERT_TRUE(QDir().mkdir(target));
    // Differs from 0700, so the final check would show a mode changed through the link.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);
    QFile plain(root.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(target, root.path() + "/link"));
    ASSERT_TRUE(QFile::link(root.path() + "/missing-target", root.path() + "/dangling"));
    ASSERT_TRUE(QDir().mkdir(root.path() + "/wide"));
    ASSERT_EQ(::chmod(QFile::encodeName(root.path() + "/wide").constData(), 0775), 0);

    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"fresh", true}, {"wide", true}, {"plain", false}, {"link", false}, {"dangling", false},
        {"no/such/parent", false},
    };
    for (const auto& c : cases) {
        const QString path = root.path() + "/" + c.name;
        EXPECT_EQ(vz::paths::ensurePrivateFolder(path), c.accepted) << c.name;
        if (c.accepted)
            expectPrivate(path);
    }
    EXPECT_FALSE(vz::paths::ensurePrivateFolder(QString()));
    EXPECT_EQ(lstatOf(target).mode, 0755u);                    // the link's target is untouched
    EXPECT_FALSE(lstatOf(root.path() + "/missing-target").exists); // nothing made through the link
}
