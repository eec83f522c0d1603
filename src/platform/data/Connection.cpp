/*
 * Opens and closes two kinds of data source: a folder of .dbf tables, where being open is only a
 * flag set once the folder is found, and a database file held through an owned sql::Database.
 * Changing the folder or the file closes the connection first, so an open one still points at its
 * current target.
 */
#include "platform/data/Connection.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"

#include <system_error>

namespace vz::data {

Connection::Connection(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

Connection::~Connection() = default;

// --- DbfConnection ---

void DbfConnection::setFolder(const Path& folder)
{
    close();
    folder_ = folder;
}

void DbfConnection::open()
{
    std::error_code ec;
    // The error_code form makes a path that can't be examined count as missing instead of throwing
    // a filesystem error.
    if (folder_.empty() || !std::filesystem::is_directory(folder_, ec))
        throw PlatformError(QStringLiteral("Папку \"%1\" не знайдено").arg(files::fromPath(folder_)));
    open_ = true;
}

void DbfConnection::close()
{
    open_ = false;
}

Path DbfConnection::tableFile(const QString& table) const
{
    // A table name may come from a file; it never leads out of the folder.
    if (!files::isPlainFileName(table))
        throw PlatformError(faults::notATableName(table));
    const QString file = table.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)
        ? table : table + QStringLiteral(".dbf");
    return files::resolve(folder_, file);
}

bool DbfConnection::hasTable(const QString& table) const
{
    if (!files::isPlainFileName(table))
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(tableFile(table), ec);
}

// --- SqlConnection ---

void SqlConnection::setDatabase(const Path& file)
{
    close();
    file_ = file;
}

void SqlConnection::setPasswordSource(std::function<QString()> source)
{
    password_ = std::move(source);
}

void SqlConnection::open()
{
    if (isOpen())
        return;
    // The new object becomes db_ only after its open() returned, so a failed open leaves no
    // half-open database behind.
    auto db = std::make_unique<sql::Database>();
    // The database layer keeps the password out of its messages.
    db->open(file_, password_ ? password_() : QString());
    db_ = std::move(db);
}

void SqlConnection::close()
{
    if (db_)
        db_->close();
    db_.reset();
}

bool SqlConnection::isOpen() const
{
    return db_ && db_->isOpen();
}

sql::Database& SqlConnection::database()
{
    if (!isOpen())
        throw PlatformError(QStringLiteral("З'єднання %1 не відкрито").arg(name()));
    // The reference is good until close() or setDatabase(), which destroy the object.
    return *db_;
}

} // namespace vz::data
