#pragma once
// Item 13 of the quarterly report: each change of the issuer's manager under a management
// contract, one per row of a grid, printed on a landscape page whose address and licence columns
// join several fields.

#include "framework/Section.h"

namespace vz {

class TfQZam_upr final : public Section {
    Q_OBJECT
public:
    explicit TfQZam_upr(QWidget* parent = nullptr);
    ~TfQZam_upr() override;

    static const section::SectionSpec& record();

protected:
    // Each manager's address and licence print as one text, their parts joined by single blanks.
    QVariantList printValues(data::DataSet& ds) override;
};

} // namespace vz
