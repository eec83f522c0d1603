#pragma once
// The title page of the quarterly report of report years before 2010.

#include "framework/sections/Section.h"

namespace vz {

class TfQTitlist72 final : public Section {
    Q_OBJECT
public:
    explicit TfQTitlist72(QWidget* parent = nullptr);
    ~TfQTitlist72() override;

    // The main window's values and the title's own two flags are stored at every save.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;

    // Each time the window is shown: the legal forms, the own boxes from the row, the form's key.
    void FormShow() override;
    void btn1Click() { Button1Click(); }

    // The title page's record: its table (upgraded when it lacks E_EMAIL), carry-over, window,
    // check and printout.
    static const section::SectionSpec& record();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace vz
