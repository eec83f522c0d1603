#pragma once
// What the contents windows of the report kinds share: the contents list, the close query on every
// way of closing, errors of a command shown where it was given, the check command, the
// attached-documents window, the maker's link and the saved flag. What a window does differently
// stays in it.

#include "framework/ErrorSink.h"
#include "framework/ReportContext.h"
#include "framework/tBaseForm.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vz {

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

    // The contents list, one checkable line per item; made by makeContentsList.
    QListWidget* clbZmist = nullptr;

    // ---- the contents list ----
    void clearItems();
    // A new unticked line at the end.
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

    // The attached-documents window; made on the first show when none is given.
    tBaseForm* Extparts() const { return extparts_; }
    void setExtparts(tBaseForm* window);

    void btnExtpartsClick();
    void eVedarClick();
    // "Перевірити звіт": the window's Check into the error list, or the message that it passed.
    void bCheckzvitClick();
    // A window without the command leaves these as they are.
    virtual void bSaveResultClick() {}
    virtual void bShowReportClick() {}
    virtual void bFromOldZvitClick() {}

protected:
    // Every way of closing (close box, Escape, code) passes the close query here, and then
    // FormClose frees what the report made.
    void done(int r) final;
    bool eventFilter(QObject* watched, QEvent* event) override; // eVedar's click
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    // The contents list with its hint; Enter on a line runs `open` (a double click is the
    // window's to connect: the windows differ in which lines it reaches).
    QListWidget* makeContentsList(std::function<void()> open);
    // The five command buttons, connected, in their grid: save, printout, check on the first row,
    // previous period and attached documents on the second.
    QGridLayout* makeCommandButtons();
    // The read-only, borderless link to the maker's site under the buttons.
    QLineEdit* makeVedarLink();
    // The save after its folder was chosen: saveReport, then the saved flag and the report kind's
    // success message; when anything failed, one message names every failure and no success follows.
    void finishSave(const QString& workDir, const QString& resultDir);
    // The save's steps after the folder is chosen; true when nothing failed. Failures go to
    // errors(); a fault it does not catch propagates.
    virtual bool saveReport(const QString& /*workDir*/, const QString& /*resultDir*/) { return false; }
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
    QPointer<tBaseForm> extparts_;
    ErrorSink errors_;
    std::shared_ptr<ReportContext> context_;

private:
    Kind kind_;
    bool closing_ = false;
};

} // namespace vz
