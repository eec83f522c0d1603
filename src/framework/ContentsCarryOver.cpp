// The carry-over command of the contents windows, as their records say.

#include "framework/ContentsForm.h"

#include "framework/MessageBoxes.h"
#include "framework/Selection.h"
#include "framework/uGetDir.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vz {

void ContentsForm::bFromOldZvitClick()
{
    if (spec_)
        guarded([this] { CarryOverFromEarlier(); });
}

void ContentsForm::CarryOverFromEarlier()
{
    const contents::EarlierReport& how = spec_->earlier;
    Selection& s = Selection::instance();
    if (msg::warning(this, u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені."_s,
                     msg::Buttons::YesCancel)
        == msg::Answer::Cancel)
        return;

    TfGetDir dialog(this);
    const QString proposed = how.proposedFolder ? how.proposedFolder(*this) : QString();
    // A proposed folder that does not exist is ignored, and the dialog keeps its own starting
    // folder.
    if (!proposed.isEmpty() && QFileInfo(proposed).isDir())
        dialog.setSelectedFolder(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFolder();
    s.OldWorkDir = chosen;

    // The record's prepare step may swap the chosen folder for another, or stop the command by
    // returning no value; OldWorkDir has been set by then and stays set.
    const std::optional<QString> oldDir = how.prepare ? how.prepare(*this, chosen) : std::optional<QString>(chosen);
    if (!oldDir)
        return;
    // Copied before the hooks run, so CarryOver and the after hook get the same target even if a
    // hook changes the selection.
    const QString workDir = s.WorkDir;
    if (how.before)
        how.before(*this, *oldDir);
    CarryOver(*oldDir, workDir);
    if (how.after)
        how.after(workDir);
}

} // namespace vz
