#include "annual/older/OlderSection.h"

#include "framework/ClassifierQueries.h"
#include "framework/DataModules.h"
#include "framework/Selection.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace vz::older {

section::SectionSpec olderSection(section::SectionSpec spec)
{
    spec.report = section::Report::Annual;
    if (spec.beforeYear == INT_MAX)
        spec.beforeYear = NewEditionYear;
    spec.annualKey = true;
    const section::TableSpec quarterly{};
    for (section::TableSpec& t : spec.tables)
        if (t.folder == quarterly.folder)
            t.folder = IssuerTemplates;
    if (spec.carry == section::CarryOver::FileCopy)
        spec.carry = section::CarryOver::RowCopy;
    spec.check.leadingEmptyLine = false;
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
    return name.endsWith(u'а') ? name + u" обл."_s : QString();
}

QString RegionName(const QString& code)
{
    const QString name = OlderClassifierName(u"a_obl"_s, code);
    if (name.isEmpty())
        return {};
    const QString kd = code.trimmed();
    return kd == u"80000"_s || kd == u"85000"_s ? name : name + u" обл."_s;
}

QString DistrictWord(const QString& district)
{
    const QString d = district.trimmed();
    return d.isEmpty() ? QString() : d + u" р-н"_s;
}

} // namespace vz::older
