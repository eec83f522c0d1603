// Stand-in: the balance pages of a guarantor's general statements are printed from the file with
// the report's own layouts; until then each printer gives one line naming its page.

#include "statements/guarantor/GarfinPrint.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {
QStringList page(const char* name, bool consolidated)
{
    return {u"\\pard "_s + QString::fromLatin1(name) + (consolidated ? u" 1801007\\par"_s : u" 1801001\\par"_s)};
}
} // namespace

QStringList TGarfinPrint::PrintBalanceAssets(const xml::Element&, bool Consolidated) const
{
    return page("BalanceAssets", Consolidated);
}

QStringList TGarfinPrint::PrintBalanceAssetsTransition(const xml::Element&, bool Consolidated) const
{
    return page("BalanceAssetsTransition", Consolidated);
}

QStringList TGarfinPrint::PrintBalanceLiab(const xml::Element&, bool Consolidated) const
{
    return page("BalanceLiab", Consolidated);
}

QStringList TGarfinPrint::PrintBalanceLiabTransition(const xml::Element&, bool Consolidated) const
{
    return page("BalanceLiabTransition", Consolidated);
}

} // namespace vz::garfin
