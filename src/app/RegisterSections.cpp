#include "app/RegisterSections.h"

#include "annual/current/RegisterSections.h"
#include "annual/older/RegisterSections.h"
#include "framework/sections/SectionRegistry.h"
#include "quarterly/RegisterSections.h"
#include "statements/general/RegisterSections.h"
#include "statements/guarantor/RegisterSections.h"
#include "statements/small_bank/RegisterSections.h"

namespace vz::app {

void RegisterSections()
{
    // One registration function per report layer. Classes not registered are created by
    // createSection() as stub sections.
    registerQuarterlySections();
    registerAnnualOlderSections();
    registerAnnualCurrentSections();
    finzvit::registerGeneralStatementSections();
    smallbank::registerSmallBankStatementSections();
    garfin::registerGuarantorSections();
}

} // namespace vz::app
