#pragma once
// Item 5.4 of the quarterly report: the issuer's derivative securities, one unredeemed issue per
// row of a grid. A table of an older report, without ISIN, is brought up to the template when the
// report opens.

#include "framework/Section.h"

namespace vz {

class TfQPohid_cp72 final : public Section {
    Q_OBJECT
public:
    explicit TfQPohid_cp72(QWidget* parent = nullptr);
    ~TfQPohid_cp72() override;

    static const section::SectionSpec& record();
};

} // namespace vz
