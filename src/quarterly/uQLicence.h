#pragma once
// Item 2 of the quarterly report: the licences for particular kinds of business activity, one
// licence per row of a grid.

#include "framework/Section.h"

namespace vz {

class TfQLicence final : public Section {
    Q_OBJECT
public:
    explicit TfQLicence(QWidget* parent = nullptr);
    ~TfQLicence() override;

    static const section::SectionSpec& record();
};

} // namespace vz
