#include "app/RegisterSections.h"

#include "annual/older/RegisterSections.h"
#include "annual/older/uAZmist.h"
#include "app/uAnnualContents.h"
#include "framework/SectionRegistry.h"
#include "quarterly/RegisterSections.h"
#include "statements/general/RegisterSections.h"
#include "statements/guarantor/RegisterSections.h"

namespace vz::app {

void RegisterSections()
{
    // One registration function per report layer. Classes not registered are created by
    // createSection() as stub sections.
    registerQuarterlySections();
    registerAnnualOlderSections();
    finzvit::registerGeneralStatementSections();
    garfin::registerGuarantorSections();
    // The older annual contents window makes its item windows through the main window's routine.
    TfAZmist::setCreateFormHook(&myCreateForm);
}

} // namespace vz::app
