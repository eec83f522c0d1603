#pragma once
// The container of a set of financial statements: the one section a contents window sees for the
// statements entry. It makes the set's statement windows, forwards every operation to its
// statements in the set's fixed order (each one called, whatever those before it returned) and
// wraps their Report.xml elements in the set's element. A set is declared: its statements, each
// with its window and its filled test, and what a statement does in place of its window.

#include "framework/sections/Section.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace vz {

class StatementContainer;

namespace statements {

// One statement of a set. An operation without a function of its own goes to the window.
struct StatementSpec {
    QString name{}; // its window's class and object name ("TfQBp73"), one per set
    // A new window of the statement; null: it has none.
    std::function<tBaseForm*(QWidget* parent)> window{};
    // Whether the statement holds what was typed into it; one that does not is saved empty (its
    // tables without rows, its Report.xml elements bare). Null: it always does.
    std::function<bool()> filled{};
    // The statement whose filled test this one's Report.xml rows and printout follow as well (the
    // set's balance); empty: none.
    QString follows{};

    // What the statement does in place of its window.
    std::function<bool(StatementContainer&)> read{};
    std::function<bool(StatementContainer&, const QString& SourceDir, const QString& TargetDir, bool Overwrite)>
        templates{};
    std::function<bool(StatementContainer&, const QString& ReportDir, const QString& ResultDir)> write{};
    // The carry-over from an earlier report; true when it brought something.
    std::function<bool(StatementContainer&, const QString& OldDir, const QString& ReportDir)> carry{};
    // `rows`: the caller's with-rows flag, false when the statement is not saved().
    std::function<void(StatementContainer&, xml::Element wrapper, bool rows)> xml{};
    // Called only for a statement that is saved().
    std::function<QStringList(StatementContainer&)> print{};
};

// How the container runs one operation over its statements.
struct OperationSpec {
    QStringList order{}; // the statements it reaches, in this order; empty: every statement in the set's order
    bool joined = true;  // false: the operation succeeds whatever the statements return
    bool any = false;    // the operation succeeds when one statement does (a carry-over that found something)
};

struct StatementSetSpec {
    QString element{};      // the statements element of Report.xml: "z:Fin-general"
    QString emptyElement{}; // written alone when the set is empty(); empty: the element always is
    // Whether every statement of the set is empty; null: each window's IsDataEmpty.
    std::function<bool()> empty{};
    QList<StatementSpec> statements{}; // in the order their windows are made
    OperationSpec read{}, templates{}, carry{}, write{}, xml{}, check{}, print{};
    // Whether the windows take the annual key (issuer and year); null: when the report is annual.
    std::function<bool()> annualKey{};
};

} // namespace statements

class StatementContainer : public Section {
    Q_OBJECT
public:
    // Both declarations must outlive the container (they are static data).
    StatementContainer(const section::SectionSpec& record, const statements::StatementSetSpec& set,
                       QWidget* parent = nullptr);
    // Frees the set's windows in the annual report of the current edition; in the quarterly and
    // consolidated reports they serve the other container of the report and stay.
    ~StatementContainer() override;

    const statements::StatementSetSpec& set() const { return set_; }
    // The declared statement of that name; throws std::out_of_range for another.
    const statements::StatementSpec& statement(const QString& name) const;
    // Whether the statement holds what was typed (its filled test), and whether its typed figures
    // are saved (its filled test and that of the statement it follows).
    bool isFilled(const statements::StatementSpec& s) const;
    bool saved(const statements::StatementSpec& s) const;

    // The window of a statement class: one for the whole program, that of the container made last,
    // so the two containers of a quarterly report drive one set of windows; null before one is made.
    static tBaseForm* window(const QString& name);
    // The windows of the set's statements that have one, in the set's order, as the container made
    // them when it read last; empty before.
    QList<tBaseForm*> statementWindows() const;

    // Makes the windows, then reads the statements.
    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // The set's element holding every statement's, or the empty element alone; returns Node.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    // The statements' printouts one after another.
    QStringList PrintFile() override;
    bool Check() override;

protected:
    // The printout of a saved statement, else nothing.
    QStringList printOf(const QString& name);

private:
    bool annualWindows() const;
    // The key, folder and report of one of the set's windows.
    void prepareWindow(tBaseForm& w, bool annual) const;
    void makeWindows();
    // When windows of another container serve some of the set's statements (two statement types
    // that share them), reads the others first, each in a window of its own that goes again: a
    // table that cannot be read then raises before those windows, and what was typed into them,
    // are replaced.
    void tryStatementsWithoutWindows();
    // `act` done by a window of the statement's own, made for it and gone again; true for a
    // statement without a window.
    bool inOwnWindow(const statements::StatementSpec& s, const std::function<bool(tBaseForm&)>& act);
    // `lay` done by the statement's window, or, before the container made its windows, by a window
    // of the statement's own that goes again; true for a statement without one.
    bool layTemplates(const statements::StatementSpec& s, const std::function<bool(tBaseForm&)>& lay);
    // Runs `each` on the operation's statements in its order; the joined result.
    bool run(const statements::OperationSpec& op, const std::function<bool(const statements::StatementSpec&)>& each);
    // A section window reporting to a sink of its own hands its faults to the container's.
    bool takeFaults(tBaseForm* w);

    const statements::StatementSetSpec& set_;
    QList<QPointer<tBaseForm>> made_; // the statement windows this container made
};

} // namespace vz
