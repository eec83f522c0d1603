// The cash flows by either method and the changes in equity of a guarantor's general statements
// on the report's pages; their titles are the same in a quarterly report as in an annual one.

#include "statements/guarantor/GarfinGeneralPages.h"

namespace vz::garfin {

QStringList TGarfinPrint::PrintCashFlowDirect(const xml::Element& fin, bool Consolidated) const
{
    return finzvit::CashFlowPage(GarfinStatementValues(wrapper(), fin), finzvit::Sheet::DirectCashFlow, Consolidated,
                                 GeneralTexts(*this, fin));
}

QStringList TGarfinPrint::PrintCashFlowIndirect(const xml::Element& fin, bool Consolidated) const
{
    return finzvit::CashFlowPage(GarfinStatementValues(wrapper(), fin), finzvit::Sheet::IndirectCashFlow,
                                 Consolidated, GeneralTexts(*this, fin));
}

QStringList TGarfinPrint::PrintEquity(const xml::Element& fin, bool Consolidated) const
{
    return finzvit::EquityPage(GarfinStatementValues(wrapper(), fin), Consolidated, GeneralTexts(*this, fin));
}

} // namespace vz::garfin
