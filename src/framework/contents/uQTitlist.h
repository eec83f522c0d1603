#pragma once
// The program's reader of report tables from Report.xml: it refills the tables of a report folder
// from their elements, undoing the names and value forms that the XML writers use.

#include "framework/sections/XmlTables.h"
#include "framework/data/tBaseForm.h"
#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>

namespace vz {

// The window is never shown: program start keeps one instance as the reader that every report
// kind uses. The caller gives it the key of the open report first (quarter 0 for an annual one);
// the quarter chooses between the quarterly and the annual attribute names.
//
// Both readers work only while the open report is quarterly or annual (Selection::reportType);
// under any other kind they read nothing and answer false. They fill only tables whose .dbf lies
// in the folder, and write a table in one step: a value that its field refuses throws
// PlatformError and leaves the table as it was. A Report.xml that cannot be read or parsed, and a
// table name that is not one plain file name, throw PlatformError too.
class TfQTitlist final : public tBaseForm {
    Q_OBJECT
public:
    explicit TfQTitlist(QWidget* parent = nullptr);
    ~TfQTitlist() override;

    // Reads the element "z:DTS" + TableName in capitals ("z:extparts" for "extparts") of Folder's
    // Report.xml into Folder's table of that name (after the table-name map): the table is emptied
    // and gets one row per z:row. False, the table untouched, when the folder lacks the table or
    // the element is absent or has no rows; false also when a row without attributes ends the
    // element, the rows before it written.
    bool ReadFromXMLTable(const QString& TableName, const QString& Folder) override;
    // The same from Folder's Report.xml loaded already (the rebuild reads one document throughout).
    bool ReadFromXMLTable(const xml::Document& Doc, const QString& TableName, const QString& Folder) override;

    // Reads "z:DTS" + ElementName in capitals, found under the statements wrapper WrapperName
    // ("z:Fin-general") of the document element, into Folder's table TableName. Each table takes
    // the attributes that are its fields, so one element can feed two tables, one call each.
    bool ReadFzFromXMLTable(const QString& ElementName, const QString& TableName, const QString& WrapperName,
                            const QString& Folder);
    bool ReadFzFromXMLTable(const xml::Document& Doc, const QString& ElementName, const QString& TableName,
                            const QString& WrapperName, const QString& Folder);
};

// The names the reader maps back, read from DiskNames.
namespace xmlreadnames {

// The table file that an element's table name fills (the writers' renames read back, compared in
// any case); the name itself when none is stated.
QString MapTableName(const QString& name);
// The field that an attribute of `table` (an XML table or its table file, in any case) is written
// into under the key's quarter `ZvitKv`; the attribute's name in capitals when none is stated.
QString MapAttributeName(const QString& table, int ZvitKv, const QString& attribute);

// Text as the readers store it: "і", "І", "ґ", "Ґ" as "i", "I", "г", "Г" and angle quotes as
// double quotes; the statements reader (`statements`) changes only "і" and "І".
QString CleanText(const QString& text, bool statements = false);

// The table key of an element of Report.xml: its name with every "z:DTS" removed, in capitals;
// "extparts" for the attached documents (z:extparts in any case).
QString XmlTableKey(const QString& elementName);

// The tables that a child element of a statements wrapper fills, in the order they are read: a
// balance sheet fills its assets and its liabilities table; any other key fills its own table.
QStringList StatementTables(const QString& childKey);

// The quarter that STD ("2014-07-01T00:00:00") starts: 1 to 4; 0 when it starts none.
int QuarterOfStd(const QString& std);

} // namespace xmlreadnames

} // namespace vz
