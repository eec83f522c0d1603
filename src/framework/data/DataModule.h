#pragma once
// What the seven data modules share: named connections, datasets and commands, and the
// operations that point their connections at a report folder or a database.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"
#include "platform/sql/SqlDatabase.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace vz {

// The database password of the reference, special-information and dropped-in databases.
// Handed to connections as their password source; never logged or shown.
QString DbPasswordSource();

// A statement runner on a database connection; it opens the connection when it is closed.
// Values travel as bound parameters only.
class SqlCommand final {
public:
    explicit SqlCommand(data::SqlConnection& connection) : conn_(connection) {}
    data::SqlConnection& connection() const { return conn_; }

    void exec(const QString& statement, const QVariantList& params = {});
    sql::QueryResult query(const QString& statement, const QVariantList& params = {});
    QVariant scalar(const QString& statement, const QVariantList& params = {});
    int rowsAffected() const; // rows changed by the last exec

private:
    sql::Database& database();
    data::SqlConnection& conn_;
};

// One table dataset of a module: its table and, where it differs from "adods" + table,
// the dataset's own name.
struct TableEntry {
    const char* table;
    const char* component = nullptr;
    QString componentName() const;
};

// Windows bind their controls through the framework's dataset model built over a module's
// dataset; the modules therefore keep no separate data-source objects.
class DataModule : public QObject {
    Q_OBJECT
public:
    explicit DataModule(const QString& name, QObject* parent = nullptr);
    ~DataModule() override;

    // A dataset by its name ("adodsKer_ip"), matched without regard to case; nullptr when the
    // module has none of that name.
    data::DataSet* ds(const QString& componentName) const;
    const QList<data::DataSet*>& dataSets() const { return dataSets_; }
    QList<data::DataSet*> dataSetsOn(const data::Connection* connection) const;

    data::Connection* connection(const QString& componentName) const;
    const QList<data::Connection*>& connections() const { return connections_; }

    // Closes the datasets on the connection, then the connection.
    void closeConnection(data::Connection& connection);
    // Closes, points at `folder` and opens; throws PlatformError when the folder is missing.
    void openFolder(data::DbfConnection& connection, const std::filesystem::path& folder);
    // Closes and points at the database file; it is opened by its first use or by open().
    void pointDatabase(data::SqlConnection& connection, const std::filesystem::path& file);
    // Every dataset, then every connection.
    void closeAll();

protected:
    // Where the folder helpers keep the reference and special-information databases.
    static std::filesystem::path referenceDbFile();
    static std::filesystem::path osoblyvaDbFile();

    data::DbfConnection* addFolderConnection(const QString& name);
    data::SqlConnection* addDatabaseConnection(const QString& name); // keyed by DbPasswordSource
    data::DataSet* addDataSet(const QString& name, data::Connection* connection,
                              const QString& commandText = {});
    data::DataSet* addTable(const QString& name, data::Connection* connection, const QString& table);
    void addTables(std::span<const TableEntry> tables, data::Connection* connection);
    SqlCommand* addSqlCommand(data::SqlConnection* connection);
    data::TableCommand* addTableCommand(data::DbfConnection* connection);

private:
    QList<data::Connection*> connections_;
    QList<data::DataSet*> dataSets_;
    QHash<QString, data::DataSet*> byName_; // lower-case name
    std::vector<std::unique_ptr<SqlCommand>> sqlCommands_;
    std::vector<std::unique_ptr<data::TableCommand>> tableCommands_;
};

// A module over one report folder: its folder connection, the reference connection with the
// classifier query, and ADOCommand1 for the named operations on the folder's tables.
class ReportDataModule : public DataModule {
    Q_OBJECT
public:
    data::SqlConnection* adocReference = nullptr;
    data::DataSet* adoqReference = nullptr; // "select * from opf"
    data::TableCommand* ADOCommand1 = nullptr;

    data::DbfConnection& reportConnection() const { return *report_; }
    // Closes the folder's datasets and connection, points it at `folder` and opens it.
    void openReportFolder(const std::filesystem::path& folder);
    // Closes the reference connection and points it at the reference database.
    void pointReference(const std::filesystem::path& file);
    void pointReference(); // at Folders::GetReferenceDbPath()

protected:
    // `reportConnection` names the folder connection ("adocKvartal").
    ReportDataModule(const QString& name, const QString& reportConnection, QObject* parent);

private:
    data::DbfConnection* report_ = nullptr;
};

// The period wording of the statement headings.
QString PeriodText(bool annualMode, int year, int quarter);

// The three financial-statement modules: they switch between quarterly and annual use.
class StatementDataModule : public ReportDataModule {
    Q_OBJECT
public:
    // True while an annual report is open; false for a quarterly or consolidated one.
    bool AnnualMode = false;
    QString GetPeriod(int year, int quarter) const { return PeriodText(AnnualMode, year, quarter); }

protected:
    using ReportDataModule::ReportDataModule;
};

} // namespace vz
