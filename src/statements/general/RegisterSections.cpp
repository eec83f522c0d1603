#include "statements/general/RegisterSections.h"

#include "framework/sections/SectionRegistry.h"
#include "statements/general/uQFinzvit73.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

void registerGeneralStatementSections()
{
    // The container serves entries of several contents, not a slot of its own: its class is
    // registered as a statements container, its record stays its own.
    registerStatementContainer(u"TfQFinzvit73"_s,
                               [](QWidget* parent) -> tBaseForm* { return new TfQFinzvit73(parent); });
}

} // namespace vz::finzvit
