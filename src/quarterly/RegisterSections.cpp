#include "quarterly/RegisterSections.h"

#include "framework/SectionRegistry.h"
#include "quarterly/uQFromOldZvit.h"
#include "quarterly/uQKer_ip.h"
#include "quarterly/uQTitlist.h"
#include "quarterly/uQTitlist854.h"
#include "quarterly/uQZmist.h"
#include "quarterly/uQZmist854Cons.h"

using namespace Qt::StringLiterals;

namespace vz {

void registerQuarterlySections()
{
    QFromOldZvit::install();
    TfQZmist::InstallSectionHelp();
    registerSection<TfQKer_ip>(TfQKer_ip::record());
    registerSection<TfQTitlist>(u"TfQTitlist"_s);
    registerSection<TfQTitlist854>(u"TfQTitlist854"_s);
    registerSection<TfQZmist854Cons>(u"TfQZmist854Cons"_s);
}

} // namespace vz
