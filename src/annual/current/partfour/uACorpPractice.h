#pragma once
// Items 52 to 59 of the annual report from 2010: the eight questionnaires on the issuer's
// corporate-governance practice beyond what the law requires. Each is a row of answers ("так" or
// "ні") with a description per question; the family differs only in its questions (a table of
// their texts), its table, its window's pages, the percent sign of one question and the XML names
// of one table (kept in the names table). Printed, they run on as one table.

#include "framework/sections/SectionSpec.h"

#include <QList>

namespace vz::CorpPractice {

// TfACorp_as … TfACorp_ku, in contents order.
const QList<section::SectionSpec>& records();
// The member of this contents code (CORP_AS … CORP_KU).
const section::SectionSpec& record(const QString& itemCode);

} // namespace vz::CorpPractice
