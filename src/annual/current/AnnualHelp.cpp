#include "annual/current/AnnualHelp.h"

#include "framework/DataModules.h"
#include "framework/HelpWindow.h"
#include "framework/Section.h"
#include "framework/Selection.h"
#include "framework/tBaseForm.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

void ShowHelp(int topic, QWidget* from)
{
    // The sections shared with the older edition keep its help topics in a report before 2010.
    // The mortgage-bond sections keep the older edition's topics in every year.
    static const QStringList olderAlways = {u"TfAOblig_ip"_s, u"TfAZob_ip"_s, u"TfAZminy_ia"_s};
    const auto* section = qobject_cast<const tBaseForm*>(from);
    const bool older = section
                       && ((section->ZvitGod > 0 && section->ZvitGod < NewEditionYear)
                           || olderAlways.contains(section->objectName()));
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
