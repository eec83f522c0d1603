/*
 * Fills the section registry with the quarterly report's records and answers which record serves a
 * contents slot. Both lookups call registerQuarterRecords first, so they work in whatever order
 * the program reaches them. Several slots have two records, one per edition of the form, and the
 * report year chooses between them.
 */
#include "quarterly/QuarterSections.h"

#include "framework/rules/GuarantorSlot.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "quarterly/uQAuditq.h"
#include "quarterly/uQAuditq854.h"
#include "quarterly/uQCvrp.h"
#include "quarterly/uQDeal_bc.h"
#include "quarterly/uQDeal_wi.h"
#include "quarterly/uQGar_to.h"
#include "quarterly/uQKer_ip.h"
#include "quarterly/uQKonv_cp.h"
#include "quarterly/uQKorp_sec.h"
#include "quarterly/uQLicence.h"
#include "quarterly/uQManrep.h"
#include "quarterly/uQOblig.h"
#include "quarterly/uQObs_prod.h"
#include "quarterly/uQPaper_dr72.h"
#include "quarterly/uQPapery_a.h"
#include "quarterly/uQPerson_p.h"
#include "quarterly/uQPerson_p854.h"
#include "quarterly/uQPohid_cp72.h"
#include "quarterly/uQRepcons.h"
#include "quarterly/uQRozm_ip.h"
#include "quarterly/uQStv_uo.h"
#include "quarterly/uQTitlist72.h"
#include "quarterly/uQTitlist854.h"
#include "quarterly/uQTrans_ia.h"
#include "quarterly/uQUrosob_o72.h"
#include "quarterly/uQVshqty.h"
#include "quarterly/uQVshqty854.h"
#include "quarterly/uQZam_ia.h"
#include "quarterly/uQZam_ofu.h"
#include "quarterly/uQZam_upr.h"
#include "quarterly/uQZm_rzis.h"
#include "quarterly/uQZminy_ia.h"
#include "quarterly/uQZob_ip.h"
#include "quarterly/uQZobovyaz.h"
#include "quarterly/uQZv_son.h"

using namespace Qt::StringLiterals;

namespace vz {

// A record passed alone is served by the generic section, while the template form also names the
// window class to create. A new section needs its line here, or the lookups below return null for
// its slot.
void registerQuarterRecords()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the first registration, so a call that arrives while the records are still being
    // registered returns at once instead of starting over.
    registered = true;
    // The guarantors' statements keep their table through a stand-in until their section is registered.
    registerSection(GuarantorSlotRecord());
    // The built sections, each with its own record, and with its own class where it adds rules.
    registerSection<TfQTitlist72>(TfQTitlist72::record());
    registerSection<TfQTitlist854>(TfQTitlist854::record());
    registerSection(TfQLicence::record());
    registerSection<TfQPerson_p>(TfQPerson_p::record());
    registerSection(TfQPerson_p854::record());
    registerSection(TfQPapery_a::record());
    registerSection(TfQOblig::record());
    registerSection(TfQPaper_dr72::record());
    registerSection(TfQPohid_cp72::record());
    registerSection(TfQKer_ip::record());
    registerSection<TfQUrosob_o72>(TfQUrosob_o72::record());
    registerSection(TfQKonv_cp::record());
    registerSection(TfQStv_uo::record());
    registerSection<TfQKorp_sec>(TfQKorp_sec::record());
    registerSection(TfQVshqty::record());
    registerSection(TfQVshqty854::record());
    registerSection(TfQZam_upr::record());
    registerSection(TfQZv_son::record());
    registerSection(TfQAuditq::record());
    registerSection(TfQAuditq854::record());
    registerSection(TfQManrep::record());
    registerSection(TfQRepcons::record());
    registerSection(TfQDeal_bc::record());
    registerSection(TfQDeal_wi::record());
    registerSection(TfQGar_to::record());
    registerSection(TfQTrans_ia::record());
    registerSection(TfQZm_rzis::record());
    registerSection(TfQZam_ia::record());
    registerSection(TfQRozm_ip::record());
    registerSection(TfQZob_ip::record());
    registerSection(TfQZminy_ia::record());
    registerSection(TfQZam_ofu::record());
    registerSection(TfQZobovyaz::record());
    registerSection(TfQObs_prod::record());
    registerSection(TfQCvrp::record());
}

// The year matters where a slot is shared: slot 34 has TfQAuditq before NewEditionYear2 and
// TfQAuditq854 from that year on.
const section::SectionSpec* QuarterSlotRecord(int slot, int year)
{
    registerQuarterRecords();
    return sectionSpecAt(section::Report::Quarterly, slot, year);
}

// Takes the first match in the registry's order, so for a shared slot such as 34 it may be either
// edition. Use it for what the editions have in common, not for tables, window or layout.
const section::SectionSpec* QuarterSlotAnyRecord(int slot)
{
    registerQuarterRecords();
    for (const section::SectionSpec* s : sectionSpecs(section::Report::Quarterly))
        if (s->slot == slot)
            return s;
    // Reached for a slot without a record, such as a heading; callers must expect null.
    return nullptr;
}

} // namespace vz
