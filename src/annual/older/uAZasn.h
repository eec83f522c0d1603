#pragma once
// The issuer's founders and participants: legal persons with their location, natural persons,
// and the total percentage, calculated from both lists. Comes over from last year only from a
// folder that holds the totals' table.

#include "framework/sections/Section.h"

namespace vz {

class TfAZasn final : public Section {
    Q_OBJECT
public:
    explicit TfAZasn(QWidget* parent = nullptr);
    ~TfAZasn() override;

    static const section::SectionSpec& record();

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // "Розрахувати": the percentages of both lists summed into the totals row.
    void btnCalcAllClick();

protected:
    void buildWindow() override;
};

} // namespace vz
