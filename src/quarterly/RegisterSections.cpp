#include "quarterly/RegisterSections.h"

#include "framework/SectionRegistry.h"
#include "quarterly/uQKer_ip.h"
#include "quarterly/uQTitlist854.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerQuarterlySections()
{
    registerSection<TfQKer_ip>(u"TfQKer_ip"_s);
    registerSection<TfQTitlist854>(u"TfQTitlist854"_s);
}

} // namespace vz
