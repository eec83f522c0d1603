#include "annual/current/RegisterSections.h"

#include "annual/current/AnnualHelp.h"
#include "annual/current/uATitlist854.h"
#include "annual/current/uAZmist854.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    annual854::InstallAnnualHelp();
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
    registerSection<TfATitlist854>(TfATitlist854::record());
}

} // namespace vz
