#pragma once
// The names a report's tables and attributes have on disk, kept in one place: the table file and
// the XML table of each dataset, the statement elements, and the XML attributes with their renames,
// skips and value forms by report kind. The row writers, the XML writers and the XML readers all
// read these tables, each in its own direction.

#include <QString>
#include <QStringList>
#include <span>

namespace vz::disknames {

// The reports a name holds for, told by the key's quarter (0 in an annual report).
enum class ReportKind { Any, Quarterly, Annual, None };
bool appliesTo(ReportKind kind, int ZvitKv);

// A name that holds for the reports of `kind`; a null name keeps the dataset's own.
struct Renamed {
    const char* name = nullptr;
    ReportKind kind = ReportKind::None;
};

// A dataset (compared exactly) whose table file or XML table is not its name without "adods". The
// quarterly writer takes only the file names stated for quarterly reports; the annual writer takes
// every one that holds for the key.
struct TableNames {
    const char* component;
    Renamed file;
    Renamed xml;
};

// A statement element (its key in capitals) whose rows fill two tables, or one of another name.
struct StatementTables {
    const char* key;
    const char* tables[2];
};

// An XML table whose element is not "z:DTS" + the table in capitals.
struct ElementName {
    const char* table;   // compared in any case
    const char* element; // compared in any case by the reader
};

// How the writers compare an attribute row's table: exactly as stated, or in any letter case.
// The reader always compares in any case.
enum class TableCase { Exact, AnyCase };

enum class ValueForm {
    Usual,    // texts cleaned for an attribute, dates with their time part
    DateOnly, // a date written without its time part
    AsShown,  // a code written as the field shows it
};

// A field of an XML table (its dBase table file is matched alike) and the attribute it is written
// as: a null attribute is never written. `written`: the reports whose writers use the row;
// `read`: the reports whose reader reads the attribute back into the field.
struct Attribute {
    const char* table;
    TableCase tableCase;
    const char* field;
    const char* attribute;
    ReportKind written;
    ReportKind read;
    ValueForm form = ValueForm::Usual;
    int fromYear = 0; // the report years its writers use it from; the reader reads it back in every year
};

// Texts cut to a width: by the reader of Report.xml, or by the row copy of a carry-over into
// tables of later editions, whose fields are narrower.
enum class Cut { OnRead, OnCopy };

struct CutText {
    const char* table; // a table file, compared in any case
    const char* field; // null: every text field that is not a memo
    int width;
    Cut when;
    ReportKind kind = ReportKind::Any;
    int fromYear = 0; // the report years it holds from
};

std::span<const TableNames> tables();
std::span<const StatementTables> statementTables();
std::span<const ElementName> elementNames();
std::span<const Attribute> attributes();
std::span<const CutText> cutTexts();

// --- Tables ---

// The dataset of a table that no module or record names otherwise: "adods" + the table.
QString dataSetOf(const QString& table);

// The table file a writer puts the rows of `componentName` into.
QString tableFile(const QString& componentName, int ZvitKv, bool annualWriter);
// The table the XML names the dataset by.
QString xmlTable(const QString& componentName, int ZvitKv);
// The table file that the XML table `table` (any case) is read into: the writers' renames read
// back; the name itself where they have none.
QString tableOfXml(const QString& table);
// The element of an XML table, and the XML table of an element ("z:DTS" removed, in capitals).
QString elementOf(const QString& table);
QString tableOfElement(const QString& elementName);
// The tables a statement element fills, in the order they are read; its own key when none is stated.
QStringList tablesOfStatement(const QString& key);

// --- Attributes ---

// The key fields, never written: their values come from the report key. A field is one when its
// name in lower case occurs in "e_edrpou zvit_god zvit_kv" ("e_edrpou zvit_god" for `annual`).
bool isKeyField(const QString& fieldName, bool annual = false);

// The row the writers follow for `field` of the XML table `table` in a report of the year `year`;
// null when none holds.
const Attribute* writtenAs(const QString& table, int ZvitKv, int year, const QString& field);
// The attribute `field` is written as: renamed, or the field itself (empty when it is never written).
QString attributeOf(const QString& table, int ZvitKv, int year, const QString& field);
// The field that `attribute` of `table` (an XML table or its table file) is read into; the
// attribute's name in capitals where no row holds.
QString fieldOf(const QString& table, int ZvitKv, const QString& attribute);
// The width that `when` cuts the text or memo (`memo`) field `field` of the table file `table` to,
// in a report of the quarter `ZvitKv` and the year `year`; 0 when it keeps the whole text.
int cutWidth(Cut when, const QString& table, const QString& field, bool memo, int ZvitKv, int year);

} // namespace vz::disknames
