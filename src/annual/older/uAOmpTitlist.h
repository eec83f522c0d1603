#pragma once
// The title page of the annual information of a local-loan-bond issuer: the signatory, the
// issuer, its address and contacts, where the report was published. Its row always carries the
// mark of this kind and no options of a securities issuer.

#include "framework/sections/Section.h"

namespace vz {

class TfAOmpTitlist final : public Section {
    Q_OBJECT
public:
    explicit TfAOmpTitlist(QWidget* parent = nullptr);
    ~TfAOmpTitlist() override;

    static const section::SectionSpec& record();

    // The issuer's code, e_ozn 0, Rozm_omp 1 and every other option 2 stored with the row.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;

    void FormShow() override;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace vz
