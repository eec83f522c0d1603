#pragma once
// The report XML of a section's tables: one element per dataset with its rows, and one table of a
// quarterly Report.xml read back into a dataset.

#include "framework/data/ErrorSink.h"
#include "framework/data/tBaseForm.h"
#include "platform/data/DataSet.h"
#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace vz {

// Set by the annual contents window while it writes the report's second file, the one without
// personal identification numbers: the writers then leave out fields naming RNOKPP or UNZR.
bool& NoRNOKPP();

// The table name the XML uses for a dataset: its component name without the "adods" prefix,
// with the renames of the report kind (`ZvitKv` 0 for an annual report) from DiskNames.
QString XmlTableName(const QString& componentName, int ZvitKv);
// "z:DTS" + the table in capitals; "z:extparts" for the attached documents.
QString XmlElementName(const QString& table);

// Appends the table element of `ds` to `parent`, with one z:row per dataset row when `WithRows`.
// Returns `parent`, so that a section chains its datasets and returns the same node.
xml::Element DataSetToXML(tBaseForm& form, data::DataSet& ds, xml::Element parent, bool WithRows);

// One z:row of the annual contents element: whether the dataset has rows (the save then claims what the file holds).
void WriteTocItemRow(xml::Element parent, data::DataSet& ds);
// The sub-tables' rows of the annual contents element under `root` made to say whether the file
// holds rows of their tables: a section files fewer rows than its dataset holds where its item is
// unticked, and the holding notices only those of the ticked items.
void TocItemRowsAsFiled(xml::Element root);

// The one-row element of a statement whose fields lie in two datasets (`second` may be null).
xml::Element MergedRowToXML(tBaseForm& form, const QString& table, data::DataSet& first,
                            data::DataSet* second, xml::Element parent, bool WithRows);

// Attribute text: characters 7, 17 and 21 become "-", a double quote and a blank; 31 is dropped.
QString TextToXmlAttr(const QString& text);

// Reads the rows of one table of a quarterly Report.xml into `ds` (its cache only). False when the
// file is missing, cannot be loaded or is refused (the last two told in `errors`, in the words the
// user is shown), or when the table has no rows there. A value its field refuses raises PlatformError.
bool ReadTableFromQuarterXMLFile(tBaseForm& form, const QString& file, const QString& table, bool ClearFirst,
                                 data::DataSet& ds, ErrorSink& errors);
bool ReadTableFromQuarterXML(tBaseForm& form, const xml::Document& doc, const QString& table, bool ClearFirst,
                             data::DataSet& ds, ErrorSink& errors);
// The same for a reader done with each row once it is read: its element is removed from `doc` as
// the row goes into `ds`, so that a large table is not held whole twice, in the document and in
// the dataset (rows read before a refusal are gone from `doc` then).
bool TakeTableFromQuarterXML(tBaseForm& form, xml::Document& doc, const QString& table, bool ClearFirst,
                             data::DataSet& ds, ErrorSink& errors);

// Whether `element` stands in the namespace that its document element binds "z" to (the schema
// ReportXmlRefusal checked): an element whose prefix a file binds elsewhere is not the report's.
bool InReportNamespace(const xml::Element& element);
// The first child of `parent` with this qualified name ("z:DTSOBLIG") in the report's namespace;
// null when none.
xml::Element ReportChild(const xml::Element& parent, const QString& qualifiedName);

// The warnings of a Report.xml that the readers refuse: one of another schema, one of another issuer.
QString WrongSchemaText();
QString OtherIssuerText();
// Why the rows of the Report.xml whose document element is `root` may not go into a report of the
// issuer `edrpou` written in the schema namespace `ns`: the warning to show (the schema is told
// first); nothing when they may. Both are compared exactly, as the file must carry them.
// `wrongSchema`: the warning of another schema, in the words of the report being loaded.
std::optional<QString> ReportXmlRefusal(const xml::Element& root, const QString& ns, const QString& edrpou,
                                        const QString& wrongSchema = WrongSchemaText());
// The one message of a Report.xml `file` that could not go into the report whole: the element
// that was refused and why; the report's tables are left as they were.
QString RefusedReportXmlText(const QString& file, const QString& element, const QString& reason);
// An element's name as the refusal names it: with the contents line of the section that keeps its
// table beside it, where it has one.
QString ElementInSection(const QString& element, const QString& section);
// Reads the Report.xml `file` into the tables of `folder` all or nothing: `read` is given the
// folder of the copies (StagedFolder) and keeps in `element` the name of the element it reads;
// the copies replace the folder's tables when it returns; true then. What it throws leaves the
// folder as it was and is raised as one PlatformError (RefusedReportXmlText) for the window to show;
// so is a table of the folder that cannot be replaced, naming the file.
bool ReadReportXmlWhole(const QString& folder, const QString& file,
                        const std::function<void(const QString& copies, QString& element)>& read);
// The warning after a reading that passed over elements whose names are no table names.
QString SkippedElementsText(const QStringList& elementNames);

// What the annual contents element and the consolidated title bring with them. The names of
// tables and attributes are in DiskNames.
namespace xmlnames {

// What a row of the annual contents table brings with it, by its ITEMCODE.
struct TocItemRule {
    const char* itemCode;
    bool keepRow;
    const char* renamedCode;                 // the row's ITEMCODE attribute instead; null keeps it
    std::array<const char*, 10> datasets{};  // dmAnnual datasets given a row each, in this order
};

std::span<const TocItemRule> tocItemRules();

// Title fields a consolidated interim report leaves out: a name occurring in this text.
inline constexpr char ConsolidatedTitlistText[] =
    "E_ATDCH E_DAT E_HKDCH E_PIDPR ROZM_OP ROZM_IO ROZM_IS ROZM_FON E_CPINBR E_KONSFZ";

} // namespace xmlnames

} // namespace vz
