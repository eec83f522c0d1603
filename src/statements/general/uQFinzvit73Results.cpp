// The statement of financial results of a set (form 2, or 2-к for the consolidated set).
#include "statements/general/uQFinzvit73.h"

#include "statements/general/StatementPrint.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

QStringList TfQFinzvit73::PrintResults(bool Consolidated)
{
    StatementTexts texts = reportTexts(*this);
    texts.title = Consolidated ? u"Консолідований звіт про фінансові результати"_s : u"Звіт про фінансові результати"_s;
    return ResultsPage(ReportStatementValues(), Consolidated, texts);
}

} // namespace vz::finzvit
