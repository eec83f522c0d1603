#pragma once
// Item 12 of the quarterly report: the information about the conversion of securities, one memo. The
// section is its record: the generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQKonv_cp final : public Section {
    Q_OBJECT
public:
    explicit TfQKonv_cp(QWidget* parent = nullptr);
    ~TfQKonv_cp() override;

    static const section::SectionSpec& record();
};

} // namespace vz
