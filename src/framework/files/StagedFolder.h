#pragma once
// A report folder's tables changed all at once: the changes go into copies in a private folder
// inside it, and the copies replace the tables only when every one went in.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

namespace vz {

// Made on a report folder, it copies the folder's report files (Report.xml, every .dbf and .dbt,
// in any letter case; links are left out, so nothing is read or written through them) into a
// hidden folder inside it. The caller writes through path(); commit() moves every copy that
// changed over its file (a rename, so each file is replaced whole; the stage is synced first) and adds the new
// ones, a file spelt in another letter case giving way to it. Without commit() the copies go when
// the object does, and the report folder is as it was, byte for byte.
// Raise PlatformError, in the program's words naming the file, when a copy or a move fails; a
// folder or a link where a file is to go is refused before anything moves, and a move that fails
// puts back what the moves before it replaced, so the folder holds its previous files whole.
// Given `only`, just the report files of those names (in any letter case) are copied.
class StagedFolder final {
public:
    // What the stage starts with and what commit() leaves beside it.
    enum class Start {
        Copies, // the folder's report files (or those of `only`); the others stay
        Empty,  // nothing: every file of the stage is added or replaces the one of its name; the others stay
        Fresh,  // nothing: the same, and afterwards the folder's report files are the stage's alone (a
                // link among them goes, as a file; what it points at stays; one that cannot go is
                // told by leftOver())
    };
    explicit StagedFolder(const QString& folder, const QStringList& only = {});
    StagedFolder(const QString& folder, Start start);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    QString path() const;
    void commit();
    // commit() in two steps, for a caller that puts several stages on disk at once: prepare()
    // checks every move and gives the stage's files to sync; putInPlace() moves them once the
    // caller synced them.
    QList<std::filesystem::path> prepare();
    void putInPlace();
    // After a Fresh stage went in: the folder's earlier report files that could not be removed,
    // each told in the program's words; the new report is in place all the same.
    QStringList leftOver() const;
    // Starts the disk writing the stage's files it has not looked at yet, while the caller goes on
    // writing others, so that the sync before the commit has less to wait for. A copy of the size
    // of the file it is to replace may be its twin, which the commit drops unwritten: that one is
    // left to the sync, as is a file written again after it was looked at.
    void startWriting();

private:
    struct Plan;
    struct Writing;
    std::unique_ptr<Writing> writing_;
    QString folder_;
    Start start_ = Start::Copies;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<Plan> plan_;
    bool swapped_ = false; // the stage holds files it took the place of
    QStringList leftOver_;
};

// One table's files (`files`: its .dbf and any .dbt) copied from `sourceDir` over those of `folder`
// all at once: the copies go into a stage, and are put in place only when every file came over and
// the table reads whole. Raises PlatformError, in the program's words naming the file, and leaves
// the folder as it was otherwise; true when the files were put in place.
bool CopyTableWhole(const QString& sourceDir, const QString& folder, const QStringList& files);

} // namespace vz
