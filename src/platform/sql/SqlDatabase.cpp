#include "platform/sql/SqlDatabase.h"

#include "platform/Error.h"
#include "platform/FileLookup.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <limits>
#include <system_error>

using namespace Qt::StringLiterals;

namespace vz::sql {

namespace {

constexpr int kBusyTimeoutMs = 5000;

QString fileText(const Path& file)
{
    return files::fromPath(file);
}

// Messages carry the provider's text and, for statements, the statement itself; bound values
// never, since they may be personal data.
[[noreturn]] void fail(sqlite3* db, const QString& what, const QString& statement = {})
{
    QString msg = what + u": "_s + (db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"out of memory"_s);
    if (!statement.isEmpty())
        msg += u" [SQL: "_s + statement + u']';
    throw PlatformError(msg);
}

// Owns one prepared statement; finalized on every path out.
class Statement {
public:
    Statement(sqlite3* db, const QString& text) : db_(db), text_(text)
    {
        if (!db_)
            throw PlatformError(u"Database is not open [SQL: "_s + text + u']');
        utf8_ = text.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, utf8_.constData(), int(utf8_.size()), &stmt_, &tail) != SQLITE_OK)
            fail(db_, u"Cannot prepare statement"_s, text_);
        if (!stmt_)
            throw PlatformError(u"Empty statement"_s);
        // One statement per call: anything after it besides blanks and comments is refused, so
        // that a second statement cannot slip in unnoticed.
        const char* end = utf8_.constData() + utf8_.size();
        if (tail && tail < end) {
            sqlite3_stmt* extra = nullptr;
            const int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &extra, nullptr);
            const bool more = extra != nullptr || rc != SQLITE_OK;
            sqlite3_finalize(extra);
            if (more) {
                sqlite3_finalize(stmt_);
                stmt_ = nullptr;
                throw PlatformError(u"Only one statement may be run at a time [SQL: "_s + text_ + u']');
            }
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const QVariantList& params)
    {
        const int expected = sqlite3_bind_parameter_count(stmt_);
        if (expected != params.size())
            throw PlatformError(QStringLiteral("Statement expects %1 parameters, %2 given [SQL: %3]")
                                    .arg(expected).arg(params.size()).arg(text_));
        for (int i = 0; i < params.size(); ++i)
            bindOne(i + 1, params.at(i));
    }

    // True while a row is ready.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        fail(db_, u"Statement failed"_s, text_);
    }

    sqlite3_stmt* get() const { return stmt_; }

private:
    void bindText(int pos, const QString& s)
    {
        const QByteArray u = s.toUtf8();
        // A null pointer would bind NULL; an empty text stays an empty text.
        check(sqlite3_bind_text(stmt_, pos, u.isEmpty() ? "" : u.constData(), int(u.size()), SQLITE_TRANSIENT), pos);
    }

    void bindOne(int pos, const QVariant& v)
    {
        if (v.isNull()) { // an empty QVariant, or one holding nullptr
            check(sqlite3_bind_null(stmt_, pos), pos);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            check(sqlite3_bind_int64(stmt_, pos, v.toBool() ? 1 : 0), pos);
            return;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
            check(sqlite3_bind_int64(stmt_, pos, v.toLongLong()), pos);
            return;
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                throw PlatformError(QStringLiteral("Parameter %1 is too large for an integer column [SQL: %2]")
                                        .arg(pos).arg(text_));
            check(sqlite3_bind_int64(stmt_, pos, qint64(u)), pos);
            return;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            check(sqlite3_bind_double(stmt_, pos, v.toDouble()), pos);
            return;
        case QMetaType::QString:
            bindText(pos, v.toString());
            return;
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (!d.isValid())
                check(sqlite3_bind_null(stmt_, pos), pos);
            else
                bindText(pos, d.toString(u"yyyy-MM-dd"_s));
            return;
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid())
                check(sqlite3_bind_null(stmt_, pos), pos);
            else
                bindText(pos, dt.toString(u"yyyy-MM-dd hh:mm:ss"_s));
            return;
        }
        case QMetaType::QTime: {
            const QTime t = v.toTime();
            if (!t.isValid())
                check(sqlite3_bind_null(stmt_, pos), pos);
            else
                bindText(pos, t.toString(u"hh:mm:ss"_s));
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            if (b.isEmpty())
                check(sqlite3_bind_zeroblob(stmt_, pos, 0), pos);
            else
                check(sqlite3_bind_blob(stmt_, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT), pos);
            return;
        }
        default:
            throw PlatformError(QStringLiteral("Parameter %1 has a type that cannot be bound (%2) [SQL: %3]")
                                    .arg(pos).arg(QString::fromLatin1(v.typeName())).arg(text_));
        }
    }

    void check(int rc, int pos)
    {
        if (rc != SQLITE_OK)
            fail(db_, QStringLiteral("Cannot bind parameter %1").arg(pos), text_);
    }

    sqlite3* db_;
    QString text_;
    QByteArray utf8_;
    sqlite3_stmt* stmt_ = nullptr;
};

QVariant columnValue(sqlite3_stmt* stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        const int size = sqlite3_column_bytes(stmt, col);
        return QVariant(data ? QByteArray(data, size) : QByteArray(""));
    }
    default:
        return QVariant();
    }
}

} // namespace

int QueryResult::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::open(const Path& file, const QString& password, bool create)
{
    close();
    std::error_code ec;
    // An absolute path is never taken for a URI file name.
    const Path absolute = std::filesystem::absolute(file, ec);
    const Path target = ec ? file : absolute;
    if (!create && !std::filesystem::exists(target, ec))
        throw PlatformError(u"Database file not found: "_s + fileText(target));

    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    auto discard = [&db] {
        sqlite3_close_v2(db);
        db = nullptr;
    };
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"out of memory"_s;
        discard();
        throw PlatformError(u"Cannot open database "_s + fileText(target) + u": "_s + msg);
    }
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            discard();
            throw PlatformError(u"Cannot key database "_s + fileText(target) + u": "_s + msg);
        }
    }
    // The key is only checked when the first page is read.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        discard();
        throw PlatformError(u"Cannot open database "_s + fileText(target) + u": "_s + msg);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
    file_ = target;
}

void Database::close()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    file_.clear();
}

bool Database::isOpen() const
{
    return db_ != nullptr;
}

const Path& Database::file() const
{
    return file_;
}

void Database::exec(const QString& statement, const QVariantList& params)
{
    Statement stmt(db_, statement);
    stmt.bind(params);
    while (stmt.step()) {
    }
}

QueryResult Database::query(const QString& statement, const QVariantList& params)
{
    Statement stmt(db_, statement);
    stmt.bind(params);
    QueryResult result;
    const int count = sqlite3_column_count(stmt.get());
    for (int c = 0; c < count; ++c) {
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
        const char* decl = sqlite3_column_decltype(stmt.get(), c);
        result.declaredTypes << (decl ? QString::fromUtf8(decl) : QString());
    }
    while (stmt.step()) {
        QVariantList row;
        row.reserve(count);
        for (int c = 0; c < count; ++c)
            row << columnValue(stmt.get(), c);
        result.rows << row;
    }
    return result;
}

QVariant Database::scalar(const QString& statement, const QVariantList& params)
{
    Statement stmt(db_, statement);
    stmt.bind(params);
    if (!stmt.step() || sqlite3_column_count(stmt.get()) == 0)
        return QVariant();
    QVariant value = columnValue(stmt.get(), 0);
    while (stmt.step()) {
    }
    return value;
}

void Database::execScript(const QString& script)
{
    if (!db_)
        throw PlatformError(u"Database is not open"_s);
    const QByteArray utf8 = script.toUtf8();
    char* err = nullptr;
    if (sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_free(err);
        throw PlatformError(u"Script failed: "_s + msg);
    }
}

qint64 Database::lastInsertId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int Database::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

QStringList Database::tables()
{
    const QueryResult r = query(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"_s);
    QStringList names;
    for (const QVariantList& row : r.rows)
        names << row.at(0).toString();
    return names;
}

bool Database::hasTable(const QString& name)
{
    return tables().contains(name, Qt::CaseInsensitive);
}

QList<ColumnInfo> Database::columns(const QString& table)
{
    // The name goes into the pragma only as the spelling of a table that exists.
    QString known;
    for (const QString& t : tables())
        if (t.compare(table, Qt::CaseInsensitive) == 0) {
            known = t;
            break;
        }
    QList<ColumnInfo> cols;
    if (known.isEmpty())
        return cols;
    QString quoted = known;
    quoted.replace(u'"', u"\"\""_s);
    const QueryResult r = query(u"PRAGMA table_info(\""_s + quoted + u"\")"_s);
    const int nameCol = r.columnIndex(u"name"_s);
    const int typeCol = r.columnIndex(u"type"_s);
    const int pkCol = r.columnIndex(u"pk"_s);
    for (const QVariantList& row : r.rows)
        cols << ColumnInfo{row.at(nameCol).toString(), row.at(typeCol).toString(), row.at(pkCol).toLongLong() > 0};
    return cols;
}

Transaction::Transaction(Database& db) : db_(db)
{
    db_.exec(u"BEGIN IMMEDIATE"_s);
}

Transaction::~Transaction()
{
    if (!done_ && db_.handle()) {
        // Errors here cannot be reported; an automatic rollback by sqlite has the same end.
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    db_.exec(u"COMMIT"_s);
    done_ = true;
}

} // namespace vz::sql
