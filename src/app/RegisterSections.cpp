#include "app/RegisterSections.h"

#include "framework/SectionRegistry.h"
#include "quarterly/RegisterSections.h"

namespace vz::app {

void RegisterSections()
{
    // One registration function per report layer. Classes not registered are created by
    // createSection() as stub sections.
    registerQuarterlySections();
}

} // namespace vz::app
