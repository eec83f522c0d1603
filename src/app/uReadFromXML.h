#pragma once
// The rebuild of the open report folder's tables from its Report.xml, over every report kind.

#include <QString>
#include <QStringList>
#include <exception>

namespace vz {
class ContentsForm;
class tBaseForm;
} // namespace vz

namespace vz::app {

// True for the keys of the statements wrappers (z:Fin, z:Fin-general, z:Fin-small,
// z:Fin-smallsimple, z:Fin-bank), whose child elements go to the statements reader.
bool IsStatementsWrapper(const QString& key);

// TfMain.ReadFromXML: refills the tables of Selection::WorkDir from the folder's Report.xml, as
// the report kind (Selection::reportType) reads them. Every table that has an element and a file
// in the folder holds what its element gives; the title and the older contents table are left
// alone; other tables keep their rows. True when the tables went in, or when there was nothing
// to read (no Report.xml, a report kind without readers); a file that cannot be parsed throws
// PlatformError. An element whose table key is not one plain file name is skipped, and the user
// is warned of it once after the walk.
//
// All or nothing: a Report.xml of another schema than the report kind's, or of another issuer
// than the key's, is refused with its warning before anything is read; the tables are read into
// copies (StagedFolder) and replace the folder's only when every element went in. A value that a
// table refuses leaves the folder as it was and shows one error naming the file and the element.
// False after either refusal; the user has been told.
//
// The reader is the program's title window (created when the program has none) keyed from the
// contents window being built: the quarterly fQZmist(), the consolidated one, or for an annual
// report the annual contents window of its edition; from the main window's choices when that has
// no key.
// The quarterly contents element of a report from 2010 goes to fQZmist(), after the tables. The
// guarantor element goes to the quarterly guarantor section of the contents, or for an annual
// report to fAGarfin(), given the folder of the copies; while that section is not built yet, the
// generic reader refills the guarantor table.
bool ReadFromXML();

// The rebuild of the contents window's report folder (Selection::WorkDir) from its Report.xml as
// its record says (ContentsForm::RebuildFromReportXml), the tables read by the program's title
// window. As ReadFromXML.
bool RebuildContents(ContentsForm& window);

// The annual guarantors' section keyed (edrpou, year), made when the program has none (fAGarfin()).
tBaseForm& AnnualGuarantor(const QString& edrpou, int year);

// Thrown by the contents builders when the rebuild they asked for was refused: the user has been
// told, and the open routine stops and takes back what it laid.
class RebuildRefused final : public std::exception {
public:
    const char* what() const noexcept override { return "rebuild refused"; }
};

// Reads one table of Folder from the folder's Report.xml through the program's title window, keyed
// (edrpou, year, quarter) first; quarter 0 reads the annual attribute names. As
// TfQTitlist::ReadFromXMLTable: false when the folder lacks the table or the element has no rows.
bool ReadTableFromReportXml(const QString& table, const QString& folder, const QString& edrpou, int year,
                            int quarter);

// The annual guarantor section, which the rebuild creates when an annual report needs it; owned
// by the main window, or without one freed when the application quits. Null until then.
tBaseForm* fAGarfin();

// The warning after a rebuild that skipped elements naming no table of the folder.
QString SkippedElementsText(const QStringList& elementNames);

} // namespace vz::app
