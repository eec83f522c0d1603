#pragma once
// The auditor notice of the public-interest entity itself (every pie_type but "1" and "2").

#include "notices/PieNoticeForm.h"

namespace vz::notices {

class TPIEForm final : public PieNoticeForm {
    Q_OBJECT
public:
    explicit TPIEForm(QWidget* parent = nullptr);

    // The entity's own fields follow the filer's unless chkISI is ticked (also the click of the
    // joint-audit and statement check boxes).
    void chkISIClick();
    // Leaving the filer's name copies it into the entity's name while they are one.
    void dbedtd_nameExit();

protected:
    void afterOpen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wired_ = false;
};

} // namespace vz::notices
