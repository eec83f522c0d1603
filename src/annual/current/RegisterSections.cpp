#include "annual/current/RegisterSections.h"

#include "annual/current/uAZmist854.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
}

} // namespace vz
