#include "annual/current/RegisterSections.h"

#include "annual/current/AnnualHelp.h"
#include "annual/current/uAGospfin.h"
#include "annual/current/uAKorp_sec.h"
#include "annual/current/uALicence.h"
#include "annual/current/uAOwner_po854.h"
#include "annual/current/uAPerson_p854.h"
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
    registerSection<TfAPerson_p854>(TfAPerson_p854::record());
    registerSection<TfAKorp_sec>(TfAKorp_sec::record());
    registerSection<TfAOwner_po854>(TfAOwner_po854::record());
    registerSection(TfAGospfin::record());
    registerSection(TfALicence::record());
}

} // namespace vz
