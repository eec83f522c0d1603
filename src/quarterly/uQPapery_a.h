#pragma once
// Item 5.1 of the quarterly report: the issuer's share issues, one issue per row of a grid.

#include "framework/Section.h"

namespace vz {

class TfQPapery_a final : public Section {
    Q_OBJECT
public:
    explicit TfQPapery_a(QWidget* parent = nullptr);
    ~TfQPapery_a() override;

    static const section::SectionSpec& record();
};

} // namespace vz
