/*
 * Makes one pass over the dataset, adding each row's texts to the body of its group, then joins
 * the bodies in group order, so rows of one group need not be adjacent.
 */
#include "framework/sections/GroupedRows.h"

#include "framework/sections/Section.h"

namespace vz {

namespace {

qsizetype groupOf(const QList<RowGroup>& groups, const QString& value)
{
    // An explicit match wins even after an empty-valued group; the first such group is only the
    // fallback, and -1 means none.
    qsizetype rest = -1;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (groups[g].values.contains(value))
            return g;
        if (groups[g].values.isEmpty() && rest < 0)
            rest = g;
    }
    return rest;
}

} // namespace

QStringList GroupedRows(data::DataSet& ds, const QString& field, const QList<RowGroup>& groups, const QStringList& head,
                        const std::function<QStringList(int number)>& row)
{
    QList<QStringList> bodies(groups.size());
    QList<int> counts(groups.size(), 0);
    ForEachRow(ds, [&] {
        const qsizetype g = groupOf(groups, FieldText(ds, field));
        // A row that no group takes uses up no number.
        if (g >= 0)
            bodies[g] += row(++counts[g]);
    });
    QStringList out;
    for (qsizetype g = 0; g < groups.size(); ++g)
        if (counts[g] > 0)
            out << groups[g].opening << head << bodies[g];
    return out;
}

} // namespace vz
