#pragma once
// Item 23 of the quarterly report from the 2010 edition: the auditor's report on the review of
// the interim financial statements in a window of boxes. A table of the older edition is brought
// up to the current template when it is read; every record is checked and printed.

#include "framework/Section.h"

namespace vz {

class TfQAuditq854 final : public Section {
    Q_OBJECT
public:
    explicit TfQAuditq854(QWidget* parent = nullptr);
    ~TfQAuditq854() override;

    static const section::SectionSpec& record();

protected:
    // The register section and the opinion print as their texts (empty for a code without one),
    // the quality-control decision as one sentence when it has a number.
    QVariantList printValues(data::DataSet& ds) override;
};

} // namespace vz
