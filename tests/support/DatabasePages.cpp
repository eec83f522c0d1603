/*
 * Copies a SQLite database page by page between a keyed and a plain file, and writes bytes
 * straight into the pages of the plain one. Every function returns an empty string on success or
 * the fault's text, and the callers go on only while it is empty. Root pages are looked up through
 * SQLite first, and that connection is closed before the file is changed as raw bytes. The round
 * trip on a keyed file lays it bare, edits it and keys it again, in that order.
 */
#include "DatabasePages.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace vz::support {

namespace {

// Closes the handle on every way out. SQLite can leave a handle even after a failed open, and
// closing a null one does nothing.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// The key is given right after opening, before any page is read. An empty password means a plain
// file, and no key is set.
QString openKeyed(Connection& c, const std::string& file, const QString& password)
{
    if (sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return u"cannot open "_s + QString::fromStdString(file);
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(c.db, key.constData(), int(key.size())) != SQLITE_OK)
            return u"cannot key "_s + QString::fromStdString(file);
    }
    return {};
}

// Every page of `from` into a fresh `to`, as the library holds them: bare when `to` has no key.
QString copyPages(const std::string& from, const QString& fromKey, const std::string& to, const QString& toKey)
{
    // The target is removed before the source is opened, so the two must be different files. It is
    // then created anew under toKey alone.
    std::remove(to.c_str());
    Connection source;
    Connection target;
    QString fault = openKeyed(source, from, fromKey);
    if (fault.isEmpty())
        fault = openKeyed(target, to, toKey);
    if (!fault.isEmpty())
        return fault;
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup)
        return QString::fromUtf8(sqlite3_errmsg(target.db));
    // -1 copies all pages in one step, so SQLITE_DONE is the only success. The backup is finished
    // before the result is judged, which frees it on failure too and before the connections close.
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        return u"copy of the pages: "_s + QString::fromUtf8(sqlite3_errstr(step));
    return {};
}

} // namespace

QString bareDatabasePages(const std::string& keyed, const std::string& plain, const QString& password)
{
    return copyPages(keyed, password, plain, QString());
}

QString keyDatabasePages(const std::string& plain, const std::string& keyed, const QString& password)
{
    return copyPages(plain, QString(), keyed, password);
}

QString editDatabasePages(const std::string& plain, const QString& edits)
{
    // The root pages by name, read before any page changes.
    QHash<QString, quint32> roots;
    int pageSize = 0;
    {
        // This scope closes the connection before the file is opened for raw writing below.
        Connection c;
        if (QString fault = openKeyed(c, plain, QString()); !fault.isEmpty())
            return fault;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(c.db, "SELECT name, rootpage FROM sqlite_master", -1, &s, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(c.db));
        // Names are kept in lower case, so edits may spell them in any case. Views and triggers
        // have root page 0, which is refused below as a place to edit.
        while (sqlite3_step(s) == SQLITE_ROW)
            roots.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toLower(),
                         quint32(sqlite3_column_int64(s, 1)));
        sqlite3_finalize(s);
        if (sqlite3_prepare_v2(c.db, "PRAGMA page_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            pageSize = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    if (pageSize <= 0)
        return u"no page size"_s;
    QFile file(QString::fromStdString(plain));
    if (!file.open(QIODevice::ReadWrite))
        return u"cannot write "_s + file.fileName();
    // A word that reads as a number is taken as a page number before any name is tried.
    const auto pageOf = [&roots](const QString& word, bool* ok) -> quint32 {
        const quint32 number = word.toUInt(ok);
        if (*ok)
            return number;
        *ok = roots.contains(word.toLower());
        return roots.value(word.toLower());
    };
    for (const QString& line : edits.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        bool ok = false;
        const quint32 page = pageOf(words.value(0), &ok);
        bool offsetOk = false;
        const int offset = words.value(1).toInt(&offsetOk);
        if (!ok || page == 0 || !offsetOk || offset < 0 || offset >= pageSize)
            return u"not a page and an offset: "_s + line;
        QByteArray bytes;
        for (qsizetype i = 2; i < words.size(); ++i) {
            const QString& w = words.at(i);
            if (w.startsWith(u'@')) {
                bool known = false;
                const quint32 n = pageOf(w.mid(1), &known);
                if (!known)
                    return u"no such table or index: "_s + w;
                // Highest byte first, as SQLite stores page numbers: page 258 becomes 00 00 01 02.
                for (int shift = 24; shift >= 0; shift -= 8)
                    bytes.append(char((n >> shift) & 0xFF));
            } else {
                const QByteArray hex = QByteArray::fromHex(w.toLatin1());
                // An odd number of digits is caught here: "abc" decodes to two bytes, and 4 is not
                // 3.
                if (hex.size() * 2 != w.size())
                    return u"not hexadecimal bytes: "_s + w;
                bytes.append(hex);
            }
        }
        if (offset + bytes.size() > pageSize)
            return u"past its page: "_s + line;
        // Pages count from 1: with pages of 4096 bytes, offset 16 in page 3 is byte 2 * 4096 + 16
        // = 8208. Lines already written stay written when a later one fails.
        if (!file.seek(qint64(page - 1) * pageSize + offset) || file.write(bytes) != bytes.size())
            return u"cannot write "_s + file.fileName();
    }
    return {};
}

QString editKeyedDatabasePages(const std::string& keyed, const QString& edits, const QString& password)
{
    const std::string plain = keyed + ".pages";
    QString fault = bareDatabasePages(keyed, plain, password);
    if (fault.isEmpty())
        fault = editDatabasePages(plain, edits);
    // After a fault the keyed file is left as it was, since only this step replaces it. The plain
    // copy is removed either way.
    if (fault.isEmpty())
        fault = keyDatabasePages(plain, keyed, password);
    std::remove(plain.c_str());
    return fault;
}

} // namespace vz::support
