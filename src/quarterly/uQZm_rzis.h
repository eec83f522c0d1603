#pragma once
// Item 16 of the quarterly report: the changes in the register of cover of mortgage certificates, one memo. The section is its record: the
// generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQZm_rzis final : public Section {
    Q_OBJECT
public:
    explicit TfQZm_rzis(QWidget* parent = nullptr);
    ~TfQZm_rzis() override;

    static const section::SectionSpec& record();
};

} // namespace vz
