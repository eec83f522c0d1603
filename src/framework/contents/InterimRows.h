#pragma once
// "Завантажити з проміжної" of a section: the rows of one table of an interim report's
// Report.xml, chosen by the user, appended to the section's rows (its cache only: the next save
// writes them). Loading the same file twice gives its rows twice.

#include <QString>

class QWidget;

namespace vz {

class tBaseForm;
namespace data {
class DataSet;
}

// Appends the rows of the table's element of `file`, keyed as `form` is. A file that cannot be
// read (not well-formed, declaring a document type), one of another schema than the interim
// report's or of another issuer, and one whose values a field refuses add nothing; the reason is
// shown in a warning box over `parent`. True when rows were added.
bool AppendInterimRows(tBaseForm& form, const QString& file, const QString& table, data::DataSet& ds,
                       QWidget* parent);

// The command: the file chosen in the report file dialog, then AppendInterimRows.
void AppendInterimRowsChosen(tBaseForm& form, const QString& table, data::DataSet& ds, QWidget* parent);

} // namespace vz
