/*
 * Aligns a title row's settlement with its region, then saves the row and rereads the table.
 */
#include "framework/rules/RegionCities.h"

#include "framework/sections/Section.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/data/DataSet.h"

using namespace Qt::StringLiterals;

namespace vz::regions {

void settlementFollowsRegion(QWidget* window, data::DataSet& ds, const QString& regionName,
                             const QString& settlementField)
{
    if (!ds.isActive())
        return;
    // Either order of the cities works: moving from м.Севастополь to м.Київ, the first pass stores
    // м.Київ and the second finds nothing to clear.
    for (const QString& city : {u"м.Київ"_s, u"м.Севастополь"_s}) {
        if (regionName == city) {
            ds.edit();
            ds.setValue(settlementField, city);
        } else if (FieldText(ds, settlementField) == city) {
            ds.edit();
            ds.setValue(settlementField, QVariant());
        }
    }
    if (ds.state() != data::DataSet::State::Browse)
        ds.post();
    // A failed apply skips the close and reopen.
    try {
        ds.applyUpdates();
        ds.close();
        ds.open();
    } catch (const PlatformError& e) {
        msg::error(window, e.message());
    }
}

} // namespace vz::regions
