#pragma once
// What the quarterly and the consolidated contents windows share: the close query on every way
// of closing, the check command, the attached-documents window, the maker's link and the saved flag.

#include "framework/tBaseForm.h"

#include <QPointer>
#include <exception>

class QLineEdit;

namespace vz {

class TQuarterContentsForm : public tBaseForm {
    Q_OBJECT
public:
    using tBaseForm::tBaseForm;

    QLineEdit* eVedar = nullptr;

    // True only after a save that ran to its end without a failure.
    bool Saved() const { return saved_; }

    // The attached-documents window; made on the first show when none is given.
    tBaseForm* Extparts() const { return extparts_; }
    void setExtparts(tBaseForm* window);

    void btnExtpartsClick();
    void eVedarClick();
    // "Перевірити звіт": the window's Check into the error list, or the message that it passed.
    void bCheckzvitClick();

protected:
    // Every way of closing (close box, Escape, code) passes the close query here.
    void done(int r) final;
    bool eventFilter(QObject* watched, QEvent* event) override; // eVedar's click
    virtual bool FormCloseQuery() = 0;
    virtual void FormClose() = 0;

    // The read-only, borderless link to the maker's site under the buttons.
    QLineEdit* makeVedarLink();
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

private:
    bool closing_ = false;
};

} // namespace vz
