#include "quarterly/RegisterSections.h"

#include "framework/SectionRegistry.h"
#include "quarterly/uQKer_ip.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerQuarterlySections()
{
    registerSection<TfQKer_ip>(u"TfQKer_ip"_s);
}

} // namespace vz
