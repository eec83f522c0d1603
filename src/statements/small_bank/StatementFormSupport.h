#pragma once
// What the entry windows of the small, micro and bank statements share: their one-row tables read
// as numbers and texts, the template copies that must not fail, and the earlier report a
// carry-over reads.

#include <QString>
#include <QStringList>

namespace vz::data {
class DataSet;
class DbfConnection;
} // namespace vz::data

namespace vz::smallbank {

// Whether the folder holds the table's .dbf, in any letter case.
bool HasTable(const QString& folder, const QString& table);
data::DataSet& Opened(data::DataSet& ds);
// The first row's value of the field: as a number (0 without the row, the field or a value), and
// as text (a date as the short date, trimmed; empty without one).
double FirstNumber(data::DataSet& ds, const QString& field);
QString FirstText(data::DataSet* ds, const QString& field);
// The same text as it is stored, blanks kept: what the printouts give of signers and notes.
QString StoredText(data::DataSet* ds, const QString& field);
// The folder a statement's template file is taken from: the one given where it holds the file, else,
// in an annual report, the current edition's, which holds the statements of both editions (the
// older edition's folder holds none of the small, micro and bank statements).
QString StatementTemplateFolder(const QString& given, const QString& file, bool annual);
// The files from SourceDir (each from its StatementTemplateFolder) to Target; with Overwrite a copy
// that fails raises PlatformError naming every file not copied.
void CopyStatementFiles(const QStringList& files, const QString& SourceDir, const QString& Target, bool Overwrite,
                        bool annual);
// The heading of a statements container's window: "Річна фінансова звітність" in an annual
// report, else "Проміжна фінансова звітність". (Its title stays the contents line's, which the
// quarterly contents lists.)
QString StatementSetHeading(bool annual);

// The connection of the report kind to the earlier report, pointed at OldDir.
data::DbfConnection& EarlierReport(bool annual, const QString& OldDir);

} // namespace vz::smallbank
