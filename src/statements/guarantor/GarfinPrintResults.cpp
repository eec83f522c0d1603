// Stand-in: the statement of financial results of a guarantor's general statements is printed
// from the file with the report's own layout; until then it gives one line naming its page.

#include "statements/guarantor/GarfinPrint.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

QStringList TGarfinPrint::PrintResults(const xml::Element&, bool Consolidated) const
{
    return {Consolidated ? u"\\pard Results 1801007\\par"_s : u"\\pard Results 1801001\\par"_s};
}

} // namespace vz::garfin
