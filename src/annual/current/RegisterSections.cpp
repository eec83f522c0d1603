#include "annual/current/RegisterSections.h"

#include "annual/current/uAFinzvit.h"
#include "annual/current/uAObslug854.h"
#include "annual/current/uAOrgstr854.h"
#include "annual/current/uAStv_uo.h"
#include "annual/current/uATitlist854.h"
#include "annual/current/uAUrosob854.h"
#include "annual/current/uAZmist854.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
    registerSection<TfATitlist854>(TfATitlist854::record());
    registerSection<TfAUrosob854>(TfAUrosob854::record());
    registerSection<TfAObslug854>(TfAObslug854::record());
    registerSection<TfAStv_uo>(TfAStv_uo::record());
    registerSection<TfAOrgstr854>(TfAOrgstr854::record());
    registerSection<TfAFinzvit>(TfAFinzvit::record());
}

} // namespace vz
