#pragma once
// Item 28 of the annual report from 2010: the issuer's bonds, one row per issue. A report folder
// that still holds the bond tables of the earlier layout (interest-bearing, discount and target
// bonds apart) has them taken into the one table when it is read, and an earlier report of that
// layout gives its rows to the carry-over the same way.

#include "framework/sections/Section.h"

namespace vz {

class TfAOblig854 final : public Section {
    Q_OBJECT
public:
    explicit TfAOblig854(QWidget* parent = nullptr);
    ~TfAOblig854() override;

    static const section::SectionSpec& record();

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;

protected:
    void openTable(const section::TableSpec& table, data::DataSet& ds) override;

private:
    // The earlier layout's tables in `folder` copied into `target`: the interest-bearing bonds'
    // rows replace its rows (when there are any), the others' are appended. The rows they held.
    int takeOlderTables(const QString& folder, data::DbfConnection& connection, data::DataSet& target);
    // The fields the one table names otherwise filled in the rows taken from `older`, which
    // start after row `first` of `target`: the total nominal value, and the form where both code
    // lists mean the same by it; another form is added to the description.
    void carryRenamed(data::DataSet& older, data::DataSet& target, int first);
};

} // namespace vz
