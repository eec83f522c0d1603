#pragma once
// Item 5.2 of the quarterly report: the issuer's bonds, one issue per row of a grid. A table of an
// older report, without ISIN, is brought up to the template when the report opens.

#include "framework/Section.h"

namespace vz {

class TfQOblig final : public Section {
    Q_OBJECT
public:
    explicit TfQOblig(QWidget* parent = nullptr);
    ~TfQOblig() override;

    static const section::SectionSpec& record();
};

} // namespace vz
