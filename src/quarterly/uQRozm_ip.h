#pragma once
// Item 17.2 of the quarterly report: the size of the mortgage cover against the liabilities on the
// mortgage bonds, one row per bond issue.

#include "quarterly/MortgageCoverGroup.h"

namespace vz {

class TfQRozm_ip final : public Section {
    Q_OBJECT
public:
    explicit TfQRozm_ip(QWidget* parent = nullptr);
    ~TfQRozm_ip() override;

    static const section::SectionSpec& record();
};

} // namespace vz
