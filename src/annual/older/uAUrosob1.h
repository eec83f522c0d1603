#pragma once
// Item 1 of the older annual report: the basic data about the issuer (state registration, charter
// capital and the state's shares, staff, main activities, governing bodies, servicing banks). An
// older folder's two-table layout (Urosob with Org_upr) is converted when met; the section checks
// nothing of its own.

#include "framework/sections/Section.h"

namespace vz {

namespace data {
class Connection;
}

class TfAUrosob1 final : public Section {
    Q_OBJECT
public:
    explicit TfAUrosob1(QWidget* parent = nullptr);
    ~TfAUrosob1() override;

    static const section::SectionSpec& record();

    // A work folder of the older layout gives its row to the table, kept in the cache: the older
    // tables go only with the save, which leaves the new ones alone in the folder.
    bool ReadFromTable() override;
    // From the earlier folder's Urosob_o, else converted from its older layout; true when a row came.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // Whether the last reading converted a row of the older layout.
    bool Converted() const { return converted_; }

protected:
    void FormShow() override;

private:
    // The older layout's row of the folder on `connection` into the table's cache; true when there was one.
    bool convert(data::Connection& connection, const QString& folder);
    bool converted_ = false;
};

} // namespace vz
