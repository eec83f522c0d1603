/*
 * Turns section records into older annual ones and supplies helpers for address text, totals and
 * form fields. The region words look their codes up through OlderClassifierName, which turns a
 * failed lookup into an empty name, so they need to test only the text they get back.
 * SumIntoTotals is the one function here that writes table data.
 */
#include "annual/older/OlderSection.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/sections/Section.h"
#include "framework/rules/SecuritiesRules.h"
#include "framework/files/Selection.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace vz::older {

section::SectionSpec olderSection(section::SectionSpec spec)
{
    spec.report = section::Report::Annual;
    // INT_MAX stands for a record that names no year limit; a limit the record sets itself is
    // kept.
    if (spec.beforeYear == INT_MAX)
        spec.beforeYear = NewEditionYear;
    spec.annualKey = true;
    // A default TableSpec shows the folder a table has when its record names none. Only tables
    // still holding that value are moved to the issuer's templates.
    const section::TableSpec quarterly{};
    for (section::TableSpec& t : spec.tables)
        if (t.folder == quarterly.folder)
            t.folder = IssuerTemplates;
    if (spec.carry == section::CarryOver::FileCopy)
        spec.carry = section::CarryOver::RowCopy;
    spec.check.leadingEmptyLine = false;
    // Overwrites whatever the record set, so the empty-table finding depends on grid alone.
    spec.check.emptyTable = spec.grid;
    return spec;
}

QString OlderClassifierName(const QString& table, const QString& code)
{
    const QString kd = code.trimmed();
    if (kd.isEmpty())
        return {};
    try {
        return ClassifierName(table, kd, dmAnnual().adocReference).trimmed();
    } catch (const std::exception&) {
        // A reference database without the older classifier names nothing.
        return {};
    }
}

QString RegionWord(const QString& code)
{
    const QString name = OlderClassifierName(u"a_obl"_s, code);
    // The test is for the Cyrillic letter: a name "Київська" gives "Київська обл.", while "Київ"
    // gives an empty string.
    return name.endsWith(u'а') ? name + u" обл."_s : QString();
}

QString RegionName(const QString& code)
{
    const QString name = OlderClassifierName(u"a_obl"_s, code);
    if (name.isEmpty())
        return {};
    // OlderClassifierName trims only its own copy, so the code is trimmed again before it is
    // compared.
    const QString kd = code.trimmed();
    return kd == u"80000"_s || kd == u"85000"_s ? name : name + u" обл."_s;
}

QString DistrictWord(const QString& district)
{
    const QString d = district.trimmed();
    return d.isEmpty() ? QString() : d + u" р-н"_s;
}

bool InUkraine(const QString& country)
{
    return country.trimmed().isEmpty() || country.contains(u"Україна"_s, Qt::CaseInsensitive);
}

void SumIntoTotals(const QList<data::DataSet*>& tables, data::DataSet& totals, const QStringList& fields)
{
    QList<double> sums(fields.size(), 0.0);
    for (data::DataSet* ds : tables)
        ForEachRow(*ds, [&] {
            for (int i = 0; i < fields.size(); ++i)
                sums[i] += FieldText(*ds, fields[i]).replace(u',', u'.').toDouble();
        });
    // An existing row is overwritten with the new sums, so a repeated calculation does not add to
    // the earlier result.
    if (totals.isEmpty())
        totals.append();
    else
        totals.edit();
    for (int i = 0; i < fields.size(); ++i)
        totals.setValue(fields[i], sums[i]);
    totals.post();
}

QString AddressLine(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (const QString p = part.trimmed(); !p.isEmpty())
            kept << p;
    return kept.join(u", "_s);
}

form::GridColumn Column(const QString& field, const QString& caption, int check, int print, const QString& pattern,
                        int width)
{
    // A pattern such as "0.00" also becomes the input mask; any other non-empty pattern only makes
    // the value print as a number.
    return {.field = field,
            .caption = caption,
            .width = width,
            .mask = pattern.startsWith(u"0."_s) ? pattern : QString(),
            .use = {.check = check,
                    .print = print,
                    .printAs = pattern.isEmpty() ? section::ValueKind::Text : section::ValueKind::Number,
                    .pattern = pattern}};
}

form::Control Memo(const QString& field, const QString& label, int check, int print, const QString& checkLabel)
{
    return {.kind = form::Kind::Memo,
            .field = field,
            .label = label,
            .use = {.check = check, .checkLabel = checkLabel, .print = print, .printAs = section::ValueKind::Memo}};
}

form::GridColumn ChoiceColumn(const QString& field, const QString& caption, int check,
                              const QList<std::pair<QString, QString>>& choices, int width)
{
    return {.field = field, .caption = caption, .width = width, .choices = choices, .use = {.check = check}};
}

const section::PrintGroup& OtherSecuritiesChapter()
{
    // The group stores the address of its parent, so OlderSecuritiesPart must return an object
    // that outlives it.
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\fs24 3. Інформація про інші цінні папери\\par"_s,
        .members = {OtherSecuritiesCode, DerivativesCode, BuyBackCode},
        .within = &securities::OlderSecuritiesPart(),
    };
    return g;
}

} // namespace vz::older
