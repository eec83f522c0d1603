#include "annual/current/RegisterSections.h"

#include "annual/current/uABanks854.h"
#include "annual/current/uACp_zab854.h"
#include "annual/current/uAOrgupr854.h"
#include "annual/current/uAOs.h"
#include "annual/current/uAOs_zab854.h"
#include "annual/current/uARa_info.h"
#include "annual/current/uAShtraf854.h"
#include "annual/current/uAStrvl.h"
#include "annual/current/uASudsprv854.h"
#include "annual/current/uATitlist854.h"
#include "annual/current/uAZmist854.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
    registerSection<TfATitlist854>(TfATitlist854::record());
    for (const section::SectionSpec* record : {&TfACp_zab854::record(), &TfAOs_zab854::record(), &TfABanks854::record(),
                                               &TfARa_info::record(), &TfASudsprv854::record(), &TfAShtraf854::record(),
                                               &TfAOrgupr854::record(), &TfAOs::record(), &TfAStrvl::record()})
        registerSection(*record);
}

} // namespace vz
