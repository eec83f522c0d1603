#pragma once
// Connections that datasets and commands work on: a report folder of dBase tables, or a database.

#include "platform/sql/SqlDatabase.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

namespace vz::data {

using Path = std::filesystem::path;

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(const QString& name, QObject* parent = nullptr);
    ~Connection() override;
    const QString& name() const { return name_; }

    virtual void open() = 0;  // throws PlatformError when the target is missing or refuses
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

private:
    QString name_;
};

// A report folder reached like a database: one table is one .dbf (with its .dbt) in the folder,
// table names matched without regard to case.
class DbfConnection final : public Connection {
    Q_OBJECT
public:
    using Connection::Connection;
    void setFolder(const Path& folder); // closes the connection first
    const Path& folder() const { return folder_; }
    void open() override;               // throws when the folder does not exist
    void close() override;
    bool isOpen() const override { return open_; }

    // The table file of `table` in the folder (existing spelling, or "<table>.dbf" when missing).
    // Throws PlatformError when `table` is not one plain file-name component.
    Path tableFile(const QString& table) const;
    bool hasTable(const QString& table) const;

private:
    Path folder_;
    bool open_ = false;
};

// A SQLCipher database file, keyed with the password that the source gives at open time.
class SqlConnection final : public Connection {
    Q_OBJECT
public:
    using Connection::Connection;
    void setDatabase(const Path& file);       // closes the connection first
    const Path& databaseFile() const { return file_; }
    void setPasswordSource(std::function<QString()> source);
    void open() override;
    void close() override;
    bool isOpen() const override;
    sql::Database& database();                // throws when not open

private:
    Path file_;
    std::function<QString()> password_;
    std::unique_ptr<sql::Database> db_;
};

} // namespace vz::data
