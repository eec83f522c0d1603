#pragma once
// Item 17.1 of the quarterly report: the replacements of mortgage assets in the mortgage cover,
// one row per bond issue; its head opens the landscape section of item 17.

#include "framework/Section.h"

namespace vz {

class TfQZam_ia final : public Section {
    Q_OBJECT
public:
    explicit TfQZam_ia(QWidget* parent = nullptr);
    ~TfQZam_ia() override;

    static const section::SectionSpec& record();
};

} // namespace vz
