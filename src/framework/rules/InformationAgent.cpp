/*
 * Fills, clears and prints the title page's two groups of agency fields, told apart by a prefix
 * put before common field endings. Filling writes the constants, while printing reads the row's
 * own texts, so the line follows what the row holds, except for the country.
 */
#include "framework/rules/InformationAgent.h"

#include "framework/sections/LayoutValues.h"
#include "platform/data/DataSet.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vz::agent {

const QString Name = u"Державна установа \"Агентство з розвитку iнфраструктури фондового ринку України\""_s;

QList<std::pair<QString, QString>> fieldValues(const QString& prefix)
{
    // Any prefix other than exactly "ARM" gets the submitter's number.
    const char* licence = prefix == u"ARM" ? PublisherLicence : SubmitterLicence;
    return {{prefix + u"_NAME"_s, Name},
            {prefix + u"_EDRP"_s, QString::fromLatin1(Edrpou)},
            {prefix + u"_CONT"_s, QString::fromLatin1(Country)},
            {prefix + u"_LICN"_s, QString::fromLatin1(licence)}};
}

void fillGroup(data::DataSet& ds, const QString& prefix, bool on)
{
    ds.edit(); // stays in the edit it may be in already
    // Clearing walks the same list and writes null values, so both directions touch the same four
    // fields.
    for (const auto& [field, value] : fieldValues(prefix))
        ds.setValue(field, on ? QVariant(value) : QVariant());
    ds.post();
}

QString printedLine(const std::function<QString(const QString& field)>& text, const QString& prefix)
{
    return QStringList{text(prefix + u"_NAME"_s), text(prefix + u"_EDRP"_s), u"Україна"_s, text(prefix + u"_LICN"_s)}
        .join(u", "_s);
}

section::PrintField publisherValue()
{
    // The name is tested first because printedLine() puts in the country's name even for an empty
    // group, and so never gives an empty line.
    return {.kind = section::ValueKind::Computed, .compute = [](const section::PrintRow& row) {
                return row.text(u"ARM_NAME"_s).isEmpty() ? QString() : printedLine(row.text, u"ARM"_s);
            }};
}

section::PrintField submitterValue()
{
    return {.kind = section::ValueKind::Computed,
            .compute = [](const section::PrintRow& row) { return printedLine(row.text, u"APA"_s); }};
}

} // namespace vz::agent
