/*
 * Reads, writes, lists and lays out files for the tests. The two folder readers first wait for the
 * global thread pool, then walk the tree by calling themselves on each subfolder, so a removal
 * still under way there does not show up as a difference. Failed writes are reported as test
 * failures without stopping the test.
 */
#include "support/Files.h"

#include "platform/Catalog.h"
#include "platform/FileLookup.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace vz::support {

void waitForFileWork()
{
    QThreadPool::globalInstance()->waitForDone();
}

QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened and an empty file give the same result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fileText(const QString& file)
{
    return QString::fromUtf8(fileBytes(file));
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return;
    }
    if (f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write all of " << file.toStdString();
}

QByteArray fileBytes(const std::filesystem::path& file)
{
    return fileBytes(files::fromPath(file));
}

void writeFile(const std::filesystem::path& file, const QByteArray& bytes)
{
    writeFile(files::fromPath(file), bytes);
}

QStringList filesUnder(const QString& dir)
{
    waitForFileWork();
    QStringList list;
    // Sorted by name, so that two listings of an unchanged folder compare equal as lists.
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            for (const QString& sub : filesUnder(e.filePath()))
                list << e.fileName() + u'/' + sub;
            // The folder gets an entry of its own after its contents, so an empty one is seen too.
            list << e.fileName() + u'/';
        } else {
            list << e.fileName() + u' ' + QString::number(e.size()) + u' '
                        + e.lastModified().toString(Qt::ISODateWithMs);
        }
    }
    return list;
}

QMap<QString, QByteArray> bytesUnder(const QString& dir)
{
    waitForFileWork();
    QMap<QString, QByteArray> files;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            // The trailing slash keeps a folder's entry apart from a file's; its bytes stay empty.
            files[e.fileName() + u'/'] = {};
            const QMap<QString, QByteArray> sub = bytesUnder(e.filePath());
            for (auto it = sub.begin(); it != sub.end(); ++it)
                files[e.fileName() + u'/' + it.key()] = it.value();
            continue;
        }
        QFile f(e.filePath());
        // An unreadable file fails the test, as its empty bytes could otherwise pass for its
        // contents.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << e.filePath().toStdString();
        files[e.fileName()] = f.readAll();
    }
    return files;
}

void layQuarterTemplates(const QString& dir)
{
    QDir().mkpath(dir);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(dir));
    // This copy must come second, so that its title table is the one that stays.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(dir));
}

void removeTables(const QString& dir)
{
    const QStringList files = QDir(dir).entryList({u"*.dbf"_s, u"*.dbt"_s, u"*.DBF"_s, u"*.DBT"_s}, QDir::Files);
    for (const QString& f : files)
        QFile::remove(QDir(dir).filePath(f));
}

ImmutableFile::ImmutableFile(const QString& file) : file_(file)
{
    // Held only if chattr ran and returned 0. A missing program or a refusal leaves holds() false.
    held_ = QProcess::execute(u"chattr"_s, {u"+i"_s, file_}) == 0;
}

ImmutableFile::~ImmutableFile()
{
    // The attribute is taken off again only if it was set here; left on, it would keep the file
    // from being removed afterwards.
    if (held_)
        QProcess::execute(u"chattr"_s, {u"-i"_s, file_});
}

} // namespace vz::support
