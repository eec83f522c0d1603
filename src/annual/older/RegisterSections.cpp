#include "annual/older/RegisterSections.h"

#include "annual/older/uAOmpObl_inf.h"
#include "annual/older/uAOmpTitlist.h"
#include "annual/older/uAOsoblyva.h"
#include "annual/older/uAOwner.h"
#include "annual/older/uATitlist.h"
#include "annual/older/uAUrosob1.h"
#include "annual/older/uAVykup.h"
#include "annual/older/uAZmist.h"
#include "framework/Section.h"
#include "framework/SectionRegistry.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerAnnualOlderSections()
{
    registerSection<TfAZmist>(u"TfAZmist"_s);
    registerSection<TfATitlist>(TfATitlist::record());
    registerSection<TfAUrosob1>(TfAUrosob1::record());
    registerSection<TfAOmpTitlist>(TfAOmpTitlist::record());
    registerSection<TfAVykup>(TfAVykup::record());
    // Its record alone: the generic section, whatever stood under the name before.
    registerSection(TfAOmpObl_inf::record(),
                    [](QWidget* parent) -> tBaseForm* { return new Section(TfAOmpObl_inf::record(), parent); });
    // Also items of the current annual contents.
    registerSection<TfAOwner>(TfAOwner::record());
    registerSection<TfAOsoblyva>(TfAOsoblyva::record());
}

} // namespace vz
