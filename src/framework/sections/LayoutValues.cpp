/*
 * Turns declared print fields and a row's stored values into the values that fill a text layout.
 * The list form calls printValue once per field and keeps the fields' order. printValue picks the
 * value by the field's kind, reading the row through its callbacks; the shorter overloads only
 * wrap their arguments in a PrintRow. Stored, classifier, joined and computed texts pass through
 * TextToRtf, while choice, fixed and ComputedRtf texts go out unchanged and must already suit the
 * layout.
 */
#include "framework/sections/LayoutValues.h"

#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace vz::layout {

namespace {

QString plainText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    // Dates and floating-point values go through fmt, since QVariant's own conversion would give a
    // date in ISO form, such as 2024-03-05.
    switch (v.typeId()) {
    case QMetaType::QDate:
        return fmt::DateToStr(v.toDate());
    case QMetaType::Double:
    case QMetaType::Float:
        return fmt::FloatToStr(v.toDouble());
    default:
        return v.toString();
    }
}

// Null and blank text count as 0, but text that does not parse and any date throw, so a bad value
// stops the printout instead of passing as a zero.
double numberOf(const section::PrintField& field, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        if (const auto n = fmt::ParseNumber(s))
            return *n;
        break;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        break;
    default:
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            return d;
        break;
    }
    throw PlatformError(u"Значення \"%1\" поля %2 не є числом"_s.arg(v.toString(), field.field));
}

} // namespace

QString text(const QStringList& layout)
{
    return layout.join(u"\r\n"_s);
}

int placeholderCount(const QStringList& layout)
{
    return fmt::PlaceholderCount(text(layout));
}

QString fill(const QStringList& layout, const QVariantList& values)
{
    return fmt::FormatExact(text(layout), values);
}

QString addressText(const QStringList& parts)
{
    // Empty parts are left out before the join: closing the gaps afterwards would leave one
    // where four or more parts in a row are empty.
    QStringList given;
    for (const QString& part : parts)
        if (!part.isEmpty())
            given << part;
    // Trimming touches only the ends of the joined text; a part made of spaces is not empty and
    // keeps its place between commas.
    return given.join(u", "_s).trimmed();
}

QVariant printValue(const section::PrintField& field, const section::PrintRow& row)
{
    using section::ValueKind;
    const auto stored = [&] { return row.value ? row.value(field.field) : QVariant(); };
    // The row's own text for a field takes precedence; without that callback, row.value must be
    // set.
    const auto shown = [&](const QString& name) { return row.text ? row.text(name) : plainText(row.value(name)); };
    switch (field.kind) {
    case ValueKind::Text:
    case ValueKind::Memo:
        return TextToRtf(plainText(stored()));
    case ValueKind::Number:
        // With a pattern the result is formatted text, without one it stays a double.
        if (!field.pattern.isEmpty())
            return fmt::FormatFloat(field.pattern, numberOf(field, stored()));
        return numberOf(field, stored());
    case ValueKind::Classifier: {
        // No code prints as one blank; a code its classifier lacks prints as the code itself,
        // so that nothing stored is lost from the printout.
        const QString code = plainText(stored()).trimmed();
        if (code.isEmpty())
            return u" "_s;
        // With a report, its year and ForceNewFormat choose the classifier table, so the same code
        // may be looked up in different tables.
        const QString table = row.report ? field.classifierFor(row.report->year, row.report->selection.ForceNewFormat)
                                         : field.classifier;
        const QString known = row.name ? row.name(table, code) : QString();
        return TextToRtf(known.isEmpty() ? code : known);
    }
    case ValueKind::Choice: {
        const QString key = plainText(stored()).trimmed();
        // The key is trimmed but the declared values are not, so a stored " 1 " finds the choice
        // "1". The first match wins.
        for (const auto& [value, printed] : field.choices)
            if (value == key)
                return printed;
        return field.noChoice;
    }
    case ValueKind::Fixed:
        return field.text;
    case ValueKind::Joined: {
        QStringList texts;
        // With separator ", " the parts "a", "", "b" give "a, b" when skipBlank is set, else "a, ,
        // b".
        for (const QString& part : field.parts)
            if (const QString t = shown(part); !field.skipBlank || !t.trimmed().isEmpty())
                texts << t;
        return TextToRtf(texts.join(field.separator));
    }
    case ValueKind::RowNumber:
        return fmt::FormatFloat(field.pattern, row.number);
    case ValueKind::Computed:
        return field.compute ? TextToRtf(field.compute(row)) : QString();
    case ValueKind::ComputedRtf:
        return field.compute ? field.compute(row) : QString();
    }
    return QString();
}

QVariant printValue(const section::PrintField& field, const QVariant& stored, const ClassifierName& name)
{
    // The lambda ignores the field name, so every lookup yields this one value. It captures by
    // reference, which holds because the row lives only for this call.
    return printValue(field, section::PrintRow{.value = [&](const QString&) { return stored; }, .name = name});
}

QVariantList printValues(const QList<section::PrintField>& fields, const section::PrintRow& row)
{
    QVariantList values;
    values.reserve(fields.size());
    for (const section::PrintField& f : fields)
        values << printValue(f, row);
    return values;
}

QVariantList printValues(const QList<section::PrintField>& fields,
                         const std::function<QVariant(const QString& field)>& valueOf, const ClassifierName& name)
{
    return printValues(fields, section::PrintRow{.value = valueOf, .name = name});
}

} // namespace vz::layout
