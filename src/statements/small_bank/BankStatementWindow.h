#pragma once
// The one entry window of the bank statements, over its declaration (BankForms): its tables on
// dmFinzvitISB read (an empty statement filled from the older edition's tables), laid from the
// templates, saved with the period stamped and the consolidated flag settled, written to
// Report.xml and carried over from an earlier report. A built statement also has its lines in the
// window, its printout and its check; a kept one passes its tables through unchanged.

#include "statements/small_bank/BankForms.h"

#include "framework/sections/FormBuilder.h"
#include "framework/data/tBaseForm.h"

#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace vz::data {
class Connection;
class DataSet;
} // namespace vz::data

namespace vz::smallbank {

class BankStatementWindow : public tBaseForm {
    Q_OBJECT
public:
    explicit BankStatementWindow(const BankFormSpec& spec, QWidget* parent = nullptr);
    ~BankStatementWindow() override;

    const BankFormSpec& spec() const { return spec_; }
    // Set by the container: form 2 is one report (ISFB) rather than two (ISPZ and ISSD).
    bool OneIncomeReport = true;

    bool ReadFromTable() override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // The earlier report's statement into the cache, its reporting period becoming the previous
    // one; 0 and nothing changed when the earlier report has none (a kept statement: always).
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    bool IsDataEmpty() override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // The statement's findings in order.
    QStringList Findings();
    // Whether the statement holds data by its own test (its data lines or notes); one without data
    // is filed in Report.xml without its row and needs no approval date. True without such a test.
    bool HasStatementData();
    // Whether any line holds a value.
    bool HoldsFigures();
    // The quarter of the report's period: 4 in an annual report.
    int PeriodQuarter() const;
    // "31.03." ... "31.12." and the year: the balance date.
    QString BalanceDate() const;
    QString Title() const;
    // "на 31.12.2012 року" for the balance, "за 2012 рік" or "за 2 квартал 2012 року" for the others;
    // the interim balance's window label has no "року".
    QString PeriodText(bool printed) const;

    data::DataSet& dataSet(int table = 0) const;
    form::FormView* view() const { return view_; }

    void FormShow();
    void Button1Click();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    // The mapped older fields into the current row: both periods when read, the reporting one into
    // the previous one when carried over.
    void fillFromOlder(data::DataSet& older, const QList<OlderPair>& map, data::DataSet& current, bool carried);
    // The older tables of the report kind after the first that the folder holds with rows, opened.
    using OlderRows = std::vector<std::pair<std::unique_ptr<data::DataSet>, const OlderTable*>>;
    OlderRows laterOlderTables(const QString& folder, data::Connection& connection) const;
    void handOver(bool signers);

    const BankFormSpec& spec_;
    form::FormView* view_ = nullptr;
};

tBaseForm* CreateBankStatementWindow(const QString& className, QWidget* parent = nullptr);

// Posts what is being edited or inserted in the dataset, when it is open.
void PostRow(data::DataSet& ds);

// The foot of a bank window over its main table's set: notes, approval date, performer, signers, "Ok".
void AddBankWindowFoot(form::FormBuilder& builder, QVBoxLayout& layout, const QString& set, tBaseForm& window,
                       std::function<void()> ok);

} // namespace vz::smallbank
