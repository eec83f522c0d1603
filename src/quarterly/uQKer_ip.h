#pragma once
// Item 14 of the quarterly report: the information about the mortgage manager, one memo. The
// section is its record: the generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQKer_ip final : public Section {
    Q_OBJECT
public:
    explicit TfQKer_ip(QWidget* parent = nullptr);
    ~TfQKer_ip() override;

    static const section::SectionSpec& record();
};

} // namespace vz
