#pragma once
// Item 17.3 of the quarterly report: the mortgage cover against the liabilities on the mortgage
// bonds on each date after a replacement of assets, one row per bond issue and date.

#include "quarterly/MortgageCoverGroup.h"

namespace vz {

class TfQZob_ip final : public Section {
    Q_OBJECT
public:
    explicit TfQZob_ip(QWidget* parent = nullptr);
    ~TfQZob_ip() override;

    static const section::SectionSpec& record();
};

} // namespace vz
