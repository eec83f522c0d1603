#include "statements/general/RegisterSections.h"

#include "framework/DataModules.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "statements/general/uQFinzvit73.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

void registerGeneralStatementSections()
{
    // The container serves entries of several contents, not a slot of its own: its class is
    // registered, its record stays its own. The annual reports' statements are not built yet:
    // there a stand-in keeps what the folder holds of them.
    const QString cls = u"TfQFinzvit73"_s;
    registerSection(cls, [cls](QWidget* parent) -> tBaseForm* {
        const bool annual = Selection::instance().reportType == rtAnnual;
        if (annual || (DataModules::exist() && dmFinzvit73().AnnualMode))
            return new TStubSection(cls, parent);
        return new TfQFinzvit73(parent);
    });
}

} // namespace vz::finzvit
