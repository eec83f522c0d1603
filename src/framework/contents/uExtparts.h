#pragma once
// The list of external documents attached to a report (table Extparts, element z:extparts):
// TfExtpartsQ for quarterly and consolidated reports, TfExtparts for annual ones.

#include "framework/sections/FormBuilder.h"
#include "framework/data/tBaseForm.h"
#include "framework/contents/uExtpartsFile.h"

#include <QPointer>

class QPushButton;

namespace vz {

// What both twins do; the twin decides the data module, the row writer and the template copy.
class TExtpartsForm : public tBaseForm {
    Q_OBJECT
public:
    ~TExtpartsForm() override;

    ExtpartsTwin twin() const { return twin_; }
    data::DataSet& dataSet() const { return ds_; }

    // Opens adodsExtparts on the report folder: an empty nn becomes 1, a checksum shorter than
    // 8 characters gets its leading zeros back; the first row becomes current.
    bool ReadFromTable() override;
    // The cached rows into ReportDir's table, then Extparts.dbf and .dbt on to ResultDir.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // z:extparts, only when there are documents.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;

    // Handlers.
    void FormShow();
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void dbgrdhRozm_cpDblClick();

    // Enables edit and delete exactly when there is a document.
    void UpdateButtons();

    // The list window as data.
    static const form::FormSpec& windowSpec();

protected:
    TExtpartsForm(ExtpartsTwin twin, QWidget* parent);
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

    // Extparts.dbf and Extparts.dbt from SourceDir to Target; true when both were copied.
    static bool CopyTableFiles(const QString& SourceDir, const QString& Target, bool Overwrite);

private:
    // Shows the document dialog over the current row (in edit or insert state): posts on OK,
    // cancels otherwise.
    bool editInDialog();

    ExtpartsTwin twin_;
    data::DataSet& ds_;
    QPointer<QPushButton> btnEdit_;
    QPointer<QPushButton> btnDelete_;
};

// Quarterly and consolidated reports, on dmQuarter.
class TfExtpartsQ final : public TExtpartsForm {
    Q_OBJECT
public:
    explicit TfExtpartsQ(QWidget* parent = nullptr);
    // The empty table from the program's "Quarter/854" templates into ReportDir, replacing;
    // TemplatesDir is not used.
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
};

// Annual reports, on dmAnnual.
class TfExtparts final : public TExtpartsForm {
    Q_OBJECT
public:
    explicit TfExtparts(QWidget* parent = nullptr);
    // The table files from SourceDir to Target; Overwrite 1 replaces existing files.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
};

} // namespace vz
