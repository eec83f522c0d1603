/*
 * Collects the records of Part IV into one list in contents order and enters them into the section
 * registry in that order. The list holds pointers to records that their own modules keep, so
 * nothing is copied and a record's address also serves as its identity.
 */
#include "annual/current/partfour/RegisterPartFour.h"

#include "annual/current/partfour/uAAgreements854.h"
#include "annual/current/partfour/uACorpBoard.h"
#include "annual/current/partfour/uACorpDisclosure.h"
#include "annual/current/partfour/uACorpExecutive.h"
#include "annual/current/partfour/uACorpOfficers.h"
#include "annual/current/partfour/uACorpPractice.h"
#include "annual/current/partfour/uACorp_kd.h"
#include "annual/current/partfour/uACorpzbory_r.h"
#include "annual/current/partfour/uADyvidend854.h"
#include "annual/current/partfour/uADyvidend_p.h"
#include "annual/current/partfour/uALinkvd.h"
#include "annual/current/partfour/uAManrepa.h"
#include "annual/current/partfour/uARiskZone.h"
#include "annual/current/partfour/uASt_rozv.h"
#include "framework/sections/SectionRegistry.h"

namespace vz::partfour {

const QList<const section::SectionSpec*>& records()
{
    // Built once, on the first call; later calls return the same list.
    static const QList<const section::SectionSpec*> all = [] {
        QList<const section::SectionSpec*> list{&TfAManrepa::record(), &TfACorp_kd::record()};
        // The addresses of the elements are kept after the loop, so CorpPractice::records() has to
        // return a lasting list that no longer changes, not a temporary. The same goes for
        // RiskZone::records() below.
        for (const section::SectionSpec& s : CorpPractice::records())
            list << &s;
        list << &TfACorpzzbory_r::record() << &TfACorpvzbory_r::record() << &TfACorpssk_r::record()
             << &TfACorppzr_or::record() << &TfACorppkzr_or::record() << &TfACorpzvtrada::record()
             << &TfACorpssk_v::record() << &TfACorppzv_or::record() << &TfACorppkzv_or::record()
             << &TfACorpovo_pr::record() << &TfACorpzvtviko::record() << &TfACorpskr_rd::record()
             << &TfACorpooh_vk::record() << &TfACorpovzp_a::record() << &TfACorpopu_ga::record()
             << &TfACorpppz_po::record() << &TfACorpvcvorp::record();
        list << &TfACorppriosob::record() << &TfACorpinrorad::record() << &TfACorpsubaud::record()
             << &TfACorpdiyrfp::record() << &TfASt_rozv::record();
        for (const section::SectionSpec& s : RiskZone::records())
            list << &s;
        list << &TfAAgrcorp854::record() << &TfAAgrconst854::record() << &TfAExitfee854::record();
        list << &TfADyvidend_p::record() << &TfADyvidend854::record() << &TfALinkvd::record();
        return list;
    }();
    return all;
}

void registerSections()
{
    // TfADyvidend854 is registered with a create function of its own, the others by record alone.
    // Comparing addresses finds it because its record() returns the same object that went into the
    // list.
    for (const section::SectionSpec* record : records())
        if (record == &TfADyvidend854::record())
            registerSection(*record, TfADyvidend854::create);
        else
            registerSection(*record);
}

} // namespace vz::partfour
