#pragma once
// Item 15 of the quarterly report: the transformation of mortgage assets, one memo. The section is its record: the
// generic section does the rest.

#include "framework/Section.h"

namespace vz {

class TfQTrans_ia final : public Section {
    Q_OBJECT
public:
    explicit TfQTrans_ia(QWidget* parent = nullptr);
    ~TfQTrans_ia() override;

    static const section::SectionSpec& record();
};

} // namespace vz
