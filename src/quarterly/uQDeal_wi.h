#pragma once
// Item 9 of the quarterly report: the decisions on transactions in which there is an interest,
// one decision per row of a grid; the twin of item 8.

#include "quarterly/Transactions.h"

namespace vz {

class TfQDeal_wi final : public TransactionSection {
    Q_OBJECT
public:
    explicit TfQDeal_wi(QWidget* parent = nullptr);
    ~TfQDeal_wi() override;

    static const section::SectionSpec& record();
};

} // namespace vz
