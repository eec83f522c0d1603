/*
 * Lets a caller change a folder's report tables on copies and put them in place afterwards. The
 * constructor makes a temporary folder inside the target and copies the tables there; the caller
 * works on the files under path(), then commit moves the changed ones over the originals. Without
 * commit the temporary folder goes with the object and the originals stay as they were.
 */
#include "framework/StagedFolder.h"

#include "framework/Folders.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"

#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

namespace fs = std::filesystem;

bool isTableFile(const fs::path& file)
{
    return Folders::IsReportFile(files::fromPath(file.filename()));
}

// A plain file, not a link to one.
bool isPlainFile(const fs::path& file)
{
    std::error_code ec;
    return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

bool sameBytes(const fs::path& a, const fs::path& b)
{
    QFile fa(files::fromPath(a));
    QFile fb(files::fromPath(b));
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    return true;
}

// Calls `f` for each report table file of `dir` that is a plain file, not a link.
template <typename F>
void forEachTableFile(const fs::path& dir, const QString& shownDir, F&& f)
{
    std::error_code ec;
    // A listing that breaks off, at the start or between entries, ends the loop with `ec` set and
    // is thrown below, so a partly read folder is not taken for a complete one.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (isTableFile(it->path()) && isPlainFile(it->path()))
            f(it->path());
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати папку"_s, shownDir, faults::reason(ec)));
}

} // namespace

StagedFolder::StagedFolder(const QString& folder, const QStringList& only) : folder_(folder)
{
    const fs::path dir = files::toPath(folder);
    // Made inside the folder itself, so that commit renames within one file system; a rename
    // cannot cross to another.
    work_ = std::make_unique<QTemporaryDir>(files::fromPath(dir / ".vzstage-XXXXXX"));
    if (!work_->isValid())
        throw PlatformError(faults::fileFault(u"Не вдалося записати в папку"_s, folder, faults::folderReason(folder)));
    const fs::path stage = files::toPath(work_->path());
    forEachTableFile(dir, folder, [&](const fs::path& file) {
        // An empty `only` stands for all the tables.
        if (!only.isEmpty() && !only.contains(files::fromPath(file.filename()), Qt::CaseInsensitive))
            return;
        std::error_code copyError;
        fs::copy_file(file, stage / file.filename(), fs::copy_options::overwrite_existing, copyError);
        if (copyError)
            throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s, files::fromPath(file),
                                                  faults::reason(copyError)));
    });
}

StagedFolder::~StagedFolder() = default;

QString StagedFolder::path() const
{
    return work_->path();
}

void StagedFolder::commit()
{
    const fs::path dir = files::toPath(folder_);
    const fs::path stage = files::toPath(work_->path());
    forEachTableFile(stage, work_->path(), [&](const fs::path& copy) {
        const fs::path target = dir / copy.filename();
        // An unchanged table is not replaced, so its original keeps its time stamp.
        if (isPlainFile(target) && sameBytes(copy, target))
            return;
        // Synced before the rename, so that the final name does not come to stand for contents not
        // yet on disk.
        files::syncFile(copy);
        std::error_code moveError;
        fs::rename(copy, target, moveError);
        if (moveError)
            throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, files::fromPath(target),
                                                  faults::reason(moveError)));
    });
}

} // namespace vz
