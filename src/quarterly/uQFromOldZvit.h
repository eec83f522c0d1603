#pragma once
// "Завантажити звіт попереднього періоду": fills the open quarterly report from the issuer's report
// of the previous quarter, kept as tables or only as its Report.xml.

#include "framework/contents/ContentsSpec.h"

#include <QString>

namespace vz {

class TfQZmist;
class TfQZmist854Cons;

struct QuarterPeriod {
    int year = 0;
    int quarter = 0;
    bool operator==(const QuarterPeriod&) const = default;
};

class QFromOldZvit final {
public:
    QFromOldZvit() = delete;

    // Quarter 1 of Y follows quarter 4 of Y - 1; any other quarter follows the one before it.
    static QuarterPeriod EarlierQuarter(int year, int quarter);

    // The folder the reference register keeps for the issuer's quarterly report of that period,
    // the ordinary or the consolidated one; empty when the register has none.
    static QString RegisteredFolder(const QString& edrpou, int year, int quarter, bool consolidated = false);

    // What the quarterly (or the consolidated) report adds to the generic carry-over: the folder
    // the register keeps for the earlier quarter proposed; the earlier folder's title table (or its
    // Report.xml, converted in a folder of the run's own in the program's temporary folder, removed
    // afterwards) and contents table required, another issuer's report taken only when the user
    // says so (asked once); the earlier note and the title's tick carried first.
    static contents::EarlierReport Earlier(bool consolidated);

    // The carry-over command of the contents window.
    static void bFromOldZvitClick(TfQZmist& window);
    // The same for the consolidated report: the earlier consolidated report of the register is
    // proposed, its folder needs only its title table (or Report.xml), both entries load what it
    // holds and nothing is ticked.
    static void bFromOldZvitConsClick(TfQZmist854Cons& window);

    // Fills the tables already laid in `folder` from the folder's Report.xml; a table whose file
    // is not there is skipped, and so is an element whose name is no table name (the user is
    // warned of those once); the statements of every edition's wrapper go into their tables. All
    // or nothing: a file of another schema than the open report's (the consolidated one when
    // dmQuarter is consolidated) or of another issuer than `fileIssuer` (empty: `edrpou`; another
    // issuer's report the user took) is refused with its warning before anything is read; the
    // tables are read into copies and replace the folder's only when every element went in, else
    // one error names the file and the element and the folder stays as it was. The rows are keyed by `edrpou` and the period
    // that the document's STD starts. False when the file is missing or refused (the user told).
    // Where the folder holds a copy of the user's file, the error names `shownFile` instead, and
    // the element with the line of `window` whose section keeps its table.
    static bool LoadOldQZvitFromXML(const QString& folder, const QString& edrpou, const QString& fileIssuer = {},
                                    const QString& shownFile = {}, const ContentsForm* window = nullptr);
    // The same for the issuer of the open report (Selection::edrpou).
    static bool LoadOldQZvitFromXML(const QString& folder);

    // The contents windows run bFromOldZvitClick and bFromOldZvitConsClick from now on.
    static void install();
};

} // namespace vz
