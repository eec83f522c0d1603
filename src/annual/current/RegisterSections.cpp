/*
 * Enters the contents window and the annual sections from 2010 into the section registry, in one
 * function meant to run before a section is created. Most sections are registered by the record
 * their class gives; the calls differ in how the window is to be made: from the record alone, as a
 * named class, or by a factory function. Part four registers its own sections at the end.
 */
#include "annual/current/RegisterSections.h"

#include "annual/current/AnnualHelp.h"
#include "annual/current/Deals854.h"
#include "annual/current/uAAudit854.h"
#include "annual/current/uABanks854.h"
#include "annual/current/uABorg.h"
#include "annual/current/uACapstru854.h"
#include "annual/current/uACha_fon.h"
#include "annual/current/uAChaktivy.h"
#include "annual/current/uACp_zab854.h"
#include "annual/current/uACvrp.h"
#include "annual/current/uADeal_ba.h"
#include "annual/current/uADeal_bc854.h"
#include "annual/current/uADeal_wi854.h"
#include "annual/current/uADohid_vd.h"
#include "annual/current/uAEmoweq854.h"
#include "annual/current/uAEmowsc854.h"
#include "annual/current/uAFinzvit.h"
#include "annual/current/uAFon.h"
#include "annual/current/uAGar_to854.h"
#include "annual/current/uAGospfin.h"
#include "annual/current/uAHoldch854.h"
#include "annual/current/uAKorp_sec.h"
#include "annual/current/uALicence.h"
#include "annual/current/uAOblig854.h"
#include "annual/current/uAO_fon.h"
#include "annual/current/uAOblig_ip.h"
#include "annual/current/uAObmcp.h"
#include "annual/current/uAObs_prod.h"
#include "annual/current/uAObslug854.h"
#include "annual/current/uAOrgstr854.h"
#include "annual/current/uAOrgupr854.h"
#include "annual/current/uAOs.h"
#include "annual/current/uAOs_zab854.h"
#include "annual/current/uAOsn_zasb.h"
#include "annual/current/uAOwner_po854.h"
#include "annual/current/uAPaper_dr854.h"
#include "annual/current/uAPapery_a.h"
#include "annual/current/uAPerson_p854.h"
#include "annual/current/uAPohidcp854.h"
#include "annual/current/uAPrav_Fon.h"
#include "annual/current/uAPrava_ia.h"
#include "annual/current/uARepcons854.h"
#include "annual/current/uARozm_ip.h"
#include "annual/current/uARa_info.h"
#include "annual/current/uASeclim854.h"
#include "annual/current/uASert_fon.h"
#include "annual/current/uAShtraf854.h"
#include "annual/current/uAStr_ip.h"
#include "annual/current/uAStrvl.h"
#include "annual/current/uAStv_uo.h"
#include "annual/current/uASudsprv854.h"
#include "annual/current/uATitlist854.h"
#include "annual/current/uATvzvit.h"
#include "annual/current/uAUrosob854.h"
#include "annual/current/uAVlasn_tpr854.h"
#include "annual/current/uAVshqty854.h"
#include "annual/current/uAVykup854.h"
#include "annual/current/uAZminakc.h"
#include "annual/current/uAZam_uip.h"
#include "annual/current/uAZminy_ia.h"
#include "annual/current/uAZmdeproz.h"
#include "annual/current/uAZobovyaz.h"
#include "annual/current/uAZmist854.h"
#include "annual/current/partfour/RegisterPartFour.h"
#include "annual/current/uAZob_ip.h"
#include "annual/current/uAZv_son.h"
#include "framework/sections/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualCurrentSections()
{
    // Installed with the sections, so that one call sets up both the help and the windows of this
    // edition.
    annual854::InstallAnnualHelp();
    // The contents window is registered under its class name alone: it is not a section and passes
    // no record.
    registerSection<TfAZmist854>(u"TfAZmist854"_s);
    // The template argument names the class to build, for sections whose window is a class of its
    // own. Dropping it would still compile, but would register the record without that class.
    registerSection<TfATitlist854>(TfATitlist854::record());
    registerSection<TfAUrosob854>(TfAUrosob854::record());
    // The list holds the addresses of the records that the classes own, not copies, so each
    // record() has to return a reference that stays valid. These calls name no window class; the
    // record alone describes the section.
    for (const section::SectionSpec* record : {&TfACp_zab854::record(), &TfAOs_zab854::record(), &TfABanks854::record(),
                                               &TfARa_info::record(), &TfASudsprv854::record(), &TfAShtraf854::record(),
                                               &TfAOrgupr854::record(), &TfAOs::record(), &TfAStrvl::record()})
        registerSection(*record);
    registerSection<TfAPerson_p854>(TfAPerson_p854::record());
    registerSection<TfAKorp_sec>(TfAKorp_sec::record());
    registerSection<TfAOwner_po854>(TfAOwner_po854::record());
    registerSection(TfAGospfin::record());
    registerSection(TfALicence::record());
    // This section hands over its own create function beside the record, where the neighbouring
    // calls pass only a record. TfAZobovyaz below does the same, so both factories must stay in
    // place when the lines are regrouped.
    registerSection(TfAOsn_zasb::record(), TfAOsn_zasb::create);
    registerSection(TfAChaktivy::record());
    registerSection(TfAZobovyaz::record(), TfAZobovyaz::create);
    // Sections described by their records alone are gathered in lists like this one. A section
    // that gains a window class of its own has to leave the list for a typed call, because the
    // loop calls registerSection without a class.
    for (const section::SectionSpec* record : {&TfAObs_prod::record(), &TfACvrp::record(), &TfAVlasn_tpr854::record()})
        registerSection(*record);
    registerSection<TfAHoldch854>(TfAHoldch854::record());
    registerSection<TfAObslug854>(TfAObslug854::record());
    registerSection<TfAStv_uo>(TfAStv_uo::record());
    registerSection<TfAOrgstr854>(TfAOrgstr854::record());
    registerSection<TfAFinzvit>(TfAFinzvit::record());
    // The pointers share the type SectionSpec, which is what lets sections of unrelated classes go
    // through one loop.
    for (const section::SectionSpec* record :
         {&TfACapstru854::record(), &TfAZminakc::record(), &TfAPapery_a::record(), &TfAObmcp::record(),
          &TfAPaper_dr854::record(), &TfAPohidcp854::record(), &TfAGar_to854::record(), &TfAZv_son::record(),
          &TfAVykup854::record(), &TfASeclim854::record(), &TfAVshqty854::record()})
        registerSection(*record);
    registerSection<TfAOblig854>(TfAOblig854::record());
    registerSection<TfAEmowsc854>(TfAEmowsc854::record());
    registerSection<TfAEmoweq854>(TfAEmoweq854::record());
    // Part III.
    for (const section::SectionSpec* record : {&TfADohid_vd::record(), &TfARepcons854::record(), &TfADeal_ba::record(),
                                               &TfATvzvit::record()})
        registerSection(*record);
    registerSection<TfAAudit854>(TfAAudit854::record());
    // Both sections are built as the same class, TfADeal854, and differ only by the record handed
    // to it. A typed call could not serve here, since the constructor needs that record besides
    // the parent.
    for (const section::SectionSpec* record : {&TfADeal_bc854::record(), &TfADeal_wi854::record()})
        registerSection(*record, [record](QWidget* parent) -> tBaseForm* {
            return new annual854::TfADeal854(*record, parent);
        });
    // Part V, the mortgage bonds and the fund certificates.
    for (const section::SectionSpec* record : {&TfAZmdeproz::record(), &TfAZam_uip::record(), &TfAFon::record(),
                                               &TfACha_fon::record(), &TfAPrav_Fon::record()})
        registerSection(*record);
    // Out of the loop above because these two name their window class; the loop after them returns
    // to sections without one.
    registerSection<TfASert_fon>(TfASert_fon::record());
    registerSection<TfAO_fon>(TfAO_fon::record());
    for (const section::SectionSpec* record : {&TfAOblig_ip::record(), &TfARozm_ip::record(), &TfAZob_ip::record(),
                                               &TfAZminy_ia::record(), &TfAPrava_ia::record()})
        registerSection(*record);
    registerSection<TfAStr_ip>(TfAStr_ip::record());
    registerSection(TfABorg::record());
    // Part four keeps its own list, so a section of that part is added there and not in this
    // function.
    partfour::registerSections();
}

} // namespace vz
