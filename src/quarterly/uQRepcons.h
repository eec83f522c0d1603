#pragma once
// Item 25 of the quarterly report: the statement on the interim information, one memo. The
// section is its record: the generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQRepcons final : public Section {
    Q_OBJECT
public:
    explicit TfQRepcons(QWidget* parent = nullptr);
    ~TfQRepcons() override;

    static const section::SectionSpec& record();
};

} // namespace vz
