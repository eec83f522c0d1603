#include "quarterly/RegisterSections.h"

#include "framework/sections/SectionRegistry.h"
#include "framework/contents/uQTitlist.h"
#include "quarterly/QuarterSections.h"
#include "quarterly/uQFromOldZvit.h"
#include "quarterly/uQZmist.h"
#include "quarterly/uQZmist854Cons.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerQuarterlySections()
{
    QFromOldZvit::install();
    TfQZmist::InstallSectionHelp();
    registerQuarterRecords(); // the records of every slot and the built sections' classes
    registerSection<TfQTitlist>(u"TfQTitlist"_s);
    registerSection<TfQZmist854Cons>(u"TfQZmist854Cons"_s);
}

} // namespace vz
