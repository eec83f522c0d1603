#pragma once
// Item 17.4 of the quarterly report: the replacements and additions of mortgage assets, one row per
// bond issue with its reasons in a memo; it always closes the landscape section of item 17.

#include "quarterly/MortgageCoverGroup.h"

namespace vz {

class TfQZminy_ia final : public Section {
    Q_OBJECT
public:
    explicit TfQZminy_ia(QWidget* parent = nullptr);
    ~TfQZminy_ia() override;

    static const section::SectionSpec& record();
};

} // namespace vz
