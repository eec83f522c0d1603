#pragma once
// Item 18 of the quarterly report: the change of the financial institution that services the mortgage assets, one memo. The section is its record: the
// generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQZam_ofu final : public Section {
    Q_OBJECT
public:
    explicit TfQZam_ofu(QWidget* parent = nullptr);
    ~TfQZam_ofu() override;

    static const section::SectionSpec& record();
};

} // namespace vz
