#pragma once
// The bank statements as data: for each entry window its tables and, where it is built, its lines
// in window and print order (an additional-items line with its description memo), the titles, the
// older edition's tables with the fields each line is taken from, the check's memo rules and the
// layout. A statement declared with its tables alone is kept: read, saved, written to Report.xml
// and carried through unchanged, with no window, print or check of its own yet.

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
    QString heading{};       // a section heading shown above the line
    OlderSource annual{};    // from the older annual table
    OlderSource quarterly{}; // from the older interim table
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
    // The older edition's tables of the annual and the interim report.
    QString olderAnnual{};
    QString olderQuarterly{};
    using LayoutFn = void (*)(QStringList&);
    LayoutFn layout = nullptr;

    bool built() const { return !lines.isEmpty(); }
    QString field(int code, int column) const; // "BB1000_03"
};

// The hint of every additional-items memo.
QString AdditionalItemsHint();

// The bank statements by class; every one the bank container can make.
const BankFormSpec& ISBB();
const BankFormSpec* bankForm(const QString& className);

} // namespace vz::smallbank
