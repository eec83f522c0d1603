#pragma once
// The one catalogue of the general statements' lines: for every statement of both sets its
// columns and its lines in the order of the printed form, each line with its code, caption and
// the cells it has. The entry windows, the field lists, the checks' look-ups, the page layouts and
// the prints are all made from it; nothing else lists the lines.

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::finzvit {

// The statements of a set, each read from its own one-row table (the consolidated equity
// statement from two).
enum class Sheet { Assets, Liabilities, Results, DirectCashFlow, IndirectCashFlow, Equity };

// The main table of a statement ("Bp73_a", "Bp73k_a", ..., "Vk73k" for both consolidated equity
// tables).
QString tableName(Sheet sheet, bool consolidated);
// The field of a line's column as the checks count columns: the balance's transition column is 5
// (stored as _00); every other column is its suffix ("BP1000_04", "VK4300_10").
QString fieldName(Sheet sheet, int line, int column);

// The value field of a line by its stored column suffix (0, 3, 4 ... 12): "BP1000_00".
QString valueField(Sheet sheet, int line, int suffix);

// One column of a statement as the printed form heads it.
struct StatementColumn {
    int suffix = 0; // the stored suffix: 3 for "_03", 0 for the balance's "_00"
    QString header; // the column's header text as printed
    QString group;  // the header printed above it across its neighbours; empty when none
};

// One line of a statement in printed order.
struct StatementLine {
    int code = 0;           // the four-digit line code; 0 for a heading line without code or cells
    QString caption;        // as printed; the paragraphs of one caption cell are separated by "\n"
    int indent = 0;         // blanks the printed caption begins with (of a caption of two
                            // paragraphs: the second one, the first never has any)
    bool bold = false;      // printed bold (headings and totals)
    bool groupBold = false; // of a caption of two paragraphs only the first (the group's name) bold
    bool heading = false;   // printed in header cells (shaded)
    bool deducted = false;  // its amounts print between parentheses: "( %s )"
    bool title = false;     // the heading of one of the statement's tables (the results' I to IV),
                            // printed as a centred paragraph over that table's column header
    bool inserted = false;  // a line only the consolidated statement has (1055, 1490, 2470-2485),
                            // printed through its layout's insertion line
    // The stored suffixes of the columns that have a cell, in the statement's column order; a
    // column the printed form marks "X" has none. Empty for a heading line.
    QList<int> cells;
    // The table of the set that holds the line's fields ("Vk73k2" for lines 4111-4116 of the
    // consolidated equity statement; otherwise the statement's table).
    QString table;

    // The letter printed in each column without a cell: "X" (Latin) or "Х" (Cyrillic), as the
    // printed form has it.
    struct Cross {
        int suffix = 0;
        QString letter;
    };
    QList<Cross> crosses;

    bool hasCell(int suffix) const { return cells.contains(suffix); }
    // The caption with its indent in front of its last paragraph, as the page prints it.
    QString indentedCaption() const;
    // The letter printed in the column of `suffix`; empty where the line has a cell or no cells.
    QString crossAt(int suffix) const;
};

// One statement of one set: the balance is two, assets and liabilities.
struct StatementForm {
    Sheet sheet = Sheet::Assets;
    bool consolidated = false;
    QString prefix;                 // "BP", "FP", "RK", "VK"
    QStringList tables;             // the tables it is stored in: the main one first
    QString captionHeader;          // the header of the caption column: "Актив", "Пасив", "Стаття"
    QList<StatementColumn> columns; // in printed order (the balance: _03, _04, and _00 last)
    QList<StatementLine> lines;     // in printed order, headings included
};

// The statement of a set; a reference into the static catalogue.
const StatementForm& statementForm(Sheet sheet, bool consolidated);

// The line of `code` in the statement; null when it has none.
const StatementLine* findLine(const StatementForm& form, int code);

// Every value field of the statement in printed order (line by line, column by column) with the
// table it lies in.
struct ValueFieldRef {
    QString table;
    QString field;
    int code = 0;
    int suffix = 0;
};
QList<ValueFieldRef> valueFields(Sheet sheet, bool consolidated);

} // namespace vz::finzvit
