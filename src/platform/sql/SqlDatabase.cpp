/*
 * Runs SQL on one SQLite connection and reports failures as PlatformError, in Ukrainian. Database
 * owns the connection: it puts up the guards, gives the key and makes a first read before it keeps
 * the handle. exec(), query() and scalar() each build a Statement, which prepares, binds and steps
 * one statement and finalizes it when it goes out of scope. execScript() hands its whole text to
 * sqlite3_exec() instead. Transaction works on top of Database and rolls back unless commit()
 * succeeded. Error texts are taken from the connection's last error, so they must be read before
 * another call replaces it or the handle is closed.
 */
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

// SQLite's own text is English: the program says what went wrong in its words, keeping the names
// of the tables and columns SQLite gives. Bound values never appear, since they may be personal
// data; the statement (the program's own) follows for those who support the user.
QString providerReason(sqlite3* db)
{
    // sqlite3_open_v2() leaves a null handle only when it had no memory for one.
    if (!db)
        return u"бракує пам'яті"_s;
    // The extended code tells the kinds of constraint apart, while its low byte is the plain code.
    // SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xFF is 19, SQLITE_CONSTRAINT. So the first
    // switch looks at the whole code and the second at the low byte, for whatever the first let
    // through.
    const int code = sqlite3_extended_errcode(db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    // Takes what follows `head` in SQLite's message: from "UNIQUE constraint failed: item.code"
    // and "failed:" comes "item.code". Empty when the message lacks `head`.
    const auto after = [&text](const QString& head) {
        const qsizetype at = text.indexOf(head);
        return at < 0 ? QString() : text.mid(at + head.size()).trimmed();
    };
    const auto withNames = [](const QString& what, const QString& names) {
        return names.isEmpty() ? what : what + u" ("_s + names + u')';
    };
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return withNames(u"запис з такими значеннями вже є"_s, after(u"failed:"_s));
    case SQLITE_CONSTRAINT_NOTNULL:
        return withNames(u"не заповнено обов'язкове значення"_s, after(u"failed:"_s));
    case SQLITE_CONSTRAINT_CHECK:
        return withNames(u"значення не відповідає умові таблиці"_s, after(u"failed:"_s));
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        // SQLite's message for a foreign key names no table or column, so there is nothing to add.
        return u"запис посилається на запис, якого немає"_s;
    default:
        break;
    }
    switch (code & 0xFF) {
    case SQLITE_CONSTRAINT:
        return u"запис порушує умову бази даних"_s;
    // With a wrong key the first page decrypts to nonsense, which SQLite cannot tell from a file
    // that is no database. Hence the text names all the possibilities.
    case SQLITE_NOTADB:
        return u"файл пошкоджено, він не є базою даних програми або пароль бази даних інший"_s;
    case SQLITE_CORRUPT:
        return u"базу даних пошкоджено"_s;
    case SQLITE_READONLY:
        return u"база даних доступна лише для читання"_s;
    case SQLITE_CANTOPEN:
        return u"не вдалося відкрити файл бази даних"_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"базу даних зайняла інша програма"_s;
    case SQLITE_FULL:
        return u"бракує місця на диску"_s;
    case SQLITE_IOERR:
        return u"помилка читання або запису диска"_s;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return u"немає доступу до бази даних"_s;
    case SQLITE_NOMEM:
        return u"бракує пам'яті"_s;
    case SQLITE_TOOBIG:
        return u"значення завелике"_s;
    case SQLITE_MISMATCH:
        return u"тип значення не відповідає стовпцю"_s;
    case SQLITE_RANGE:
        return u"номер параметра поза межами запиту"_s;
    case SQLITE_INTERRUPT:
        return u"запит перервано: він потребує більше обчислень, ніж допустимо для бази даних ззовні"_s;
    // SQLITE_ERROR covers many faults, so only the message tells them apart. A function the
    // authorizer denies also arrives with this code rather than SQLITE_AUTH.
    case SQLITE_ERROR:
        if (text.contains(u"not authorized"_s) || text.contains(u"prohibited"_s))
            return u"немає доступу до бази даних"_s; // refused by the connection's guard
        if (const QString t = after(u"no such table:"_s); !t.isEmpty())
            return u"у базі даних немає таблиці "_s + t;
        if (const QString c = after(u"no such column:"_s); !c.isEmpty())
            return u"у таблиці немає стовпця "_s + c;
        // 6 is the length of "table " and 15 that of " already exists". "table item already
        // exists" has 25 characters, so mid(6, 4) leaves "item".
        if (text.startsWith(u"table "_s) && text.endsWith(u" already exists"_s))
            return u"таблиця "_s + text.mid(6, text.size() - 6 - 15) + u" вже є"_s;
        // From `near "FORM": syntax error` this keeps `"FORM"`, the part between "near" and the
        // colon.
        if (text.contains(u"syntax error"_s))
            return withNames(u"синтаксична помилка в запиті"_s, after(u"near"_s).section(u':', 0, 0));
        return u"помилка в запиті до бази даних"_s;
    default:
        break;
    }
    return u"помилка бази даних (код %1)"_s.arg(code);
}

QString statementNote(const QString& statement)
{
    return statement.isEmpty() ? QString() : u" [запит: "_s + statement + u']';
}

// Call it straight after the failing SQLite call, as the reason is the connection's last error.
// Being [[noreturn]], it lets step() end without a return value.
[[noreturn]] void sqlDatabaseFail(sqlite3* db, const QString& what, const QString& statement = {})
{
    throw PlatformError(what + u": "_s + providerReason(db) + statementNote(statement));
}

// Owns one prepared statement; finalized on every path out.
class Statement {
public:
    Statement(sqlite3* db, const QString& text) : db_(db), text_(text)
    {
        if (!db_)
            throw PlatformError(u"Базу даних не відкрито"_s + statementNote(text));
        utf8_ = text.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, utf8_.constData(), int(utf8_.size()), &stmt_, &tail) != SQLITE_OK)
            sqlDatabaseFail(db_, u"Не вдалося підготувати запит до бази даних"_s, text_);
        // Text made only of blanks or comments prepares without an error but yields no statement.
        if (!stmt_)
            throw PlatformError(u"Порожній запит до бази даних"_s);
        // One statement per call: anything after it besides blanks and comments is refused, so
        // that a second statement cannot slip in unnoticed.
        const char* end = utf8_.constData() + utf8_.size();
        if (tail && tail < end) {
            sqlite3_stmt* extra = nullptr;
            // Preparing the rest lets SQLite judge it. After "SELECT 1;" a "-- note" gives no
            // statement and SQLITE_OK, so it passes; "SELECT 2" gives a statement and "SELEC 2" an
            // error, and both are refused.
            const int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &extra, nullptr);
            const bool more = extra != nullptr || rc != SQLITE_OK;
            sqlite3_finalize(extra);
            if (more) {
                // The destructor does not run for an object whose constructor throws, so the
                // statement has to be finalized by hand here.
                sqlite3_finalize(stmt_);
                stmt_ = nullptr;
                throw PlatformError(u"За один раз виконується лише один запит до бази даних"_s + statementNote(text_));
            }
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The number of values must match exactly, since SQLite would read a parameter left unbound as
    // NULL without complaint. SQLite counts up to the highest parameter number: "?1" used twice
    // expects one value, "?3" alone expects three.
    void bind(const QVariantList& params)
    {
        const int expected = sqlite3_bind_parameter_count(stmt_);
        if (expected != params.size())
            throw PlatformError(QStringLiteral("Запит чекає %1 параметрів, а дано %2").arg(expected).arg(params.size())
                                + statementNote(text_));
        // SQLite numbers parameters from 1, the list from 0.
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
        sqlDatabaseFail(db_, u"Не вдалося виконати запит до бази даних"_s, text_);
    }

    sqlite3_stmt* get() const { return stmt_; }

private:
    void bindText(int pos, const QString& s)
    {
        // This array is gone when the function returns, so SQLITE_TRANSIENT has SQLite make its
        // own copy.
        const QByteArray u = s.toUtf8();
        // A null pointer would bind NULL; an empty text stays an empty text.
        check(sqlite3_bind_text(stmt_, pos, u.isEmpty() ? "" : u.constData(), int(u.size()), SQLITE_TRANSIENT), pos);
    }

    void bindOne(int pos, const QVariant& v)
    {
        // In Qt 6 a QVariant holding a null QString is not null itself: it goes on to the QString
        // case and is stored as empty text. To store NULL, pass QVariant().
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
        // SQLite's integers are signed 64-bit. 9223372036854775807 still fits; one more would turn
        // negative in the cast, so it is refused.
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                throw PlatformError(QStringLiteral("Параметр %1 завеликий для цілого числа").arg(pos)
                                    + statementNote(text_));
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
        // Stored with the year first and fixed widths, so that comparing the texts compares the
        // dates. An invalid date becomes NULL.
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (!d.isValid())
                check(sqlite3_bind_null(stmt_, pos), pos);
            else
                bindText(pos, d.toString(u"yyyy-MM-dd"_s));
            return;
        }
        // The text holds the clock time of the value as it stands, without zone or milliseconds.
        // Values to be compared with each other must therefore be in the same zone before they get
        // here.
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
        // An empty array, null or not, is stored as a blob of no bytes rather than NULL, and
        // columnValue() gives it back as an empty array.
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            if (b.isEmpty())
                check(sqlite3_bind_zeroblob(stmt_, pos, 0), pos);
            else
                check(sqlite3_bind_blob(stmt_, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT), pos);
            return;
        }
        // There is no silent conversion to text: a further type needs its own case here.
        default:
            throw PlatformError(QStringLiteral("Параметр %1 має тип, який не можна передати базі даних (%2)")
                                    .arg(pos).arg(QString::fromLatin1(v.typeName()))
                                + statementNote(text_));
        }
    }

    void check(int rc, int pos)
    {
        if (rc != SQLITE_OK)
            sqlDatabaseFail(db_, QStringLiteral("Не вдалося передати параметр %1 запиту").arg(pos), text_);
    }

    sqlite3* db_;
    QString text_;
    QByteArray utf8_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Goes by how the value itself is stored, not by the column's declared type, so one column may
// yield different types in different rows. Dates and times bound by Statement come back as text,
// and a bool as 0 or 1.
QVariant columnValue(sqlite3_stmt* stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT: {
        // The text is fetched before its size, because sqlite3_column_text() may convert the value
        // and the size must be that of the UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    case SQLITE_BLOB: {
        // For a blob of no bytes SQLite returns a null pointer. It becomes an empty but non-null
        // array, which keeps it apart from NULL.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        const int size = sqlite3_column_bytes(stmt, col);
        return QVariant(data ? QByteArray(data, size) : QByteArray(""));
    }
    default:
        return QVariant();
    }
}

// ---- a connection that trusts nothing in the file's schema ----

// SQLite's own functions that read their arguments and nothing else; the only ones a view may call.
bool isPlainFunction(const char* name)
{
    static const QStringList plain{
        u"abs"_s,     u"avg"_s,       u"char"_s,    u"coalesce"_s,  u"count"_s,   u"date"_s,    u"datetime"_s,
        u"glob"_s,    u"group_concat"_s, u"hex"_s,  u"ifnull"_s,    u"instr"_s,   u"julianday"_s, u"length"_s,
        u"like"_s,    u"likelihood"_s, u"likely"_s, u"lower"_s,     u"ltrim"_s,   u"max"_s,     u"min"_s,
        u"nullif"_s,  u"printf"_s,    u"quote"_s,   u"replace"_s,   u"round"_s,   u"rtrim"_s,   u"soundex"_s,
        u"strftime"_s, u"substr"_s,   u"sum"_s,     u"time"_s,      u"total"_s,   u"trim"_s,    u"typeof"_s,
        u"unicode"_s, u"unlikely"_s,  u"upper"_s};
    // SQLite accepts function names in any case, so the match ignores case as well. A null name
    // counts as not plain.
    return name && plain.contains(QString::fromUtf8(name), Qt::CaseInsensitive);
}

// The authorizer of every connection. It stands for SQLite's defensive mode and its
// untrusted-schema setting where the library predates them, and adds to them where it has them.
int guardStatement(void*, int action, const char* arg1, const char* arg2, const char*, const char* viaObject)
{
    if (action == SQLITE_PRAGMA && arg1 && arg2) {
        // The pragmas that let ordinary SQL corrupt the file: refused when they set a value.
        const QString pragma = QString::fromUtf8(arg1).toLower();
        if (pragma == u"writable_schema" || pragma == u"schema_version")
            return SQLITE_DENY;
        // Without a journal SQLite cannot roll back, which Transaction relies on. The other
        // journal modes pass.
        if (pragma == u"journal_mode" && QString::fromUtf8(arg2).compare(u"off"_s, Qt::CaseInsensitive) == 0)
            return SQLITE_DENY;
    }
    // `viaObject` names the view or trigger the action comes from: text of the file, not ours.
    if (viaObject && action == SQLITE_FUNCTION && !isPlainFunction(arg2))
        return SQLITE_DENY;
    // A function with no `viaObject` passes, plain or not.
    return SQLITE_OK;
}

// True when every setting took.
bool guardConnection(sqlite3* db)
{
    // sqlite3_db_config() writes the setting now in force here. Comparing it catches a library
    // that takes the call but keeps the old value.
    int state = -1;
    // This stops all triggers on the connection, so one added to the program's own schema would
    // not fire either.
    bool ok = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &state) == SQLITE_OK && state == 0;
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &state) == SQLITE_OK && state == 0;
#ifdef SQLITE_DBCONFIG_DEFENSIVE
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &state) == SQLITE_OK && state == 1;
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &state) == SQLITE_OK && state == 0;
#endif
    // A connection has one authorizer: setting another later would replace this one and drop its
    // checks.
    return ok && sqlite3_set_authorizer(db, &guardStatement, nullptr) == SQLITE_OK;
}

} // namespace

// Doubles the quotes inside the name, so a"b becomes "a""b" and cannot end the identifier early.
QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(u'"', u"\"\""_s);
    return u'"' + q + u'"';
}

// Ignores case, gives the first of several columns with the same name, and -1 when there is none.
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

// The new connection stays in a local handle until the guards, the key and the first read have all
// succeeded, so a throw leaves the Database closed. The previous connection is closed first and is
// not restored on failure.
void Database::open(const Path& file, const QString& password, bool create)
{
    close();
    std::error_code ec;
    // An absolute path is never taken for a URI file name.
    const Path absolute = std::filesystem::absolute(file, ec);
    const Path target = ec ? file : absolute;
    if (!create && !std::filesystem::exists(target, ec))
        throw PlatformError(u"Не вдалося відкрити базу даних \""_s + fileText(target) + u"\": Файл не знайдено"_s);

    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    // SQLite may hand back a handle even when opening fails, and it must be closed too. Where
    // SQLite's reason is reported, it is read before this call, as it lives in the handle.
    auto discard = [&db] {
        sqlite3_close_v2(db);
        db = nullptr;
    };
    if (rc != SQLITE_OK) {
        const QString msg = providerReason(db);
        discard();
        throw PlatformError(u"Не вдалося відкрити базу даних \""_s + fileText(target) + u"\": "_s + msg);
    }
    // The guards come before the first read, so the file's schema is never parsed without them.
    if (!guardConnection(db)) {
        discard();
        throw PlatformError(u"Не вдалося відкрити базу даних \""_s + fileText(target)
                            + u"\": не вдалося встановити захисні параметри з'єднання"_s);
    }
    // The key must be given before anything reads a page. An empty password means the file is
    // opened as unencrypted.
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
            const QString msg = providerReason(db);
            discard();
            throw PlatformError(u"Не вдалося відкрити зашифровану базу даних \""_s + fileText(target) + u"\": "_s + msg);
        }
    }
    // The key is only checked when the first page is read.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // Counting the rows of sqlite_master makes SQLite read the file and parse its schema. A wrong
    // password or a file that is no database therefore fails here and not in the caller's first
    // query.
    if (check != SQLITE_OK) {
        const QString msg = providerReason(db);
        discard();
        throw PlatformError(u"Не вдалося відкрити базу даних \""_s + fileText(target) + u"\": "_s + msg);
    }
    // From here on a lock held by another connection can make a statement wait up to 5000 ms
    // before it fails as busy.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
    file_ = target;
}

// The contents last only until close(). file_ stays empty, so file() returns an empty path for
// such a database.
void Database::openInMemory()
{
    close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || !guardConnection(db)) {
        const QString msg = providerReason(db);
        sqlite3_close_v2(db);
        throw PlatformError(u"Не вдалося створити базу даних у пам'яті: "_s + msg);
    }
    db_ = db;
}

void Database::close()
{
    if (db_) {
        // Unlike sqlite3_close(), this accepts a connection that still has unfinished statements
        // and frees it once the last of them is finalized.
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
    // Rows are dropped, but the statement is stepped to its end so that its whole effect takes
    // place and a late error is still thrown.
    while (stmt.step()) {
    }
}

QueryResult Database::query(const QString& statement, const QVariantList& params)
{
    Statement stmt(db_, statement);
    stmt.bind(params);
    QueryResult result;
    // Names and types are read before the first step, so a result without rows still has its
    // columns.
    const int count = sqlite3_column_count(stmt.get());
    for (int c = 0; c < count; ++c) {
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
        // Only a result column taken straight from a table column has a declared type. For an
        // expression such as count(*) SQLite gives null, kept as a null string so that the lists
        // stay in step.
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

// Returns QVariant() both when there is no row and when the first value is NULL; a caller that
// must tell these apart needs query().
QVariant Database::scalar(const QString& statement, const QVariantList& params)
{
    Statement stmt(db_, statement);
    stmt.bind(params);
    if (!stmt.step() || sqlite3_column_count(stmt.get()) == 0)
        return QVariant();
    // The value is copied out before stepping on, since the next step ends the life of SQLite's
    // pointers to this row.
    QVariant value = columnValue(stmt.get(), 0);
    while (stmt.step()) {
    }
    return value;
}

// Runs several statements without parameters and stops at the first that fails. Those before it
// keep their effect unless the caller wraps the script in a Transaction.
void Database::execScript(const QString& script)
{
    if (!db_)
        throw PlatformError(u"Базу даних не відкрито"_s);
    const QByteArray utf8 = script.toUtf8();
    char* err = nullptr;
    if (sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // SQLite allocated this text, so it has to be freed even though the message is built from
        // the connection's error instead.
        sqlite3_free(err);
        throw PlatformError(u"Не вдалося виконати сценарій бази даних: "_s + providerReason(db_));
    }
}

// Belongs to the connection, not to a statement: any later insert replaces it. It is 0 when closed
// or before the first insert.
qint64 Database::lastInsertId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

// Counts the rows of the latest INSERT, UPDATE or DELETE; a SELECT in between does not reset it.
int Database::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

QStringList Database::tables()
{
    // In LIKE a bare _ matches any character, so without the ESCAPE a table named "sqliteData"
    // would be hidden along with SQLite's own "sqlite_" tables.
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

// An unknown table gives an empty list, not an error.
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
    const QueryResult r = query(u"PRAGMA table_info("_s + quoteIdentifier(known) + u')');
    const int nameCol = r.columnIndex(u"name"_s);
    const int typeCol = r.columnIndex(u"type"_s);
    // `pk` is the column's place in the primary key, counted from 1, and 0 outside it. In a key of
    // two columns they hold 1 and 2, so the test below is > 0 and not == 1.
    const int pkCol = r.columnIndex(u"pk"_s);
    for (const QVariantList& row : r.rows)
        cols << ColumnInfo{row.at(nameCol).toString(), row.at(typeCol).toString(), row.at(pkCol).toLongLong() > 0};
    return cols;
}

Transaction::Transaction(Database& db) : db_(db)
{
    // IMMEDIATE takes the write lock now, so a busy database shows here and not at the first write
    // halfway through. SQLite refuses a BEGIN inside an open transaction, so Transactions cannot
    // be nested. If this throws, the destructor does not run and nothing is rolled back.
    db_.exec(u"BEGIN IMMEDIATE"_s);
}

Transaction::~Transaction()
{
    // The handle is null when the Database was closed meanwhile, and closing has already undone
    // the transaction. sqlite3_exec() is used because Database::exec() would throw out of a
    // destructor.
    if (!done_ && db_.handle()) {
        // Errors here cannot be reported; an automatic rollback by sqlite has the same end.
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    db_.exec(u"COMMIT"_s);
    // Set only once COMMIT has succeeded. If it throws, for instance because the database is busy,
    // the destructor still rolls back.
    done_ = true;
}

} // namespace vz::sql
