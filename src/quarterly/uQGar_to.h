#pragma once
// Item 11 of the quarterly report: how each issue of debt securities is secured (a surety,
// insurance or a guarantee), one issue per row of a grid. The guarantors' statements take their
// names from here by the guarantor's code.

#include "framework/Section.h"

namespace vz {

class TfQGar_to final : public Section {
    Q_OBJECT
public:
    explicit TfQGar_to(QWidget* parent = nullptr);
    ~TfQGar_to() override;

    static const section::SectionSpec& record();

protected:
};

} // namespace vz
