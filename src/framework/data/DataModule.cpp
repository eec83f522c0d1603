/*
 * Keeps the named connections and datasets and the commands of a data module, and moves the
 * connections between report folders and databases. Connections and datasets are Qt children of
 * the module, while commands sit in vectors and refer to the connections. Both openFolder and
 * pointDatabase go through closeConnection first, so datasets are closed before their connection
 * changes its target. The report module builds a folder connection and a reference connection on
 * these helpers without paths, which its later calls supply.
 */
#include "framework/data/DataModule.h"

#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "platform/Format.h"
#include "platform/Settings.h"

namespace vz {

namespace {

std::filesystem::path asPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

} // namespace

QString DbPasswordSource()
{
    return settings::databasePassword();
}

// --- SqlCommand ---

sql::Database& SqlCommand::database()
{
    // exec, query and scalar all come through here, so a connection that pointDatabase has just
    // left closed is opened by the first statement run on it.
    if (!conn_.isOpen())
        conn_.open();
    return conn_.database();
}

void SqlCommand::exec(const QString& statement, const QVariantList& params)
{
    database().exec(statement, params);
}

sql::QueryResult SqlCommand::query(const QString& statement, const QVariantList& params)
{
    return database().query(statement, params);
}

QVariant SqlCommand::scalar(const QString& statement, const QVariantList& params)
{
    return database().scalar(statement, params);
}

// Goes to the connection directly, not through database(), so it does not open a closed one; call
// it after exec, before the connection is closed or runs another changing statement.
int SqlCommand::rowsAffected() const
{
    return conn_.database().changes();
}

QString TableEntry::componentName() const
{
    return component ? QString::fromLatin1(component) : disknames::dataSetOf(QString::fromLatin1(table));
}

// --- DataModule ---

DataModule::DataModule(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

DataModule::~DataModule()
{
    // Runs while the connections and datasets still exist: they are children, which the QObject
    // destructor deletes only after this body.
    closeAll();
    // The commands refer to connections that are children of this object.
    tableCommands_.clear();
    sqlCommands_.clear();
}

data::DataSet* DataModule::ds(const QString& componentName) const
{
    return byName_.value(componentName.toLower(), nullptr);
}

QList<data::DataSet*> DataModule::dataSetsOn(const data::Connection* connection) const
{
    QList<data::DataSet*> result;
    for (data::DataSet* d : dataSets_)
        if (d->connection() == connection)
            result.append(d);
    return result;
}

data::Connection* DataModule::connection(const QString& componentName) const
{
    for (data::Connection* c : connections_)
        if (c->name().compare(componentName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void DataModule::closeConnection(data::Connection& connection)
{
    // As with the original provider, closing a connection closes the datasets on it, so no
    // dataset keeps showing rows of a folder the connection has left.
    for (data::DataSet* d : dataSets_)
        if (d->connection() == &connection && d->isActive())
            d->close();
    connection.close();
}

void DataModule::openFolder(data::DbfConnection& connection, const std::filesystem::path& folder)
{
    // The datasets closed here stay closed, even when the new folder fails to open; the caller
    // reopens those it needs.
    closeConnection(connection);
    connection.setFolder(folder);
    connection.open();
}

void DataModule::pointDatabase(data::SqlConnection& connection, const std::filesystem::path& file)
{
    closeConnection(connection);
    connection.setDatabase(file);
}

void DataModule::closeAll()
{
    for (data::DataSet* d : dataSets_)
        if (d->isActive())
            d->close();
    for (data::Connection* c : connections_)
        c->close();
}

std::filesystem::path DataModule::referenceDbFile()
{
    return asPath(Folders::GetReferenceDbPath());
}

std::filesystem::path DataModule::osoblyvaDbFile()
{
    return asPath(Folders::GetOsoblyvaDbPath());
}

data::DbfConnection* DataModule::addFolderConnection(const QString& name)
{
    auto* c = new data::DbfConnection(name, this);
    c->setObjectName(name);
    connections_.append(c);
    return c;
}

data::SqlConnection* DataModule::addDatabaseConnection(const QString& name)
{
    auto* c = new data::SqlConnection(name, this);
    c->setObjectName(name);
    c->setPasswordSource(&DbPasswordSource);
    connections_.append(c);
    return c;
}

data::DataSet* DataModule::addDataSet(const QString& name, data::Connection* connection,
                                      const QString& commandText)
{
    // Names must differ by more than case. A repeated name would replace the earlier entry in
    // byName_, so ds() would find only the later dataset while dataSets_ kept both; Q_ASSERT
    // checks this only in builds that enable it.
    Q_ASSERT(!byName_.contains(name.toLower()));
    auto* d = new data::DataSet(name, this);
    d->setObjectName(name);
    d->setConnection(connection);
    if (!commandText.isEmpty())
        d->setCommandText(commandText);
    dataSets_.append(d);
    byName_.insert(name.toLower(), d);
    return d;
}

data::DataSet* DataModule::addTable(const QString& name, data::Connection* connection, const QString& table)
{
    // The name is joined to the text unquoted, so it must be a plain table name: "opf" gives
    // "select * from opf".
    return addDataSet(name, connection, QStringLiteral("select * from ") + table);
}

void DataModule::addTables(std::span<const TableEntry> tables, data::Connection* connection)
{
    for (const TableEntry& e : tables)
        addTable(e.componentName(), connection, QString::fromLatin1(e.table));
}

SqlCommand* DataModule::addSqlCommand(data::SqlConnection* connection)
{
    // Held by unique_ptr, so the returned pointer stays valid when the vector grows; the module
    // owns the command and frees it in its destructor.
    sqlCommands_.push_back(std::make_unique<SqlCommand>(*connection));
    return sqlCommands_.back().get();
}

data::TableCommand* DataModule::addTableCommand(data::DbfConnection* connection)
{
    tableCommands_.push_back(std::make_unique<data::TableCommand>(*connection));
    return tableCommands_.back().get();
}

// --- ReportDataModule ---

ReportDataModule::ReportDataModule(const QString& name, const QString& reportConnection, QObject* parent)
    : DataModule(name, parent)
{
    adocReference = addDatabaseConnection(QStringLiteral("adocReference"));
    report_ = addFolderConnection(reportConnection);
    adoqReference = addDataSet(QStringLiteral("adoqReference"), adocReference,
                               QStringLiteral("select * from opf"));
    ADOCommand1 = addTableCommand(report_);
}

void ReportDataModule::openReportFolder(const std::filesystem::path& folder)
{
    openFolder(*report_, folder);
}

void ReportDataModule::pointReference(const std::filesystem::path& file)
{
    pointDatabase(*adocReference, file);
}

void ReportDataModule::pointReference()
{
    pointReference(referenceDbFile());
}

// --- StatementDataModule ---

QString PeriodText(bool annualMode, int year, int quarter)
{
    const QString y = QString::number(year);
    if (annualMode)
        return fmt::Format(QStringLiteral("%s рік"), {y});
    // The wording from quarter 2 on covers the year to date, so quarter 4 reads the same as an
    // annual report. With 2014, quarter 1 falls to the default and gives "1 квартал 2014 року",
    // while quarter 3 gives "дев'ять місяців 2014 року".
    switch (quarter) {
    case 2: return fmt::Format(QStringLiteral("перше півріччя %s року"), {y});
    case 3: return fmt::Format(QStringLiteral("дев'ять місяців %s року"), {y});
    case 4: return fmt::Format(QStringLiteral("%s рік"), {y});
    default: return fmt::Format(QStringLiteral("%s квартал %s року"), {QString::number(quarter), y});
    }
}

} // namespace vz
