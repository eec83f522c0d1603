#include "platform/sql/ForeignSchema.h"

#include "platform/Error.h"

#include <QByteArray>
#include <QDataStream>
#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>
#include <QSet>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vz::sql {

namespace {

// The words and brackets of an SQL text: quoted names and strings, comments and blanks dropped,
// words upper-cased. Enough to tell what kind of clauses a CREATE statement holds.
QStringList foreignSqlWords(const QString& sql)
{
    QStringList words;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/"_s, i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? u']' : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            words << (c == u'\'' ? u"'"_s : u"\""_s); // a string or a quoted name
            i = end < 0 ? n : end + 1;
        } else if (c.isLetterOrNumber() || c == u'_') {
            qsizetype k = i;
            while (k < n && (sql.at(k).isLetterOrNumber() || sql.at(k) == u'_' || sql.at(k) == u'$'))
                ++k;
            words << sql.mid(i, k - i).toUpper();
            i = k;
        } else {
            words << QString(c);
            ++i;
        }
    }
    return words;
}

// A table's statement with more than names, types, sizes, keys, NOT NULL, UNIQUE, COLLATE and a
// DEFAULT: what the file would compute or check on its own, or a conflict clause, which would make
// an insert replace a row, pass over it or give the transaction up in silence.
bool tableComputesOwnValues(const QString& sql)
{
    static const QSet<QString> own{u"AS"_s,      u"SELECT"_s, u"CHECK"_s, u"GENERATED"_s, u"REFERENCES"_s,
                                   u"VIRTUAL"_s, u"USING"_s,  u"TEMP"_s,  u"TEMPORARY"_s, u"CONFLICT"_s};
    for (const QString& w : foreignSqlWords(sql))
        if (own.contains(w))
            return true;
    return false;
}

// An index over anything but its table's columns: an expression, a partial index's WHERE.
bool indexComputesOwnValues(const QString& sql)
{
    const QStringList words = foreignSqlWords(sql);
    int open = 0;
    for (const QString& w : words) {
        if (w == u"(")
            ++open;
        if (w == u"WHERE" || w == u"SELECT" || open > 1)
            return true;
    }
    return false;
}

// What an index orders by: whether it is unique, then each key column with its collation and order.
// Two indexes of a table alike here keep and refuse the same rows.
QString indexKeys(Database& db, const QString& index, bool unique)
{
    QStringList keys;
    const QueryResult info = db.query(u"PRAGMA index_xinfo("_s + quoteIdentifier(index) + u')');
    for (const QVariantList& row : info.rows) {
        if (row.at(info.columnIndex(u"key"_s)).toLongLong() == 0)
            continue;
        const QVariant column = row.at(info.columnIndex(u"name"_s));
        keys << (column.isNull() ? u"("_s : column.toString().toLower()) + u' '
                + row.at(info.columnIndex(u"coll"_s)).toString().toUpper()
                + (row.at(info.columnIndex(u"desc"_s)).toLongLong() != 0 ? u" DESC"_s : QString());
    }
    return (unique ? u"UNIQUE "_s : QString()) + keys.join(u", "_s);
}

struct IndexOf {
    QString table;
    bool unique = false;
};

// The indexes of `table` as SQLite orders the table with them, by name.
void addIndexesOf(Database& db, const QString& table, QHash<QString, IndexOf>& indexes)
{
    const QueryResult list = db.query(u"PRAGMA index_list("_s + quoteIdentifier(table) + u')');
    for (const QVariantList& row : list.rows)
        indexes.insert(row.at(list.columnIndex(u"name"_s)).toString(),
                       {table, row.at(list.columnIndex(u"unique"_s)).toLongLong() != 0});
}

// ---- the budget of a connection to a file from outside ----

constexpr int kOutsideStepsPerTick = 10000;
constexpr int kOutsideStatementTicks = 200 * 1000 * 1000 / kOutsideStepsPerTick;
constexpr int kOutsideValueBytes = 64 * 1024 * 1024;

struct OutsideBudget {
    int ticksLeft = kOutsideStatementTicks;
};

// Each limited connection's budget, by handle; a handle limited again starts afresh.
std::map<sqlite3*, std::unique_ptr<OutsideBudget>>& outsideBudgets(std::unique_lock<std::mutex>& lock)
{
    static std::mutex m;
    static std::map<sqlite3*, std::unique_ptr<OutsideBudget>> budgets;
    lock = std::unique_lock(m);
    return budgets;
}

int outsideBudgetSpent(void* budget)
{
    return --static_cast<OutsideBudget*>(budget)->ticksLeft < 0 ? 1 : 0;
}

// Every statement starts with the whole budget: SQLite tells when one begins to run. A connection
// that closes takes its budget with it, so that the registry holds the open connections only.
int outsideStatementBegins(unsigned event, void* budget, void* subject, void*)
{
    if (event == SQLITE_TRACE_CLOSE) {
        auto* handle = static_cast<sqlite3*>(subject);
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        std::unique_lock<std::mutex> lock;
        outsideBudgets(lock).erase(handle);
        return 0;
    }
    static_cast<OutsideBudget*>(budget)->ticksLeft = kOutsideStatementTicks;
    return 0;
}

// ---- the child's side ----

void writeAllToPipe(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, p, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        p += put;
        left -= put;
    }
}

// More than any database of ours holds, with room for what later versions add: a schema past it
// is not read further (its reading alone would cost the start seconds).
constexpr int kMostSchemaEntries = 2000;
constexpr int kMostColumns = 20000;
// Our schemas' statements come to some tens of kilobytes.
constexpr qint64 kMostSchemaText = 1024 * 1024;

// What the reading process may spend: SQLite parses the whole schema as the file opens, so a
// schema of millions of words would otherwise cost gigabytes and many seconds.
constexpr rlim_t kChildCpuSeconds = 2;
constexpr rlim_t kChildMemoryBytes = 160 * 1024 * 1024;
// What the program takes from it: far more than the schema that limit lets through.
constexpr qsizetype kMostChildBytes = 16 * 1024 * 1024;

// The reading process's own bounds, on top of the address space it was given with the program's.
void limitThisProcess()
{
    const rlimit cpu{kChildCpuSeconds, kChildCpuSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    if (pages > 0) {
        const rlim_t most = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + kChildMemoryBytes;
        const rlimit memory{most, most};
        ::setrlimit(RLIMIT_AS, &memory);
    }
}

// Whether another process holds a lock on `file`: a program writing it, or reading it in a
// transaction. SQLite would refuse it as busy, which says nothing of the file itself.
bool lockedElsewhere(const Path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// What the child sends: a state byte, then the fault or the schema.
QByteArray readSchemaHere(const Path& file, const QString& password)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    const auto tooLarge = [&out] {
        out.clear();
        QDataStream o(&out, QIODevice::WriteOnly);
        o << quint8(ForeignSchema::State::Oversized);
        return out;
    };
    if (lockedElsewhere(file)) {
        s << quint8(ForeignSchema::State::Busy);
        return out;
    }
    // What SQLite holds for the program's own connections is not this reading's.
    sqlite3_memory_highwater(1);
    const sqlite3_int64 before = sqlite3_memory_used();
    try {
        Database db;
        db.open(file, password);
        // Pages that point at themselves, cell counts past the page, a freelist over a table:
        // such a file is not read further, since every later query may meet the damage.
        bool sound = false;
        try {
            const QueryResult check = db.query(u"PRAGMA quick_check(1)"_s);
            sound = check.rows.size() == 1 && check.rows.first().value(0).toString() == u"ok";
        } catch (const PlatformError&) {
            sound = false;
        }
        if (!sound) {
            s << quint8(ForeignSchema::State::Damaged);
            return out;
        }
        if (db.scalar(u"SELECT coalesce(sum(length(sql)), 0) FROM sqlite_master"_s).toLongLong() > kMostSchemaText)
            return tooLarge();
        QueryResult master =
            db.query(u"SELECT type, name, sql, tbl_name FROM sqlite_master LIMIT ?"_s, {kMostSchemaEntries + 1});
        bool oversized = master.rows.size() > kMostSchemaEntries;
        if (oversized)
            master.rows.resize(kMostSchemaEntries);
        // One row for each table with a counter; more than the schema has tables is no file of ours.
        QHash<QString, qint64> sequence;
        if (db.scalar(u"SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"_s).toLongLong() > 0) {
            const QueryResult seq = db.query(u"SELECT name, seq FROM sqlite_sequence LIMIT ?"_s, {kMostSchemaEntries + 1});
            oversized = oversized || seq.rows.size() > kMostSchemaEntries;
            for (const QVariantList& row : seq.rows)
                sequence.insert(row.at(0).toString().toLower(), row.at(1).toLongLong());
        }
        // The table an index orders is the one SQLite orders with it, whatever table the file's
        // record of the index names; each table's list is read once, however many indexes it has.
        QHash<QString, IndexOf> indexes;
        if (!oversized)
            for (const QVariantList& row : master.rows)
                if (row.at(0).toString() == u"table")
                    addIndexesOf(db, row.at(1).toString(), indexes);
        QList<ForeignSchemaColumn> columns;
        QList<qint64> counters;
        QStringList tables;
        QStringList keys;
        for (const QVariantList& row : master.rows) {
            counters << 0;
            tables << row.at(3).toString();
            keys << QString();
            if (row.at(0).toString() == u"index" && !oversized) {
                const IndexOf index = indexes.value(row.at(1).toString(), {tables.last(), false});
                tables.last() = index.table;
                keys.last() = indexKeys(db, row.at(1).toString(), index.unique);
            }
            if (row.at(0).toString() != u"table" || oversized)
                continue;
            const QString table = row.at(1).toString();
            if (foreignSqlWords(row.at(2).toString()).contains(u"AUTOINCREMENT"_s)) {
                const qint64 largest = db.scalar(u"SELECT max(rowid) FROM "_s + quoteIdentifier(table)).toLongLong();
                counters.last() = qMax(largest, sequence.value(table.toLower()));
            }
            const QueryResult info = db.query(u"PRAGMA table_info("_s + quoteIdentifier(table) + u')');
            const int name = info.columnIndex(u"name"_s);
            const int dflt = info.columnIndex(u"dflt_value"_s);
            const int type = info.columnIndex(u"type"_s);
            const int notNull = info.columnIndex(u"notnull"_s);
            const int pk = info.columnIndex(u"pk"_s);
            const QByteArray tableName = table.toUtf8();
            for (const QVariantList& c : info.rows) {
                const QString column = c.at(name).toString();
                const char* collation = nullptr;
                sqlite3_table_column_metadata(db.handle(), "main", tableName.constData(), column.toUtf8().constData(),
                                              nullptr, &collation, nullptr, nullptr, nullptr);
                columns << ForeignSchemaColumn{table,
                                               column,
                                               c.at(dflt).isNull() ? QString() : c.at(dflt).toString(),
                                               c.at(type).toString(),
                                               collation ? QString::fromUtf8(collation) : u"BINARY"_s,
                                               c.at(notNull).toLongLong() != 0,
                                               int(c.at(pk).toLongLong())};
            }
            if (columns.size() > kMostColumns) {
                oversized = true;
                columns.resize(kMostColumns);
            }
        }
        s << quint8(ForeignSchema::State::Read) << oversized << qint32(master.rows.size());
        for (qsizetype i = 0; i < master.rows.size(); ++i) {
            const QVariantList& row = master.rows.at(i);
            s << row.at(0).toString() << row.at(1).toString() << row.at(2).toString() << counters.at(i)
              << tables.at(i) << keys.at(i);
        }
        s << qint32(columns.size());
        for (const ForeignSchemaColumn& c : columns)
            s << c.table << c.name << c.defaultValue << c.declaredType << c.collation << c.notNull << qint32(c.key);
    } catch (const PlatformError& e) {
        // SQLite gives up a schema it has no memory for as it opens the file.
        if (sqlite3_memory_highwater(0) - before > sqlite3_int64(kChildMemoryBytes / 2))
            return tooLarge();
        out.clear();
        QDataStream fault(&out, QIODevice::WriteOnly);
        fault << quint8(ForeignSchema::State::Refused) << e.message();
    } catch (const std::bad_alloc&) {
        return tooLarge();
    }
    return out;
}

ForeignSchema brokenSchema(const QString& why, ForeignSchema::State state = ForeignSchema::State::Broken)
{
    ForeignSchema s;
    s.state = state;
    s.fault = why;
    return s;
}

const QString kOversized = u"опис будови бази даних завеликий"_s;

ForeignSchema schemaFromChild(const QByteArray& bytes)
{
    QDataStream s(bytes);
    quint8 state = 0;
    s >> state;
    ForeignSchema found;
    if (state == quint8(ForeignSchema::State::Refused)) {
        found.state = ForeignSchema::State::Refused;
        s >> found.fault;
    } else if (state == quint8(ForeignSchema::State::Damaged)) {
        found.state = ForeignSchema::State::Damaged;
        found.fault = u"сторінки файлу бази даних пошкоджено"_s;
    } else if (state == quint8(ForeignSchema::State::Oversized)) {
        found.state = ForeignSchema::State::Oversized;
        found.fault = kOversized;
    } else if (state == quint8(ForeignSchema::State::Busy)) {
        found.state = ForeignSchema::State::Busy;
        found.fault = u"базу даних зайняла інша програма"_s;
    } else if (state == quint8(ForeignSchema::State::Read)) {
        found.state = ForeignSchema::State::Read;
        qint32 count = 0;
        s >> found.oversized >> count;
        for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            ForeignSchemaEntry e;
            s >> e.type >> e.name >> e.sql >> e.counter >> e.table >> e.keys;
            found.entries << e;
        }
        s >> count;
        for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            ForeignSchemaColumn c;
            qint32 key = 0;
            s >> c.table >> c.name >> c.defaultValue >> c.declaredType >> c.collation >> c.notNull >> key;
            c.key = key;
            found.columns << c;
        }
    }
    if (s.status() != QDataStream::Ok
        || (state != quint8(ForeignSchema::State::Refused) && state != quint8(ForeignSchema::State::Read)
            && state != quint8(ForeignSchema::State::Damaged) && state != quint8(ForeignSchema::State::Oversized)
            && state != quint8(ForeignSchema::State::Busy)))
        return brokenSchema(u"схему бази даних не вдалося прочитати"_s);
    return found;
}

QString nameOrBlank(const QString& name)
{
    return u'"' + name + u'"';
}

// SQLite's own collations: a statement that compares by any other fails.
bool namesOnlyKnownCollations(const QString& sql)
{
    static const QSet<QString> known{u"BINARY"_s, u"NOCASE"_s, u"RTRIM"_s};
    const QStringList words = foreignSqlWords(sql);
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words.at(i) == u"COLLATE" && (i + 1 == words.size() || !known.contains(words.at(i + 1))))
            return false;
    return true;
}

// The kind of values a declared type keeps, by SQLite's rules of affinity.
QString affinity(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(u"INT"_s))
        return u"INTEGER"_s;
    if (t.contains(u"CHAR"_s) || t.contains(u"CLOB"_s) || t.contains(u"TEXT"_s))
        return u"TEXT"_s;
    if (t.isEmpty() || t.contains(u"BLOB"_s))
        return u"BLOB"_s;
    if (t.contains(u"REAL"_s) || t.contains(u"FLOA"_s) || t.contains(u"DOUB"_s))
        return u"REAL"_s;
    return u"NUMERIC"_s;
}

QString typeKey(QString type)
{
    return type.remove(u' ').toUpper();
}

// Room a counter must have left for the rows a take-over copies into its table.
constexpr qint64 kCounterRoom = qint64(1) << 31;

// What a later version may bring beyond our tables: far more than any has.
constexpr int kMostOwnTables = 200;
constexpr int kMostOwnColumns = 4000;

} // namespace

ForeignSchema readForeignSchema(const Path& file, const QString& password, int timeoutMs)
{
    int fds[2];
    const QString notStarted = u"не вдалося запустити читання схеми бази даних"_s;
    if (::pipe(fds) != 0)
        return brokenSchema(notStarted, ForeignSchema::State::Unfinished);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return brokenSchema(notStarted, ForeignSchema::State::Unfinished);
    }
    if (pid == 0) {
        // The child reads and leaves at once: nothing of the program's state is wound down here,
        // and what a dying library prints is not the program's to show.
        ::close(fds[0]);
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        limitThisProcess();
        writeAllToPipe(fds[1], readSchemaHere(file, password));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char piece[16 * 1024];
        const ssize_t got = ::read(fds[0], piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(piece, qsizetype(got));
        if (bytes.size() > kMostChildBytes)
            break;
    }
    ::close(fds[0]);
    const bool tooMuch = bytes.size() > kMostChildBytes;
    if (timedOut || tooMuch)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The file's own cost is held by the child's CPU bound (below); a reading that waited past its
    // time waited for the machine.
    if (timedOut)
        return brokenSchema(u"читання схеми бази даних тривало понад %1 с"_s.arg(timeoutMs / 1000),
                            ForeignSchema::State::Unfinished);
    if (tooMuch || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
        return brokenSchema(kOversized, ForeignSchema::State::Oversized);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return brokenSchema(u"схема бази даних така, що бібліотека бази даних аварійно завершує роботу"_s);
    return schemaFromChild(bytes);
}

void limitForOutsideFile(Database& db)
{
    sqlite3* handle = db.handle();
    if (!handle)
        return;
    std::unique_lock<std::mutex> lock;
    std::unique_ptr<OutsideBudget>& budget = outsideBudgets(lock)[handle];
    budget = std::make_unique<OutsideBudget>();
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, &outsideStatementBegins, budget.get());
    sqlite3_progress_handler(handle, kOutsideStepsPerTick, &outsideBudgetSpent, budget.get());
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kOutsideValueBytes);
}

std::size_t limitedOutsideConnections()
{
    std::unique_lock<std::mutex> lock;
    return outsideBudgets(lock).size();
}

QString foreignSchemaFault(const ForeignSchema& found, Database& ours, bool complete)
{
    if (found.state != ForeignSchema::State::Read)
        return found.fault;
    if (found.oversized)
        return u"у базі даних забагато таблиць або стовпців"_s;
    QSet<QString> ourTables;
    for (const QString& table : ours.tables())
        ourTables.insert(table.toLower());
    // Our indexes by the table they order and what they order by; any other on a table of ours
    // would refuse rows ours takes (the start-up update's, the user's) or order them otherwise.
    QSet<QString> ourIndexes;
    if (complete) {
        QHash<QString, IndexOf> indexes;
        for (const QString& table : ours.tables())
            addIndexesOf(ours, table, indexes);
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
            ourIndexes.insert(it->table.toLower() + u'|' + indexKeys(ours, it.key(), it->unique));
    }
    QHash<QString, QString> typeOf; // by lower-case name
    QString indexFault;
    int ownTables = 0;
    for (const ForeignSchemaEntry& e : found.entries) {
        typeOf.insert(e.name.toLower(), e.type);
        if (!namesOnlyKnownCollations(e.sql))
            return u"%1 впорядковує значення за невідомим правилом"_s.arg(nameOrBlank(e.name));
        if (e.type == u"view")
            return u"у базі даних є подання %1"_s.arg(nameOrBlank(e.name));
        if (e.type == u"trigger")
            return u"у базі даних є тригер %1"_s.arg(nameOrBlank(e.name));
        if (e.type == u"index") {
            if (!e.sql.isEmpty() && indexComputesOwnValues(e.sql))
                return u"індекс %1 будується за виразом"_s.arg(nameOrBlank(e.name));
            // Told after the columns: a key of ours declared otherwise makes an index unlike ours too.
            if (complete && indexFault.isEmpty() && ourTables.contains(e.table.toLower())
                && !ourIndexes.contains(e.table.toLower() + u'|' + e.keys))
                // One SQLite made itself stands for a UNIQUE of the table's own statement.
                indexFault = e.sql.isEmpty()
                    ? u"таблиця %1 має власні умови або обчислювані значення"_s.arg(nameOrBlank(e.table))
                    : u"у таблиці %1 є власний індекс %2"_s.arg(nameOrBlank(e.table), nameOrBlank(e.name));
            continue;
        }
        if (e.type != u"table")
            return u"у базі даних є об'єкт %1 невідомого виду"_s.arg(nameOrBlank(e.name));
        if (e.name.compare(u"sqlite_sequence"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (e.name.startsWith(u"sqlite_"_s, Qt::CaseInsensitive) || tableComputesOwnValues(e.sql))
            return u"таблиця %1 має власні умови або обчислювані значення"_s.arg(nameOrBlank(e.name));
        if (e.counter > std::numeric_limits<qint64>::max() - kCounterRoom)
            return u"лічильник записів таблиці %1 вичерпано"_s.arg(nameOrBlank(e.name));
        if (!ourTables.contains(e.name.toLower()) && ++ownTables > kMostOwnTables)
            return u"у базі даних забагато таблиць"_s;
    }
    QHash<QString, const ForeignSchemaColumn*> theirColumns; // by lower-case table.column
    for (const ForeignSchemaColumn& c : found.columns)
        theirColumns.insert(c.table.toLower() + u'.' + c.name.toLower(), &c);
    // Our defaults by table and column; every other default is the file's own.
    QHash<QString, QString> ourDefaults;
    QSet<QString> ourColumns;
    for (const QString& table : ours.tables()) {
        const QString key = table.toLower();
        if (!typeOf.contains(key) && !complete)
            continue;
        if (!typeOf.contains(key))
            return u"у базі даних немає таблиці %1"_s.arg(nameOrBlank(table));
        if (typeOf.value(key) != u"table")
            return u"%1 у базі даних не є таблицею"_s.arg(nameOrBlank(table));
        const QueryResult info = ours.query(u"PRAGMA table_info("_s + quoteIdentifier(table) + u')');
        const QByteArray tableName = table.toUtf8();
        for (const QVariantList& c : info.rows) {
            const QString name = c.at(info.columnIndex(u"name"_s)).toString();
            const QString column = key + u'.' + name.toLower();
            ourColumns.insert(column);
            const ForeignSchemaColumn* their = theirColumns.value(column);
            if (!their && complete)
                return u"у таблиці %1 немає стовпця %2"_s.arg(nameOrBlank(table), nameOrBlank(name));
            const QVariant dflt = c.at(info.columnIndex(u"dflt_value"_s));
            if (!dflt.isNull())
                ourDefaults.insert(column, dflt.toString());
            if (!their)
                continue;
            // A column of ours keeps its values as ours does: an issuer code declared a number
            // would lose its leading zeros, another collation or key would refuse or merge rows.
            const QString type = c.at(info.columnIndex(u"type"_s)).toString();
            const char* collation = nullptr;
            sqlite3_table_column_metadata(ours.handle(), "main", tableName.constData(), name.toUtf8().constData(),
                                          nullptr, &collation, nullptr, nullptr, nullptr);
            const bool sameType = complete ? typeKey(their->declaredType) == typeKey(type)
                                           : affinity(their->declaredType) == affinity(type);
            if (!sameType
                || their->collation.compare(QString::fromUtf8(collation ? collation : "BINARY"), Qt::CaseInsensitive)
                    != 0
                || their->notNull != (c.at(info.columnIndex(u"notnull"_s)).toLongLong() != 0)
                || their->key != int(c.at(info.columnIndex(u"pk"_s)).toLongLong()))
                return u"стовпець %1 таблиці %2 оголошено не так, як у програмі"_s.arg(nameOrBlank(name),
                                                                                       nameOrBlank(table));
        }
    }
    qsizetype ownColumns = 0;
    for (const ForeignSchemaColumn& c : found.columns) {
        const QString column = c.table.toLower() + u'.' + c.name.toLower();
        if (!ourColumns.contains(column) && ++ownColumns > kMostOwnColumns)
            return u"у базі даних забагато стовпців"_s;
        if (!c.defaultValue.isNull() && ourDefaults.value(column) != c.defaultValue)
            return u"стовпець %1 таблиці %2 має власне значення за замовчуванням"_s.arg(nameOrBlank(c.name),
                                                                                   nameOrBlank(c.table));
    }
    return indexFault;
}

} // namespace vz::sql
