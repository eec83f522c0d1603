// The prints of the cash flows by either method and of the changes in equity, each filled with
// the values of its statement's current row.
#include "statements/general/uQFinzvit73.h"

#include "statements/general/StatementPrint.h"

namespace vz::finzvit {

QStringList TfQFinzvit73::PrintCashFlowDirect(bool Consolidated)
{
    return CashFlowPage(ReportStatementValues(), Sheet::DirectCashFlow, Consolidated, reportTexts(*this));
}

QStringList TfQFinzvit73::PrintCashFlowIndirect(bool Consolidated)
{
    return CashFlowPage(ReportStatementValues(), Sheet::IndirectCashFlow, Consolidated, reportTexts(*this));
}

QStringList TfQFinzvit73::PrintEquity(bool Consolidated)
{
    return EquityPage(ReportStatementValues(), Consolidated, reportTexts(*this));
}

} // namespace vz::finzvit
