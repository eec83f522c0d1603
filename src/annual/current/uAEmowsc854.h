#pragma once
// Item 34 of the annual report from 2010: the issuer's securities other than shares held by its
// employees, one row per holding, and their totals by kind, which "Розрахувати" makes anew.
// Its head prints even without rows, the totals after the holdings.

#include "annual/current/EmployeeHoldings.h"

namespace vz {

class TfAEmowsc854 final : public annual854::EmployeeHoldings {
    Q_OBJECT
public:
    explicit TfAEmowsc854(QWidget* parent = nullptr);
    ~TfAEmowsc854() override;

    static const section::SectionSpec& record();

    // "Розрахувати": one totals row per kind, in the order of its first holding.
    void bCalcAllClick() override;
};

} // namespace vz
