#pragma once
// The issuer's journal of electronic documents: registers the current document and deletes entries.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vz {

class DataBinding;

// Shows the selected issuer's rows of EDocs (dmGeneral.adodsEDocs), proposes the next number and
// today's date, and on OK inserts the current document into EDocs and closes with Accepted.
// The journal dataset stays open on this issuer's rows after the dialog is gone.
class TfODocRegistration final : public QDialog {
    Q_OBJECT
public:
    // Reopens the journal on the selected issuer; throws PlatformError when the reference
    // database cannot be read.
    explicit TfODocRegistration(QWidget* parent = nullptr);
    ~TfODocRegistration() override;

    void SetDescription(const QString& Text);
    QString GetRegNum() const;
    QString GetRegDate() const; // "dd.MM.yyyy" as typed; empty while the edit shows only its mask
    QString GetEdrpou() const;  // the issuer selected in the main window

    QLabel* lblDescription;
    QLineEdit* edtdbedtregnum;
    QLineEdit* edtregdate;
    QTableView* dbgrdhEDocs;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btn1;

    // What the date edit shows when nothing is typed.
    static const QString EmptyDateMask;

    // The handlers; a refused insert or delete is shown and the dialog stays open.
    void btnOkClick();
    void btn1Click();

private:
    void OpenJournal();

    DataBinding* binding_;
};

// What a caller copies into its title table after a registration.
struct DocRegistration {
    QString regnum;
    QString regdate; // "dd.MM.yyyy"
};

// Shows the journal modally for a document of `description`; the number and date when the
// document was registered, nothing when the user cancelled. Throws PlatformError when the
// journal cannot be read.
std::optional<DocRegistration> RegisterEDoc(const QString& description, QWidget* parent = nullptr);

// The description of an annual report: "Річна регулярна інформація за <year> рік".
QString AnnualEDocDescription(int year);

} // namespace vz
