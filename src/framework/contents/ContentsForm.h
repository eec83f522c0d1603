#pragma once
// What the contents windows of the report kinds share: the contents list, the close query on every
// way of closing, errors of a command shown where it was given, the check command, the
// attached-documents window, the maker's link and the saved flag; and, for a kind declared by its
// contents record, the check, save, Report.xml, printout and carry-over read from the record. What a
// window does differently stays in it.

#include "framework/contents/ContentsSpec.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/data/tBaseForm.h"
#include "platform/xml/XmlDocument.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vz {

namespace data {
class DataSet;
}

class TfQTitlist;

// Whether the earlier report's folder holds the file `name` (any letter case).
bool EarlierFolderHolds(const QString& folder, const QString& name);
// The earlier report's title table (opened on the earlier folder's connection): its issuer code,
// or none after the message that it holds no row.
std::optional<QString> EarlierTitleIssuer(QWidget* window, data::DataSet& oldTitle);

class ContentsForm : public tBaseForm {
    Q_OBJECT
public:
    using Kind = ReportContext::Kind;
    explicit ContentsForm(Kind kind, QWidget* parent = nullptr);

    Kind reportKind() const { return kind_; }

    // The commands of the contents windows, named as the program names them; made by
    // makeCommandButtons, null in a window that has none.
    QPushButton* bSaveResult = nullptr;
    QPushButton* bShowReport = nullptr;
    QPushButton* bCheckzvit = nullptr;
    QPushButton* bFromOldZvit = nullptr;
    QPushButton* btnExtparts = nullptr;
    QLineEdit* eVedar = nullptr;
    QToolButton* sbHelp = nullptr; // made by makeHelpButton

    // The contents list, one checkable line per item; made by makeContentsList.
    QListWidget* clbZmist = nullptr;

    // ---- the contents list ----
    void clearItems();
    // A new unticked line at the end; on a plain list, a line without a tick mark.
    void addItem(const QString& caption, bool enabled = true);
    void setLineEnabled(int line, bool enabled);
    bool isLineEnabled(int line) const;
    bool isTicked(int line) const;
    void setTicked(int line, bool ticked);
    int lineCount() const;

    // True only after a save that ran to its end without a failure.
    bool Saved() const { return saved_; }

    // The report the window's sections belong to, made by the contents building; the window owns
    // it. Its error sink is the window's: the save tells what went to it once, at the end.
    const std::shared_ptr<ReportContext>& reportContext() const { return context_; }
    void setReportContext(std::shared_ptr<ReportContext> context);
    ErrorSink& errors() { return errors_; }
    // What the sections could not do as they read (a table an upgrade could not bring to its
    // template, which then opens as it stood) told in a warning once the report is read, and
    // taken from the sink, so that the next save does not drop it unseen.
    void tellReadFaults();

    // The attached-documents window; made on the first show when none is given.
    tBaseForm* Extparts() const { return extparts_; }
    void setExtparts(tBaseForm* window);

    void btnExtpartsClick();
    void eVedarClick();
    // The program's help of the window's report kind.
    void sbHelpClick();
    // "Перевірити звіт": the window's Check into the error list, or the message that it passed.
    void bCheckzvitClick();
    // Save and printout as the record says; a window without a record leaves them as they are.
    virtual void bSaveResultClick();
    virtual void bShowReportClick();
    // "Завантажити звіт попереднього періоду": CarryOverFromEarlier in the program's words; a
    // window without a record does nothing.
    virtual void bFromOldZvitClick();

    // ---- the operations of a kind declared by its record ----
    const contents::ContentsSpec* contentsSpec() const { return spec_; }
    // The window of contents line `line`; null for none. The kind's window answers from its contents.
    virtual tBaseForm* lineForm(int /*line*/) const { return nullptr; }
    // The lines of the record the list shows.
    int contentsLines() const;
    // The text the contents list gives line `line`: its window's caption, or the line's own where
    // the record gives one (the list's text once it is filled). Messages name a section so.
    QString listedCaption(int line) const;
    // The listed caption of the line whose section keeps `table` (any letter case), and that of the
    // statements' line: what a value refused in a table's element is named by. Empty for none.
    QString sectionOfTable(const QString& table) const;
    QString statementsSection() const;
    // Whether line `line` is saved, checked and printed: ticked, always saved, or on a plain list.
    bool lineSaved(int line) const;
    // The second statements entry while the first is ticked: both hold the same statements, which
    // are saved, checked and printed once, through the first.
    bool doneByStatements(int line) const;
    // Every saved line's check, the statements once; true when all passed.
    bool Check() override;
    // Report.xml of the report into `folder`, replacing one of that name in any letter case: the
    // record's parts in its order. Throws PlatformError when the title table cannot be read or the
    // file cannot be written, naming the folder as `shownAs` (a save's stage as its folder).
    void SaveResultToXML(const QString& folder, const QString& shownAs = {});
    // Writes the printout: the title page, the contents page and every saved line; its path, or
    // empty after the warning when the file cannot be written.
    QString WritePrintout();
    // Each enabled line's data brought over from the earlier report in `oldDir`, ticked when
    // anything came (every line of a plain list, nothing ticked); `step` after each line.
    void CarryOver(const QString& oldDir, const QString& workDir, const std::function<void()>& step = {});
    // The carry-over command as the record says: the warning that data may be lost (or the
    // record's question), the earlier report's folder chosen (the record's proposal first), the
    // kind's checks of it, then CarryOver into the work folder under the record's progress window.
    // Nothing after a Cancel or a check that stopped it.
    void CarryOverFromEarlier();
    // The report folder `folder` refilled from its Report.xml (RebuildReportFolder) as the record
    // says: its schema, the window's key (the main window's choices while it has none), the
    // record's statements wrappers, the contents element read back from the record's year, the
    // guarantors' item read by its line's window; the tables read by `reader` (none: one of the
    // rebuild's own; a document of `fileIssuer` taken as well; `shownFile`, where the folder holds
    // a copy of the user's file, the file its messages name). Then the record's decision of the
    // ticks. True when the tables went in or there was nothing to read; false after a refusal the
    // user has been told of.
    bool RebuildFromReportXml(const QString& folder, std::function<TfQTitlist*()> reader = {},
                              const QString& fileIssuer = {}, const QString& shownFile = {});
    // Fills the contents record from the contents element (years from the record's tocFromYear
    // only) and writes it into the folder's table: each item code's flag 1 or 2, the note.
    // Attributes are read by name; a non-integer ITEMEXIST, or a record the table refuses, throws
    // PlatformError.
    void readContentsElement(const xml::Element& toc);
    // What readContentsElement refuses in the element, thrown as PlatformError before anything is
    // written: the rebuild checks it along with the tables.
    static void checkContentsElement(const xml::Element& toc);
    // The contents record's note; empty without one.
    QString contentsNote() const;
    // The ticks and the note a contents page is laid from.
    contents::PageMarks pageMarks() const;

protected:
    // Every way of closing (close box, Escape, code) passes the close query here, and then
    // FormClose frees what the report made.
    void done(int r) final;
    bool eventFilter(QObject* watched, QEvent* event) override; // eVedar's click
    // The record's close question: Yes saves and closes only when the save went through.
    virtual bool FormCloseQuery();
    virtual void FormClose() {}

    // The contents list with its hint; Enter on a line runs `open` (a double click is the
    // window's to connect: the windows differ in which lines it reaches).
    QListWidget* makeContentsList(std::function<void()> open);
    // The five command buttons, connected, in their grid: save, printout, check on the first row,
    // previous period and attached documents on the second.
    QGridLayout* makeCommandButtons();
    // The read-only, borderless link to the maker's site under the buttons.
    QLineEdit* makeVedarLink();
    // The help button (sbHelp).
    QToolButton* makeHelpButton(QWidget* parent);
    // The save after its folder was chosen: saveReport, then the saved flag and the report kind's
    // success message; when anything failed, one message names every failure and no success follows.
    void finishSave(const QString& workDir, const QString& resultDir);
    // The save's steps after the folder is chosen, as the record says: the previous report backed
    // up, every saved line's tables, the contents record, the attached documents and Report.xml
    // written aside (SaveStage) and put in place only when all of them went in, and last the
    // registers; true when nothing failed. Failures go to errors(), and `replaced_` says whether the
    // report was put in place; a fault it does not catch propagates.
    virtual bool saveReport(const QString& workDir, const QString& resultDir);
    // The record the generic operations read; the kind's window sets it once.
    void setContentsSpec(const contents::ContentsSpec* spec);
    // Every saved line's check, the statements once; true when all passed.
    bool checkLines();
    // Report.xml of the report as the record lays it out.
    xml::Document reportXml();
    // The contents element: rows of item codes and presence, the note last; a report before the
    // record's year writes its contents table instead.
    void writeContentsElement(xml::Element root);
    // The list whose lines name the sections in messages.
    virtual QListWidget* lineList() const { return clbZmist; }
    // Makes the attached-documents window of the report kind when missing, keys it and reads its table.
    void prepareExtparts();
    void freeExtparts();

    // Section windows are modal windows of their own; exceptions stop at the handler that shows
    // them, in the program's words.
    template <class F>
    void guarded(F f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    void showError(const std::exception& e);

    bool saved_ = false;
    bool replaced_ = false; // the last save put its files in place
    QPointer<tBaseForm> extparts_;
    ErrorSink errors_;
    std::shared_ptr<ReportContext> context_;

private:
    data::DataSet* contentsData() const;
    QString lineCaption(int line) const;
    void writeStatements(xml::Element root);

    const contents::ContentsSpec* spec_ = nullptr;
    Kind kind_;
    bool closing_ = false;
};

} // namespace vz
