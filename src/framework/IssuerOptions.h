#pragma once
// The fourteen yes/no options a securities issuer's annual title page keeps (1 ticked, 2 not), in
// the order of the window: their fields and captions, the same in both annual editions.

#include <QStringList>

namespace vz {

const QStringList& IssuerOptionFields();
const QStringList& IssuerOptionCaptions();

} // namespace vz
