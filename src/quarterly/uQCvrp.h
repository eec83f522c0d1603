#pragma once
// Item 4.3 of the quarterly report: the components of the cost of goods sold, one per row of a
// grid, printed in the section the items before it opened.

#include "framework/Section.h"

namespace vz {

class TfQCvrp final : public Section {
    Q_OBJECT
public:
    explicit TfQCvrp(QWidget* parent = nullptr);
    ~TfQCvrp() override;

    static const section::SectionSpec& record();
};

} // namespace vz
