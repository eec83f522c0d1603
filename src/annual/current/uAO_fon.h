#pragma once
// Item 111 of the annual report (25 of the older edition): the holders of the fund's certificates,
// legal entities and natural persons in two grids, and one row of totals over both that
// "Розрахувати" makes. All three tables print, with their heads, also without rows; an empty
// totals row prints zeros and is found in each of its four fields.

#include "framework/sections/Section.h"

namespace vz {

class TfAO_fon final : public Section {
    Q_OBJECT
public:
    explicit TfAO_fon(QWidget* parent = nullptr);
    ~TfAO_fon() override;

    static const section::SectionSpec& record();

    // "Розрахувати": the four counts summed over both tables of holders into the totals row.
    void bCalcAllClick();

protected:
    void FormShow() override;
};

} // namespace vz
