#pragma once
// The statements of the small- and micro-enterprise sets as data: for each entry window its
// tables and lines in the order of the window and of the printout, the older table format and
// its line codes, the lines a carry-over copies, the control rules and the printout's layouts.
// The generic entry window (SmallStatementWindow) and the containers are made from it; nothing
// else lists the lines.

#include "framework/rules/StatementRules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::smallbank {

// One line of a statement; code 0 is a heading or a caption without boxes.
struct FormLine {
    int code = 0;
    QString caption{};
    int indent = 0;        // levels the caption stands in
    bool bold = false;     // headings, totals
    bool brackets = false; // an expense or deduction typed as a positive amount, shown between brackets
};

// One table of a statement with the lines it holds.
struct FormTable {
    QString table{};  // "Bm48_a": also its file name
    bool memo = true; // it has a .dbt beside the .dbf
    QString side{};   // the header of the caption column: "Актив", "Пасив", "Стаття"
    QList<FormLine> lines{};
    QStringList files() const;
};

// An older line code and the current one it goes to; `second`: an older line added to it.
struct OlderLine {
    int current = 0;
    int older = 0;
    int second = 0;
};

// A control rule, checked in column 3 and then in column 4: the stored line against the signed sum
// of the expression's lines ("1001 - 1002"); the message is worded for column 3.
struct SumRule {
    statements::Relation relation = statements::Relation::Equal;
    int line = 0;
    QString expression{};
    QString message{};
};

enum class FormKind { Balance, Results };

using LayoutFn = void (*)(QStringList&);

struct SmallFormSpec {
    QString className{};  // also the window's object name: "TfBm48"
    QString caption{};    // the window's caption
    QString title{};      // the form's title on the window
    QString formNumber{}; // "Форма № 1-м"
    QString formCode{};   // "Код за ДКУД     1801006"
    FormKind kind = FormKind::Balance;
    QString prefix{}; // of the amount fields: "BM", "FM"
    QList<FormTable> tables{};
    // The Report.xml element: one row of both tables under "z:DTS" + this name in capitals; empty:
    // each table's own element.
    QString mergedXml{};
    // The older table format: its tables (the first holds the header fields) and line codes.
    QStringList olderTables{};
    QList<OlderLine> older{};
    // The lines a carry-over copies, in this order; empty: every line of the tables.
    QList<int> carried{};
    QString checkHeader{};
    QList<SumRule> rules{};
    // Where the head and the chief accountant are kept, and whether this window edits them.
    QString signersTable{};
    bool editsSigners = true;
    // The printout: a balance its assets and its liabilities layout, the results one.
    QList<LayoutFn> layouts{};
    // The results' printed title for an annual and for an interim report.
    QString annualTitle{};
    QString interimTitle{};

    QStringList files() const;
    QList<int> lineCodes() const; // every line with a code, table by table
    // The table that holds the line; empty when none does.
    QString tableOf(int code) const;
    QString field(int code, int column) const; // "BM1000_03"
};

// The four statements in the order the containers make their windows.
const SmallFormSpec& Bm48();
const SmallFormSpec& Fm48();
const SmallFormSpec& Bms48();
const SmallFormSpec& Fms48();

// A term of a rule's expression: its sign and line.
struct RuleTerm {
    double sign = 1;
    int line = 0;
};
QList<RuleTerm> ParseRuleTerms(const QString& expression);

} // namespace vz::smallbank
