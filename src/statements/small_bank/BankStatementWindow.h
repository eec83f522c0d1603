#pragma once
// The one entry window of the bank statements, over its declaration (BankForms): its tables on
// dmFinzvitISB read, laid from the templates, saved with the period stamped and the consolidated
// flag settled, written to Report.xml and carried over from an earlier report. A built statement
// (the balance) also has its lines in the window, its printout and its check; a kept one passes
// its tables through unchanged.

#include "statements/small_bank/BankForms.h"

#include "framework/FormBuilder.h"
#include "framework/tBaseForm.h"

#include <functional>

class QVBoxLayout;

namespace vz::data {
class DataSet;
}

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

    // The balance's findings in order.
    QStringList Findings();
    // The quarter of the report's period: 4 in an annual report.
    int PeriodQuarter() const;
    // "31.03." ... "31.12." and the year: the balance date.
    QString BalanceDate() const;
    QString Title() const;

    data::DataSet& dataSet(int table = 0) const;
    form::FormView* view() const { return view_; }

    void FormShow();
    void Button1Click();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void fillFromOlder(data::DataSet& older, data::DataSet& current, bool annual, bool into04only);
    void handOver(bool signers);

    const BankFormSpec& spec_;
    form::FormView* view_ = nullptr;
};

tBaseForm* CreateBankStatementWindow(const QString& className, QWidget* parent = nullptr);

// The foot of a bank window over its main table's set: notes, approval date, performer, signers, "Ok".
void AddBankWindowFoot(form::FormBuilder& builder, QVBoxLayout& layout, const QString& set, tBaseForm& window,
                       std::function<void()> ok);

} // namespace vz::smallbank
