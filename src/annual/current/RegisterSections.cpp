#include "annual/current/RegisterSections.h"

#include "annual/current/AnnualHelp.h"
#include "annual/current/uABanks854.h"
#include "annual/current/uAChaktivy.h"
#include "annual/current/uACp_zab854.h"
#include "annual/current/uACvrp.h"
#include "annual/current/uAFinzvit.h"
#include "annual/current/uAGospfin.h"
#include "annual/current/uAKorp_sec.h"
#include "annual/current/uALicence.h"
#include "annual/current/uAObs_prod.h"
#include "annual/current/uAObslug854.h"
#include "annual/current/uAOrgstr854.h"
#include "annual/current/uAOrgupr854.h"
#include "annual/current/uAOs.h"
#include "annual/current/uAOs_zab854.h"
#include "annual/current/uAOsn_zasb.h"
#include "annual/current/uAOwner_po854.h"
#include "annual/current/uAPerson_p854.h"
#include "annual/current/uARa_info.h"
#include "annual/current/uAShtraf854.h"
#include "annual/current/uAStrvl.h"
#include "annual/current/uAStv_uo.h"
#include "annual/current/uASudsprv854.h"
#include "annual/current/uATitlist854.h"
#include "annual/current/uAUrosob854.h"
#include "annual/current/uAVlasn_tpr854.h"
#include "annual/current/uAZobovyaz.h"
#include "annual/current/uAZmist854.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    annual854::InstallAnnualHelp();
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
    registerSection<TfATitlist854>(TfATitlist854::record());
    registerSection<TfAUrosob854>(TfAUrosob854::record());
    for (const section::SectionSpec* record : {&TfACp_zab854::record(), &TfAOs_zab854::record(), &TfABanks854::record(),
                                               &TfARa_info::record(), &TfASudsprv854::record(), &TfAShtraf854::record(),
                                               &TfAOrgupr854::record(), &TfAOs::record(), &TfAStrvl::record()})
        registerSection(*record);
    registerSection<TfAPerson_p854>(TfAPerson_p854::record());
    registerSection<TfAKorp_sec>(TfAKorp_sec::record());
    registerSection<TfAOwner_po854>(TfAOwner_po854::record());
    registerSection(TfAGospfin::record());
    registerSection(TfALicence::record());
    for (const section::SectionSpec* record :
         {&TfAOsn_zasb::record(), &TfAChaktivy::record(), &TfAZobovyaz::record(), &TfAObs_prod::record(),
          &TfACvrp::record(), &TfAVlasn_tpr854::record()})
        registerSection(*record);
    registerSection<TfAObslug854>(TfAObslug854::record());
    registerSection<TfAStv_uo>(TfAStv_uo::record());
    registerSection<TfAOrgstr854>(TfAOrgstr854::record());
    registerSection<TfAFinzvit>(TfAFinzvit::record());
}

} // namespace vz
