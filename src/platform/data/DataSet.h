#pragma once
// A dataset: an in-memory snapshot of one table or query with a cursor and cached updates.
// It holds no file open, so the files under it may be replaced while it is open.

#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace vz::dbf {
class Table;
}

namespace vz::data {

enum class FieldKind { String, Memo, Float, Integer, SmallInt, Boolean, Date, DateTime, AutoInc, Other };

struct FieldInfo {
    QString name;
    FieldKind kind = FieldKind::String;
    int size = 0;     // characters of a text field, digits of a number
    int decimals = 0;
    char dbfType = 0; // the dBase type where the field comes from a table, else 0
};

class DataSet;

// Told what is wrong with a report table that a dataset read only as far as it is sound (a cut
// file, a field narrower than its type, a memo past the end of its file): the texts of one open,
// each naming its file. The program shows them to the user; with none set they are only kept in
// DataSet::problems(). Returns the previous reporter.
using ProblemReporter = std::function<void(const QStringList&)>;
ProblemReporter setProblemReporter(ProblemReporter reporter);

// A handle on one field of the dataset's current row.
class Field {
public:
    Field(DataSet* ds, int index) : ds_(ds), index_(index) {}
    int index() const { return index_; }
    const FieldInfo& info() const;
    const QString& name() const { return info().name; }
    FieldKind kind() const { return info().kind; }

    QVariant value() const;
    void setValue(const QVariant& v) const; // the dataset must be in edit or insert state
    bool isNull() const;
    QString asString() const;   // text of the value (numbers with "." and no grouping, dates yyyy-MM-dd)
    QString displayText() const; // as a window shows it: decimal comma, dates dd.MM.yyyy; empty for null
    double asFloat() const;
    qint64 asInteger() const;
    QDate asDate() const;

private:
    DataSet* ds_;
    int index_;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // `name` is the component name ("adodsTitlist"); the row writers take the table from it.
    explicit DataSet(const QString& name, QObject* parent = nullptr);
    ~DataSet() override;
    const QString& name() const { return name_; }

    void setConnection(Connection* c);
    Connection* connection() const { return conn_; }
    // Report tables: only "select * from <table>" is understood. Databases: any SQL with "?" parameters.
    void setCommandText(const QString& text);
    const QString& commandText() const { return command_; }
    void setParameters(const QVariantList& params);
    QString tableName() const; // the table of "select * from <table>", else empty
    // True while open on a report table or on "select * from <table>" of a database; the rows
    // of any other query can be edited in memory but not saved.
    bool isUpdatable() const;
    void setMaxRecords(int n); // 0 = all rows
    int maxRecords() const { return maxRecords_; }

    // Detail filter: only rows whose `detailField` equals the master's current `masterField`.
    void setMaster(DataSet* master, const QString& masterField, const QString& detailField);

    // Row filter: only rows whose `field` holds `value`; an empty field shows every row again.
    void setFilter(const QString& field, const QVariant& value = {});

    void open();    // reads every row; throws PlatformError when the table or query fails
    // What the last open found wrong with its table (see Table::problems); empty when sound.
    const QStringList& problems() const;
    void close();   // drops rows and pending updates
    void refresh(); // close and open again
    // refresh() with the rows taken from `table`, the open table of the very file the dataset
    // reads (a writer's table once it is written), instead of reading the file again: the rows
    // refresh() would give. False, with nothing done, when the dataset reads another file or the
    // table has faults; the caller refreshes then.
    bool refreshFrom(const dbf::Table& table);
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // Navigation over the visible rows.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    int recNo() const; // 1-based; 0 when empty
    void setRecNo(int n);

    // Editing. post() raises nothing for values; the table checks them when updates are applied.
    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void post();
    void cancel();
    void deleteRecord();

    const QList<FieldInfo>& fieldDefs() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    Field field(int index);
    Field fieldByName(const QString& name); // throws PlatformError when absent
    std::optional<Field> findField(const QString& name); // without regard to case
    QVariant value(const QString& name);
    void setValue(const QString& name, const QVariant& v);

    // Cached updates: kept in memory until applied to the table in one step.
    bool hasPendingUpdates() const;
    void applyUpdates();  // throws PlatformError naming the row that the table refused
    // The same for a writer done with its rows: the dataset is closed after, its table not read back.
    void applyUpdatesAndClose();
    void cancelUpdates();

    // What the dataset holds, kept to be given back: its command, rows, pending changes and
    // cursor (a row being edited is posted first). restore() puts the dataset back as it was
    // then, reopened or closed, without reading its table.
    struct Kept;
    std::shared_ptr<const Kept> keep();
    void restore(const Kept& kept);

    // While disabled, cursor and data changes are not signalled.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

    // Raw row access for models and writers: visible row `row` (0-based), field `f`.
    QVariant rowValue(int row, int f) const;
    // The values of visible row `row` as kept, one a field (none when there is no such row): for
    // writers of every row, without a copy of each value. Good until the rows change.
    const QVariantList& rowValues(int row) const;

signals:
    void afterOpen();
    void beforeClose();
    void beforeDelete();  // the current row is the one about to go
    void newRecord();     // a new row was inserted or appended; defaults may be set
    void dataChanged(int field); // a field of the current row changed (-1: the whole row)
    void scrolled();      // the current row moved
    void stateChanged();
    void rowsReset();     // rows were reread, filtered, inserted or removed

private:
    friend class Field;
    struct Row;
    struct Impl;
    // The cached updates into the table: the new key of the current row, nothing when none was pending.
    std::optional<qint64> applyPending();
    QString name_;
    Connection* conn_ = nullptr;
    QString command_;
    QVariantList params_;
    int maxRecords_ = 0;
    int disabled_ = 0;
    State state_ = State::Inactive;
    QList<FieldInfo> fields_;
    std::unique_ptr<Impl> d;
};

} // namespace vz::data
