#pragma once
// Where a report's sections tell what went wrong while the save, the check or a carry-over runs:
// every fault is kept, named by its section (and table and row), and told once at the end.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vz {

struct RefusedRow;

// One fault of one section.
struct SectionFault {
    QString section; // the section's contents line
    QString table;   // empty when the fault is not a table's
    int row = 0;     // 1-based row of the table; 0 when not a row's
    QString message; // in the program's words

    // "Розділ "<section>": <message>", with the table and the row when there are; the message
    // alone when no section is named.
    QString text() const;
};

class ErrorSink final {
public:
    void report(SectionFault fault);
    void report(const QString& section, const QString& message);
    // Rows a table refused, each its own fault.
    void report(const QString& section, const QList<RefusedRow>& rows);

    bool isEmpty() const { return faults_.isEmpty(); }
    qsizetype size() const { return faults_.size(); }
    const QList<SectionFault>& faults() const { return faults_; }
    QStringList lines() const; // SectionFault::text() of each, in the order reported
    // What a save that did not finish tells: "Звіт збережено не повністю:" and a line per fault.
    QString saveText() const;
    // What a save that replaced nothing tells: "Звіт не збережено:" and a line per fault.
    QString refusedSaveText() const;
    QList<SectionFault> take(); // the faults, leaving the sink empty
    // Each fault's message as `f` gives it (a save names the real folders where a fault names its stage's).
    void rename(const std::function<QString(const QString&)>& f);

    // What an operation that went through tells afterwards: no fault, something left out (a
    // guarantor's statements whose file is missing). Each text once, in the order noted.
    void note(const QString& text);
    QStringList takeNotes();

    void clear()
    {
        faults_.clear();
        notes_.clear();
    }

private:
    QList<SectionFault> faults_;
    QStringList notes_;
};

} // namespace vz
