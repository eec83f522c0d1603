#pragma once
// Items 82 to 93 of the annual report from 2010: the issuer's relations with foreign states of the
// risk zone, twelve sections of one family. Eleven are grids of persons, counterparties, branches
// and holdings, one a single amount; all are lists carried over row by row and printed on
// landscape pages under the group heading, which the first ticked member prints. The members
// differ only in their titles, fields (each with its caption, check label and order, and printed
// place), layouts and the XML names of a few fields (kept in the names table).

#include "framework/sections/SectionSpec.h"

#include <QList>

namespace vz::RiskZone {

// TfAVla_cship … TfACorp_cp, in contents order.
const QList<section::SectionSpec>& records();
// The member of this contents code (VLA_CSHIP … CORP_CP).
const section::SectionSpec& record(const QString& itemCode);

} // namespace vz::RiskZone
