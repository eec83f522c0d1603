#pragma once
// The one entry window of the small- and micro-enterprise statements: laid out from its
// declaration (SmallForms), every box bound to its field of a statement dataset of dmFinzvit48,
// with every operation a statement form has: reading (an older table brought up to its template
// or converted), template copies, the carry-over from an earlier report, the save, Report.xml,
// the printout and the control check.

#include "statements/small_bank/SmallForms.h"

#include "framework/sections/FormBuilder.h"
#include "framework/data/tBaseForm.h"

namespace vz::data {
class DataSet;
class DbfConnection;
} // namespace vz::data

namespace vz::smallbank {

class SmallStatementWindow : public tBaseForm {
    Q_OBJECT
public:
    // The declaration must outlive the window (declarations are static data).
    explicit SmallStatementWindow(const SmallFormSpec& spec, QWidget* parent = nullptr);
    ~SmallStatementWindow() override;

    const SmallFormSpec& spec() const { return spec_; }
    bool isBalance() const { return spec_.kind == FormKind::Balance; }

    // Opens the tables; a balance whose assets table lacks KATOTTG is brought up to its template
    // with every row it held (all or nothing), an empty statement takes the older table format's
    // row into its cache; every table keeps its first row. True.
    bool ReadFromTable() override;
    // The templates of the report kind, whatever folder is passed.
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    // A copy that has to replace its target and fails raises PlatformError naming the file.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // The earlier report's statement (of the current table format, else of the older one) into the
    // cache, its columns moved as the report kind says; 0 and nothing changed when the earlier
    // report has none.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // The rows into ReportDir's tables (the balance's address composed first), the files on to
    // TargetDir; a refused row or a failed copy raises PlatformError. 1.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    QStringList PrintFile() override;
    bool Check() override;

    // The findings of the statement's rules on its first rows, in order.
    QStringList Findings();
    // The header date of the balances: the first day after the period ("2013.01.01").
    QString GetFormDate() const;
    // The template folder of the report kind.
    QString TemplatesPath() const;

    data::DataSet& dataSet(const QString& table) const;
    form::FormView* view() const { return view_; }

    void FormShow();
    void Button1Click();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* linesPage(form::FormBuilder& builder, const FormTable& table, const QList<form::Control>& before,
                       const QList<form::Control>& after, QWidget* parent);
    double amount(int code, int column);
    // The earlier row into the cache: `older` through the older line codes.
    void carry(data::DataSet& earlier, data::DataSet& current, bool older, int from, int to);
    void convertOlderTables(const QString& folder);
    bool upgradeStructure(const QString& folder);
    QString storedAddress() const;
    QString printedAddress() const;
    QStringList printBalance();
    QStringList printResults();

    const SmallFormSpec& spec_;
    form::FormView* view_ = nullptr;
};

// The window of a statement class ("TfBm48" ...); null for another name.
tBaseForm* CreateSmallStatementWindow(const QString& className, QWidget* parent = nullptr);

} // namespace vz::smallbank
