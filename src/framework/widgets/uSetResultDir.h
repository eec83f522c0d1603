#pragma once
// Chooses the folder a report is saved into.

#include "framework/widgets/FolderTreeDialog.h"

namespace vz {

class TfSetResultDir final : public FolderTreeDialog {
    Q_OBJECT
public:
    explicit TfSetResultDir(QWidget* parent = nullptr);

protected:
    // ResultDir becomes the chosen folder.
    void bOkClick() override;
};

} // namespace vz
