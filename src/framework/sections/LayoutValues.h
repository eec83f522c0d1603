#pragma once
// Values into a layout: a layout's lines as one text, its placeholders counted, and each print
// field's stored value made what its kind prints as. Here rather than in the print layer because
// the generic section, below that layer, fills its record's layouts.

#include "framework/sections/SectionSpec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vz::layout {

// The layout's text: its lines joined by CR LF, as every caller formats it.
QString text(const QStringList& layout);

// The placeholders of the layout's text (fmt::PlaceholderCount).
int placeholderCount(const QStringList& layout);

// The layout filled with one value per placeholder in order (fmt::FormatExact): another count
// is refused with PlatformError; a layout without placeholders comes back as it stands.
QString fill(const QStringList& layout, const QVariantList& values);

// An address printed on one line: its parts joined by ", ", the gaps empty parts leave closed
// and none at either end.
QString addressText(const QStringList& parts);

// The name of a classifier code in its reference table; empty when the table has no such code.
using ClassifierName = std::function<QString(const QString& table, const QString& code)>;

} // namespace vz::layout

namespace vz {
struct ReportContext;
class tBaseForm;
}

namespace vz::section {
// The row a layout's values are read from.
struct PrintRow {
    std::function<QVariant(const QString& field)> value{}; // the stored value
    std::function<QString(const QString& field)> text{};   // as the window shows it
    int number = 0;                                       // 1 for the first row
    layout::ClassifierName name{};
    const ReportContext* report = nullptr;                // the report printed, where there is one
    const tBaseForm* section = nullptr;                   // the section printing, with its key
};
} // namespace vz::section

namespace vz::layout {

// A print field as it enters a layout:
// - Text, Memo: the stored value's text (a date as dd.MM.yyyy, a number in the general format)
//   made RTF-safe by TextToRtf;
// - Number: a double for %g; null or blank is 0, a text is read as the windows read numbers,
//   and a text that is no number is refused with PlatformError naming the field;
// - Number with a pattern: the text FormatFloat makes of it (for a %s);
// - Classifier: the code's name, RTF-safe; the code itself when the classifier has no such code;
//   one blank when there is none;
// - Choice: the fixed text of the stored value (the program's RTF, not escaped), `noChoice` for a
//   value with none;
// - Fixed: the field's text as it stands;
// - Joined: the parts' texts joined by the separator, RTF-safe;
// - RowNumber: the row's number by the pattern;
// - Computed: what the field's function makes of the row, RTF-safe;
// - ComputedRtf: what the field's function makes of the row, as the RTF it made (its texts escaped).
QVariant printValue(const section::PrintField& field, const section::PrintRow& row);
QVariant printValue(const section::PrintField& field, const QVariant& stored, const ClassifierName& name = {});

// printValue of every field in order.
QVariantList printValues(const QList<section::PrintField>& fields, const section::PrintRow& row);
// The same from stored values alone (a field's text is its stored value's).
QVariantList printValues(const QList<section::PrintField>& fields,
                         const std::function<QVariant(const QString& field)>& valueOf,
                         const ClassifierName& name = {});

} // namespace vz::layout
