#pragma once
// The issuer's shares its officers hold, one row per officer, and the row of totals: the totals
// calculated from the rows, the officers taken over from the education section's rows. An
// earlier shape of the table (without O_PP) is brought to the template keeping its rows.

#include "framework/sections/Section.h"

namespace vz {

class TfAOwner_po final : public Section {
    Q_OBJECT
public:
    explicit TfAOwner_po(QWidget* parent = nullptr);
    ~TfAOwner_po() override;

    static const section::SectionSpec& record();

    // "Розрахувати": the sums of the six amounts over the rows into the totals row.
    void bCalcAllClick();
    // "Перенести дані з Інформації щодо освіти посадових осіб": after the user agrees, the rows
    // become the education section's officers (kind, position, name, code), the amounts empty.
    void bLoadFromPerson_pClick();

    // Last year's rows come over only from a folder that holds the officers' table: its totals
    // alone bring nothing.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;

protected:
    void buildWindow() override;
};

} // namespace vz
