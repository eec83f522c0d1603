// The carry-over command of the contents windows, as their records say.

#include "framework/contents/ContentsForm.h"

#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/widgets/uGetDir.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

bool EarlierFolderHolds(const QString& folder, const QString& name)
{
    const std::optional<files::Path> f = files::findEntry(files::toPath(folder), name);
    std::error_code ec;
    return f && std::filesystem::is_regular_file(*f, ec);
}

std::optional<QString> EarlierTitleIssuer(QWidget* window, data::DataSet& oldTitle)
{
    if (!oldTitle.isActive())
        oldTitle.open();
    if (oldTitle.isEmpty()) {
        msg::information(window, u"Файл Titlist.dbf не містить даних."_s, msg::Buttons::Ok);
        return std::nullopt;
    }
    oldTitle.first();
    return oldTitle.fieldByName(u"e_edrpou"_s).asString().trimmed();
}

void ContentsForm::bFromOldZvitClick()
{
    if (spec_)
        guarded([this] { CarryOverFromEarlier(); });
}

void ContentsForm::CarryOverFromEarlier()
{
    const contents::EarlierReport& how = spec_->earlier;
    Selection& s = Selection::instance();
    const bool go = how.question.isEmpty()
        ? msg::warning(this, u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені."_s,
                       msg::Buttons::YesCancel)
            != msg::Answer::Cancel
        : msg::confirm(this, how.question, msg::Buttons::YesCancel) == msg::Answer::Yes;
    if (!go)
        return;

    TfGetDir dialog(this);
    const QString proposed = how.proposedFolder ? how.proposedFolder(*this) : QString();
    if (!proposed.isEmpty() && QFileInfo(proposed).isDir())
        dialog.setSelectedFolder(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFolder();
    s.OldWorkDir = chosen;

    const std::optional<QString> oldDir = how.prepare ? how.prepare(*this, chosen) : std::optional<QString>(chosen);
    if (!oldDir)
        return;
    const QString workDir = s.WorkDir;
    {
        // Freed on every way out, a fault of a line included.
        ProgressRun run(how.progressCaption.isEmpty() ? u"Виконується завантаження даних"_s : how.progressCaption,
                        contentsLines() + 1);
        if (how.before)
            how.before(*this, *oldDir);
        ProgressRun::step();
        CarryOver(*oldDir, workDir, &ProgressRun::step);
    }
    if (how.after)
        how.after(workDir);
}

} // namespace vz
