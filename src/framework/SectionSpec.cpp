/*
 * Derives file names, the dataset name, the folder for a year and the carry-over tables from a
 * table's declared record, with defaults for what it leaves empty.
 */
#include "framework/SectionSpec.h"

using namespace Qt::StringLiterals;

namespace vz::section {

QString TableSpec::dataSetName() const
{
    return dataSet.isEmpty() ? u"adods"_s + table : dataSet;
}

QStringList TableSpec::files() const
{
    QStringList names{table + u".dbf"_s};
    if (memo)
        names << table + u".dbt"_s;
    return names;
}

QString TableSpec::folderFor(int year) const
{
    // The first entry not later than `year` wins, so newer entries go first: with 2020 before
    // 2010, 2015 takes the 2010 folder.
    for (const auto& [from, where] : folderFrom)
        if (from <= year)
            return where;
    return folder;
}

QStringList TableSpec::carryNames() const
{
    return carryFrom.isEmpty() ? QStringList{table} : carryFrom;
}

QStringList SectionSpec::files() const
{
    QStringList names;
    for (const TableSpec& t : tables)
        names += t.files();
    return names;
}

} // namespace vz::section
