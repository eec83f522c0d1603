#include "framework/files/StagedFolder.h"

#include "framework/files/Folders.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"

#include <QSet>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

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

// Calls `f` for each report table file of `dir` (each file with `anyFile`) that is a plain file,
// not a link.
template <typename F>
void forEachTableFile(const fs::path& dir, const QString& shownDir, F&& f, bool anyFile = false)
{
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if ((anyFile || isTableFile(it->path())) && isPlainFile(it->path()))
            f(it->path());
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати папку"_s, shownDir, faults::reason(ec)));
}

void copyReportFiles(const QString& folder, const fs::path& stage, const QStringList& only)
{
    forEachTableFile(files::toPath(folder), folder, [&](const fs::path& file) {
        if (!only.isEmpty() && !only.contains(files::fromPath(file.filename()), Qt::CaseInsensitive))
            return;
        std::error_code copyError;
        fs::copy_file(file, stage / file.filename(), fs::copy_options::overwrite_existing, copyError);
        if (copyError)
            throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s, files::fromPath(file),
                                                  faults::reason(copyError)));
    });
}

// What stands where a staged file is to go: nothing, a plain file, or what the stage may not replace.
std::optional<fs::path> entryInTheWay(const fs::path& dir, const files::FolderNames& names, const fs::path& copy,
                                      bool linksGo)
{
    const std::optional<fs::path> existing = names.find(files::fromPath(copy.filename()));
    if (!existing)
        return std::nullopt;
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(*existing, ec).type();
    const QString shown = files::fromPath(dir / copy.filename());
    if (type == fs::file_type::directory)
        throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, shown, faults::reasonOfErrno(EISDIR)));
    if (type == fs::file_type::symlink && !linksGo)
        throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, shown,
                                              u"Файл є символьним посиланням, а програма не пише через посилання"_s));
    return existing;
}

} // namespace

struct StagedFolder::Plan {
    struct Move {
        fs::path copy;
        std::optional<fs::path> replaced;
    };
    QList<Move> moves;
    QSet<QString> staged;
};

StagedFolder::StagedFolder(const QString& folder, const QStringList& only) : StagedFolder(folder, Start::Empty)
{
    start_ = Start::Copies;
    copyReportFiles(folder, files::toPath(work_->path()), only);
}

StagedFolder::StagedFolder(const QString& folder, Start start) : folder_(folder), start_(start)
{
    work_ =
        std::make_unique<QTemporaryDir>(files::fromPath(files::toPath(folder) / files::toPath(files::stageName())));
    if (!work_->isValid())
        throw PlatformError(faults::fileFault(u"Не вдалося записати в папку"_s, folder, faults::folderReason(folder)));
    if (start == Start::Copies)
        copyReportFiles(folder, files::toPath(work_->path()), {});
}

struct StagedFolder::Writing {
    files::FolderNames names;       // of the folder, which does not change before the commit
    std::unordered_set<std::string> asked; // the stage's files looked at
};

StagedFolder::~StagedFolder()
{
    // The files the stage took the place of go with it, without holding up the caller.
    if (work_ && swapped_) {
        work_->setAutoRemove(false);
        files::removeLater(files::toPath(work_->path()));
    }
}

QString StagedFolder::path() const
{
    return work_->path();
}

void StagedFolder::commit()
{
    files::syncFiles(files::toPath(work_->path()), prepare());
    putInPlace();
}

QList<fs::path> StagedFolder::prepare()
{
    const fs::path dir = files::toPath(folder_);
    const fs::path stage = files::toPath(work_->path());
    // Every move is checked before the first is made, so a file that cannot go in changes nothing.
    plan_ = std::make_unique<Plan>();
    QList<Plan::Move>& moves = plan_->moves;
    QSet<QString>& staged = plan_->staged;
    const files::FolderNames names(dir);
    // A stage the caller filled from nothing gives every file written into it.
    forEachTableFile(
        stage, work_->path(),
        [&](const fs::path& copy) {
            staged.insert(files::fromPath(copy.filename()));
            const std::optional<fs::path> existing = entryInTheWay(dir, names, copy, start_ == Start::Fresh);
            if (existing && existing->filename() == copy.filename() && isPlainFile(*existing)
                && files::sameBytes(copy, *existing)) {
                // What the folder holds already stays; its twin goes before the sync has to write it.
                std::error_code ec;
                fs::remove(copy, ec);
                return;
            }
            moves.append({copy, existing});
        },
        start_ != Start::Copies);
    // In the order of their names, whatever order the folder lists them in (all lie in the stage).
    std::sort(moves.begin(), moves.end(),
              [](const Plan::Move& a, const Plan::Move& b) { return a.copy.native() < b.copy.native(); });
    // The stage's files go on disk before the first of them is put in place.
    QList<fs::path> written;
    for (const Plan::Move& m : moves)
        written.append(m.copy);
    return written;
}

void StagedFolder::startWriting()
{
    const fs::path dir = files::toPath(folder_);
    if (!writing_)
        writing_ = std::make_unique<Writing>(Writing{files::FolderNames(dir), {}});
    // Called after every section: the stage is read by names alone, a name already looked at
    // passed over before anything else is.
    const fs::path stage = files::toPath(work_->path());
    QList<fs::path> fresh;
    files::readNames(stage, [&](std::string_view entry) {
        const auto [at, added] = writing_->asked.emplace(entry);
        if (!added)
            return false;
        // Each file is looked at once: one the section after writes again goes with the sync.
        const fs::path copy = stage / *at;
        if ((start_ == Start::Copies && !isTableFile(copy)) || !isPlainFile(copy))
            return false;
        std::error_code ec, copyError;
        const std::optional<fs::path> existing = writing_->names.find(files::fromPath(copy.filename()));
        if (!existing || fs::file_size(*existing, ec) != fs::file_size(copy, copyError) || ec || copyError)
            fresh.append(copy);
        return false;
    });
    files::startWriting(fresh);
}

void StagedFolder::putInPlace()
{
    if (!plan_)
        return;
    const std::unique_ptr<Plan> plan = std::move(plan_);
    const QList<Plan::Move>& moves = plan->moves;
    const QSet<QString>& staged = plan->staged;
    const fs::path dir = files::toPath(folder_);
    const fs::path stage = files::toPath(work_->path());
    leftOver_.clear();
    // Each move is a rename that a rename back undoes: what a move replaces stays in the stage
    // until every move went in, and goes back when one fails, so that the folder holds its whole
    // previous report or the whole new one.
    QList<std::pair<fs::path, fs::path>> undo; // from where back to where
    const auto fail = [&](const fs::path& file, const std::error_code& moveError) {
        QString text =
            faults::fileFault(u"Не вдалося записати файл"_s, files::fromPath(file), faults::reason(moveError));
        for (qsizetype i = undo.size() - 1; i >= 0; --i) {
            std::error_code backError;
            fs::rename(undo[i].first, undo[i].second, backError);
            if (backError)
                text += u'\n'
                    + faults::fileFault(u"Не вдалося повернути попередній файл"_s, files::fromPath(undo[i].second),
                                        faults::reason(backError));
        }
        throw PlatformError(text);
    };
    for (const Plan::Move& m : moves) {
        const fs::path target = dir / m.copy.filename();
        std::error_code moveError;
        if (m.replaced && m.replaced->filename() == target.filename()) {
            // A file replaced under its own name changes places with its copy.
            files::replaceSwapping(m.copy, target, moveError);
            if (moveError)
                fail(target, moveError);
            swapped_ = true;
            undo.append({m.copy, target});
            continue;
        }
        if (m.replaced) {
            // One spelt in another letter case goes into the stage first: on a file system that
            // takes the two names for one, the copy would otherwise replace it out of reach.
            const fs::path aside = stage / (".kept-" + m.replaced->filename().native());
            fs::rename(*m.replaced, aside, moveError);
            if (moveError)
                fail(*m.replaced, moveError);
            swapped_ = true;
            undo.append({aside, *m.replaced});
        }
        fs::rename(m.copy, target, moveError);
        if (moveError)
            fail(target, moveError);
        undo.append({target, m.copy});
    }
    if (start_ != Start::Fresh)
        return;
    // The report files the stage does not hold go, as the save that laid every table afresh means;
    // the new report is in place by then, and what cannot go is told as left over.
    std::error_code ec;
    QList<fs::path> stale;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const QString name = files::fromPath(it->path().filename());
        std::error_code typeError;
        if (it->path() != stage && Folders::IsReportFile(name) && !staged.contains(name)
            && fs::symlink_status(it->path(), typeError).type() != fs::file_type::directory)
            stale.append(it->path());
    }
    for (const fs::path& file : stale)
        if (std::error_code removeError; !fs::remove(file, removeError) && removeError)
            leftOver_.append(faults::fileFault(u"Не вдалося видалити файл попереднього звіту"_s, files::fromPath(file),
                                               faults::reason(removeError)));
}

QStringList StagedFolder::leftOver() const
{
    return leftOver_;
}

bool CopyTableWhole(const QString& sourceDir, const QString& folder, const QStringList& files)
{
    StagedFolder stage(folder, files);
    QString table;
    for (const QString& file : files) {
        const auto source = files::findEntry(files::toPath(sourceDir), file);
        const QString shown = Folders::AppendSlash(sourceDir) + file;
        if (!source || !isPlainFile(*source))
            throw PlatformError(faults::fileFault(u"Не знайдено файл"_s, shown, u"таблицю не перенесено"_s));
        if (!Folders::CopyFileDbf(files::fromPath(*source), Folders::AppendSlash(stage.path()) + file, false))
            throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s, shown, u"таблицю не перенесено"_s));
        if (file.endsWith(u".dbf"_s, Qt::CaseInsensitive))
            table = Folders::AppendSlash(stage.path()) + file;
    }
    if (!table.isEmpty()) {
        const QStringList problems = dbf::Table::open(files::toPath(table)).problems();
        // Told of the user's files: the copies go with the stage.
        if (!problems.isEmpty())
            throw PlatformError(
                problems.join(u"; "_s).replace(Folders::AppendSlash(stage.path()), Folders::AppendSlash(sourceDir)));
    }
    stage.commit();
    return true;
}

} // namespace vz
