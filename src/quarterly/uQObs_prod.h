#pragma once
// Item 4.2 of the quarterly report: production and sales of the main kinds of products, one kind
// per row of a grid, printed on a landscape page of section VI.

#include "framework/Section.h"

namespace vz {

class TfQObs_prod final : public Section {
    Q_OBJECT
public:
    explicit TfQObs_prod(QWidget* parent = nullptr);
    ~TfQObs_prod() override;

    static const section::SectionSpec& record();
};

} // namespace vz
