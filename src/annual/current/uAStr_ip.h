#pragma once
// Item 105 of the annual report from 2010: the structure of the mortgage cover at the ends of the
// previous and the reporting period, one row of 90 cells edited in a fixed table of boxes (twelve
// components, each with its share in its kind of assets and in the whole cover, as a percentage
// and a sum, for both periods). The cells, their check messages and the carry-over, which moves
// last year's reporting-period cells into this year's previous-period ones, are made from one
// table of the components.

#include "framework/sections/Section.h"

namespace vz {

class TfAStr_ip final : public Section {
    Q_OBJECT
public:
    explicit TfAStr_ip(QWidget* parent = nullptr);
    ~TfAStr_ip() override;

    static const section::SectionSpec& record();

    // The cells' fields in the table's order, and the 45 pairs the carry-over moves (last
    // year's reporting-period cell, this year's previous-period cell).
    static const QStringList& CellFields();
    static const QList<std::pair<QString, QString>>& CarriedCells();

    // Last year's first row, its reporting-period cells as this year's previous-period ones, the
    // texts as they were; kept in the cache until the save. 1 when last year had a row.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;

protected:
    // The boxes of the components that have no percentage of their own kind show a fixed 100.
    void FormShow() override;
};

} // namespace vz
