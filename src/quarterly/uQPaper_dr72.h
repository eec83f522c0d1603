#pragma once
// Item 5.3 of the quarterly report: the other securities the issuer has issued, one issue per row
// of a grid. A table of an older report, without ISIN, is brought up to the template when the
// report opens.

#include "framework/Section.h"

namespace vz {

class TfQPaper_dr72 final : public Section {
    Q_OBJECT
public:
    explicit TfQPaper_dr72(QWidget* parent = nullptr);
    ~TfQPaper_dr72() override;

    static const section::SectionSpec& record();
};

} // namespace vz
