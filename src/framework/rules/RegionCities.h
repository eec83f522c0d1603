#pragma once
// The two cities of special status are regions of their own on the title pages: choosing one as
// the region puts it into the settlement, and choosing another region clears a settlement that
// still names one of them.

#include <QString>

class QWidget;

namespace vz::data {
class DataSet;
}

namespace vz::regions {

// The settlement field of the title row `ds` made to follow the region just chosen (its shown
// name), the row's cached changes then applied and the table read again; a fault of the table
// is shown over `window`. Nothing happens while the table is closed.
void settlementFollowsRegion(QWidget* window, data::DataSet& ds, const QString& regionName,
                             const QString& settlementField = QStringLiteral("E_ADRES"));

} // namespace vz::regions
