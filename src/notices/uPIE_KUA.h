#pragma once
// The auditor notice of an asset management company as the issuer of its funds' investment
// certificates (pie_type "2"), with the auditing subject of the fund on a tab of its own.

#include "notices/PieNoticeForm.h"

namespace vz::notices {

class TPIE_KUAForm final : public PieNoticeForm {
    Q_OBJECT
public:
    explicit TPIE_KUAForm(QWidget* parent = nullptr);

    // The labels of the fund auditor's tab by its status.
    void cbbAUD_FORM1Change();

protected:
    void afterOpen() override;

private:
    bool wired_ = false;
};

} // namespace vz::notices
