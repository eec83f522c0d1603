#pragma once
// The four securities items of the quarterly report (share issues, bonds, other and derivative
// securities) print as one landscape section under one group heading: the first ticked item opens
// it, the last ticked one closes it.

#include "framework/ReportContext.h"

#include <QString>
#include <QStringList>

namespace vz {

// The section break, the landscape page and the group heading, without a blank after it.
QString SecuritiesGroupOpening();

// Whether any of the items of these contents codes is ticked now.
bool AnyTicked(const ReportContext& context, const QStringList& codes);

} // namespace vz
