#pragma once
// A report section as one declared record: everything the contents building, the save, the XML,
// the printout, the check and the carry-over need to know of it. The generic section
// (framework/sections/Section.h) does the work from the record; a section's own class adds only its own
// rules.

#include "framework/sections/FieldUse.h"
#include "framework/sections/FormBuilder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <climits>
#include <optional>
#include <utility>

namespace vz {
struct ReportContext;
}

namespace vz::section {

enum class Report { Quarterly, Annual };

// How an earlier report's data come over (the result ticks or unticks the item).
enum class CarryOver {
    None,     // only the datasets are opened; nothing comes over, the item ends unticked
    FileCopy, // the earlier report's table files replace the table's
    RowCopy,  // the first of the table's carry-over names found gives its rows, with the new key
};

// One table of a section.
struct TableSpec {
    QString table;              // "Ker_ip": the table name, also of its files
    QString dataSet{};          // component name; empty: "adods" + table
    QString folder = QStringLiteral("Quarter"); // template folder under db/
    bool memo = true;           // it has a .dbt beside the .dbf
    QStringList carryFrom{};    // row copy: names tried in order in the earlier folder; empty: table
    QStringList carrySkip{};    // row copy: fields an earlier report never gives (any letter case)
    QString upgradeProbe{};     // a field whose absence makes the table be upgraded from its template
    bool upgradeWhenPresent = false; // the probe names a field of the older shape: having it upgrades
    QStringList upgradeSkip{};       // fields of the older shape the upgrade leaves behind (any letter case)
    QString upgradeAside{};          // the name an upgrade sets the older files aside under; empty: "_" + table
    // Years whose templates lie elsewhere: the first pair whose year is <= the report year wins.
    QList<std::pair<int, QString>> folderFrom{};
    // A detail table of a form, its rows edited one at a time beside it: every row is checked.
    bool detail = false;
    // A table of one row (a form's totals): checked once, on its current row, and an empty table
    // as an empty row.
    bool oneRow = false;
    // Laid, read, carried over and rebuilt, but never written by the save nor put into Report.xml:
    // the save leaves its empty template.
    bool unwritten = false;
    // The template's file stem where a report before 2010 made without the new format forced lays
    // its table ("Vyp_is102" laid as "Vyp_is"); empty: the table's own.
    QString olderTemplate{};
    // Row copy: each (earlier field, field it fills); with any, only these come over (a period's
    // end values become the next period's start).
    QList<std::pair<QString, QString>> carryMoves{};
    // Row copy: false: its rows belong to one year; a carry-over that brings the section's other
    // tables empties it.
    bool carried = true;

    QString dataSetName() const;     // dataSet, or "adods" + table
    QStringList files() const;       // "<table>.dbf" and, with a memo, "<table>.dbt"
    QString folderFor(int year) const;
    QStringList carryNames() const;  // carryFrom, or the table's own name
    QString asideName() const;       // upgradeAside, or "_" + table
};

struct PrintRow; // framework/sections/LayoutValues.h
// A computed value from the row it prints: a text (escaped for RTF as a text is), or RTF of its own.
using ValueFn = QString (*)(const PrintRow& row);

struct PrintField {
    QString field{};
    ValueKind kind = ValueKind::Text;
    QString classifier{};  // Classifier: the reference table (kd stored, nu printed)
    QList<std::pair<QString, QString>> choices{}; // Choice: stored value -> printed text; else `noChoice`
    QString pattern{}; // Number: printed as text by this mask ("#,##0") for a %s, not as a double;
                       // RowNumber: the mask of the row's number
    QString text{};    // Fixed: the text printed as it stands (the program's RTF)
    QStringList parts{};  // Joined: the fields joined, each as the window shows it
    QString separator{};  // Joined: between two parts
    bool skipBlank = false;  // Joined: a part blank after trimming is left out with its separator
    ValueFn compute = nullptr;              // Computed, ComputedRtf
    QString noChoice = QStringLiteral(" "); // Choice: what a value without a text prints
    QList<OlderClassifier> olderClassifiers{}; // Classifier: those of the reports before 2010

    // The classifier naming the codes of a report of the year, made in this run with the new
    // format forced or not.
    QString classifierFor(int year, bool forced) const;
};

using LayoutFn = void (*)(QStringList&);
using YearLayoutFn = void (*)(QStringList&, int year); // a layout whose wording follows the report year

// Contents items whose printouts make one part of the report, often a landscape section: the
// first member's head opens it; a later member puts the group's opening before its printout when
// no earlier member is ticked, and a member that closes the part ends with its closing when no
// later member is ticked. The contents heading over the members is the group's as well.
struct PrintGroup {
    QString caption{};     // the contents heading over the members; empty: the contents has none
    QString itemCode{};    // the heading's row in the contents element
    QString opening{};     // the section start and the headings a later member opens the group with
    QStringList members{}; // their item codes, in contents order
    // The larger group this one lies in (a chapter of a part): a member none of whose earlier
    // members of the larger group is ticked opens that one first.
    const PrintGroup* within = nullptr;
};

// How the lines that open a printout meet it.
enum class FrameJoin {
    Lines,  // each a line of its own before the printout
    Line,   // together one line before the printout
    Prefix, // together before the printout's first line (a line of their own when it has none)
};

// What frames a section's printout: its group's opening and closing, and its own lines about them
// (a page of its own, a sub-heading its head lacks).
struct PrintFrame {
    const PrintGroup* group = nullptr; // found by the section's item code among its members
    QStringList before{};              // its own lines before the group's opening
    QStringList lead{};                // its own lines after it
    FrameJoin join = FrameJoin::Lines;
    bool spaced = false; // a blank after the group's opening
    QStringList after{}; // its own lines after the printout, before the closing
    QString closing{};   // the line that ends the group when no later member is ticked (always
                         // without a group)
};

struct PrintSpec {
    LayoutFn text = nullptr; // a text section: one layout filled once from the first row
    LayoutFn head = nullptr; // a grid section: its head, then one row layout per row (a form:
                             // the head, then the row layout of its first row when it has one)
    LayoutFn row = nullptr;
    YearLayoutFn yearRow = nullptr; // a grid's row layout given the report year, where `row` is empty
    QList<PrintField> fields{}; // in placeholder order; their count is the layout's
    int table = 0;              // the table whose rows a grid prints
    YearLayoutFn yearHead = nullptr; // a grid's head given the report year, in place of `head`
    bool headWhenEmpty = true;       // false: a table without rows prints nothing, not even its head
                                     // (nor a text section its layout)
    // A form whose every row prints by the row layout, not only its first. A row layout that is
    // a whole page by itself needs no head.
    bool everyRow = false;
    // A grid table without rows prints its row layout once, every value empty.
    bool blankRowWhenEmpty = false;
    // A table without rows prints (its text, or its row layout once) as a row of nothing: numbers
    // 0, texts and dates empty.
    bool zeroRowWhenEmpty = false;
    QString closing{}; // the line the printout ends with, after its rows and further tables
    PrintFrame frame{}; // about all of it
    YearLayoutFn yearText = nullptr; // a text section's layout given the report year, in place of `text`
    // The frame of the reports before the 2010 edition, where it differs (a section both editions'
    // contents hold, in the older edition's part); an empty frame there adds nothing.
    std::optional<PrintFrame> olderFrame{};
};

struct CheckRule {
    QString field;
    QString label{};
    Rule rule = Rule::Required;
    QString text{}; // the finding, where it is not the standard one
    int table = 0;  // the section's table the field lies in
    // The rule holds only on rows whose `whenField` shows `whenValue` (as its text); empty: every row.
    QString whenField{};
    QString whenValue{};
    // The rule holds on no row whose field `unlessZero` is given as 0 (nothing to describe then).
    QString unlessZero{};
    // The rule holds only on the rows this test passes (on the row the dataset stands on); null: every row.
    bool (*whenRow)(data::DataSet& ds) = nullptr;
    QStringList terms{}; // Sum: the fields whose sum the field must equal
    QString whenFilled{}; // the rule holds only on rows that give this field a text; empty: every row
    // Reports up to this year name the field by `olderLabel`.
    int olderLabelUpTo = 0;
    QString olderLabel{};
    QDate notBefore{}; // NotBefore: the earliest date that passes
    // The rule holds only in the reports this test passes; null: in every report.
    bool (*whenReport)(const ReportContext& report) = nullptr;
    // The finding is shown in a warning box of its own, not in the list, and fails the section all the same.
    bool inBox = false;

    const QString& labelFor(int year) const
    {
        return !olderLabel.isEmpty() && year <= olderLabelUpTo ? olderLabel : label;
    }
};

// A total that must equal a sum, to a thousandth: otherwise the finding is `text` followed by
// the sum ("  (12.5)."). The total is a field of the first table's one row; the sum is of
// `terms` on that row, or of `field` over every row of `table`.
struct SumRule {
    QString total{};
    QString text{};
    QStringList terms{};
    int table = 0;
    QString field{};
    bool whenPositive = false; // only when the total or the sum is above 0
};

struct CheckSpec {
    bool none = false;             // the section checks nothing: it writes no block and passes
    QString header{};              // the block's first line; empty: the caption
    bool leadingEmptyLine = true;
    bool emptyTable = false;       // a table without rows: "   Таблиця не заповнена"
    QString emptyText{};           // that finding in the section's own words, where it has them
    // The tables whose rows together make the section's list: found empty only when every one of
    // them is; empty: the first table alone.
    QList<int> emptyTogether{};
    QList<CheckRule> rules{};      // per row for a grid; on the one row (or none) of a form
    // The finding of a further table i (from 1) without rows, before its rows' findings; empty: none.
    QStringList emptyTexts{};
    // A line written before the findings of table i, unindented, whether or not it has any.
    QStringList tableHeaders{};
    QString olderHeader{};   // the block's first line in reports before 2010; empty: `header`
    bool currentRow = false; // a form checked on the row it shows, not on its first
    QList<int> tableOrder{}; // the tables checked in this order (indices into `tables`); empty: table order
    QList<SumRule> sums{};   // each after the rows of its table
};

struct SectionSpec {
    QString className;       // "TfQKer_ip"
    Report report = Report::Quarterly;
    int slot = -1;           // its line in the contents; -1: none
    int fromYear = 0;        // the report years it serves: fromYear <= year < beforeYear
    int beforeYear = INT_MAX;
    QString caption;         // the window title and contents line
    QString olderCaption{};  // the window title in reports before 2010; empty: `caption`
    QString flag{};          // the contents flag field ("INF_20"); empty: none
    QString itemCode{};      // the contents element's item code ("KER_IP")
    int helpTopic = 0;
    QList<TableSpec> tables{};
    CarryOver carry = CarryOver::FileCopy;
    // Row copy: the item comes over only when every table the earlier folder holds had rows
    // (a table it lacks does not count); otherwise when any of them had.
    bool carryEveryTable = false;
    // Row copy: a table the earlier folder holds is emptied before its rows come, so one it holds
    // empty ends empty; a table it lacks keeps the report's rows.
    bool carryReplaces = false;
    // The item comes over in every case, also when the earlier folder gave nothing (the report's
    // rows then stay); otherwise when a table holds rows afterwards (file copy) or the earlier
    // folder gave rows (row copy).
    bool carryAlways = false;
    // The rows are keyed by the issuer and the year in every report kind (the quarter is not
    // stored): the save takes the annual writer in quarterly reports too.
    bool annualKey = false;
    bool grid = false;       // rows of a grid rather than the one row of a form
    form::FormSpec window{}; // caption and help topic are taken from the record
    QString xmlElement{};    // empty: "z:DTS" + each table in capitals
    QList<int> xmlOrder{};   // the tables' elements in this order (indices into `tables`); empty: table order
    QStringList xmlSkip{};   // fields never written to Report.xml (any letter case)
    // Personal numbers whose names escape the RNOKPP/UNZR test: left out of the report's twin
    // without personal numbers as those are (any letter case).
    QStringList personal{};
    CheckSpec check{};
    PrintSpec print{};
    QList<PrintSpec> morePrints{}; // further tables printed after `print`, each by its own layouts
    bool landscape = false;        // printed on landscape pages
    bool builtIn = true;     // false: a stand-in keeps the section's tables and elements
    // Empty elements written after the tables' (those of another window serving the same items).
    QStringList xmlEmptyAfter{};

    bool serves(int year) const { return fromYear <= year && year < beforeYear; }
    // Every table file of the section, in table order.
    QStringList files() const;
};

// The template folder of the annual report's tables from 2010, under db/.
inline const QString AnnualTemplates = QStringLiteral("Annual/854");

// A record of the annual report from 2010 made a standard annual section: it serves the annual
// report from 2010 on (unless it names another first year), its tables' templates lie in
// "Annual/854" (a table that names a folder of its own keeps it), its rows are keyed by the
// issuer and the year and come over row by row from last year's folder (a record without
// carry-over keeps none), a first table without rows prints nothing, not even its head, and its
// check block follows the list's line before it with no empty line and finds a table without rows
// ("   Таблиця не заповнена"). A section whose rules differ sets the field after the call.
SectionSpec annualSection(SectionSpec spec);

// The record with what its window's controls declare of their fields (form::FieldUse): each
// checked field's rule at its place among the check's rules, named by the control's caption unless
// it gives another, and each printed field at its place among the print fields of its table. The
// rules and print fields the record lists itself fill the places left, in order.
SectionSpec declared(SectionSpec spec);

// The window's controls as a report of the year shows them, made in this run with the new format
// forced or not: each column under the title of its year and offering the rows of the classifier
// that serves the report where its use lists an older one; a column of the older classifiers alone
// left out where they do not serve it.
void forReport(QList<form::Control>& controls, int year, bool forced);

} // namespace vz::section
