#pragma once
// What the quarterly and the consolidated contents windows share: the close query on every way
// of closing, the check command, the attached-documents window, the maker's link and the saved flag.

#include "framework/ErrorSink.h"
#include "framework/ReportContext.h"
#include "framework/tBaseForm.h"

#include <QPointer>
#include <exception>
#include <memory>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace vz {

class TQuarterContentsForm : public tBaseForm {
    Q_OBJECT
public:
    using tBaseForm::tBaseForm;

    // The commands both contents windows have, named as the program names them.
    QPushButton* bSaveResult = nullptr;
    QPushButton* bShowReport = nullptr;
    QPushButton* bCheckzvit = nullptr;
    QPushButton* bFromOldZvit = nullptr;
    QPushButton* btnExtparts = nullptr;
    QLineEdit* eVedar = nullptr;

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
    virtual void bSaveResultClick() = 0;
    virtual void bShowReportClick() = 0;
    virtual void bFromOldZvitClick() = 0;

protected:
    // Every way of closing (close box, Escape, code) passes the close query here.
    void done(int r) final;
    bool eventFilter(QObject* watched, QEvent* event) override; // eVedar's click
    virtual bool FormCloseQuery() = 0;
    virtual void FormClose() = 0;

    // The five command buttons, connected, in their grid: save, printout, check on the first row,
    // previous period and attached documents on the second.
    QGridLayout* makeCommandButtons();
    // The read-only, borderless link to the maker's site under the buttons.
    QLineEdit* makeVedarLink();
    // The save after its folder was chosen: saveReport, then the saved flag and the success
    // message; when anything failed, one message names every failure and no success follows.
    void finishSave(const QString& workDir, const QString& resultDir);
    // The save's steps after the folder is chosen; true when nothing failed. Failures go to
    // errors(); a fault it does not catch propagates.
    virtual bool saveReport(const QString& workDir, const QString& resultDir) = 0;
    // Makes the attached-documents window when missing, keys it and reads its table.
    void prepareExtparts();
    void freeExtparts();

    // Section windows are modal windows of their own; exceptions stop at the handler that shows them.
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
    bool closing_ = false;
};

} // namespace vz
