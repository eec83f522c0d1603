/*
 * Supplies the RTF that opens the shared landscape section of the securities items, and the test
 * of which items are ticked.
 */
#include "quarterly/SecuritiesGroup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz {

QString SecuritiesGroupOpening()
{
    // 16838 by 11906 twips is A4 on its side. Text that follows directly must start with a blank
    // or a control word, or it would run into the last \par.
    return u"\\pard\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\pard\\nowidctlpar\\qc\\b\\fs28 "
           u"VII. Відомості про цінні папери емітента\\par\\par"_s;
}

bool AnyTicked(const ReportContext& context, const QStringList& codes)
{
    // An empty list gives false.
    return std::any_of(codes.begin(), codes.end(), [&](const QString& code) { return context.ticked(code); });
}

} // namespace vz
