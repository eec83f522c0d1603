#pragma once
// Item 23 of the quarterly report before the 2010 edition: the auditor's report on the review of
// the interim financial statements, one record in a window of boxes; every record prints as a
// page of its own.

#include "framework/Section.h"

namespace vz {

class TfQAuditq final : public Section {
    Q_OBJECT
public:
    explicit TfQAuditq(QWidget* parent = nullptr);
    ~TfQAuditq() override;

    static const section::SectionSpec& record();

protected:
    // The certificate of the register of audit firms prints as one sentence, when it is given.
    QVariantList printValues(data::DataSet& ds) override;
};

} // namespace vz
