#pragma once
// Chooses where a new report is made, and makes (or empties) the report folder there.

#include "framework/widgets/FolderTreeDialog.h"

namespace vz {

class Selection;

class TfSetDir final : public FolderTreeDialog {
    Q_OBJECT
public:
    explicit TfSetDir(QWidget* parent = nullptr);

    // The report folder's name from the main window's choices: {code}_{quarter}_{year},
    // {code}_{quarter}c_{year} when consolidated, {code}_{year} for an annual report; empty
    // for the kinds that make no report folder here.
    static QString ReportFolderName(const Selection& s);

protected:
    // WorkDir becomes the report folder; OK once it exists and holds no report files.
    void bOkClick() override;
};

} // namespace vz
