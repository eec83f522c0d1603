#pragma once
// Chooses a folder that holds a report; the caller reads selectedFolder() after OK.

#include "framework/widgets/FolderTreeDialog.h"

namespace vz {

class TfGetDir final : public FolderTreeDialog {
    Q_OBJECT
public:
    explicit TfGetDir(QWidget* parent = nullptr);
};

} // namespace vz
