#include "SectionRecords.h"

#include <map>

using namespace Qt::StringLiterals;

namespace vz::support {

const section::SectionSpec& AnnualTableRecord(const QString& table)
{
    // A section keeps a reference to its record.
    static std::map<QString, section::SectionSpec> records;
    auto [it, made] = records.try_emplace(table);
    if (made)
        it->second =
            section::annualSection({.className = u"TfTest"_s + table, .caption = table, .tables = {{.table = table}}});
    return it->second;
}

} // namespace vz::support
