/*
 * Registers the title section's class together with the record that class supplies.
 */
#include "annual/current/AnnualSections.h"

#include "annual/current/uATitlist854.h"
#include "framework/SectionRegistry.h"

namespace vz {

void registerAnnualSections()
{
    registerSection<TfATitlist854>(TfATitlist854::record());
}

} // namespace vz
