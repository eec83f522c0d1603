/*
 * Fills the section registry with the windows of the older annual report, in one run of calls.
 * Most calls hand over a section's record together with the class to construct. Where a section
 * has no behaviour beyond its record, a small builder makes a plain Section from that record
 * instead. Nothing is opened or shown here; the function has to run before createSection() is
 * expected to build these classes.
 */
#include "annual/older/RegisterSections.h"

#include "annual/older/uAAudit.h"
#include "annual/older/uABus_text.h"
#include "annual/older/uACorp65.h"
#include "annual/older/uADeals.h"
#include "annual/older/uADyvidend65.h"
#include "annual/older/uAGar_to.h"
#include "annual/older/uAOblig.h"
#include "annual/older/uAObslug.h"
#include "annual/older/uAOmpObl_inf.h"
#include "annual/older/uAOmpTitlist.h"
#include "annual/older/uAOsoblyva.h"
#include "annual/older/uAOwner.h"
#include "annual/older/uAOwner_po.h"
#include "annual/older/uAPaper_dr.h"
#include "annual/older/uAPerson_p.h"
#include "annual/older/uAPohidcp.h"
#include "annual/older/uARstr_ia.h"
#include "annual/older/uATitlist.h"
#include "annual/older/uAUrosob1.h"
#include "annual/older/uAVykup.h"
#include "annual/older/uAVyp_is.h"
#include "annual/older/uAZasn.h"
#include "annual/older/uAZbory.h"
#include "annual/older/uAZmist.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualOlderSections()
{
    // Registered under a name alone; the other calls in this function pass a record.
    registerSection<TfAZmist>(u"TfAZmist"_s);
    registerSection<TfATitlist>(TfATitlist::record());
    registerSection<TfAUrosob1>(TfAUrosob1::record());
    registerSection<TfAOmpTitlist>(TfAOmpTitlist::record());
    registerSection<TfAVykup>(TfAVykup::record());
    // Its record alone: the generic section, whatever stood under the name before.
    registerSection(TfAOmpObl_inf::record(),
                    [](QWidget* parent) -> tBaseForm* { return new Section(TfAOmpObl_inf::record(), parent); });
    registerSection<TfABus_text>(TfABus_text::record());
    // The builder copies the pointer, because the loop variable is gone when a window is finally
    // built. The record it points to must therefore live as long as the registration, which holds
    // for a static object but not for a temporary.
    for (const section::SectionSpec* record : {&TfAGar_to::record(), &TfADeal_bc::record(), &TfADeal_wi::record()})
        registerSection(*record, [record](QWidget* parent) -> tBaseForm* { return new Section(*record, parent); });
    registerSection<TfACorp65>(TfACorp65::record());
    registerSection<TfAAuditinfo>(TfAAuditinfo::record());
    registerSection<TfAAudit>(TfAAudit::record());
    registerSection<TfAZasn>(TfAZasn::record());
    registerSection(TfAPerson_p::record(),
                    [](QWidget* parent) -> tBaseForm* { return new Section(TfAPerson_p::record(), parent); });
    registerSection<TfAOwner_po>(TfAOwner_po::record());
    registerSection<TfAZbory>(TfAZbory::record());
    registerSection<TfADyvidend65>(TfADyvidend65::record());
    // Records alone: the generic section.
    for (const section::SectionSpec* record : {&TfAObslug::record(), &TfAPaper_dr::record(), &TfAPohidcp::record()})
        registerSection(*record, [record](QWidget* parent) -> tBaseForm* { return new Section(*record, parent); });
    registerSection<TfAOblig>(TfAOblig::record());
    // The mortgage certificates.
    registerSection<TfAVyp_is>(TfAVyp_is::record());
    // Only the record is passed here, with neither a class nor a builder beside it.
    registerSection(TfARstr_ia::record());
    // Also items of the current annual contents.
    registerSection<TfAOwner>(TfAOwner::record());
    registerSection<TfAOsoblyva>(TfAOsoblyva::record());
}

} // namespace vz
