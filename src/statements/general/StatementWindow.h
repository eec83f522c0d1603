#pragma once
// One generic statement entry window: laid out from its declaration and the line catalogue, every
// cell bound to its field of a statement dataset of dmFinzvit73, with the template copy and the
// carry-over from an earlier report that every entry window has.

#include "print/statements/StatementLines.h"

#include "framework/sections/FormBuilder.h"
#include "framework/data/tBaseForm.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;

namespace vz::data {
class DataSet;
}

namespace vz::finzvit {

// A column moved from an earlier report into the new one: the earlier field <prefix><line>_<from>
// into the new field <prefix><line>_<to> (a field either side lacks is skipped).
struct ColumnMove {
    int from = 0; // stored suffix; -1 with `to` -1: each column of the statement into itself
    int to = 0;
    int fromLine = 0;            // 0: each line's own value; else this line's value goes to every line of `lines`
    QList<int> lines{};          // the lines moved; empty: every line of the statement
    QList<int> except{};         // lines never moved
    bool transitionOnly = false; // only when the balance carries a transition date (DATE_00)
};

// What a statement carries over from an earlier report of the same issuer.
struct CarryRules {
    QList<ColumnMove> annual{};
    QList<ColumnMove> quarterly{}; // in the second to fourth quarter
    bool firstQuarter = false;     // `quarterly` holds in the first quarter too
};

// One entry window as data.
struct StatementWindowSpec {
    QString className{}; // also the window's object name: "TfQBp73"
    QString caption{};
    QString formNumber{}; // "1", "1-к"
    QString formCode{};   // "1801001"
    bool consolidated = false;
    // The statements the window shows: the balance its two sides on the pages "Актив" and
    // "Пасив", every other window one.
    QList<Sheet> sheets{};
    // The window's files, in the order they are copied from the templates.
    QStringList files{};
    CarryRules carry{};
    QString okButton = QStringLiteral("Button1"); // "btn1" on the cash-flow and equity windows
};

class StatementWindow : public tBaseForm {
    Q_OBJECT
public:
    // The declaration must outlive the window (declarations are static data).
    explicit StatementWindow(const StatementWindowSpec& spec, QWidget* parent = nullptr);
    ~StatementWindow() override;

    const StatementWindowSpec& spec() const { return spec_; }
    bool isBalance() const;

    // The window's files from SourceDir to TargetDir; an existing target is replaced only with
    // Overwrite 1. A missing source is skipped. True.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // The statement emptied (its files laid afresh from the templates) and filled from the earlier
    // report's table as its carry rules say; the names, and on the balance its codes block, always
    // move. An earlier table that is missing or has no row leaves the statement empty; one that
    // cannot be read raises PlatformError. 1.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;

    // Window handlers.
    void FormShow();
    void Button1Click();       // the "Ok" of every window: the balance copies the names first
    void dbcbeFill_00Change(); // the balance's transition-column switch, as the user sets it
    form::FormView* view() const { return view_; }

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

private:
    data::DataSet& dataSetOf(const QString& table) const;
    // The window's statement tables that a carry-over empties (Vk73k2 keeps its rows).
    QStringList mainTables() const;
    QWidget* linesTable(form::FormBuilder& builder, const StatementForm& form, QWidget* parent);
    // Enables the transition column's boxes when FILL_00 says "1"; `clear` also empties their
    // fields when it does not.
    void showTransitionColumn(bool clear);
    void copyNamesToStatements();
    void carryTable(const StatementForm& form, data::DataSet& earlier, data::DataSet& current, bool annual);

    const StatementWindowSpec& spec_;
    form::FormView* view_ = nullptr;
    QList<QPointer<QWidget>> transitionBoxes_;
};

} // namespace vz::finzvit
