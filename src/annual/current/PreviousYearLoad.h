#pragma once
// "Завантажити звіт попереднього періоду" of the annual report from 2010: what it adds to the
// contents windows' carry-over. The folder the register keeps for last year's report is proposed;
// the folder chosen must hold a title table with a row (of another issuer only after the user's
// Yes), and, for a report before 2010, the older contents table with its memo file; the note
// comes from the earlier contents note table (or the older contents table); then every enabled
// item takes what its section carries over, ticked (with its related items) when something came,
// its tick kept otherwise.

#include "framework/contents/ContentsSpec.h"

#include <QString>

namespace vz::annual854 {

// The folder the reference register keeps for the issuer's annual report of `year`; empty when
// it keeps none.
QString RegisteredAnnualFolder(const QString& edrpou, int year);

// The record's carry-over from last year's annual report.
contents::EarlierReport PreviousYear();

} // namespace vz::annual854
