#pragma once
// Item 115 of the annual report: the annual statements of each guarantor of the issuer's debt
// securities, kept as the quarterly item keeps them.

#include "statements/guarantor/GarfinSection.h"

namespace vz::garfin {

class TfAGarfin final : public GarfinSection {
    Q_OBJECT
public:
    explicit TfAGarfin(QWidget* parent = nullptr);

    static const section::SectionSpec& record();
};

} // namespace vz::garfin
