#pragma once
// The steps of a report's save, Report.xml and printout that the generic contents operations
// are made of.

#include "framework/contents/ContentsSpec.h"
#include "framework/files/StagedFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace vz {

namespace data {
class DbfConnection;
}

class ErrorSink;
class tBaseForm;

// The issuer name as the register of issuers keeps it: legal forms abbreviated, apostrophes as
// backticks.
QString AbbreviateEmitentName(const QString& name, EmitentAbbreviations which);

// The text of a failure: a PlatformError's message, else what().
QString SaveErrorText(const std::exception& e);

// The folder dialog of a save over the current work folder (normalised first); the chosen result
// folder, or nothing when the user cancels.
std::optional<QString> ChooseResultFolder(QWidget* parent);

// Backs up every report the save replaces: the work folder's into the result folder's backup, or,
// when the result folder holds a report of its own, that one into its backup and the work
// folder's into the work folder's. False, after telling the user, when that fails: nothing may
// then be replaced. With
// `unsynced` the copies are not waited for but added to it, for the save's stage to put on disk
// with its own files (SaveStage::syncWith).
bool BackupPreviousReport(QWidget* parent, const QString& workDir, const QString& resultDir,
                          QList<std::filesystem::path>* unsynced = nullptr);

// Where a save writes its report before it replaces the one there: an empty staging folder inside
// the work folder, and one inside the result folder when that is another, both made before
// anything is written (a folder that takes no files refuses the save here). While it lives, the
// report modules' folder connections that were on the work folder are on its stage, so every table
// is laid and written there. commit() puts the report in place: the result folder's files first
// (added, or replacing those of their names), then the work folder's, whose report files are then
// the new ones alone, and the connections are back on the work folder. Without commit() both
// folders stay as they were, byte for byte. Throws PlatformError in the program's words, naming
// the real folders.
class SaveStage final {
public:
    SaveStage(const QString& workDir, const QString& resultDir);
    ~SaveStage(); // the connections back on the work folder
    SaveStage(const SaveStage&) = delete;
    SaveStage& operator=(const SaveStage&) = delete;

    QString workDir() const;   // where the tables are laid and written
    QString resultDir() const; // where their copies and Report.xml go
    // Files written elsewhere that must be on disk before the stage goes in (the backup of the
    // report it replaces); synced with the stage's own, once for every file system.
    void syncWith(QList<std::filesystem::path> files);
    // Starts the disk writing the files the stages hold that it has not been asked to write yet,
    // while the save goes on with the next section, so that the commit's sync has less to wait
    // for; at most once in 25 ms.
    void startWriting();
    void commit();
    // Whether commit() put the result folder's files in place (when it raised after that, the
    // work folder's failed); true as well when the result folder is the work folder and it went in.
    bool resultInPlace() const;
    // The earlier report files the folders that took the report could not remove, as StagedFolder
    // tells them.
    QStringList leftOver() const;
    QString shownWorkDir() const { return work_; }
    QString shownResultDir() const { return result_; }
    // `text` naming the real folders where it names a stage.
    QString shown(QString text) const;

private:
    void restore();

    QString work_;
    QString result_;
    StagedFolder workStage_;
    std::unique_ptr<StagedFolder> resultStage_;
    QList<std::filesystem::path> alsoSynced_;
    bool resultInPlace_ = false;
    QElapsedTimer sinceWriting_; // since startWriting last read the stages
    std::vector<std::pair<data::DbfConnection*, std::filesystem::path>> moved_;
};

// Lays a section's empty tables from `templates` into the work folder and writes its data into
// them and into the result folder. What fails (a fault, a refused row) goes to `faults`, naming
// the section by `caption`; false then. `beforeWrite` runs first inside the same guard.
bool WriteSectionTables(ErrorSink& faults, tBaseForm& form, const QString& caption, const QString& templates,
                        const QString& workDir, const QString& resultDir,
                        const std::function<void()>& beforeWrite = {});

// The attached-documents table laid and written, as a section's.
bool WriteExtpartsTable(ErrorSink& faults, tBaseForm& extparts, const QString& workDir, const QString& resultDir);

// Runs one step of a save: false when the step says it failed, or after its fault went to `faults`.
bool RunSaveStep(ErrorSink& faults, const std::function<bool()>& step);

// The end of a save once the sections and the contents are written into `stage` (`failed` when any
// of them failed): the attached-documents table, Report.xml through `writeXml` into the stage's
// result folder, and when every step went in, the stage put in place (`replaced` set) and last
// `registerReport`, so the registers never point at a folder that holds no whole report. After a
// failure nothing is put in place. True when the report is saved; every fault goes to `faults`,
// naming the real folders.
bool FinishQuarterSave(ErrorSink& faults, bool failed, tBaseForm* extparts, SaveStage& stage, bool& replaced,
                       const std::function<void()>& writeXml, const std::function<void()>& registerReport);

// Registers the issuer (name from the work folder's title table) and the report of r_type 1 with
// `oType` ("" for the quarterly report, whose lookup ignores r_o_type) in the reference database,
// in one transaction; shows the new name in the current selection and tells that the registers
// changed. Faults propagate.
void RegisterQuarterReport(const QString& code, int year, int quarter, const QString& resultDir,
                           const QString& oType, EmitentAbbreviations which);

// Registers the issuer (name from the work folder's annual title table) and the annual report
// (r_type 2, keyed by issuer and year) in the reference database, as RegisterQuarterReport does.
void RegisterAnnualReport(const QString& code, int year, const QString& resultDir);

// Report.xml's root with the header every quarterly report carries: the schema `schema` under the
// regulator's namespace, the issuer, the period, and REGDATE/REGNUM when `withRegistration`.
// Quarter 0 is an annual report: the whole year, its title's DAT_ED and NUM_ED the registration.
// Reads the work folder's title table; faults propagate.
xml::Document StartQuarterReportXml(const QString& schema, const QString& code, int year, int quarter,
                                    bool withRegistration);

// Saves Report.xml (or the file `name`) into `folder`, replacing one of that name in any letter
// case. A file that cannot be written raises PlatformError in the program's words, naming the file
// and the folder (as `shownAs` when given).
void SaveReportXml(const xml::Document& doc, const QString& folder, const QString& shownAs = {},
                   const QString& name = QStringLiteral("Report.xml"));
// The two halves of it, for one document written into several folders: its bytes, made once (a
// document that cannot be written raises the same PlatformError, for `folder`), and those bytes
// saved into a folder as SaveReportXml saves them.
QByteArray ReportXmlBytes(const xml::Document& doc, const QString& folder, const QString& shownAs = {},
                          const QString& name = QStringLiteral("Report.xml"));
void SaveReportXmlBytes(const QByteArray& bytes, const QString& folder, const QString& shownAs = {},
                        const QString& name = QStringLiteral("Report.xml"));

// A list's text as the layouts join it: every line ended by CR LF.
QString PrintText(const QStringList& lines);

// Writes head + title + margins + body + "}" in code page 1251 as `fileName` in the program's
// temporary folder. Its path; empty after the locked-file warning when it cannot be written (an
// earlier file then stays as it was).
QString WriteQuarterPrintout(QWidget* parent, const QString& fileName, const QString& head, const QString& title,
                             const QString& margins, const QString& body);

// The contents windows' close query: Yes saves and closes only when `save` reports the report
// saved, No closes without saving, Cancel stays.
bool AskToSaveBeforeClose(QWidget* parent, const QString& question, const std::function<bool()>& save);

} // namespace vz
