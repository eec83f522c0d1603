#pragma once
// The program's folders and the small file operations every report window uses.

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace vz {

// Folders are written with "/"; every lookup of an existing file or folder ignores letter
// case, and a file the program creates gets the spelling the program gives it. The main
// window keeps methods of the same names and hands them on to these.
class Folders final {
public:
    Folders() = delete;

    // ---- paths ----
    static QString GetProgramFolderPath();         // the executable's folder, ending with "/"
    static QString GetProgramDbFolderPath();       // {program folder}db
    static QString GetTemplatesPath(const QString& Sub); // {program folder}db/{Sub}; "Quarter\\854" reads as "Quarter/854"
    static QString GetProgramOsoblyvaFolderPath(); // {program folder}db/osoblyva
    static QString GetProgramJurfactFolderPath();  // {program folder}db/prat/jurfact
    // {data folder}/Vedar/VedarZvit, created with its parents; the program folder when it cannot be.
    static QString GetUserFilesFolderPath();
    static QString GetUserFilesDbFolderPath();     // {user files folder}/db, not created
    // The user's copy in {user files folder}/db when it exists, else the program's empty one.
    static QString GetReferenceDbPath();           // Reference.mdb
    static QString GetOsoblyvaDbPath();            // Osoblyva.mdb (program copy in db/osoblyva)
    static QString GetJurfactDbPath();             // JurFact.mdb (program copy in db/prat/jurfact)
    static QString GetTempDirWinAPI();             // the platform's temporary folder, ending with "/"
    // The program's private temporary folder (mode 0700, never a link); raises PlatformError
    // only when no private folder can be made anywhere.
    static QString GetProgramTempPath();
    static QString GetOsoblyvaTempPath();          // {program temporary folder}/os, not created
    // Path with one trailing "/"; a path that ends with "/" is returned as it is, and an empty
    // path stays empty (so a missing folder never turns into the root folder).
    static QString AppendSlash(const QString& Path);

    // ---- file operations ----
    // Each returns whether it did its work; the program goes on either way (a missing template
    // shows up when a dataset is opened on it). A target that exists under another letter case
    // counts as existing: left alone without overwriting, replaced (one file remains) with it.
    // Copies go through a temporary file, so a failed copy never damages the file it replaces.
    static bool CopyFileDbf(const QString& Source, const QString& Target, bool FailIfExists);
    // SourceDir/FileName to TargetDir/FileName. FileName must be one plain file name.
    static bool myCopyFile(const QString& FileName, const QString& SourceDir, const QString& TargetDir,
                           bool Overwrite);
    // myCopyFile for each of Files (its name, the folder it comes from), TargetDir read once for
    // them all; the names not copied. The copies are written aside and synced in one call before
    // the first of them goes in place (into a save's stage, files::isStage, straight in: the stage
    // is synced whole before it goes in). `Laying::Fresh`: a report folder's empty tables laid from
    // the templates, which replace no file and hold nothing that could be lost, go in place without
    // waiting for the disk, written straight under their names; a file they would replace is
    // written aside and synced first all the same.
    enum class Laying { Synced, Fresh };
    static QStringList CopyFilesInto(const QList<std::pair<QString, QString>>& Files, const QString& TargetDir,
                                     bool Overwrite, Laying laying = Laying::Synced);
    // myCopyFile, overwriting, for each of FileNames. Raises PlatformError with one line in the
    // program's words for every file that could not be copied, naming it and TargetDir; the
    // other files are copied all the same. For the copies a save cannot do without.
    static void CopyReportFiles(const QStringList& FileNames, const QString& SourceDir, const QString& TargetDir);
    // Every file of SourceDir (subfolders are not copied) as CopyFilesInto copies them; the number copied.
    static int CopyAllFiles(const QString& SourceDir, const QString& TargetDir, bool Overwrite,
                            Laying laying = Laying::Synced);
    // Deletes every file (All) or only the report files of Folder; subfolders stay.
    // False when a file meant to go could not be deleted.
    static bool RemoveAllFiles(const QString& Folder, bool All);
    // Report files: report.xml and every .dbf and .dbt, in any letter case.
    static bool IsReportFile(const QString& FileName);
    // Whether Folder holds a report a save would lose: its report.xml, or a table with a record.
    static bool HoldsReport(const QString& Folder);
    // Copies the report files of SourceDir into {BaseDir}/backup, replacing the report files of
    // an earlier backup; does nothing when SourceDir holds no report (HoldsReport). True when there was
    // nothing to back up or every report file was copied: a save must not go on without it.
    // With `unsynced` the copies go in place without waiting for the disk and are added to it:
    // the caller puts them on disk before anything they keep is replaced.
    static bool BackupReport(const QString& SourceDir, const QString& BaseDir,
                             QList<std::filesystem::path>* unsynced = nullptr);

    // The language byte of a .dbf file (38 is code page 866, 0 none). Raise PlatformError
    // when the file cannot be opened or is no table.
    static int GetDbfCodepage(const QString& File);
    static void SetDbfCodepage(const QString& File);
    // Sets the language byte of every .dbf of Folder whose byte is 0 to 38; others stay as they are.
    static void RepairDbfCodepage(const QString& Folder);
};

} // namespace vz
