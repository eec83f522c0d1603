// The faults a user meets with files and folders are told in the program's words: the file named,
// the reason in Ukrainian, and no English text of the C library, Qt, SQLite or libxml2.

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// The Latin words a message may hold besides its file name: the names of the formats.
const QStringList AllowedLatin = {u"dBase"_s, u"XML"_s, u"IV"_s, u"dbt"_s};

// Strips the names the message may quote, then collects each run of two or more Latin letters that
// AllowedLatin lacks. The message is taken by value, so the caller's text stays whole. "Файл
// пошкоджено або він не є таблицею dBase" yields only dBase, which is allowed, so the list is
// empty.
QStringList latinWords(QString message, const QString& file, const QString& table)
{
    // The temporary path holds Latin words of its own, which would otherwise be reported as
    // foreign text.
    message.remove(file);
    if (!table.isEmpty())
        message.remove(table);
    QStringList out;
    // Single letters pass unnoticed, and the check against AllowedLatin heeds case: "xml" would be
    // reported although "XML" is not.
    static const QRegularExpression word(u"[A-Za-z]{2,}"_s);
    for (auto it = word.globalMatch(message); it.hasNext();) {
        const QString w = it.next().captured();
        if (!AllowedLatin.contains(w))
            out << w;
    }
    return out;
}

// A folder this user cannot write in, even as root: the kernel's own read-only tree.
bool sysIsReadOnly()
{
    // Permission bits do not stop root, so only a real attempt to create a file tells. One that
    // succeeds is removed again.
    QFile probe(u"/sys/vz-write-probe"_s);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    // Where /sys does not exist the open fails too, hence the check that the folder is there.
    return QFileInfo(u"/sys"_s).isDir();
}

// One way to fail: cause must throw a PlatformError whose message contains file and reason as
// substrings, so a row may give just part of the sentence.
struct Fault {
    const char* what;
    QString file;                // the file or folder the message names
    QString reason;              // what the message says of it
    std::function<void()> cause; // what the program did
    // Last and defaulted, so that rows without a table can leave it out of their braces.
    QString table{};             // a table the message names besides the file
};

TEST(PlatformFaults, EachFaultIsToldInUkrainianWithItsFileNamed)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    const QString missingFolder = dir + u"/немає"_s;
    const QString broken = dir + u"/Titlist.dbf"_s;
    vz::support::writeFile(broken, "not a table at all, just some text");
    const QString brokenXml = dir + u"/Report.xml"_s;
    // The closing tag that does not match stands after the line break, which is where "рядок 2" in
    // the expected reason comes from.
    vz::support::writeFile(brokenXml, "<?xml version=\"1.0\"?>\n<Report><Zmist></Report>");
    const QString folderAsFile = dir + u"/Zmist.dbf"_s;
    ASSERT_TRUE(QDir().mkpath(folderAsFile));
    const QString brokenDb = dir + u"/Reference.mdb"_s;
    vz::support::writeFile(brokenDb, QByteArray(4096, 'x'));
    const xml::Document doc = xml::Document::create(u"Report"_s);

    // The causes capture the locals by reference and run further down in this same function, while
    // those are still alive.
    QList<Fault> faults = {
        {"missing target folder", missingFolder + u"/Report.xml"_s, u"Папку не знайдено"_s,
         [&] { doc.save(files::toPath(missingFolder + u"/Report.xml"_s)); }},
        {"broken table", broken, u"Файл пошкоджено або він не є таблицею dBase"_s,
         [&] { dbf::Table::open(files::toPath(broken)); }},
        {"missing table file", dir + u"/Licence.dbf"_s, u"Файл не знайдено"_s,
         [&] { dbf::Table::open(files::toPath(dir + u"/Licence.dbf"_s)); }},
        {"a folder where the table should be", folderAsFile, u"Це папка, а не файл"_s,
         [&] { dbf::Table::open(files::toPath(folderAsFile)); }},
        {"broken Report.xml", brokenXml,
         u"Файл пошкоджено або він не є документом XML (рядок 2: початковий і кінцевий теги елемента не збігаються)"_s,
         [&] { xml::Document::load(files::toPath(brokenXml)); }},
        {"missing Report.xml", missingFolder + u"/Report.xml"_s, u"Папку не знайдено"_s,
         [&] { xml::Document::load(files::toPath(missingFolder + u"/Report.xml"_s)); }},
        {"missing folder of a register row", missingFolder, u"не знайдено"_s,
         [&] {
             data::DbfConnection conn(u"adocKvartal"_s);
             conn.setFolder(files::toPath(missingFolder));
             conn.open();
         }},
        {"a table the report folder lacks", dir, u"Таблицю \"Licence\" не знайдено в папці"_s,
         [&] {
             data::DbfConnection conn(u"adocKvartal"_s);
             conn.setFolder(files::toPath(dir));
             data::DataSet ds(u"adodsLicence"_s);
             ds.setConnection(&conn);
             ds.setCommandText(u"select * from Licence"_s);
             ds.open();
         },
         u"Licence"_s},
        {"broken database", brokenDb, u"пароль бази даних інший"_s,
         [&] {
             sql::Database db;
             db.open(files::toPath(brokenDb), u"secret"_s);
         }},
    };
    // Without a read-only tree the test fails visibly, yet the other rows still run.
    if (sysIsReadOnly())
        faults.append({"read-only target folder", u"/sys/Report.xml"_s, u"Немає доступу до папки"_s,
                       [&] { doc.save(files::toPath(u"/sys/Report.xml"_s)); }});
    else
        ADD_FAILURE() << "no read-only folder to try";

    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        QString shown;
        try {
            f.cause();
            // With no message there is nothing to compare, so the loop goes on to the next row. An
            // exception of another type is not caught here and ends the test.
            ADD_FAILURE() << "no fault";
            continue;
        } catch (const PlatformError& e) {
            shown = e.message();
        }
        EXPECT_TRUE(shown.contains(f.file)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(f.reason)) << shown.toStdString();
        EXPECT_EQ(latinWords(shown, f.file, f.table), QStringList()) << shown.toStdString();
    }
}

struct ErrnoCase {
    int error;
    QString reason;
};

TEST(PlatformFaults, TheSystemsErrorsHaveTheProgramsWords)
{
    // EOVERFLOW shows the fallback: a general text with the error's number, built with arg because
    // that number depends on the platform.
    const ErrnoCase cases[] = {
        {EACCES, u"Немає доступу до файлу"_s},   {EROFS, u"Диск доступний лише для читання"_s},
        {ENOENT, u"Файл або папку не знайдено"_s}, {ENOSPC, u"Бракує місця на диску"_s},
        {ENOTDIR, u"Шлях не є папкою"_s},          {EBUSY, u"Файл зайнятий іншою програмою"_s},
        {EOVERFLOW, u"Помилка файлової системи (код %1)"_s.arg(EOVERFLOW)},
    };
    for (const ErrnoCase& c : cases) {
        EXPECT_EQ(faults::reasonOfErrno(c.error), c.reason) << c.error;
        // The values of std::errc are those of errno, so the cast carries the same number into a
        // std::error_code, and both entry points must give the same words.
        EXPECT_EQ(faults::reason(std::make_error_code(std::errc(c.error))), c.reason) << c.error;
    }
}

} // namespace
