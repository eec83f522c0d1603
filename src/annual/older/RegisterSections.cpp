#include "annual/older/RegisterSections.h"

#include "annual/older/uAZmist.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualOlderSections()
{
    registerSection<TfAZmist>(u"TfAZmist"_s);
}

} // namespace vz
