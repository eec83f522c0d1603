// Stand-in: the cash flows and the changes in equity of a guarantor's general statements are
// printed from the file with the report's own layouts; until then each gives one line naming it.

#include "statements/guarantor/GarfinPrint.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {
QStringList page(const char* name, bool consolidated)
{
    return {u"\\pard "_s + QString::fromLatin1(name) + (consolidated ? u" K\\par"_s : u"\\par"_s)};
}
} // namespace

QStringList TGarfinPrint::PrintCashFlowDirect(const xml::Element&, bool Consolidated) const
{
    return page("CashFlowDirect", Consolidated);
}

QStringList TGarfinPrint::PrintCashFlowIndirect(const xml::Element&, bool Consolidated) const
{
    return page("CashFlowIndirect", Consolidated);
}

QStringList TGarfinPrint::PrintEquity(const xml::Element&, bool Consolidated) const
{
    return page("Equity", Consolidated);
}

} // namespace vz::garfin
