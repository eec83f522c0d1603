// The statement of financial results of a guarantor's general statements on the report's page,
// with its interim title in a quarterly report.

#include "statements/guarantor/GarfinGeneralPages.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

QStringList TGarfinPrint::PrintResults(const xml::Element& fin, bool Consolidated) const
{
    finzvit::StatementTexts texts = GeneralTexts(*this, fin);
    if (Consolidated)
        texts.title = Quarter != 0 ? u"Консолідований проміжний звіт про фінансові результати"_s
                                   : u"Консолідований звіт про фінансові результати"_s;
    else
        texts.title = Quarter != 0 ? u"Проміжний звіт про фінансові результати"_s : u"Звіт про фінансові результати"_s;
    return finzvit::ResultsPage(GarfinStatementValues(wrapper(), fin), Consolidated, texts);
}

} // namespace vz::garfin
