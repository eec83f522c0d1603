#pragma once
// One attached external document (file name, size, CRC-32, web address, description), and what
// differs between the quarterly and the annual twins of the attached-documents windows.

#include "framework/data/DataModule.h"
#include "framework/data/RowWriters.h"
#include "platform/data/DataSet.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace vz {

class tBaseForm;

namespace form {
struct FormSpec;
}

enum class ExtpartsTwin { Quarterly, Annual };

// The twins behave alike; this is every difference between them.
struct ExtpartsTwinSpec {
    ExtpartsTwin twin;
    const char* listClass;            // "TfExtpartsQ" / "TfExtparts"
    const char* fileClass;            // "TfExtpartsQFile" / "TfExtpartsFile"
    ReportDataModule& (*module)();    // dmQuarter / dmAnnual
    // WriteDataSetToTableQ / WriteDataSetToTable, through the module's ADOCommand1.
    WriteReport (*writer)(tBaseForm&, data::TableCommand&, data::DataSet&);
};
const ExtpartsTwinSpec& extpartsTwin(ExtpartsTwin twin);

// adodsExtparts of the twin's data module.
data::DataSet& ExtpartsDataSet(ExtpartsTwin twin);

// Standard CRC-32 of the file's bytes; 0 for an empty file. Throws PlatformError when the file
// cannot be read.
quint32 CRC32OfFile(const QString& FileName);
// The checksum as stored: 8 upper-case hexadecimal digits, leading zeros kept.
QString CRC32Text(quint32 crc);

// The dialog of one document. It edits the current row of adodsExtparts, which the caller has
// put into edit or insert state; the caller posts on OK and cancels otherwise.
class TExtpartsFileForm : public QDialog {
    Q_OBJECT
public:
    ~TExtpartsFileForm() override;

    // How "Вибрати файл" asks for a file: returns the chosen path, empty when none was chosen.
    // Unset, an open-file dialog for one existing file is shown. Tests set their own.
    using FileChooser = std::function<QString(QWidget* parent)>;
    static FileChooser setFileChooser(FileChooser chooser); // returns the previous one

    ExtpartsTwin twin() const { return twin_; }
    data::DataSet& dataSet() const { return ds_; }

    // The warning of the first check that the row fails, in the order OK checks them; empty
    // when the row passes every check.
    static QString FirstFinding(data::DataSet& ds);

    // The dialog as data.
    static const form::FormSpec& windowSpec();

    // Handlers.
    void btnGetFileClick();      // throws PlatformError when the chosen file cannot be read
    void SetFile(const QString& FileName); // what choosing FileName does
    void btnOKClick();
    void btnCancelClick();

protected:
    explicit TExtpartsFileForm(ExtpartsTwin twin, QWidget* parent);

private:
    void build();

    ExtpartsTwin twin_;
    data::DataSet& ds_;
};

// Quarterly and consolidated reports, on dmQuarter.
class TfExtpartsQFile final : public TExtpartsFileForm {
    Q_OBJECT
public:
    explicit TfExtpartsQFile(QWidget* parent = nullptr) : TExtpartsFileForm(ExtpartsTwin::Quarterly, parent) {}
};

// Annual reports, on dmAnnual.
class TfExtpartsFile final : public TExtpartsFileForm {
    Q_OBJECT
public:
    explicit TfExtpartsFile(QWidget* parent = nullptr) : TExtpartsFileForm(ExtpartsTwin::Annual, parent) {}
};

// The twin's dialog, not yet shown.
TExtpartsFileForm* makeExtpartsFileForm(ExtpartsTwin twin, QWidget* parent);

} // namespace vz
