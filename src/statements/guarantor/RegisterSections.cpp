#include "statements/guarantor/RegisterSections.h"

#include "framework/sections/SectionRegistry.h"
#include "statements/guarantor/uAGarfin.h"
#include "statements/guarantor/uQGarfin.h"

namespace vz::garfin {

void registerGuarantorSections()
{
    // Its record takes the place of the stand-in the quarterly records keep for the slot, from
    // which the quarterly layer alone knows the item's flag and code; the quarterly records are
    // registered first.
    registerSection<TfQGarfin>(TfQGarfin::record());
    registerSection<TfAGarfin>(TfAGarfin::record());
}

} // namespace vz::garfin
