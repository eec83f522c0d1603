#pragma once
// Item 6 of the quarterly report: the legal entities the issuer takes part in, one entity per row
// of a grid, each with its legal form from the classifier and a description.

#include "framework/Section.h"

namespace vz {

class TfQStv_uo final : public Section {
    Q_OBJECT
public:
    explicit TfQStv_uo(QWidget* parent = nullptr);
    ~TfQStv_uo() override;

    static const section::SectionSpec& record();

protected:
};

} // namespace vz
