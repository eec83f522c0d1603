// A folder's tables changed all at once: written into copies, swapped in whole or not at all.
#include "framework/StagedFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

// Returns void because a failed ASSERT_TRUE returns from the enclosing function. It ends put
// alone; the calling test goes on with the failure recorded.
void put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The "(none)" marker tells a missing or unreadable file from one that is merely empty.
QByteArray got(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST(StagedFolder, CopiesReplaceTheFilesOnlyOnCommitAndLinksAreLeftAlone)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(u"report"_s);
    ASSERT_TRUE(QDir().mkpath(dir));
    put(dir + u"/Ker_ip.DBF"_s, "table");
    put(dir + u"/Ker_ip.dbt"_s, "memo");
    put(dir + u"/notes.txt"_s, "other");
    put(tmp.filePath(u"outside.dbf"_s), "outside");
    ASSERT_TRUE(QFile::link(tmp.filePath(u"outside.dbf"_s), dir + u"/Linked.dbf"_s));

    // The uncommitted pass runs first, so it must leave "table" in place for the committed pass to
    // start from.
    for (bool commit : {false, true}) {
        {
            StagedFolder stage(dir);
            const QDir copies(stage.path());
            EXPECT_TRUE(stage.path().startsWith(dir + u"/."_s));
            // The memo file travels with its table, while notes.txt and the linked table are not
            // copied.
            EXPECT_EQ(copies.entryList(QDir::Files, QDir::Name), (QStringList{u"Ker_ip.DBF"_s, u"Ker_ip.dbt"_s}));
            put(copies.filePath(u"Ker_ip.DBF"_s), "changed");
            if (commit)
                stage.commit();
        }
        EXPECT_EQ(got(dir + u"/Ker_ip.DBF"_s), commit ? "changed" : "table");
        EXPECT_EQ(got(dir + u"/Ker_ip.dbt"_s), "memo");
        EXPECT_EQ(got(tmp.filePath(u"outside.dbf"_s)), "outside");
        // Hidden entries are listed too, because the copies live in a folder whose name starts
        // with a dot; one left behind after either pass would show up here.
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{u"Ker_ip.DBF"_s, u"Ker_ip.dbt"_s, u"Linked.dbf"_s, u"notes.txt"_s}));
    }
}

} // namespace
} // namespace vz
