#pragma once
// Item 8 of the quarterly report: the decisions on significant transactions, one decision per
// row of a grid.

#include "quarterly/Transactions.h"

namespace vz {

class TfQDeal_bc final : public TransactionSection {
    Q_OBJECT
public:
    explicit TfQDeal_bc(QWidget* parent = nullptr);
    ~TfQDeal_bc() override;

    static const section::SectionSpec& record();
};

} // namespace vz
