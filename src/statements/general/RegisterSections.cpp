#include "statements/general/RegisterSections.h"

#include "framework/SectionRegistry.h"
#include "statements/general/uQFinzvit73.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

void registerGeneralStatementSections()
{
    // The container serves the statements entries of several contents, not a slot of its own:
    // its class is registered, its record stays its own.
    registerSection<TfQFinzvit73>(u"TfQFinzvit73"_s);
}

} // namespace vz::finzvit
