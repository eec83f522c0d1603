#pragma once
// The holders of 5 per cent or more of the issuer's shares: legal entities with their location,
// natural persons and one row of totals. An item of the older annual contents and of the current
// one (item OWNER), worded by the report year; it prints nothing.

#include "framework/sections/Section.h"

namespace vz {

class TfAOwner final : public Section {
    Q_OBJECT
public:
    explicit TfAOwner(QWidget* parent = nullptr);
    ~TfAOwner() override;

    static const section::SectionSpec& record();

    // The section adds nothing to the printed report.
    QStringList PrintFile() override { return {}; }
    // The header by the report year; a holder abroad needs no region nor postcode; both holder
    // tables empty is a finding of its own.
    bool Check() override;
    // "Розрахувати": the totals of both holder tables into the totals row.
    void bCalcAllClick();

protected:
    void buildWindow() override;
    void FormShow() override;
};

} // namespace vz
