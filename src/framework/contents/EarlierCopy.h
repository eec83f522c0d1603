#pragma once
// The copy an earlier report kept only as its Report.xml is rebuilt in for a carry-over: a folder of
// the run's own in the program's private temporary folder (never one of the user's), removed as the
// carry-over ends, however it ends.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vz {

// Whether the user takes the data of another issuer's report, whose code (named `codeName` in the
// question) is `code`.
bool OtherIssuerTaken(QWidget* window, const QString& code, const QString& codeName);

struct LaidEarlierCopy {
    QString folder;     // the copy
    QString fileIssuer; // the issuer code the Report.xml names, as it stands there
    QString file;       // the user's Report.xml, which messages name in place of the copy's
};

// The Report.xml of `chosen` laid in a fresh copy over the empty tables of `templates` (in turn, a
// later one's over an earlier one's), for its tables to be rebuilt there. The file's issuer is asked
// about first, when it is not `edrpou`; a malformed file throws before anything is written. None
// when the user stopped it or the copy could not be made (the user told).
std::optional<LaidEarlierCopy> LayEarlierCopy(QWidget* window, const QString& chosen, const QString& edrpou,
                                              const QStringList& templates, const QString& codeName);
// Once the copy is rebuilt: every table the file gave no row goes (with its memo file), as the
// folder of a saved report lacks the tables of the items it did not file, so that a carry-over
// takes such a table for one the earlier report does not hold and leaves the report's own. The
// title page's and the contents' tables stay, which the checks of an earlier report read.
void DropUnfilledTables(const QString& folder);
// Removes the copy, if there is one.
void DropEarlierCopy();

// Removes the copy as a carry-over is left.
class EarlierCopyScope {
public:
    EarlierCopyScope() = default;
    EarlierCopyScope(const EarlierCopyScope&) = delete;
    EarlierCopyScope& operator=(const EarlierCopyScope&) = delete;
    ~EarlierCopyScope() { DropEarlierCopy(); }
};

} // namespace vz
