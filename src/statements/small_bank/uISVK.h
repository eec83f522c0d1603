#pragma once
// The bank's statement of changes in equity: a grid of lines by ten columns over two one-row tables
// (the previous period in ISVK, the reporting period and the additional items in ISVK_ADD), on the
// bank footing; its own data test, printout in two parts, check and carry-over.

#include "statements/small_bank/BankStatementWindow.h"

namespace vz::smallbank {

struct EquityLine {
    int code = 0;
    int table = 0;       // 0: ISVK, 1: ISVK_ADD
    QString caption{};   // as the window shows it
    QString finding{};   // as the check's findings quote it
    QString heading{};   // a heading shown above the line
};

struct EquityColumn {
    QString suffix{}; // "03" ... "11", "0X"
    QString caption{};
    bool amount = true; // "0X" is a text: the additional items' values
};

const QList<EquityLine>& EquityLines();
const QList<EquityColumn>& EquityColumns();
BankFormSpec makeISVK();

class TfISVK : public BankStatementWindow {
    Q_OBJECT
public:
    explicit TfISVK(const BankFormSpec& spec, QWidget* parent = nullptr);

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    bool IsDataEmpty() override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    QStringList EquityFindings();
    // Any of the opening and closing balances in columns 3 and 11, or notes.
    bool HasStatementData();
    // "за 2012 рік" or "за 2 квартал 2012 року".
    QString PeriodText() const;
    form::FormView* equityView() const { return equityView_; }

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

private:
    data::DataSet& lineSet(const EquityLine& l) const { return dataSet(l.table); }
    bool holdsFigures();

    form::FormView* equityView_ = nullptr;
};

} // namespace vz::smallbank
