/*
 * Keeps the rows of one table or query in memory, with a cursor, editing, filters and
 * master-detail links, and writes the changes back on request. A read builds a Snapshot from a
 * .dbf table or a SQL query, install() takes it over, and the rows that pass the filters form the
 * view the cursor walks. Edits change shared Row objects in place, and the difference from each
 * row's loaded values decides what applyDbf() or applySql() writes. Cursor moves, resets and value
 * changes go through the emit helpers, which also make the detail datasets filter again.
 */
#include "platform/data/DataSet.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/FieldValues.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <system_error>
#include <utility>

namespace vz::data {

namespace {

// One reporter serves all datasets. It is empty until setProblemReporter() puts one in, and
// openWith() then keeps the problems without reporting them.
ProblemReporter& problemReporter()
{
    static ProblemReporter reporter;
    return reporter;
}

// "select * from <table>" with an optional trailing ";"; the name may be quoted as [x], "x" or `x`.
QString plainTableOf(const QString& command)
{
    // A column list, a join, a where clause or an order does not match, so such a command gives an
    // empty name. The callers take that as "not a plain table": a report folder refuses it, a
    // database runs it read-only.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\[[^\]]+\]|"[^"]+"|`[^`]+`|[^\s;\[\]"`]+)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(command);
    if (!m.hasMatch())
        return {};
    QString t = m.captured(1);
    // Drops the pair of quoting marks: "[Z 1]" has 5 characters, and mid(1, 3) gives "Z 1".
    if (t.size() >= 2 && (t.front() == u'[' || t.front() == u'"' || t.front() == u'`'))
        t = t.mid(1, t.size() - 2);
    return t;
}

// Latin letters, digits and underscores, not starting with a digit. readSql() treats a table as
// updatable only when its name passes this test.
bool isSqlIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// Decides what counts as a change. Two invalid values are equal, and so are two null ones whatever
// their types, but an invalid and a valid null value differ. Types must match too, so an integer 1
// and a double 1.0 are different; the values compared here are therefore brought to their field's
// normal form first.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isValid() != b.isValid() || a.isNull() != b.isNull())
        return false;
    if (!a.isValid() || a.isNull())
        return true;
    return a.typeId() == b.typeId() && a == b;
}

// Whether a value read from a table is in the form values::normalize gives a field of `kind`:
// a text for a text, a double for a Float, a valid date for a Date, nothing for anything.
bool inNormalForm(FieldKind kind, const QVariant& v)
{
    if (!v.isValid())
        return true;
    switch (kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        return v.typeId() == QMetaType::QString && !v.isNull();
    case FieldKind::Float:
        return v.typeId() == QMetaType::Double;
    case FieldKind::Date:
        return v.typeId() == QMetaType::QDate && v.toDate().isValid();
    default:
        // Kinds not listed above answer false, which only means that the value goes through
        // values::normalize.
        return false;
    }
}

bool sameValues(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i]))
            return false;
    return true;
}

} // namespace

// One record in memory. The dataset's lists hold the same Row through shared pointers, so a change
// of values shows in all of them. Because a change is found by comparison, a row edited and then
// set back to its loaded values counts as unmodified and is not written.
struct DataSet::Row {
    QVariantList values;
    QVariantList loaded; // as read from the table; empty for a row not yet in it
    qint64 key = -1;     // record number (report tables) or rowid (databases); -1 for a new row
    bool isNew() const { return key < 0; }
    bool isModified() const { return isNew() || !sameValues(values, loaded); }
};

struct DataSet::Impl {
    using RowPtr = std::shared_ptr<Row>;
    enum class Source { None, Dbf, Sql };

    // What one read of the table or query gives.
    struct Snapshot {
        // Filled completely before install() touches the dataset, so a read that fails halfway
        // changes none of the dataset's rows.
        Source source = Source::None;
        QString table;
        bool updatable = false;
        QList<FieldInfo> fields;
        QList<RowPtr> rows;
        QStringList problems;
    };

    explicit Impl(DataSet* owner) : q(owner) {}

    DataSet* q;
    Source source = Source::None;
    QString table;      // the table of a plain select
    QStringList problems; // what the last open found wrong with its table
    bool updatable = false;
    // Leaves the dataset without rows. Many rows (a report's lists, when another report opens or
    // a list is read again after a save) are freed once the windows' thread is back in its event
    // loop, and then on a worker thread: freeing them there took longer than opening the next
    // report's window. Their values are plain values and strings, which any thread may free.
    void letGoOfRows()
    {
        // The lists go whole: clear() would give a list that shares its buffer (as these do) a
        // new one of the same size.
        auto held = std::make_shared<std::array<QList<RowPtr>, 4>>();
        (*held)[0].swap(rows);
        (*held)[1].swap(view);
        (*held)[2].swap(read);
        (*held)[3].swap(deleted);
        constexpr qsizetype ManyRows = 512;
        QCoreApplication* app = QCoreApplication::instance();
        // The view is not counted, as its rows are those of rows. An unedited table has the same
        // number in rows and in read, so 256 records already reach the limit of 512. Below it, or
        // without an application object, held goes out of scope here and frees the rows at once.
        if (!app || (*held)[0].size() + (*held)[2].size() < ManyRows)
            return;
        // The holder is moved on through both lambdas, so the worker ends up with the last
        // reference and the rows are freed there.
        QTimer::singleShot(0, app, [held = std::move(held)]() mutable {
            QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
        });
    }

    QList<RowPtr> rows; // every row in dataset order, hidden detail rows included
    QList<RowPtr> view; // the rows shown
    QList<RowPtr> read; // the rows as read, in table order (cancelUpdates brings them back)
    QList<RowPtr> deleted; // rows of the table deleted since the read
    int cur = -1;       // index into view
    bool eof = true;
    bool bof = true;
    RowPtr editRow;
    QVariantList backup; // the row's values when edit() began
    // Where cancel() puts the cursor back after an insert; -1 when no row was shown.
    int curBeforeInsert = -1;

    // A destroyed master reads as null here, and matches() then stops filtering by it.
    QPointer<DataSet> master;
    QString masterField;
    QString detailField;
    // The master's key at the last filtering; followMaster() compares it with the current one to
    // skip needless work.
    QVariant masterKey;
    // True once masterKey was taken from the present master. Without it, a blank key could not be
    // told from one that was never read.
    bool filtered = false;
    QList<QPointer<DataSet>> details;
    QString filterField; // the row filter: only rows whose field holds filterValue
    QVariant filterValue;

    bool disabled() const { return q->disabled_ > 0; }
    bool editing() const { return q->state_ == State::Edit || q->state_ == State::Insert; }

    RowPtr current() const { return cur >= 0 && cur < view.size() ? view[cur] : RowPtr(); }

    void checkActive() const
    {
        if (q->state_ == State::Inactive)
            throw PlatformError(QStringLiteral("%1: неможливо виконати цю дію над закритим набором даних").arg(q->name_));
    }

    // Ends an open edit before an action that moves the cursor or changes the rows. post() may
    // take the row out of the view and move the cursor, so a position read before this call can be
    // out of date.
    void checkBrowse()
    {
        if (editing())
            q->post();
    }

    // Compares names without regard to case and takes the first match; -1 when there is none.
    int fieldIndex(const QString& name) const
    {
        for (int i = 0; i < q->fields_.size(); ++i)
            if (q->fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // The rows of the lists `from` copied into `to`, a row in several lists copied once.
    static void copyRows(std::array<const QList<RowPtr>*, 3> from, std::array<QList<RowPtr>*, 3> to)
    {
        QHash<const Row*, RowPtr> copies;
        for (size_t i = 0; i < from.size(); ++i) {
            to[i]->clear();
            for (const RowPtr& r : *from[i]) {
                // The map is keyed by the address of the source row, and a row met for the first
                // time gets an empty pointer that is filled below. After one of three records was
                // deleted, rows holds 2, read 3 and deleted 1: six entries, but only three copies.
                RowPtr& c = copies[r.get()];
                if (!c)
                    c = std::make_shared<Row>(*r);
                to[i]->append(c);
            }
        }
    }

    // --- signals ---

    void emitScrolled()
    {
        // Signals held back while the controls are disabled are dropped, not queued;
        // enableControls() makes up for them with one rowsReset().
        if (!disabled())
            emit q->scrolled();
        notifyDetails();
    }

    void emitReset()
    {
        if (!disabled())
            emit q->rowsReset();
        notifyDetails();
    }

    void emitChanged(int field)
    {
        if (!disabled())
            emit q->dataChanged(field);
        notifyDetails();
    }

    void setState(State s)
    {
        if (q->state_ == s)
            return;
        q->state_ = s;
        // Sent even while the controls are disabled, unlike the row signals above.
        emit q->stateChanged();
    }

    // --- master and detail ---

    // Details follow their master even while its controls are disabled: the filter is data, not display.
    void notifyDetails()
    {
        // A detail that filters again emits its own signals and so passes the change on to its own
        // details. One whose key stayed the same returns early, which ends the chain there; this
        // is why editing another field of the master leaves the detail's cursor alone.
        for (const QPointer<DataSet>& det : std::as_const(details))
            if (det)
                det->d->followMaster(false);
    }

    QVariant currentMasterKey() const
    {
        // A closed master, one without a current row and one without the master field all give an
        // invalid key.
        if (!master || !master->isActive())
            return {};
        const RowPtr row = master->d->current();
        const int f = master->d->fieldIndex(masterField);
        if (!row || f < 0)
            return {};
        return row->values[f];
    }

    bool matches(const RowPtr& row) const
    {
        // The row filter and the master link must both let a row through. A filter or detail field
        // that the dataset does not have hides all rows instead of showing them unfiltered.
        if (!filterField.isEmpty()) {
            const int f = fieldIndex(filterField);
            if (f < 0 || !values::sameKey(row->values[f], filterValue))
                return false;
        }
        if (!master)
            return true;
        const int f = fieldIndex(detailField);
        return f >= 0 && values::sameKey(row->values[f], masterKey);
    }

    void applyFilter()
    {
        // With nothing to filter by, the view shares the buffer of rows; QList copies it only when
        // one of the two lists changes.
        if (!master && filterField.isEmpty()) {
            view = rows;
            return;
        }
        view.clear();
        for (const RowPtr& r : std::as_const(rows))
            if (matches(r))
                view.append(r);
    }

    void followMaster(bool force)
    {
        if (q->state_ == State::Inactive)
            return;
        const QVariant key = currentMasterKey();
        // Two blank keys count as the same, whatever form the blank has; otherwise values::sameKey
        // decides.
        const bool same = values::isBlank(key) ? values::isBlank(masterKey) : values::sameKey(key, masterKey);
        if (!force && filtered && same)
            return;
        // Done while masterKey still holds the old key, so post() judges the edited row against
        // the master row it belonged to. Only then does the filter move to the new key.
        checkBrowse();
        masterKey = key;
        filtered = true;
        applyFilter();
        cur = view.isEmpty() ? -1 : 0;
        bof = true;
        eof = view.isEmpty();
        emitReset();
        emitScrolled();
    }

    // --- reading ---

    Snapshot readDbf(DbfConnection& conn) const
    {
        const QString table = plainTableOf(q->command_);
        if (table.isEmpty())
            throw PlatformError(QStringLiteral("%1: таблицю звіту можна прочитати лише запитом \"select * from <таблиця>\", а не \"%2\"")
                                    .arg(q->name_, q->command_));
        if (!files::isPlainFileName(table))
            throw PlatformError(q->name_ + QStringLiteral(": ") + faults::notATableName(table));
        const Path file = conn.tableFile(table);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            throw PlatformError(QStringLiteral("Таблицю \"%1\" не знайдено в папці \"%2\"")
                                    .arg(table, files::fromPath(conn.folder())));
        // The table is open only while the snapshot is taken. Later edits work in memory, so
        // applyDbf() has to check that the records are still the same.
        dbf::Table t = dbf::Table::open(file);
        Snapshot s = snapshotOf(t, table);
        t.close();
        return s;
    }

    // What reading the report table `t` (of the dataset's plain select of `table`) gives.
    Snapshot snapshotOf(const dbf::Table& t, const QString& table) const
    {
        Snapshot s;
        s.source = Source::Dbf;
        s.table = table;
        s.updatable = true;
        for (const dbf::FieldDef& def : t.fields())
            s.fields.append(values::fieldFromDbf(def));
        const int n = t.recordCount();
        // A limit of 0 means no limit.
        s.rows.reserve(q->maxRecords_ > 0 ? std::min(n, q->maxRecords_) : n);
        for (int i = 0; i < n; ++i) {
            if (t.isDeleted(i))
                continue;
            if (q->maxRecords_ > 0 && s.rows.size() >= q->maxRecords_)
                break;
            auto row = std::make_shared<Row>();
            // The key stays the record number in the file, with deleted records counted: when
            // record 1 of 0, 1 and 2 is deleted, the two rows get the keys 0 and 2. applyDbf()
            // goes back to the record by this number.
            row->key = i;
            // The record's values become the row's in place: most are in their field's form already.
            row->values = t.record(i);
            // A record shorter than the field list is filled up with invalid values, so a field's
            // index is valid in each row.
            row->values.resize(s.fields.size());
            for (int f = 0; f < s.fields.size(); ++f) {
                QVariant& v = row->values[f];
                if (!inNormalForm(s.fields[f].kind, v))
                    v = values::normalize(s.fields[f].kind, v);
            }
            // The two lists share one buffer until the first edit makes values detach; keeping the
            // loaded state costs little for rows nobody changes.
            row->loaded = row->values;
            s.rows.append(std::move(row));
        }
        s.problems = t.problems();
        return s;
    }

    Snapshot readSql(SqlConnection& conn) const
    {
        Snapshot s;
        s.source = Source::Sql;
        sql::Database& db = conn.database();
        const QString table = plainTableOf(q->command_);
        // A name that is no simple identifier, or that the database does not have as a table,
        // takes the other branch: the command runs as written and its rows can't be saved.
        const bool plain = !table.isEmpty() && isSqlIdentifier(table) && db.hasTable(table);
        sql::QueryResult r;
        int first = 0;
        if (plain) {
            s.table = table;
            s.updatable = true;
            const QList<sql::ColumnInfo> cols = db.columns(table);
            int keys = 0;
            for (const sql::ColumnInfo& c : cols)
                keys += c.primaryKey ? 1 : 0;
            // The command itself is not run here. The query is rebuilt to fetch the rowid as well,
            // by which applySql() finds the row again; the dataset's parameters are not passed on.
            r = db.query(QStringLiteral("SELECT rowid, * FROM ") + sql::quoteIdentifier(table));
            // Column 0 is the rowid and the fields begin at column 1: a record 7, "A", 2.5 gives
            // the key 7 and the field values "A" and 2.5.
            first = 1;
            for (int i = first; i < r.columns.size(); ++i) {
                bool pk = false;
                QString declared = i < r.declaredTypes.size() ? r.declaredTypes[i] : QString();
                for (const sql::ColumnInfo& c : cols)
                    if (c.name.compare(r.columns[i], Qt::CaseInsensitive) == 0) {
                        pk = c.primaryKey && keys == 1; // only a sole INTEGER key is the row's id
                        // The type reported with the query result comes first; the table's own
                        // column description only fills a gap.
                        if (declared.isEmpty())
                            declared = c.declaredType;
                    }
                s.fields.append(values::fieldFromDeclared(r.columns[i], declared, pk));
            }
        } else {
            s.table = table;
            QVariantList params;
            // A parameter belongs to no field, so it is converted as kind Other.
            for (const QVariant& p : q->params_)
                params.append(values::toSql(FieldKind::Other, p));
            r = db.query(q->command_, params);
            for (int i = 0; i < r.columns.size(); ++i)
                s.fields.append(values::fieldFromDeclared(
                    r.columns[i], i < r.declaredTypes.size() ? r.declaredTypes[i] : QString(), false));
        }
        for (const QVariantList& rec : std::as_const(r.rows)) {
            if (q->maxRecords_ > 0 && s.rows.size() >= q->maxRecords_)
                break;
            auto row = std::make_shared<Row>();
            // Rows of a free query have no rowid and get their position 0, 1, 2 as key. That only
            // keeps them from counting as new, since applySql() refuses such a dataset.
            row->key = plain ? rec.value(0).toLongLong() : s.rows.size();
            for (int f = 0; f < s.fields.size(); ++f)
                row->values.append(values::normalize(s.fields[f].kind, rec.value(f + first)));
            row->loaded = row->values;
            s.rows.append(row);
        }
        return s;
    }

    // Opens the connection when it is closed and leaves it open. The kind of connection picks the
    // reader, and the dataset's own state is not touched.
    Snapshot readSnapshot() const
    {
        if (!q->conn_)
            throw PlatformError(QStringLiteral("%1: немає з'єднання з даними").arg(q->name_));
        if (!q->conn_->isOpen())
            q->conn_->open();
        if (auto* dc = qobject_cast<DbfConnection*>(q->conn_))
            return readDbf(*dc);
        if (auto* sc = qobject_cast<SqlConnection*>(q->conn_))
            return readSql(*sc);
        throw PlatformError(QStringLiteral("%1: невідомий вид з'єднання з даними").arg(q->name_));
    }

    void install(Snapshot&& s)
    {
        // Checked before the first assignment, so a missing detail field throws while the dataset
        // still has its old contents.
        if (master && !std::any_of(s.fields.cbegin(), s.fields.cend(), [this](const FieldInfo& f) {
                return f.name.compare(detailField, Qt::CaseInsensitive) == 0;
            }))
            throw PlatformError(QStringLiteral("%1: поле '%2' не знайдено").arg(q->name_, detailField));
        source = s.source;
        problems = std::move(s.problems);
        table = s.table;
        updatable = s.updatable;
        q->fields_ = std::move(s.fields);
        rows = std::move(s.rows);
        // A second list of the same Row objects. Inserting and deleting change rows only, so read
        // keeps the original membership and order for cancelUpdates().
        read = rows;
        deleted.clear();
        editRow.reset();
        backup.clear();
        // The master's key is taken now, before the filter runs, so the rows of other masters are
        // never shown in between.
        if (master) {
            masterKey = currentMasterKey();
            filtered = true;
        }
        applyFilter();
    }

    // The dataset opened on the rows of `s`.
    void openWith(Snapshot&& s)
    {
        install(std::move(s));
        cur = view.isEmpty() ? -1 : 0;
        bof = true;
        eof = view.isEmpty();
        // Rows, view and cursor are in place before the first signal goes out, so a handler meets
        // a dataset that is ready to read. afterOpen comes last, when the details have followed
        // too.
        setState(State::Browse);
        emitReset();
        emitScrolled();
        if (!problems.isEmpty() && problemReporter())
            problemReporter()(problems);
        emit q->afterOpen();
    }

    // Puts the cursor on the row with `key` when it is shown, else keeps the position.
    void placeCursor(qint64 key, int fallback)
    {
        cur = -1;
        if (key >= 0)
            for (int i = 0; i < view.size(); ++i)
                if (view[i]->key == key) {
                    cur = i;
                    break;
                }
        // The fallback is held within the view: with 5 rows, 7 gives index 4 and -1 gives index 0.
        if (cur < 0)
            cur = view.isEmpty() ? -1 : qBound(0, fallback, int(view.size()) - 1);
        // Row 0 counts as the beginning, but the last row does not count as the end: eof stays
        // false here as long as there is a row.
        bof = cur <= 0;
        eof = view.isEmpty();
    }

    // --- editing ---

    void setValue(int f, const QVariant& v)
    {
        if (!editing())
            throw PlatformError(QStringLiteral("Набір даних не в режимі редагування чи додавання"));
        const RowPtr row = current();
        // Without a current row, or with an index outside it, the value is dropped silently; only
        // a wrong state throws.
        if (!row || f < 0 || f >= row->values.size())
            return;
        // Normalised before the comparison, so setting the same value in another form is no change
        // and sends no signal.
        const QVariant nv = values::normalize(q->fields_[f].kind, v);
        if (sameValue(row->values[f], nv))
            return;
        row->values[f] = nv;
        emitChanged(f);
    }

    void addRow(bool atEnd)
    {
        checkActive();
        checkBrowse();
        auto row = std::make_shared<Row>();
        row->values.resize(q->fields_.size());
        curBeforeInsert = cur;
        if (atEnd || view.isEmpty()) {
            rows.append(row);
            view.append(row);
            cur = int(view.size()) - 1;
        } else {
            // Hidden rows make the two positions differ, so the place in rows is looked up by the
            // row itself. With rows A, B, C, D and a view of B, D, inserting at D puts the new row
            // at index 3 of rows and index 1 of the view. The cursor index stays and now points at
            // the new row.
            rows.insert(rows.indexOf(view[cur]), row);
            view.insert(cur, row);
        }
        // The new row gets the master's key at once; without it, post() would find that the row
        // does not match and take it out of the view.
        if (master) {
            const int f = fieldIndex(detailField);
            if (f >= 0)
                row->values[f] = values::normalize(q->fields_[f].kind, masterKey);
        }
        editRow = row;
        backup.clear();
        eof = false;
        bof = false;
        setState(State::Insert);
        emitReset();
        emitScrolled();
        // Sent last, in state Insert with the cursor on the new row, so a handler can set field
        // values straight away.
        emit q->newRecord();
    }

    // Takes back the open edit but leaves the state, the cursor and the signals to cancel() and
    // close(). Closing a dataset therefore throws away an edit that was not posted.
    void dropEdit()
    {
        if (q->state_ == State::Edit && editRow) {
            editRow->values = backup;
        } else if (q->state_ == State::Insert && editRow) {
            rows.removeOne(editRow);
            view.removeOne(editRow);
        }
        editRow.reset();
        backup.clear();
    }

    // --- applying the cache ---

    [[noreturn]] void refuse(int rowNo, const QString& message) const
    {
        // The number counts all rows of the dataset, hidden detail rows included, so it can be
        // higher than the row's number in the view.
        throw PlatformError(faults::refusedRow(table, rowNo, message));
    }

    // The table row must still be what was read: the cache never overwrites changes made since.
    void checkUnchanged(const dbf::Table& t, const RowPtr& row, const QList<int>& map) const
    {
        if (row->key >= t.recordCount() || t.isDeleted(int(row->key)))
            throw PlatformError(QStringLiteral("запис видалено з таблиці після того, як його було прочитано"));
        // map[f] is the table's column for the dataset's field f, or -1 when the table has no such
        // column. All mapped fields are compared, edited or not, so a change made elsewhere in
        // another column also refuses the row.
        for (int f = 0; f < map.size(); ++f) {
            if (map[f] < 0)
                continue;
            // Normalised as at the read, or a mere difference of form would look like a change.
            const QVariant now = values::normalize(q->fields_[f].kind, t.value(int(row->key), map[f]));
            if (!sameValue(now, row->loaded.value(f)))
                throw PlatformError(QStringLiteral("запис змінено в таблиці після того, як його було прочитано"));
        }
    }

    // Writes into a copy of the table files and swaps them in only when every row went in,
    // so a refused row leaves the table as it was. A table of a stage (a save's, a rebuild's) is
    // written in place: the stage goes in place whole, after a check, or is dropped whole. Returns
    // the new record number of `focus`.
    qint64 applyDbf(const RowPtr& focus)
    {
        auto* conn = qobject_cast<DbfConnection*>(q->conn_);
        if (!conn)
            throw PlatformError(QStringLiteral("%1: немає з'єднання з даними").arg(q->name_));
        const Path file = conn->tableFile(table);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            throw PlatformError(QStringLiteral("Таблицю \"%1\" не знайдено в папці \"%2\"")
                                    .arg(table, files::fromPath(conn->folder())));
        const Path dir = file.parent_path();
        // Empty for a table without a memo file; the memo steps below are then skipped.
        const std::optional<Path> memo = files::findEntry(dir, files::fromPath(file.stem()) + QStringLiteral(".dbt"));
        // The copies are swapped in by rename, which would put a plain file in place of a link;
        // a linked table is refused before anything is written, as a writable open refuses it.
        dbf::refuseSymbolicLink(file);
        if (memo)
            dbf::refuseSymbolicLink(*memo);

        const bool inStage = files::isStage(dir);
        std::optional<QTemporaryDir> work;
        Path copy = file;
        std::optional<Path> memoCopy = memo;
        if (!inStage) {
            // Made inside the table's own folder, so the copies are on the same file system and
            // can be renamed over the originals. QTemporaryDir removes the folder when work goes
            // out of scope, also after an exception.
            work.emplace(files::fromPath(dir / ".vzsave-XXXXXX"));
            if (!work->isValid())
                throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося записати в папку"),
                                                          files::fromPath(dir), faults::folderReason(files::fromPath(dir))));
            const Path workDir = files::toPath(work->path());
            copy = workDir / file.filename();
            if (memo)
                memoCopy = workDir / memo->filename();
            auto copyFile = [](const Path& from, const Path& to) {
                std::error_code e;
                std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, e);
                if (e)
                    throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося скопіювати файл"),
                                                              files::fromPath(from), faults::reason(e)));
            };
            copyFile(file, copy);
            if (memo)
                copyFile(*memo, *memoCopy);
        }

        qint64 focusRecord = -1;
        {
            // In a block of its own, so the table is closed before its files are renamed, and
            // before the work folder is removed when a row is refused.
            dbf::Table t = dbf::Table::open(copy, true);
            const QList<dbf::FieldDef>& defs = t.fields();
            QList<int> map;
            // Fields are matched by name, so the order of columns may differ: fields A, B against
            // a table with B, A give the map 1, 0.
            for (const FieldInfo& f : std::as_const(q->fields_))
                map.append(t.fieldIndex(f.name));

            int rowNo = 0;
            for (const RowPtr& row : std::as_const(rows)) {
                ++rowNo;
                if (!row->isModified())
                    continue;
                try {
                    if (row->isNew()) {
                        QVariantList rec;
                        // One empty value for each column of the table, so a column the dataset
                        // does not know goes in empty.
                        for (int i = 0; i < defs.size(); ++i)
                            rec.append(QVariant());
                        for (int f = 0; f < map.size(); ++f)
                            if (map[f] >= 0)
                                rec[map[f]] = values::toDbf(defs[map[f]], row->values[f]);
                        const int n = t.appendRecord(rec);
                        if (row == focus)
                            focusRecord = n;
                    } else {
                        checkUnchanged(t, row, map);
                        // Only fields whose value differs from the loaded one are written; the
                        // rest of the record stays as it is in the file.
                        for (int f = 0; f < map.size(); ++f)
                            if (map[f] >= 0 && !sameValue(row->values[f], row->loaded.value(f)))
                                t.setValue(int(row->key), map[f], values::toDbf(defs[map[f]], row->values[f]));
                    }
                } catch (const PlatformError& e) {
                    refuse(rowNo, e.message());
                }
            }
            for (const RowPtr& row : std::as_const(deleted)) {
                if (row->key >= t.recordCount() || t.isDeleted(int(row->key)))
                    continue; // already gone
                t.setDeleted(int(row->key), true);
            }
            if (focus && !focus->isNew())
                focusRecord = focus->key;
            if (focusRecord >= 0) { // its number once the deleted records are packed away
                qint64 n = 0;
                for (int i = 0; i < focusRecord; ++i)
                    n += t.isDeleted(i) ? 0 : 1;
                focusRecord = n;
            }
            // Packing renumbers the records, so it comes after all the steps that find a record by
            // row->key.
            if (!deleted.isEmpty())
                t.pack();
            t.close();
        }

        auto replace = [](const Path& from, const Path& to) {
            std::error_code e;
            std::filesystem::rename(from, to, e);
            if (e)
                throw PlatformError(faults::fileFault(QStringLiteral("Не вдалося замінити файл"), files::fromPath(to),
                                                          faults::reason(e)));
        };
        // A table of a stage is synced with the whole stage before it goes in place.
        if (inStage)
            return focusRecord;
        // Both copies are synced before the first rename. The memo file is replaced before the
        // table, so the new table never refers to a memo file that is not there yet.
        if (memo)
            files::syncFile(*memoCopy);
        files::syncFile(copy);
        if (memo)
            replace(*memoCopy, *memo);
        replace(copy, file);
        return focusRecord;
    }

    // One transaction: a refused row rolls every change back. Returns the rowid of `focus`.
    qint64 applySql(const RowPtr& focus)
    {
        auto* conn = qobject_cast<SqlConnection*>(q->conn_);
        if (!conn || !updatable)
            throw PlatformError(QStringLiteral("%1: рядки цього запиту не можна зберегти").arg(q->name_));
        // Unlike a read, a save does not open the connection: database() throws when it is closed.
        sql::Database& db = conn->database();
        QSet<QString> columns;
        for (const sql::ColumnInfo& c : db.columns(table))
            columns.insert(c.name.toLower());
        // A table that lost or renamed a column since the read is refused before the transaction
        // begins.
        for (const FieldInfo& f : std::as_const(q->fields_))
            if (!columns.contains(f.name.toLower()))
                throw PlatformError(QStringLiteral("%1: таблиця не має стовпця %2").arg(table, f.name));

        const QString target = sql::quoteIdentifier(table);
        qint64 focusKey = focus ? focus->key : -1;
        sql::Transaction tr(db);
        // Deletions go first, so a unique value freed by a deleted row can be used again by a new
        // or changed one.
        for (const RowPtr& row : std::as_const(deleted))
            db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(target), {row->key});
        int rowNo = 0;
        for (const RowPtr& row : std::as_const(rows)) {
            // Counted for unmodified rows too, as in applyDbf(), so a message names the row's
            // place in the dataset and not among the changed rows.
            ++rowNo;
            if (!row->isModified())
                continue;
            try {
                QStringList names;
                QVariantList params;
                for (int f = 0; f < q->fields_.size(); ++f) {
                    const FieldInfo& info = q->fields_[f];
                    // This column is left to the database, which numbers a new row itself.
                    if (info.kind == FieldKind::AutoInc)
                        continue;
                    // A new row sends only the values that are filled, so the other columns take
                    // their defaults. An existing row sends only what differs from the loaded
                    // values, and a field that was emptied is among those.
                    if (row->isNew() ? !row->values[f].isValid() || row->values[f].isNull()
                                     : sameValue(row->values[f], row->loaded.value(f)))
                        continue;
                    names.append(sql::quoteIdentifier(info.name));
                    params.append(values::toSql(info.kind, row->values[f]));
                }
                if (row->isNew()) {
                    // SQLite accepts no INSERT with an empty column list, so a row without any
                    // value needs this form.
                    if (names.isEmpty()) {
                        db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target));
                    } else {
                        QStringList marks;
                        for (qsizetype i = 0; i < names.size(); ++i)
                            marks.append(QStringLiteral("?"));
                        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(target, names.join(u", "), marks.join(u", ")),
                                params);
                    }
                    if (row == focus)
                        focusKey = db.lastInsertId();
                } else if (!names.isEmpty()) {
                    QStringList sets;
                    for (const QString& n : std::as_const(names))
                        sets.append(n + QStringLiteral(" = ?"));
                    // The key goes in last, to match the final question mark: field B changed to 3
                    // in row 7 gives "SET B = ? WHERE rowid = ?" with the values 3 and 7.
                    params.append(row->key);
                    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(target, sets.join(u", ")), params);
                    // No changed row means that the rowid is gone; the exception then gives up the
                    // whole save and not only this row.
                    if (db.changes() != 1)
                        throw PlatformError(QStringLiteral("рядок видалено з таблиці після того, як його було прочитано"));
                }
            } catch (const PlatformError& e) {
                refuse(rowNo, e.message());
            }
        }
        tr.commit();
        return focusKey;
    }
};

// --- Field ---

const FieldInfo& Field::info() const
{
    // DataSet checks the index when it gives out the Field; after that the Field relies on the
    // field list staying the same.
    return ds_->fields_[index_];
}

QVariant Field::value() const
{
    const auto row = ds_->d->current();
    // Looked up at each call, so one Field follows the cursor: after next() it gives the value of
    // the next row. Without a current row the value is invalid.
    return row && index_ < row->values.size() ? row->values[index_] : QVariant();
}

void Field::setValue(const QVariant& v) const
{
    ds_->d->setValue(index_, v);
}

bool Field::isNull() const
{
    return values::isBlank(value());
}

QString Field::asString() const
{
    return values::asString(kind(), value());
}

QString Field::displayText() const
{
    return values::displayText(kind(), value());
}

double Field::asFloat() const
{
    return values::toDouble(value());
}

qint64 Field::asInteger() const
{
    // Whole numbers are returned directly, because a double holds them exactly only up to 2^53.
    // Anything else is rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    const QVariant v = value();
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    return qint64(std::llround(values::toDouble(v)));
}

QDate Field::asDate() const
{
    return values::toDate(value());
}

// --- DataSet ---

DataSet::DataSet(const QString& name, QObject* parent)
    : QObject(parent), name_(name), d(std::make_unique<Impl>(this))
{
}

DataSet::~DataSet()
{
    // Only the link to the master has to be undone; this dataset's own details hold a QPointer,
    // which turns null by itself.
    if (d->master)
        d->master->d->details.removeAll(QPointer<DataSet>(this));
}

void DataSet::setConnection(Connection* c)
{
    // The same connection again leaves the dataset open. A different one closes it, and changes
    // that were not applied are lost.
    if (c == conn_)
        return;
    close();
    conn_ = c;
}

void DataSet::setCommandText(const QString& text)
{
    if (text == command_)
        return;
    close();
    command_ = text;
}

void DataSet::setParameters(const QVariantList& params)
{
    // Takes effect at the next read; an open dataset keeps its rows, unlike after a change of
    // command or connection.
    params_ = params;
}

QString DataSet::tableName() const
{
    return plainTableOf(command_);
}

void DataSet::setMaxRecords(int n)
{
    // A negative number becomes 0, which means no limit. The limit is looked at only while
    // reading.
    maxRecords_ = qMax(0, n);
}

bool DataSet::isUpdatable() const
{
    return isActive() && d->updatable;
}

void DataSet::setMaster(DataSet* master, const QString& masterField, const QString& detailField)
{
    // Taken off the old master's list first, or a move in either master would make this dataset
    // filter again.
    if (d->master)
        d->master->d->details.removeAll(QPointer<DataSet>(this));
    d->master = master;
    d->masterField = masterField;
    d->detailField = detailField;
    d->filtered = false;
    d->masterKey = QVariant();
    if (master)
        master->d->details.append(QPointer<DataSet>(this));
    if (!isActive())
        return;
    if (master) {
        d->followMaster(true);
    } else {
        d->applyFilter();
        // No row has the key -1, so the cursor goes to the first row shown.
        d->placeCursor(-1, 0);
        d->emitReset();
        d->emitScrolled();
    }
}

void DataSet::setFilter(const QString& field, const QVariant& value)
{
    // An empty field name takes the filter away. It is kept while the dataset is closed and
    // applies at the next open.
    d->filterField = field;
    d->filterValue = value;
    if (!isActive())
        return;
    d->checkBrowse();
    d->applyFilter();
    d->placeCursor(-1, 0);
    d->emitReset();
    d->emitScrolled();
}

void DataSet::open()
{
    if (isActive())
        return;
    // The read comes first, so when it throws the dataset is still closed and no signal was sent.
    d->openWith(d->readSnapshot());
}

const QStringList& DataSet::problems() const
{
    return d->problems;
}

ProblemReporter setProblemReporter(ProblemReporter reporter)
{
    // Returns the previous reporter, so the caller can put it back later.
    return std::exchange(problemReporter(), std::move(reporter));
}

void DataSet::close()
{
    if (!isActive())
        return;
    // Sent while the rows and the cursor are still there, so a handler can read them or apply
    // changes. What is pending after that is dropped, not written.
    emit beforeClose();
    d->dropEdit();
    d->letGoOfRows();
    d->cur = -1;
    d->eof = d->bof = true;
    d->updatable = false;
    d->filtered = false;
    d->setState(State::Inactive);
    // Comes after the state is Inactive, so the details find no master key and filter accordingly.
    d->emitReset();
}

void DataSet::refresh()
{
    // Pending changes are lost and the cursor starts at the first row again; applyUpdates() is the
    // way to save and keep the place.
    close();
    open();
}

bool DataSet::refreshFrom(const dbf::Table& table)
{
    auto* conn = qobject_cast<DbfConnection*>(conn_);
    const QString name = plainTableOf(command_);
    // The full path is compared and not only the name, so a table of the same name from another
    // folder is not taken. A false result means that nothing was changed, and the caller still has
    // to read the table itself.
    if (!conn || !conn->isOpen() || name.isEmpty() || !files::isPlainFileName(name)
        || conn->tableFile(name) != table.path())
        return false;
    // Built before close(), so the dataset stays open and unchanged when the table turns out to
    // have faults.
    Impl::Snapshot s = d->snapshotOf(table, name);
    // A table with faults is read from its file, which says what is wrong with it as it is now.
    if (!s.problems.isEmpty())
        return false;
    close();
    d->openWith(std::move(s));
    return true;
}

void DataSet::first()
{
    d->checkActive();
    d->checkBrowse();
    const int old = d->cur;
    d->cur = d->view.isEmpty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.isEmpty();
    // The flags are set in any case, but scrolled() goes out only when the cursor really moved.
    if (d->cur != old)
        d->emitScrolled();
}

void DataSet::last()
{
    d->checkActive();
    d->checkBrowse();
    const int old = d->cur;
    d->cur = int(d->view.size()) - 1;
    // Standing on the last row sets neither flag. Even with a single row bof stays false, so a
    // backward loop that stops at bof() still handles that row.
    d->bof = d->view.isEmpty();
    d->eof = d->view.isEmpty();
    if (d->cur != old)
        d->emitScrolled();
}

void DataSet::next()
{
    d->checkActive();
    d->checkBrowse();
    if (d->cur + 1 < d->view.size()) {
        ++d->cur;
        d->bof = d->eof = false;
        d->emitScrolled();
    } else {
        // The end is reached by a call made on the last row, not by arriving there. With 3 rows,
        // starting at the first, two calls move and the third sets eof, so a loop that tests eof()
        // before each row handles all three.
        d->eof = true;
        d->bof = d->view.isEmpty();
    }
}

void DataSet::prior()
{
    d->checkActive();
    d->checkBrowse();
    if (d->cur > 0) {
        --d->cur;
        d->bof = d->eof = false;
        d->emitScrolled();
    } else {
        d->bof = true;
        d->eof = d->view.isEmpty();
    }
}

bool DataSet::eof() const
{
    // A closed dataset is at both ends, so a loop over it does not start.
    return !isActive() || d->eof;
}

bool DataSet::bof() const
{
    return !isActive() || d->bof;
}

int DataSet::recordCount() const
{
    return isActive() ? int(d->view.size()) : 0;
}

int DataSet::recNo() const
{
    return isActive() && d->cur >= 0 ? d->cur + 1 : 0;
}

void DataSet::setRecNo(int n)
{
    d->checkActive();
    d->checkBrowse();
    if (d->view.isEmpty())
        return;
    // Record numbers start at 1 and are held within the view: with 10 rows, 0 gives index 0 and 25
    // gives index 9.
    const int target = qBound(1, n, int(d->view.size())) - 1;
    d->bof = d->eof = false;
    if (target == d->cur)
        return;
    d->cur = target;
    d->emitScrolled();
}

void DataSet::edit()
{
    d->checkActive();
    if (d->editing())
        return;
    if (d->view.isEmpty()) { // as the original datasets did: editing an empty set adds a row
        d->addRow(false);
        return;
    }
    d->editRow = d->current();
    // The values as they are now, not as loaded, so cancel() takes back this edit only and keeps
    // earlier posted ones.
    d->backup = d->editRow->values;
    d->setState(State::Edit);
}

void DataSet::insert()
{
    d->addRow(false);
}

void DataSet::append()
{
    d->addRow(true);
}

void DataSet::post()
{
    // Posting only ends the edit in memory; the table is written by the apply methods.
    if (!d->editing())
        return;
    const Impl::RowPtr row = d->editRow;
    d->editRow.reset();
    d->backup.clear();
    d->setState(State::Browse);
    // A detail row whose key no longer matches the master leaves the view, as with a filter.
    if ((d->master || !d->filterField.isEmpty()) && row && !d->matches(row)) {
        d->applyFilter();
        // The index is kept, so the cursor lands on the row that followed the one that left, or on
        // the last row.
        d->placeCursor(-1, d->cur);
        d->emitReset();
        d->emitScrolled();
    }
}

void DataSet::cancel()
{
    if (!d->editing())
        return;
    // Remembered here because setState() below overwrites it.
    const bool inserting = state_ == State::Insert;
    d->dropEdit();
    d->setState(State::Browse);
    if (inserting) {
        // Back to the row the insert started from: append() in a view of 3 rows with the cursor at
        // 1 moves it to 3, and cancelling returns it to 1.
        d->cur = d->view.isEmpty() ? -1 : qBound(0, d->curBeforeInsert, int(d->view.size()) - 1);
        d->bof = d->cur <= 0;
        d->eof = d->view.isEmpty();
        d->emitReset();
        d->emitScrolled();
    } else {
        // No single field: any value of the row may have gone back.
        d->emitChanged(-1);
    }
}

void DataSet::deleteRecord()
{
    d->checkActive();
    // A row still being inserted is simply cancelled, without beforeDelete and without a
    // confirmation of what to remove from the table.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    d->checkBrowse();
    if (d->view.isEmpty())
        throw PlatformError(QStringLiteral("%1: неможливо виконати цю дію над порожнім набором даних").arg(name_));
    // Held by pointer and not by index, since the beforeDelete handler may move the cursor or
    // change the view. The handler may also start an edit, which is why checkBrowse() runs again
    // after it.
    const Impl::RowPtr target = d->current();
    emit beforeDelete();
    d->checkBrowse();
    const int at = int(d->view.indexOf(target));
    if (at < 0)
        return; // the handler removed it already
    d->view.removeAt(at);
    d->rows.removeOne(target);
    // A row that never reached the table leaves nothing to delete there.
    if (!target->isNew())
        d->deleted.append(target);
    // The same index now holds the row that followed. After deleting index 2 of 3 rows, the cursor
    // goes to 1.
    d->cur = d->view.isEmpty() ? -1 : qMin(at, int(d->view.size()) - 1);
    d->bof = d->view.isEmpty();
    d->eof = d->view.isEmpty();
    d->emitReset();
    d->emitScrolled();
}

Field DataSet::field(int index)
{
    if (index < 0 || index >= fields_.size())
        throw PlatformError(QStringLiteral("%1: немає поля з номером %2").arg(name_).arg(index));
    return Field(this, index);
}

Field DataSet::fieldByName(const QString& name)
{
    const int i = d->fieldIndex(name);
    if (i < 0)
        throw PlatformError(QStringLiteral("%1: поле '%2' не знайдено").arg(name_, name));
    return Field(this, i);
}

// The same search as in fieldByName(), for callers that can do without the field.
std::optional<Field> DataSet::findField(const QString& name)
{
    const int i = d->fieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return Field(this, i);
}

QVariant DataSet::value(const QString& name)
{
    return fieldByName(name).value();
}

void DataSet::setValue(const QString& name, const QVariant& v)
{
    fieldByName(name).setValue(v);
}

bool DataSet::hasPendingUpdates() const
{
    if (!isActive())
        return false;
    if (!d->deleted.isEmpty())
        return true;
    // Values change in place before post(), so an edit still open counts as pending as well.
    for (const Impl::RowPtr& r : std::as_const(d->rows))
        if (r->isModified())
            return true;
    return false;
}

std::optional<qint64> DataSet::applyPending()
{
    // The open edit is posted first, so that it is saved with the rest. An empty result means
    // there was nothing to write; otherwise it is the key of the current row as the apply method
    // returns it.
    d->checkActive();
    d->checkBrowse();
    if (!hasPendingUpdates())
        return std::nullopt;
    if (d->source == Impl::Source::Sql && !d->updatable)
        throw PlatformError(QStringLiteral("%1: рядки цього запиту не можна зберегти").arg(name_));
    const Impl::RowPtr focus = d->current();
    return d->source == Impl::Source::Dbf ? d->applyDbf(focus) : d->applySql(focus);
}

void DataSet::applyUpdatesAndClose()
{
    // When this throws, close() is not reached: the dataset stays open and its changes can be
    // corrected and applied again.
    applyPending();
    close();
}

void DataSet::applyUpdates()
{
    const int position = d->cur;
    const std::optional<qint64> applied = applyPending();
    if (!applied)
        return;
    const qint64 key = *applied;
    // The table holds every change now: show what it holds.
    try {
        // The rows are replaced without passing through the Inactive state, so beforeClose and
        // afterOpen are not sent on this path.
        d->install(d->readSnapshot());
    } catch (...) {
        close(); // the cache is in the table; keeping it would write it twice
        throw;
    }
    // Goes back to the same row by its key; when that row is not shown, the old position serves,
    // held within the view.
    d->placeCursor(key, position);
    d->emitReset();
    d->emitScrolled();
}

void DataSet::cancelUpdates()
{
    d->checkActive();
    cancel();
    // read still has the deleted rows and none of the new ones, so resetting its values and
    // copying the list back undoes edits, deletions and inserts together, in table order.
    for (const Impl::RowPtr& r : std::as_const(d->read))
        r->values = r->loaded;
    d->rows = d->read;
    d->deleted.clear();
    d->applyFilter();
    d->placeCursor(-1, d->cur);
    d->emitReset();
    d->emitScrolled();
}

// What keep() saves and restore() gives back without reading the table again. For a closed dataset
// only the connection, the command, the parameters and the limit are filled. The link to a master
// is not part of it: restore() filters with the master the dataset has at that time.
struct DataSet::Kept {
    // Not owned: the connection must still exist when the dataset is used after restore().
    Connection* connection = nullptr;
    QString command;
    QVariantList params;
    int maxRecords = 0;
    bool active = false;
    QList<FieldInfo> fields;
    Impl::Source source = Impl::Source::None;
    QString table;
    QStringList problems;
    bool updatable = false;
    QList<Impl::RowPtr> rows, read, deleted; // copies, shared between the lists as the dataset's are
    int cur = -1;
    bool eof = true;
    bool bof = true;
    bool filtered = false;
    QVariant masterKey;
    QString filterField;
    QVariant filterValue;
};

std::shared_ptr<const DataSet::Kept> DataSet::keep()
{
    // An open edit is posted, so the kept state is never in the middle of one.
    d->checkBrowse();
    auto k = std::make_shared<Kept>();
    k->connection = conn_;
    k->command = command_;
    k->params = params_;
    k->maxRecords = maxRecords_;
    k->active = isActive();
    if (!k->active)
        return k;
    k->fields = fields_;
    k->source = d->source;
    k->table = d->table;
    k->problems = d->problems;
    k->updatable = d->updatable;
    // A row's values change in place: the kept rows are copies (their value lists shared until then).
    Impl::copyRows({&d->rows, &d->read, &d->deleted}, {&k->rows, &k->read, &k->deleted});
    k->cur = d->cur;
    k->eof = d->eof;
    k->bof = d->bof;
    k->filtered = d->filtered;
    k->masterKey = d->masterKey;
    k->filterField = d->filterField;
    k->filterValue = d->filterValue;
    return k;
}

void DataSet::restore(const Kept& k)
{
    // Drops the present rows and pending changes first; the close signals go out as usual.
    close();
    conn_ = k.connection;
    command_ = k.command;
    params_ = k.params;
    maxRecords_ = k.maxRecords;
    if (!k.active)
        return;
    fields_ = k.fields;
    d->source = k.source;
    d->table = k.table;
    d->problems = k.problems;
    d->updatable = k.updatable;
    // Copied again, so that the kept state may be given back once more.
    Impl::copyRows({&k.rows, &k.read, &k.deleted}, {&d->rows, &d->read, &d->deleted});
    d->filtered = k.filtered;
    d->masterKey = k.masterKey;
    d->filterField = k.filterField;
    d->filterValue = k.filterValue;
    // The view is not kept but built again from the rows, the filter and the kept master key. The
    // cursor is then held within it, as it may have another length.
    d->applyFilter();
    d->cur = d->view.isEmpty() ? -1 : qBound(0, k.cur, int(d->view.size()) - 1);
    d->eof = d->view.isEmpty() || k.eof;
    d->bof = d->view.isEmpty() || k.bof;
    d->setState(State::Browse);
    d->emitReset();
    d->emitScrolled();
    // The kept problems are back, but the reporter is not called for them a second time.
    emit afterOpen();
}

void DataSet::disableControls()
{
    // Calls nest: after two of them, the signals come back only with the second enableControls().
    ++disabled_;
}

void DataSet::enableControls()
{
    // A call too many is ignored, so the counter can't fall below zero and switch off a later
    // disableControls().
    if (disabled_ == 0)
        return;
    if (--disabled_ == 0)
        emit rowsReset();
}

QVariant DataSet::rowValue(int row, int f) const
{
    // Rows are counted from 0 in the view, unlike recNo(). A row or field outside the range gives
    // an invalid value.
    const QVariantList& v = rowValues(row);
    return f >= 0 && f < v.size() ? v[f] : QVariant();
}

const QVariantList& DataSet::rowValues(int row) const
{
    // An empty list that lives as long as the program, so there is something to refer to when no
    // such row exists. A reference to a real row must not be kept across a close or a new read,
    // which let the row go.
    static const QVariantList none;
    if (!isActive() || row < 0 || row >= d->view.size())
        return none;
    return std::as_const(d->view)[row]->values; // read without a copy of the shared list
}

} // namespace vz::data
