#pragma once
// Item 35 of the annual report from 2010: the issuer's shares held by its employees above 0.1 per
// cent of the share capital, one row per holding, and their one row of totals, which
// "Розрахувати" sets. Its head prints even without rows, the totals after the holdings.

#include "annual/current/EmployeeHoldings.h"

namespace vz {

class TfAEmoweq854 final : public annual854::EmployeeHoldings {
    Q_OBJECT
public:
    explicit TfAEmoweq854(QWidget* parent = nullptr);
    ~TfAEmoweq854() override;

    static const section::SectionSpec& record();

    // "Розрахувати": the four sums over the holdings (0 without any) into the totals' one row.
    void bCalcAllClick() override;
};

} // namespace vz
