// The carry-over command of the contents windows, as their records say.

#include "framework/contents/ContentsForm.h"

#include "framework/contents/EarlierCopy.h"
#include "framework/data/StagedReport.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/uGetDir.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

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

namespace {

// What the contents window shows beside its datasets: the lines' ticks and its own text boxes
// (the note), kept to be put back after a carry-over that did not go in.
class WindowMarks {
public:
    explicit WindowMarks(const ContentsForm& w)
    {
        for (int i = 0; i < w.lineCount(); ++i)
            ticks_ << w.isTicked(i);
        for (QPlainTextEdit* e : w.findChildren<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly))
            texts_.append({e, e->toPlainText()});
    }

    // The texts first, then `datasets` given back: a note's box writes into its dataset and ticks
    // its line as it changes.
    void restore(ContentsForm& w, const std::function<void()>& datasets) const
    {
        for (const auto& [e, text] : texts_)
            if (e && e->toPlainText() != text)
                e->setPlainText(text);
        datasets();
        for (int i = 0; i < ticks_.size() && i < w.lineCount(); ++i)
            w.setTicked(i, ticks_[i]);
    }

private:
    QList<bool> ticks_;
    QList<std::pair<QPointer<QPlainTextEdit>, QString>> texts_;
};

} // namespace

void ContentsForm::bFromOldZvitClick()
{
    if (spec_)
        guarded([this] { CarryOverFromEarlier(); });
}

void ContentsForm::CarryOverFromEarlier()
{
    const contents::EarlierReport& how = spec_->earlier;
    // A copy rebuilt from an earlier report kept only as its Report.xml never outlives the
    // carry-over, however it ends.
    const EarlierCopyScope earlierCopy;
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
        // Every line goes in or none: the tables are written into a stage of the work folder and
        // put in place after the last line; a line refused leaves the folder, the datasets, the
        // ticks and the note as they were.
        if (how.makeLines)
            how.makeLines(*this);
        const WindowMarks marks(*this);
        std::optional<StagedReport> staged;
        try {
            staged.emplace(workDir);
            if (how.before)
                how.before(*this, *oldDir);
            ProgressRun::step();
            CarryOver(*oldDir, staged->path(), &ProgressRun::step);
            staged->commit();
        } catch (const std::exception& e) {
            // Told of the report's own tables, not of the stage they were written into, which goes.
            QString reason = msg::errorText(e);
            if (staged)
                reason.replace(Folders::AppendSlash(staged->path()), Folders::AppendSlash(workDir));
            marks.restore(*this, [&] { staged.reset(); });
            throw PlatformError(u"Звіт попереднього періоду не завантажено, звіт залишено без змін.\n"_s + reason);
        }
    }
}

} // namespace vz
