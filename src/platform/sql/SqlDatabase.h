#pragma once
// SQLCipher databases: keyed connections, statements with bound parameters, transactions.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>

struct sqlite3;

namespace vz::sql {

using Path = std::filesystem::path;

// The rows of a query, every row as many values as there are columns.
// Values: NULL -> null QVariant, integer -> qlonglong, real -> double, text -> QString, blob -> QByteArray.
struct QueryResult {
    QStringList columns;
    QStringList declaredTypes; // the column's declared type where it comes from a table column, else empty
    QList<QVariantList> rows;

    int columnIndex(const QString& name) const; // without regard to case; -1 when absent
};

// A name as SQL takes it between double quotes, a quote inside doubled: how every table or
// column name that is not the program's own constant goes into a statement.
QString quoteIdentifier(const QString& name);

struct ColumnInfo {
    QString name;
    QString declaredType;
    bool primaryKey = false;
};

// One connection to one database file. Every failure throws PlatformError with the provider's
// message; neither the password nor the connection's key ever appears in a message.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file keyed with the password. Without `create` a missing file is an error;
    // a wrong password or a file that is not such a database is an error. The connection is
    // defensive and trusts no schema: the schema itself cannot be written (writable_schema,
    // schema_version, journal_mode off are refused), triggers never fire and a view calls only
    // SQLite's own functions without side effects, since our databases hold no triggers or
    // views and a file from outside may.
    void open(const Path& file, const QString& password, bool create = false);
    // A fresh database in memory, unkeyed, on a connection guarded the same way.
    void openInMemory();
    void close();
    bool isOpen() const;
    const Path& file() const;

    // Statements with positional parameters ("?"), each bound as a value, never pasted.
    void exec(const QString& statement, const QVariantList& params = {});
    QueryResult query(const QString& statement, const QVariantList& params = {});
    QVariant scalar(const QString& statement, const QVariantList& params = {}); // first column of first row
    void execScript(const QString& script); // several statements, no parameters (schema files)

    qint64 lastInsertId() const;
    int changes() const; // rows changed by the last statement

    QStringList tables();
    bool hasTable(const QString& name); // without regard to case
    QList<ColumnInfo> columns(const QString& table);

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    Path file_;
};

// A transaction as a guard: commit() is explicit, the destructor rolls back otherwise.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace vz::sql
