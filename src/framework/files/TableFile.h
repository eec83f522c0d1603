#pragma once
// One template table file: the template folder it comes from and its file name.

#include <QList>
#include <QString>

namespace vz {

// One table file of a section: its template folder ("Quarter", "Quarter/854") and its file name.
struct TableFile {
    QString folder;
    QString file;
    bool operator==(const TableFile&) const = default;
};

// The files named in `names` (separated by blanks), all of the template folder `folder`.
QList<TableFile> TableFilesIn(const QString& folder, const QString& names);

} // namespace vz
