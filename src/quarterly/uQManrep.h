#pragma once
// Item 24 of the quarterly report: the interim management report, one memo. The section is its
// record: the generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQManrep final : public Section {
    Q_OBJECT
public:
    explicit TfQManrep(QWidget* parent = nullptr);
    ~TfQManrep() override;

    static const section::SectionSpec& record();
};

} // namespace vz
