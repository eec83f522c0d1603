#pragma once
// Item 19 of the quarterly report: the interim statements of each guarantor of the issuer's debt
// securities.

#include "statements/guarantor/GarfinSection.h"

namespace vz::garfin {

class TfQGarfin final : public GarfinSection {
    Q_OBJECT
public:
    explicit TfQGarfin(QWidget* parent = nullptr);

    static const section::SectionSpec& record();
};

} // namespace vz::garfin
