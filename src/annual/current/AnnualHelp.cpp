#include "annual/current/AnnualHelp.h"

#include "framework/data/DataModules.h"
#include "framework/data/tBaseForm.h"
#include "framework/files/Selection.h"
#include "framework/sections/Section.h"
#include "framework/widgets/HelpWindow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz::annual854 {

namespace {

// The sections both editions share whose topic in the older help table is another than in the
// current one: the older topic, taken in a report before 2010.
struct OlderTopic {
    const char16_t* className;
    int topic;
};
constexpr OlderTopic OlderTopics[] = {
    {u"TfAPapery_a", 15}, {u"TfAOsn_zasb", 22}, {u"TfAChaktivy", 23}, {u"TfAObs_prod", 25}, {u"TfACvrp", 26},
};

// The sections whose help is the older edition's in every report year: the mortgage bonds' and the
// construction-financing fund's.
constexpr const char16_t* OlderHelpEveryYear[] = {u"TfAOblig_ip", u"TfAZob_ip",   u"TfAZminy_ia",
                                                  u"TfAFon",      u"TfASert_fon", u"TfACha_fon"};

} // namespace

void ShowHelp(int topic, QWidget* from)
{
    const auto* section = qobject_cast<const tBaseForm*>(from);
    const QString name = section ? section->objectName() : QString();
    const bool olderReport = section && section->ZvitGod > 0 && section->ZvitGod < NewEditionYear;
    const bool older = olderReport
        || std::ranges::any_of(OlderHelpEveryYear, [&name](const char16_t* c) { return name == QStringView(c); });
    if (olderReport) {
        const auto t = std::ranges::find_if(OlderTopics,
                                            [&name](const OlderTopic& o) { return name == QStringView(o.className); });
        if (t != std::end(OlderTopics))
            topic = t->topic;
    }
    data::DataSet& query = *dmAnnual().adoqHelp;
    if (!OpenHelpTopic(query, older ? u"a_help"_s : u"a_help781"_s, topic, from))
        return;
    (new TfAHelp(query))->show();
}

void InstallAnnualHelp()
{
    Section::setKindHelp(ReportContext::Kind::Annual, [](int topic, QWidget* from) { ShowHelp(topic, from); });
}

} // namespace vz::annual854
