#pragma once
// The bank statements as data: for each entry window its tables and, where it is built, its lines
// in window and print order (an additional-items line with its description memo), the titles, the
// older edition's tables with the fields each line is taken from, the lines whose values make the
// statement hold data, the check's memo rules and the layout. A statement declared with its tables
// alone is kept: read, saved, written to Report.xml and carried through unchanged, with no window,
// print or check of its own yet. The notes are a window of their own over their two tables.

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::smallbank {

// Where a line's value comes from in an older table: the field `base` + the column digit, and a
// second field added to it; an empty base: the line has no source there.
struct OlderSource {
    QString base{};
    QString second{};
};

struct BankLine {
    int code = 0;
    QString caption{}; // as the window shows it
    bool bold = false;
    QString memo{};          // an additional-items line: its description memo ("BB1990")
    QString memoCaption{};   // the memo's caption on the window and in the check's finding
    QStringList heading{};   // the headings shown above the line
    OlderSource annual{};    // from the older annual table (the balance; the others declare maps)
    OlderSource quarterly{}; // from the older interim table
    int decimals = 0;        // printed decimals (the per-share lines: 5)
};

// One pair of an older table's map: the older field with "#" standing for its column digit, and the
// line it fills; an added pair adds its value to the line's. Pairs apply in order, each only when
// both fields exist, so a later pair for the same line overwrites an earlier one.
struct OlderPair {
    QString field{};
    int code = 0;
    bool added = false;
};

struct OlderTable {
    QString table{};
    QList<OlderPair> map{};
};

struct BankFormSpec {
    QString className{}; // also the window's object name: "TfISBB"
    QString caption{};
    QStringList tables{}; // the main table first: "ISBB"
    QStringList files{};  // as the templates spell them: "Isbb.dbf", "Isbb.dbt"
    QString mergedXml{};  // the tables' one row under "z:DTS" + this; empty: each table's own element
    bool balance = false;
    QString prefix{}; // "BB"
    QList<BankLine> lines{};
    // Titles: annual, annual consolidated, interim, interim consolidated.
    QString titles[4]{};
    // The window's header label, annual and interim; empty: the titles'.
    QString headers[2]{};
    QStringList columnHeads{}; // the window's column heads; empty: the usual four
    // The older edition's tables of the annual and the interim report: the first one found decides,
    // the others add to the same row where the folder has them.
    QList<OlderTable> olderAnnual{};
    QList<OlderTable> olderQuarterly{};
    int olderColumns[2]{3, 4};         // the older fields' column digits: reporting and previous period
    bool olderRead = true;             // an empty statement is filled from them; false: only carried over
    bool olderInterimOrdinary = false; // carried over from the older interim tables as an ordinary statement
    // The lines whose values (or the notes) make the statement hold data: only then is its row filed in
    // Report.xml and its approval date required. Empty: always.
    QList<int> dataLines{};
    using LayoutFn = void (*)(QStringList&);
    LayoutFn layout = nullptr;
    // A window of its own rather than lines of amounts (the notes).
    bool ownWindow = false;

    bool built() const { return !lines.isEmpty() || ownWindow; }
    QString field(int code, int column) const; // "BB1000_03"
};

// The hint of every additional-items memo.
QString AdditionalItemsHint();

// The statements other than the balance, each declared in its own unit.
BankFormSpec makeISFB();
BankFormSpec makeISPZ();
BankFormSpec makeISSD();
BankFormSpec makeISRD();
BankFormSpec makeISRI();

// The bank statements by class; every one the bank container can make.
const BankFormSpec& ISBB();
const BankFormSpec* bankForm(const QString& className);

} // namespace vz::smallbank
