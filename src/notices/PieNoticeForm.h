#pragma once
// What the three auditor-notice windows share: the notice row, its list in the shared buffer and
// (asset management company) its fund's auditor, opened for one notice, saved in one transaction,
// written as the regulator's file and printed.

#include "notices/PieDocuments.h"

#include "framework/sections/ControlKinds.h"
#include "framework/sections/FormBuilder.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QCheckBox;
class QFileDialog;
class QPushButton;

namespace vz::data {
class DataSet;
}

namespace vz::notices {

// A window kind as data: its controls and the fields its save and its checks know.
struct PieFormSpec {
    PieKind kind = PieKind::Entity;
    QList<form::Control> pages;      // the tabs, in order
    QStringList listColumns;         // the PIE_DP columns the list keeps (pie_id aside)
    // Fields the save sets "1" or "0" from their check boxes: field, check box.
    QList<std::pair<QString, QString>> checkFields;
    bool checkEntityTitle = false;   // the completeness checks ask for SUB_TITLE when chkISI is ticked
};

class PieNoticeForm : public QDialog {
    Q_OBJECT
public:
    ~PieNoticeForm() override;

    int PieId = 0; // the notice; set by the opener before the window is shown

    QPushButton* btnSave = nullptr;
    QPushButton* btnPrintReport = nullptr;
    QFileDialog* dlgSave1 = nullptr;

    // Loads the notice, its list and the fund's auditor; false (its message shown) when they
    // cannot be read, and the window closes again.
    bool FormShow();
    // Writes the notice row, its list, the fund's auditor and the registers in one transaction;
    // false, with the first failure's message shown and nothing written, when one fails.
    bool Save();
    // The completeness warnings; the first empty value's warning is shown and false returned.
    bool ValidateData(bool ForFile);
    void btnSaveClick();
    void btnPrintReportClick();
    // The notice's values as the window holds them now.
    PieValues values() const;
    // The status labels of the notice's auditing subject.
    void cbbAUD_FORMChange();

    form::FormView* view() const { return view_; }
    QCheckBox* checkBox(const QString& name) const;

protected:
    PieNoticeForm(const PieFormSpec& spec, QWidget* parent);
    // What a window kind adds once its controls and rows are there.
    virtual void afterOpen() {}
    // The relabelling under a status box: "1" names a natural person.
    void relabel(const QString& statusBox, const QString& nameLabel, const QString& codeLabel);
    data::DataSet* notice() const;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    bool openDataSets();
    void setChecksFromBoxes();
    QString shortName() const;

    PieFormSpec spec_;
    QPointer<form::FormView> view_;
    bool built_ = false;
    bool closing_ = false;
};

// A notice's window of its kind, for the opener.
PieNoticeForm* CreatePieForm(PieKind kind, QWidget* parent);

// Opens the saved notice `id` in the window of its pie_type, modally.
void OpenAuditorNotice(int id, QWidget* parent);

// The controls the windows share: the filer's (first tab; `shortName` adds the filer's short
// name, `types` its type list after it) and the auditing subject's (`suffix` names the fund
// auditor's copies; `full` adds the joint audit, decisions and restrictions; `statements` the
// entity's statement flags).
QList<form::Control> FilerControls(bool shortName, const QList<form::Control>& types);
QList<form::Control> AuditorControls(const QString& suffix, const QString& dataSet, bool full, bool statements);
// A check box bound to a "1"/"0" field, named as the field.
form::Control FlagControl(const QString& field, const QString& label, const QString& name = {});
// The grid of the list with the notice's navigator.
form::Control ListGrid(const QList<form::GridColumn>& columns);

} // namespace vz::notices
